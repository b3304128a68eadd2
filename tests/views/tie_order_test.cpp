// Rows that tie on what a view orders by: each view lists them in the order
// the screens' own sorts of the registries leave them, whatever order the
// day left the registries in. Clubs level on the ladder stand by name; the
// club pickers and the jobs by league, then name; a club's seasons newest
// first; players level in games by goals and level in goals by games; the
// game explorer's level games by year and round text, newest first.
#include "tests/shell/shell_fixture.h"

#include "common/random.h"
#include "match/stats/archive_index.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/header_label.h"
#include "views/league_updaters.h"
#include "views/view_updaters.h"
#include "world/records/career_stats.h"
#include "world/records/coach.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/team_historical_game_stats.h"
#include "world/records/team_history.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Each test gets this world afresh: SetUp makes the records, and the static readers below turn
// what a drawn view shows back into plain strings to compare.
class TieOrderTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        // A fixed seed keeps whatever draws on the generator the same from run to run, so a
        // failure in the shuffled pass can be repeated.
        SeedRand(11);
        national = League(1, "National League");
        state = League(2, "State League");
        // Registry order is not name order: every tie below would show it.
        Club(11, "Southport", national);
        user = Club(10, "Northside", national);
        Club(12, "Eastbay", national);
        // The one win lifts Westvale above three clubs level on none. By name it would come last
        // of the four, so its place at the top shows that names only break ties.
        Club(13, "Westvale", national)->wins = 1;
        // First by name but in the second league: a jobs list sorted by name alone would open with
        // Aardvarks, where the expected list ends with it.
        Club(20, "Aardvarks", state);
        // Without a league this club must stay out of the ladders and the jobs, yet the club
        // picker is expected to list it, ahead of the league's current clubs.
        TTeam *joining = Club(30, "Zebras", nullptr);  // waits to join the national league
        joining->nextLeagueId = 1;
        joining->expansionStatus = 1;
        // Has to follow the win given to Westvale, or the ladder would be drawn from points worked
        // out before it.
        for (TTeam *t : TTeam::list) t->UpdatePoints();
        // Set by hand to match the four clubs placed in the league above; team info shows it as
        // the second number of "3/4".
        national->teams = 4;
        TCoach *coach = TCoach::New();
        coach->firstname = "J";
        coach->lastname = "Smith";
        // Northside is the only club given a head coach, and so the one national club missing from
        // the expected jobs.
        user->SetHeadCoach(coach);
        user->usercontrolled = 1;
        activeUserTeam = user;
        yourCoach = coach;
        currentYear = 2021;
        currentDay = 100;

        TFixture *f = TFixture::New();
        f->league = 1;
        f->hometeam = user;
        f->awayteam = TTeam::FindById(11);
        f->round_bye = 1;
        f->week = 120;

        // Made out of order on purpose: listed as made, the seasons would read 2019, 2020, 2018
        // instead of newest first.
        for (int year : {2019, 2020, 2018}) History(year);
        // Games 50/goals 10, 40/30, 60/10, 50/30: ties in both counts.
        Career("Avery", 50, 10);
        // Blake and Avery tie on 50 games, and Blake's 30 goals to 10 put him first. On goals,
        // Blake's 50 games beat Dale's 40 at 30 goals, and Casey's 60 beat Avery's 50 at 10.
        Career("Dale", 40, 30);
        Career("Casey", 60, 10);
        Career("Blake", 50, 30);
        // Four games with the same highest score, in no order of year or round.
        for (const auto &[year, round] : std::vector<std::pair<int, std::string>>{{2019, "5"}, {2020, "3"}, {2020, "10"}, {2019, "12"}})
            Game(year, round);
        ResetArchiveIndex();

        // Nearly all the draw calls in the test name no club or league, so what is on display has
        // to be set here before the first of them.
        displayedLeague = national;
        displayedTeam = user;
        shell::HideAllPanels();
        shell::Show("pnlMain");
        UpdateLeagueCombo(1);
    }

    static TLeague *League(int id, const std::string &name)
    {
        TLeague *l = TLeague::New();
        l->id = id;
        l->name = name;
        l->abbr = name.substr(0, 2);
        l->level = id;
        return l;
    }
    // A null league leaves the club outside any league. The shared nickname is why the picker's
    // rows read "Eastbay Club" and so on.
    static TTeam *Club(int id, const std::string &name, TLeague *league)
    {
        TTeam *t = TTeam::New();
        t->id = id;
        t->name = name;
        t->nickname = "Club";
        if (league) t->SetLeague(league);
        return t;
    }
    // Only the year differs between calls, so nothing else in the record can decide the order.
    // Like Career and Game it reads user, which must be set first.
    void History(int year) const
    {
        TTeamHistory *h = TTeamHistory::New();
        h->teamid = user->id;
        h->name = user->name;
        h->leagueid = 1;
        h->year = year;
        h->season = year;
        h->rank = 3;
    }
    void Career(const std::string &last, int games, int goals) const
    {
        TPlayer *p = TPlayer::New();
        p->firstname = "Sam";
        p->lastname = last;
        TTeamCareerStats *c = TTeamCareerStats::New();
        c->player = p;
        c->team = user->id;
        c->games = games;
        c->goals = goals;
    }
    void Game(int year, const std::string &round) const
    {
        TTeamHistoricalGameStats *g = TTeamHistoricalGameStats::New();
        g->home = user->id;
        g->away = 11;
        g->league = 1;
        g->year = year;
        // The round is text and compares as text: "3" is greater than "10" and "5" greater than
        // "12". Newest first therefore gives rounds 3, 10 for 2020 and then 5, 12 for 2019.
        g->strRound = round;
        g->date = "Round " + round;
        g->homescore = {20, 40, 60, 100};
        g->awayscore = {10, 20, 30, 50};
    }

    // The clubs a list shows, by the ids beside its rows.
    static Names ClubRows(std::string_view list, int k = 0, int skip = 0)
    {
        Names out;
        const auto *rows = shell::GadgetAs<ifsoGUI_MCListBox>(list, k);
        // A missing list gives no names, so the comparison fails instead of the test crashing.
        // Rows whose id finds no club are passed over, and skip drops leading rows, as the
        // finances case does with one.
        for (int r = skip; rows && r < rows->NumRows; ++r)
            if (const TTeam *t = TTeam::FindById(shell::RowId(rows, r))) out.push_back(t->name);
        return out;
    }
    // Takes skip before k, the reverse of ClubRows: the explorer's arguments 0, 0, 1 mean column
    // 0, from the first row, of the list at index 1.
    static Names Cells(std::string_view list, int column, int skip = 0, int k = 0)
    {
        Names out;
        const auto *rows = shell::GadgetAs<ifsoGUI_MCListBox>(list, k);
        for (int r = skip; rows && r < rows->NumRows; ++r) out.push_back(rows->GetCellValueString(column, r));
        return out;
    }
    static std::string Caption(std::string_view name) { return shell::Gadget(name)->GetText(); }

    TLeague *national = nullptr, *state = nullptr;
    TTeam *user = nullptr;
};

// Holds functions, not results, so that one case can be drawn and read again after every
// reordering while its expected rows stay the same.
struct TieCase {
    const char *view;
    std::function<void()> draw;
    std::function<Names()> shown;
    Names expected;
};

TEST_F(TieOrderTest, EveryViewListsTiesInTheOrderItsSortsLeave)
{
    // Northside comes third here, and the header's "3rd", team info's "3/4" and the home tile's
    // seed all rest on that place; Southport's "4th" does too.
    const Names ladder = {"Westvale", "Eastbay", "Northside", "Southport"};
    const std::vector<TieCase> cases = {
        {"ladder", [] { UpdateLadder(); }, [] { return ClubRows("mclLadder"); }, ladder},
        {"short ladder", [] { UpdateLadder(); }, [] { return ClubRows("mclLadderOverview"); }, ladder},
        {"rankings", [] { UpdateLeagueRankings(); }, [] { return ClubRows("mclLeagueRatings"); }, ladder},
        {"finances", [] { UpdateLeagueFinances(); }, [] { return ClubRows("mclLeagueFinances", 0, 1); },
         {"Eastbay", "Northside", "Southport", "Westvale"}},
        {"header", [] { UpdateYourTeamInfo(); }, [] { return Names{Caption("lblYourTeamInfo")}; },
         {"J Smith | Northside | 0-0 | 3rd | 0 pts"}},
        {"team info", [] { UpdateTeamInfo(); },
         [] {
             const Names cells = Cells("mclTeamInfo", 1);
             // With too few rows this yields an empty list, which fails the comparison without
             // reading past the end.
             return cells.size() > 2 ? Names{cells[2]} : Names{};  // after the heading and the league
         },
         {"3/4"}},
        {"match tiles", [] { UpdateLeagueScores(1); },
         [] { return Names{Caption("lblLeagueMatchHomeSeed0"), Caption("lblLeagueMatchAwaySeed0")}; },
         {"3rd", "4th"}},
        {"jobs", [] { UpdateCoachesAndJobs(); }, [] { return ClubRows("mclAvailableJobs"); },
         {"Eastbay", "Southport", "Westvale", "Aardvarks"}},
        {"club picker",
         [] {
             UpdateTeamCombos();
             // Puts Northside back on display whatever refilling the pickers chose, because the
             // history and career cases after this one expect its records.
             displayedTeam = TTeam::FindById(10);
         },
         [] {
             Names out;
             for (const auto &item : shell::GadgetAs<ifsoGUI_Combobox>("cmbTeams")->Items) out.push_back(item.Name);
             return out;
         },
         {"Zebras Club", "Eastbay Club", "Northside Club", "Southport Club", "Westvale Club"}},
        {"club history", [] { UpdateTeamHistory(); }, [] { return Cells("mclTeamHistory", 0); },
         {"2020", "2019", "2018"}},
        {"most games", [] { UpdateTeamCareerStats(); }, [] { return Cells("mclTeamCareerGames", 0, 1); },
         {"Sam Casey", "Sam Blake", "Sam Avery", "Sam Dale"}},
        {"most goals", [] { UpdateTeamCareerStats(); }, [] { return Cells("mclTeamCareerGoals", 0, 1); },
         {"Sam Blake", "Sam Dale", "Sam Casey", "Sam Avery"}},
        {"game explorer", [] { UpdateGameExplorer(); }, [] { return Cells("mclLeagueAwards", 0, 0, 1); },
         {"Round 3 2020", "Round 10 2020", "Round 5 2019", "Round 12 2019"}},
    };
    // The registries as the day may leave them: as made, reversed, shuffled.
    const std::vector<std::pair<const char *, std::function<void()>>> days = {
        {"as made", [] {}},
        {"reversed", [] {
             // Highest id first: Zebras 30, Aardvarks 20, Westvale 13, Eastbay 12, Southport 11,
             // Northside 10. The level clubs are still not in name order.
             TTeam::list.Sort([](const TTeam *a, const TTeam *b) { return b->id - a->id; });
             TTeamCareerStats::list.Sort([](const TTeamCareerStats *a, const TTeamCareerStats *b) { return b->goals - a->goals; });
         }},
        {"shuffled", [] {
             TTeam::sortby = 2;
             TTeam::SortList();
             // The sort key is static and outlives this step, so it is set back before any view is
             // drawn.
             TTeam::sortby = 0;
         }},
    };
    for (const auto &[day, leave] : days) {
        // Runs once for all the cases, on top of the order the previous pass left. A view that
        // sorts a registry itself therefore hands its order on to the next case.
        leave();
        for (const TieCase &c : cases) {
            c.draw();
            // An expectation, not an assertion, so one wrong view does not hide the rest: 13 cases
            // over 3 orders make 39 comparisons, each named in its message.
            EXPECT_EQ(c.shown(), c.expected) << c.view << ", registries " << day;
        }
    }
}

}  // namespace
