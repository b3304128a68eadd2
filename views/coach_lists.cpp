// The coach screen's list management lists: the list overview with the
// salary cap room, expiring contracts and salaries by year, rookies, the two
// injury lists, zoned players, the leadership group and captains, and the
// individual tactics targets. Each list keeps its rows' player ids.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "common/lookup_tables.h"
#include "common/money.h"
#include "kit/kit.h"
#include "season/market/cap_room.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/list_fill.h"
#include "views/player_lists.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"
#include "world/records/contract.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {

constexpr int kRookie = 1;
// Position groups are numbered from 1 to this value; 0 is not a group.
constexpr int kGroupPositions = 6;

// An index outside the table gives an empty cell instead of a read past its end.
template <size_t N>
std::string NameIn(const std::array<std::string_view, N> &names, int index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? std::string(names[static_cast<size_t>(index)]) : "";
}

std::string Name(const TPlayer *p) { return p->firstname + " " + p->lastname; }
std::string Positions(const TPlayer *p) { return views::PositionsText(p->position, p->position2); }

// A list of the coach screen (null until its page is built) and the ids of its rows.
struct Filled {
    // Building one empties its list, Add puts in a row and its id together, and the destructor
    // hands over the ids when the variable goes out of scope. An early return therefore still
    // leaves the list and its ids in step.
    explicit Filled(const char *name, int k = 0) : list(views::EmptyList(name, k)) {}
    ifsoGUI_MCListBox *list = nullptr;
    std::vector<int> ids;
    void Add(const TPlayer *p, const std::vector<std::string> &cells)
    {
        // Without a list no id is kept either, so ids[i] always belongs to the i-th row added.
        if (!list)
            return;
        views::AddRow(list, cells);
        ids.push_back(p->id);
    }
    ~Filled()
    {
        if (list)
            shell::SetRowIds(list, ids);
    }
};

void SetBar(const char *name, int value)
{
    if (auto *bar = shell::GadgetAs<ifsoGUI_ProgressBar>(name))
        bar->SetValue(value);
}

std::string Money(long long thousands)
{
    // Clamped before the cast so that a large sum cannot wrap: 3,000,000,000 is shown as
    // 2,147,483,647. The lower limit is -INT_MAX, not INT_MIN, so the value can still be negated
    // as an int.
    return FormatMoney(static_cast<int>(std::clamp<long long>(thousands, -INT_MAX, INT_MAX)));
}

// Room under the cap; a payroll past it reads as how far over it is.
std::string Room(long long thousands) { return thousands >= 0 ? Money(thousands) : Money(-thousands) + " over"; }

std::string Days(int n, const char *unit) { return std::to_string(n) + unit; }

// With a limit of 40, a club of 38 gets "Add to Team" while zoningperiod is 1 and a blank
// otherwise; a club of 40 gets "!!!" in any period. A club with no league gets a blank.
std::string ZonedAction(const TTeam *club)
{
    const TLeague *league = club->league;
    if (!league)
        return "";
    if (club->players < league->playersonteam)
        return league->zoningperiod == 1 ? "Add to Team" : "";
    return "!!!";
}

// The year's amount of a player's contract, "" once it has run out.
std::string YearSalary(const TPlayer *p, int year)
{
    // Year 0 is the current season. A contract of 2 with an extension of 1 fills years 0, 1 and 2,
    // and year 3 is blank.
    if (year >= p->contract + p->contractextension)
        return "";
    return FormatMoney(views::ContractYearSalary(*p, year));
}

// The active club's own pending offer, not the player's leading one: that is
// only chosen when the offers are scored, days after the club made its own.
std::string PendingOffer(const TPlayer *p, const TTeam *club)
{
    // The search stops at the first offer that matches both the player and the club.
    for (const TContract *offer : TContract::list)
        if (offer->player == p && offer->team == club)
            return std::to_string(offer->years) + " years, " + FormatMoney(offer->salary);
    return "None";
}

}  // namespace

// The zoned players page's notice. The trade pages hold labels of that
// name too, which nothing shows: they stay hidden.
static void ShowZonedNotice(bool shown)
{
    // Labels are found by name, so those inside the trades tab have to be passed over one by one.
    // If that tab does not exist, every label of the name is set.
    const ifsoGUI_Base *trades = shell::Gadget("tabCoachTrades");
    for (ifsoGUI_Base *label : shell::GadgetsNamed("lblCoachTeamZoned"))
        if (!trades || !label->IsPartOf(trades))
            label->SetVisible(shown ? 1 : 0);
}

// One pass over TPlayer::list hands each player to every list he belongs to, so rows follow that
// list's order. A player can be in several: an injured rookie captain is in the rookies, the
// captains and one of the injury lists.
void UpdateCoachLists()
{
    TPlayer::updatecoachsort = TPlayer::playersort;
    TPlayer::updateleadersort = TPlayer::playersort;
    TPlayer::updateinjurysort = TPlayer::playersort;
    // Declared before the club is checked, because building them empties all seven lists. With no
    // active club, no rows of an earlier one remain.
    Filled rookies("mclRookies"), injured("mclCoachInjuredPlayers"), injuryList("mclCoachInjuryList"),
        zoned("mclCoachZonedList"), captains("mclCoachCaptains"), group("mclCoachLeadershipList"),
        targets("mclTacticIndividual");
    FillTradeWithTeamCombo();
    // The notice without the list is the starting state, and it stands when there is no club, no
    // league or no zoning.
    ShowZonedNotice(true);
    shell::Hide("mclCoachZonedList");
    const TTeam *club = activeUserTeam;
    if (!club)
        return;
    if (club->league && club->league->zoning > 0) {
        ShowZonedNotice(false);
        shell::Show("mclCoachZonedList");
    }
    int leadership = 0, discipline = 0, authority = 0, members = 0;
    for (const TPlayer *p : TPlayer::list) {
        if (p->team == club) {
            const std::string number = std::to_string(p->jumpernumber);
            const std::string role = NameIn(playerRoleNames, p->role);
            if (p->status == kRookie)
                rookies.Add(p, {number, Name(p), std::to_string(p->age), Positions(p), role, std::to_string(p->skill),
                                std::to_string(p->contract), FormatMoney(p->salary)});
            // The order of these tests decides the list: a player with a nonzero injurylist goes
            // to the injury list, one who is merely injured to the injured players, and only the
            // rest can be tactics targets. A negative injurylist reads "Ready", a positive one is
            // the days left.
            if (p->injurylist != 0)
                injuryList.Add(p, {number, Name(p), Positions(p), std::to_string(p->skill), p->injurytype,
                                   Days(p->injury, " days"),
                                   p->injurylist < 0 ? "Ready" : Days(p->injurylist, " days left on list")});
            else if (p->injury > 0)
                injured.Add(p, {number, Name(p), Positions(p), std::to_string(p->skill), p->injurytype,
                                InjuryTimeText(p->injury)});
            else
                targets.Add(p, {number, Name(p), Positions(p), p->tactic_istarget == 1 ? "1" : "0"});
            // A player is either among the captains or in the group list, never both. Only
            // captains count towards the averages below.
            if (p->iscaptain != 0) {
                captains.Add(p, {number, Name(p), role, std::to_string(p->leadership), std::to_string(p->discipline)});
                leadership += p->leadership;
                discipline += p->discipline;
                // The role is used as an index, so one outside the bonus table adds 0.
                authority += p->role >= 0 && p->role < static_cast<int>(roleLeadershipBonus.size())
                                 ? roleLeadershipBonus[static_cast<size_t>(p->role)]
                                 : 0;
                ++members;
            } else {
                group.Add(p, {number, Name(p), Positions(p), std::to_string(p->age), std::to_string(p->skill), role,
                              std::to_string(p->leadership), std::to_string(p->discipline)});
            }
        }
        // Outside the test for the club, because a zoned player is tied to it by zoneteamid and
        // need not be in its team.
        if (p->zoneteamid == club->id)
            zoned.Add(p, {std::to_string(p->jumpernumber), Name(p), Positions(p), std::to_string(p->age),
                          std::to_string(p->skill), std::to_string(p->contract), FormatMoney(p->salary),
                          NameIn(playerRoleNames, p->role), NameIn(playerStatusNames, p->status), p->MoraleString(),
                          ZonedAction(club)});
    }
    // Whole-number averages: leadership of 70, 75 and 81 adds up to 226 and shows 75. With no
    // captains the division is skipped and the bars keep their last values.
    if (members > 0) {
        SetBar("prgLeadershipLeadership", leadership / members);
        SetBar("prgLeadershipDiscipline", discipline / members);
        SetBar("prgLeadershipAuthority", authority / members);
    }
}

void UpdateListOverview()
{
    // Index 0 is this overview; UpdateExpiringContracts fills the salaries by year under the same
    // name with index 1.
    ifsoGUI_MCListBox *list = views::EmptyList("mclListOverview", 0);
    const TTeam *club = activeUserTeam;
    if (!list || !club)
        return;
    // In each pair, index 0 counts this year and index 1 next year.
    int players[2] = {0, 0}, rookies[2] = {0, 0};
    int byPosition[kGroupPositions + 1][2] = {};
    for (const TPlayer *p : TPlayer::list) {
        if (p->team != club)
            continue;
        // A contract of 1 with no extension is the last year, so that player is missing from next
        // year's count.
        const bool stays = p->contract >= 2 || p->contractextension >= 1;
        ++players[0];
        players[1] += stays ? 1 : 0;
        rookies[0] += p->status == kRookie ? 1 : 0;
        // An extension does not count here: a rookie with a contract of 1 and an extension of 2 is
        // in next year's players but not in its rookies.
        rookies[1] += p->status == kRookie && p->contract >= 2 ? 1 : 0;
        // The test keeps the array index in range. A player with another position still counts
        // under Players, so the position rows can add up to less.
        if (p->position >= 1 && p->position <= kGroupPositions) {
            ++byPosition[p->position][0];
            byPosition[p->position][1] += stays ? 1 : 0;
        }
    }
    views::AddRow(list, {"Players", std::to_string(players[0]), std::to_string(players[1])});
    views::AddRow(list, {"Rookies", std::to_string(rookies[0]), std::to_string(rookies[1])});
    // The payroll as the league office counts it (a rookie at half pay, an
    // extension on next year's), so the room here is the room it checks.
    const PayrollNow payroll = CountPayrollNow(*club);
    const long long salary[2] = {payroll.thisYear, payroll.nextYear};
    // With no league the cap is 0, so the whole payroll reads as over it. With a cap of 10,000 and
    // a payroll of 10,400, Room gets -400 and shows 400 as over.
    const long long cap = club->league ? club->league->salarycap : 0;
    views::AddRow(list, {"Allocated Salary", Money(salary[0]), Money(salary[1])});
    views::AddRow(list, {"Salary Cap Room", Room(cap - salary[0]), Room(cap - salary[1])});
    for (int pos = 1; pos <= kGroupPositions; ++pos)
        views::AddRow(list, {NameIn(positionGroupNames, pos), std::to_string(byPosition[pos][0]),
                             std::to_string(byPosition[pos][1])});
}

void UpdateExpiringContracts()
{
    // Both lists are emptied even when there is no active club. Column 0 holds the name, so year y
    // sits in column 1 + y: if currentYear is 2030, columns 1 to 5 read 2030 to 2034.
    Filled expiring("mclExpiringContracts"), years("mclListOverview", 1);
    if (years.list)
        for (int y = 0; y < 5; ++y) years.list->SetColumnLabel(1 + y, std::to_string(currentYear + y));
    const TTeam *club = activeUserTeam;
    if (!club)
        return;
    for (const TPlayer *p : TPlayer::list) {
        if (p->team != club)
            continue;
        // Only a last year without an extension is listed as expiring, while every player of the
        // club gets a row in the salaries table.
        if (p->contract == 1 && p->contractextension == 0)
            expiring.Add(p, {std::to_string(p->jumpernumber), Name(p), std::to_string(p->age), Positions(p),
                             NameIn(playerRoleNames, p->role), std::to_string(p->skill), FormatMoney(p->salary),
                             p->MoraleString(), "Renew", PendingOffer(p, club)});
        std::vector<std::string> cells = {Name(p)};
        // The count of five has to match the year labels set above.
        for (int y = 0; y < 5; ++y) cells.push_back(YearSalary(p, y));
        years.Add(p, cells);
    }
}
