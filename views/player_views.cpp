// The player screen's views: the heading and colours, vital statistics and
// attribute bars, history, career and game statistics, scouting, injury
// proneness, awards and the shortlist button, all of the active player.
// They read the world; only the choice of activePlayer changes here.
#include <string>
#include <vector>

#include "common/lookup_tables.h"
#include "common/money.h"
#include "common/stable_sort.h"
#include "gfx/color.h"
#include "kit/kit.h"
#include "shell/layout.h"
#include "views/club_images.h"
#include "views/list_fill.h"
#include "views/player_games.h"
#include "views/player_page.h"
#include "views/view_updaters.h"
#include "world/records/awards.h"
#include "world/records/career_stats.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/game_stats.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/scouting.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"

using views::AddHeadingRow;
using views::AddRow;
using views::EmptyList;

namespace {

constexpr int kRetired = 3;
constexpr int kSeasonNewestFirst = 17;

// An index outside the table, negative ones included, gives an empty text, so a record with an odd
// value shows a blank cell.
template <size_t N>
std::string TableText(const std::array<std::string_view, N> &names, int index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? std::string(names[static_cast<size_t>(index)]) : "";
}

std::string Abbr(int position) { return TableText(positionAbbreviations, position); }

// Passes on red, green and blue only; the alpha of the colour is not used. A missing gadget is
// passed over.
void Colour(ifsoGUI_Base *g, const gfx::Color &c)
{
    if (g) g->SetGadgetColor(c.r, c.g, c.b);
}

// The bars and value labels of the overview, in the order the table of the
// screen builds them; the last two share their names.
struct Bar {
    const char *bar;
    const char *value;
    // Tells gadgets of the same name apart: the two "prgAttribute" bars are reached with 0 and 1,
    // and every other row uses 0.
    int k;
    // A pointer to the member holding the value, so one loop can read a different attribute for
    // each row.
    int TPlayer::*field;
};
const Bar kBars[] = {
    {"prgPlayerSkill", "lblPrgSkillVal", 0, &TPlayer::skill},
    {"prgKickAccuracy", "lblPrgKickAccuracyVal", 0, &TPlayer::kickaccuracy},
    {"prgSetShotAccuracy", "lblPrgSetShotAccuracyVal", 0, &TPlayer::setshotaccuracy},
    {"prgKickDistance", "lblPrgKickDistanceVal", 0, &TPlayer::kickdistance},
    {"prgHandball", "lblPrgHandballVal", 0, &TPlayer::handball},
    {"prgMarking", "lblPrgMarkingVal", 0, &TPlayer::marking},
    {"prgJumping", "lblPrgJumpingVal", 0, &TPlayer::jumping},
    {"prgCrumbing", "lblPrgCrumbingVal", 0, &TPlayer::crumbing},
    {"prgStamina", "lblPrgStaminaVal", 0, &TPlayer::stamina},
    {"prgSpeed", "lblPrgSpeedVal", 0, &TPlayer::speed},
    {"prgAcceleration", "lblPrgAccelerationVal", 0, &TPlayer::acceleration},
    {"prgHitouts", "lblPrgHitoutsVal", 0, &TPlayer::hitouts},
    {"prgTackling", "lblPrgTacklingVal", 0, &TPlayer::tackling},
    {"prgTacklingAvoidance", "lblPrgTacklingAvoidanceVal", 0, &TPlayer::tackling_avoidance},
    {"prgFouling", "lblPrgFoulingVal", 0, &TPlayer::fouling},
    {"prgAttribute", "lblAttrValue", 0, &TPlayer::getfoul},
    {"prgAttribute", "lblAttrValue", 1, &TPlayer::spoiling},
};

std::string ContractText(int years)
{
    if (years < 1) return "None";
    if (years == 1) return "1 year";
    return std::to_string(years) + " years";
}

// The tests run from high to low, so each needs only its lower bound. Positive values lie before
// the peak: 4 is "Improving", 0 "Peaking" and -4 "Declining".
std::string PeakText(int years)
{
    if (years > 5) return "Prospect";
    if (years >= 3) return "Improving";
    if (years >= 1) return "Nearing Peak";
    if (years >= -1) return "Peaking";
    if (years >= -3) return "Slightly Declining";
    if (years >= -5) return "Declining";
    return "Rapidly Declining";
}

// Every other row of a statistics list a shade darker.
void Shade(ifsoGUI_MCListBox *list)
{
    // Goes by the number of rows the list has now, so it must run straight after the row is added:
    // a count of 1 gives white, 2 the darker shade, 3 white again.
    if (list && list->NumRows % 2 == 0) views::SetRowColour(list, 240, 240, 240);
    else views::SetRowColour(list, 255, 255, 255);
}

// Serves season and career records alike, as both name their fields the same way. The order is
// that of the career list's columns; the fourth figure is the sum of kicks and handballs, so 12
// and 8 give 20.
template <class Stats>
std::vector<std::string> Figures(const Stats &s)
{
    return {std::to_string(s.games), std::to_string(s.kicks), std::to_string(s.handballs),
            std::to_string(s.kicks + s.handballs), views::DisposalAverageText(s.kicks, s.handballs, s.games),
            std::to_string(s.marks), std::to_string(s.goals), std::to_string(s.behinds), std::to_string(s.hitouts),
            std::to_string(s.tackles), std::to_string(s.freekicksfor), std::to_string(s.freekicksagainst)};
}

// The head is taken by value, so the tail is appended to a copy of its own and the caller's cells
// stay as they were.
std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string> &tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

std::string LeagueAbbrOf(int leagueId)
{
    const TLeague *l = TLeague::FindById(leagueId);
    return l ? l->abbr : std::string();
}

// Prefers the first player of the user's team or, with no user team, the first without a club. If
// none fits, the registry's first player will do, and only an empty registry gives null.
TPlayer *FirstPlayerToShow()
{
    for (TPlayer *p : TPlayer::list)
        if (activeUserTeam ? p->team == activeUserTeam : !p->team) return p;
    return TPlayer::list.Empty() ? nullptr : *TPlayer::list.begin();
}

}  // namespace

void UpdatePlayerInfoPanel()
{
    // Has to come before the views below, since they all read activePlayer. It can still be null
    // with an empty registry, which is why each view tests for it again.
    if (!activePlayer) activePlayer = FirstPlayerToShow();
    TPlayer *p = activePlayer;
    if (p) {
        const auto &labels = shell::GadgetsNamed("lblPlayerName");
        std::string name = p->firstname + " " + p->lastname;
        // A jumper number of 0 means there is none to show; 7 puts "#7 " before the name.
        if (p->jumpernumber != 0) name = "#" + std::to_string(p->jumpernumber) + " " + name;
        // These colours stay for a player without a club, and also where a club's colour text
        // cannot be read.
        gfx::Color fill{49, 0, 155, 255}, ink{0, 0, 0, 255};
        std::string club = p->status == kRetired ? "Retired" : "Unattached";
        if (p->team) {
            club = p->team->name + " " + p->team->nickname;
            gfx::Color c;
            // Parsed into a spare colour and copied only on success, so a failed parse cannot
            // spoil the default.
            if (gfx::ParseHexColor(DrawnClubColour(p->team->bgcolor), c)) fill = c;
            if (gfx::ParseHexColor(DrawnClubColour(p->team->fgcolor), c)) ink = c;
        }
        // Black on the navy, or a club's two colours too alike, could not be read.
        ink = gfx::InkOn(ink, fill);
        // The first label takes the name and the second the club; further labels of that name are
        // left alone.
        for (size_t i = 0; i < labels.size() && i < 2; ++i) {
            if (auto *label = dynamic_cast<ifsoGUI_Label *>(labels[i])) label->SetCaption(i == 0 ? name : club);
            Colour(labels[i], fill);
            labels[i]->SetTextColor(ink.r, ink.g, ink.b);
        }
        Colour(shell::Gadget("pnlPlayer"), fill);
    }
    UpdatePlayerVitalStatistics();
    UpdatePlayerHistoryBox();
    UpdatePlayerStats();
    UpdatePlayerContractInfo();
    UpdatePlayerScouting();
    UpdatePlayerInjuryInfo();
    UpdatePlayerAwards();
    UpdateShortlistButton();
}

void UpdatePlayerVitalStatistics()
{
    TPlayer *p = activePlayer;
    // Leaves before the list is emptied, so without a player the previous rows and bars stay.
    if (!p) return;
    ifsoGUI_MCListBox *info = EmptyList("mclPlayerInfo");
    AddHeadingRow(info, {"VITAL STATISTICS", ""});
    AddRow(info, {"Name:", p->firstname + " " + p->lastname});
    AddRow(info, {"Age:", std::to_string(p->age) + " (" + GetDateString(2019, p->birthdate) + ")"});
    AddRow(info, {"State:", p->state});
    AddRow(info, {"Position:", Abbr(p->position) + " " + Abbr(p->position2)});
    AddRow(info, {"Height:", std::to_string(p->height) + "cm"});
    AddRow(info, {"Weight:", std::to_string(p->weight) + "kg"});
    AddRow(info, {"Role:", TableText(playerRoleNames, p->role)});
    // A status of 0 gets no row, and neither does a salary of 0 further down, so the number of
    // rows differs between players and a row's position says nothing about its content.
    if (p->status > 0) AddRow(info, {"Status:", TableText(playerStatusNames, p->status)});
    AddRow(info, {"Contract:", ContractText(p->contract)});
    if (p->salary > 0) AddRow(info, {"Salary:", FormatMoney(p->salary)});

    for (const Bar &b : kBars) {
        const int value = p->*b.field;
        // Bar and label are looked up separately, so a screen lacking one of them still gets the
        // other.
        if (auto *bar = shell::GadgetAs<ifsoGUI_ProgressBar>(b.bar, b.k)) bar->SetValue(value);
        if (auto *label = shell::GadgetAs<ifsoGUI_Label>(b.value, b.k)) label->SetCaption(std::to_string(value));
    }
    FillPlayerEditor();
}

void UpdatePlayerHistoryBox()
{
    const TPlayer *p = activePlayer;
    if (!p) return;
    ifsoGUI_MCListBox *history = EmptyList("mclPlayerHistory");
    for (const TPlayerLog *line : TPlayerLog::list)
        if (line->playerid == p->id) AddRow(history, {line->newsdate, line->news});
}

// Builds the career list as seasons followed by career totals, and the game list from the player's
// indexed records. Both lists are emptied before the player is checked, so they go blank when
// there is none.
void UpdatePlayerStats()
{
    ifsoGUI_MCListBox *career = EmptyList("mclPlayerCareerStats");
    ifsoGUI_MCListBox *games = EmptyList("mclPlayerGameStats");
    const TPlayer *p = activePlayer;
    if (!p || !career || !games) return;

    // The player's seasons, newest first, sorted on a copy: the registry keeps
    // the order the other screens gave it.
    std::vector<const TSeasonStats *> seasons;
    for (const TSeasonStats *s : TSeasonStats::list)
        if (s->player == p) seasons.push_back(s);
    const int remembered = TSeasonStats::sorttype;
    // The comparison reads its order from this static, which other screens share. It is set for
    // this one sort and put back straight after; an early return between the two would leave the
    // others with the wrong order.
    TSeasonStats::sorttype = kSeasonNewestFirst;
    // The sort is stable, so seasons that compare equal stay in the registry's order.
    StableMergeSort(seasons, [](const TSeasonStats *a, const TSeasonStats *b) { return TSeasonStats::Compare(a, b); });
    TSeasonStats::sorttype = remembered;
    for (const TSeasonStats *s : seasons) {
        // A club that cannot be found leaves the club and league cells blank, but the season's
        // figures are still listed.
        const TTeam *club = TTeam::FindById(s->ClubId());
        const std::string league = club && club->league ? club->league->abbr : "";
        AddRow(career, Join({std::to_string(s->season), club ? club->shortname : "", league}, Figures(*s)));
        Shade(career);
    }
    for (const TCareerStats *c : TCareerStats::list) {
        if (c->playerid != p->id) continue;
        // The season cell is blank and "Career" stands in the club's column, which keeps the
        // figures under the same headings as the seasons above. A player can have several such
        // rows, told apart by league.
        AddRow(career, Join({"", "Career", LeagueAbbrOf(c->league)}, Figures(*c)));
        Shade(career);
    }
    // The loop works on a reference into the shared index. That holds because nothing in it asks
    // for games again or adds a game record.
    for (const TGameStats *g : GamesOfPlayer(p->id)) {
        const TTeam *club = TTeam::FindById(g->team);
        const std::string league = club && club->league ? club->league->abbr : "";
        // Written out by hand instead of through Figures, because a single game has no games count
        // or average and its cells begin with date, opponent, round and result.
        AddRow(games, {std::to_string(g->year), g->date, g->opponent, g->strRound, g->result, league,
                       std::to_string(g->kicks), std::to_string(g->handballs), std::to_string(g->kicks + g->handballs),
                       std::to_string(g->marks), std::to_string(g->goals), std::to_string(g->behinds),
                       std::to_string(g->hitouts), std::to_string(g->tackles), std::to_string(g->freekicksfor),
                       std::to_string(g->freekicksagainst)});
        Shade(games);
    }
}

// Reads the player's reports once, gathering the count, the earliest year and the latest potential
// while it adds rows. The summary comes afterwards because it needs those totals.
void UpdatePlayerScouting()
{
    ifsoGUI_MCListBox *reports = EmptyList("mclPlayerScouting");
    ifsoGUI_MCListBox *potential = EmptyList("mclPlayerPotential");
    const TPlayer *p = activePlayer;
    if (!p) return;
    int count = 0, since = 0;
    long long latest = 0;
    std::string potentialText;
    const int club = activeUserTeam ? activeUserTeam->id : 0;
    for (const TScoutingReport *r : p->scoutingreports) {
        // Only reports made for the user's own team count, so with no user team the player appears
        // unscouted.
        if (!r || !activeUserTeam || r->teamid != club) continue;
        ++count;
        // The first report sets the year whatever it is; without that test the starting 0 would
        // remain the smallest.
        if (count == 1 || r->year < since) since = r->year;
        // Puts year and day into one number that sorts by date: day 45 of 2020 becomes 2020045,
        // below 2021003 for day 3 of 2021. This relies on the day staying under 1000.
        const long long key = static_cast<long long>(r->year) * 1000 + r->day;
        // A report is counted above but gets a row only when it is later than all those before it.
        // Keys 2020045, 2020010 and 2021003 give a count of 3 and two rows, and the potential
        // comes from the last.
        if (key <= latest) continue;
        latest = key;
        potentialText = std::to_string(r->potential);
        AddRow(reports, {GetDateString(r->year, r->day),
                         r->scout ? r->scout->firstname + " " + r->scout->lastname : std::string(),
                         std::to_string(r->skill), std::to_string(r->potential), PeakText(r->peak)});
    }
    AddHeadingRow(potential, {"SCOUTING", ""});
    AddRow(potential, {"Skill", std::to_string(p->skill)});
    // The key is still 0 when no report was taken, which is what tells "Unscouted" from a real
    // potential.
    AddRow(potential, {"Potential", latest > 0 ? potentialText : "Unscouted"});
    AddRow(potential, {"Reports", std::to_string(count)});
    if (count > 0) AddRow(potential, {"Scouted Since", std::to_string(since)});
}

void UpdatePlayerInjuryInfo()
{
    const TPlayer *p = activePlayer;
    if (!p) return;
    ifsoGUI_MCListBox *injury = EmptyList("mclPlayerInjury");
    AddHeadingRow(injury, {"INJURY PRONENESS", ""});
    // Names and durability values are paired by position, so the player's array needs an entry for
    // each body part, in the same order as the names.
    for (size_t part = 0; part < bodyPartNames.size(); ++part)
        AddRow(injury, {std::string(bodyPartNames[part]), TableText(durabilityLabels, p->durability[part])});
}

void UpdatePlayerAwards()
{
    ifsoGUI_MCListBox *awards = EmptyList("mclPlayerAwards");
    AddHeadingRow(awards, {"AWARDS", ""});
    const TPlayer *p = activePlayer;
    // Stays false both without a player and for one without awards, so either way the list shows
    // "None yet" under its heading.
    bool any = false;
    if (p)
        for (const TAwards *a : TAwards::list)
            if (a->playerid == p->id) {
                AddRow(awards, {std::to_string(a->season), a->award});
                any = true;
            }
    if (!any) AddRow(awards, {"", "None yet"});
}

// Without a user team the button is hidden. With a team but no head coach it is shown with the
// label it already had, because the shortlist can only be looked up by the coach's id.
void UpdateShortlistButton()
{
    if (!activePlayer) return;
    auto *button = shell::GadgetAs<ifsoGUI_Button>("btnAddToShortlist");
    if (!button) return;
    // Shown first because an earlier update without a user team may have hidden it.
    button->SetVisible(1);
    if (!activeUserTeam) {
        button->SetVisible(0);
        return;
    }
    const TCoach *head = activeUserTeam->headcoach;
    if (!head) return;
    button->SetLabel(TShortlist::CheckShortlistStatus(activePlayer, head->id) == 1 ? "Remove from Shortlist"
                                                                                  : "Add to Shortlist");
}
