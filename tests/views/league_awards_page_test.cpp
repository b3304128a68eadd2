// The awards page of the league screen: an award that carries a league (all
// made during play do) belongs to that league alone; an older record without
// one is known by the abbreviation its text begins with, while only one
// league has it. Each cell has room for a name and club.
#include "tests/shell/shell_fixture.h"

#include "career/clear_all.h"
#include "career/custom_game.h"
#include "gfx/image_io.h"
#include "kit/tabber.h"
#include "shell/gadgets/mclistbox.h"
#include "tests/support/caption_room.h"
#include "views/league_updaters.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/records/awards.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {
class LeagueAwardsPageTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        ResetToProgramStart();
    }
    void TearDown() override
    {
        ResetToProgramStart();
        ShellTest::TearDown();
    }
    static TLeague *League(int id, const char *abbr)
    {
        TLeague *l = TLeague::New();
        l->id = id;
        l->abbr = abbr;
        return l;
    }
    static void Award(int league, int season, int type, const std::string &text, const char *winner)
    {
        TAwards *a = TAwards::New();
        a->league = league;
        a->season = season;
        a->awardtype = type;
        a->award = text;
        a->playername = winner;
    }
    // The page's rows for the league: season -> its four cells (the lines
    // of joint winners after a "/").
    static std::map<std::string, std::string> Rows(TLeague *league)
    {
        displayedLeague = league;
        UpdateLeagueAwards();
        std::map<std::string, std::string> rows;
        std::string season;
        auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeagueAwards", 0);
        for (int r = 0; list && r < list->NumRows; ++r) {
            const std::string cells = list->GetCellValueString(1, r) + "|" + list->GetCellValueString(2, r) + "|" +
                                      list->GetCellValueString(3, r) + "|" + list->GetCellValueString(4, r);
            if (!list->GetCellValueString(0, r).empty()) {
                season = list->GetCellValueString(0, r);
                rows[season] = cells;
            } else {
                rows[season] += "/" + cells;
            }
        }
        return rows;
    }
    // A club of the league with one player whose season gave him the goals
    // and the votes.
    static void ClubWithAWinner(TLeague *league, int id, const char *club, const char *first, int goals, int votes)
    {
        TTeam *t = TTeam::New();
        t->id = id;
        t->name = club;
        t->SetLeague(league);
        TPlayer *p = TPlayer::New();
        p->id = id;
        p->firstname = first;
        p->lastname = "Hart";
        p->SetTeam(t);
        TSeasonStats *s = TSeasonStats::New();
        s->player = p;
        s->team = t;
        s->league = league;
        s->season = league->season;
        s->goals = goals;
        s->talvenor = votes;
        s->games = 20;
    }
};
}  // namespace

TEST_F(LeagueAwardsPageTest, ALeaguesAwardsAreKnownByItsAbbreviationOrTheLeagueTheyCarry)
{
    TLeague *senior = League(1, "KFL");
    TLeague *women = League(2, "KFLW");
    Award(0, 2020, 4, "KFL Best and Fairest Award", "Ann");
    Award(0, 2020, 8, "KFL Best on Ground", "Bo");
    Award(0, 2020, 4, "KFLW Best and Fairest Award", "Cy");
    Award(0, 2020, 7, "KFL All-Aussie Rules Team", "Fi");  // not a column of the page
    Award(1, 2019, 6, "Leading Goalscorer Award", "Di");   // read from a save with its league
    Award(2, 2019, 5, "KFL Best Young Player", "Ed");       // carries the other league
    const std::map<std::string, std::string> seniorRows{{"2020", "Ann|||Bo"}, {"2019", "||Di|"}};
    const std::map<std::string, std::string> womenRows{{"2020", "Cy|||"}, {"2019", "|Ed||"}};
    EXPECT_EQ(Rows(senior), seniorRows);
    EXPECT_EQ(Rows(women), womenRows);
}

// A custom game's state leagues all start as "NSL": each page lists only the
// awards its own league made, and keeps them when its abbreviation is
// edited. An older record without a league names neither while the
// abbreviation is shared, and the one league left with it once it is not.
TEST_F(LeagueAwardsPageTest, TwoLeaguesOfOneAbbreviationEachListOnlyTheirOwnAwards)
{
    TLeague *first = CreateDefaultLeague(2);
    TLeague *second = CreateDefaultLeague(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(first->abbr, second->abbr);
    ASSERT_NE(first->id, second->id);
    ClubWithAWinner(first, 11, "Ardel", "Ann", 40, 20);
    ClubWithAWinner(second, 21, "Brenton", "Bo", 55, 12);
    for (TLeague *league : {first, second}) {
        league->GetLeadingGoalscorer();
        league->GetBestAndFairest();
    }
    Award(0, 2019, 4, first->abbr + " Best and Fairest Award", "Old");
    const std::string season = std::to_string(first->season);
    const std::map<std::string, std::string> firstRows{{season, "Ann Hart (Ardel)||Ann Hart (Ardel)|"}};
    const std::map<std::string, std::string> secondRows{{season, "Bo Hart (Brenton)||Bo Hart (Brenton)|"}};
    EXPECT_EQ(Rows(first), firstRows);
    EXPECT_EQ(Rows(second), secondRows);

    first->abbr = "ASL";
    EXPECT_EQ(Rows(first), firstRows);
    std::map<std::string, std::string> secondWithOld = secondRows;
    secondWithOld["2019"] = "Old|||";
    EXPECT_EQ(Rows(second), secondWithOld);
}

// An older record is the league's whose abbreviation is the longest its text
// begins with: "KFL W" records are not the "KFL"'s.
TEST_F(LeagueAwardsPageTest, AnOlderRecordGoesToTheLongestAbbreviationItBeginsWith)
{
    TLeague *senior = League(1, "KFL");
    TLeague *women = League(2, "KFL W");
    Award(0, 2020, 4, "KFL Best and Fairest Award", "Ann");
    Award(0, 2020, 4, "KFL W Best and Fairest Award", "Cy");
    EXPECT_EQ(Rows(senior), (std::map<std::string, std::string>{{"2020", "Ann|||"}}));
    EXPECT_EQ(Rows(women), (std::map<std::string, std::string>{{"2020", "Cy|||"}}));
}

// Winners level share their season's first line and the lines below it, one
// name a cell.
TEST_F(LeagueAwardsPageTest, JointWinnersTakeALineEach)
{
    TLeague *league = League(1, "KFL");
    Award(1, 2020, 6, "KFL Leading Goalscorer Award", "Ann");
    Award(1, 2020, 6, "KFL Leading Goalscorer Award", "Bo");
    Award(1, 2020, 4, "KFL Best and Fairest Award", "Cy");
    Award(1, 2019, 4, "KFL Best and Fairest Award", "Di");
    EXPECT_EQ(Rows(league), (std::map<std::string, std::string>{{"2020", "Cy||Ann|/||Bo|"}, {"2019", "Di|||"}}));
}

// The widest name and club the game can make, measured in the list's own
// face, fit every cell: a first name of the default world or of the names
// table (either gender); a surname of the default world, of the names table,
// or one the game joins from two of the table's (a first of at most nine
// letters, a hyphen and any other); a club of the default world or a town
// of the custom games' cities. Each part is the one of the greatest pen
// advance: the parts follow one another in the cell.
TEST_F(LeagueAwardsPageTest, EveryCellHoldsTheWidestNameWithTheWidestClub)
{
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeagueAwards", 0);
    ASSERT_NE(list, nullptr);
    gfx::Font &font = list->ListFont() ? *list->ListFont() : *fontExpressway14;
    struct Widest {
        std::string text;
        int width = -1;
        void Take(const std::string &t, gfx::Font &f)
        {
            const int w = InkOf(f, t).advance;
            if (w > width) {
                width = w;
                text = t;
            }
        }
    } first, last, joinedFirst, club;
    const auto column = [](const Table &t, const char *name) {
        for (size_t i = 0; i < t.header.size(); ++i)
            if (t.header[i] == name) return i;
        return t.header.size();
    };
    const Table players = ReadTable(ScenarioFilePath("2020", "Players.csv"));
    const Table clubs = ReadTable(ScenarioFilePath("2020", "Clubs.csv"));
    const Table cities = ReadTable(DataFilePath("Cities.csv"));
    const Table firstNames = ReadTable(DataFilePath("First.csv"), false);
    const Table lastNames = ReadTable(DataFilePath("Last.csv"), false);
    ASSERT_TRUE(players.opened && clubs.opened && cities.opened && firstNames.opened && lastNames.opened);
    for (const TableRow &r : players.rows) {
        first.Take(r.Text(column(players, "firstname")), font);
        last.Take(r.Text(column(players, "lastname")), font);
    }
    for (const TableRow &r : firstNames.rows) first.Take(r.Text(1), font);
    for (const TableRow &r : lastNames.rows) {
        last.Take(r.Text(0), font);
        if (Utf8Length(r.Text(0)) <= 9) joinedFirst.Take(r.Text(0), font);
    }
    // The joined surname: the widest short one, then the widest other.
    Widest second;
    for (const TableRow &r : lastNames.rows)
        if (r.Text(0) != joinedFirst.text) second.Take(r.Text(0), font);
    last.Take(joinedFirst.text + "-" + second.text, font);
    for (const TableRow &r : clubs.rows) club.Take(r.Text(column(clubs, "name")), font);
    for (const TableRow &r : cities.rows) club.Take(r.Text(column(cities, "city")), font);
    const std::string widest = first.text + " " + last.text + " (" + club.text + ")";
    std::printf("widest cell \"%s\": %d px, needs a column of %d (first name %d, surname %d, club %d); "
                "columns %d, %d, %d, %d\n",
                widest.c_str(), InkOf(font, widest).right, InkOf(font, widest).right + 1, first.width, last.width,
                club.width, list->Columns[1]->Width, list->Columns[2]->Width, list->Columns[3]->Width,
                list->Columns[4]->Width);
    EXPECT_NE(last.text.find('-'), std::string::npos) << "a joined surname is the widest";
    list->AddRowWithData({"2020", widest, widest, widest, widest}, -1);
    EXPECT_EQ(CutCells(list), std::vector<std::string>{});

    // A shot of the page with it, in the build folder.
    shell::Show("pnlLeague");
    shell::GadgetAs<ifsoGUI_Tabber>("tabLeague")->SetCurrentTab(11);
    shell::GadgetAs<ifsoGUI_Tabber>("tabLeagueHistory")->SetCurrentTab(3);
    shell.RunFrames(2);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(gfx::SavePng("screenshots/league_awards_widest_cell.png", shell.Renderer().ReadPixels()));
}
