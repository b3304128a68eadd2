// The salary table, the transaction log and, on the "Reports" page, the
// tribunal charges, the clubs' strength rankings and the league's drafts and
// transaction windows.
#include <unordered_map>

#include "common/lookup_tables.h"
#include "common/money.h"
#include "common/ordinal.h"
#include "season/market/cap_room.h"
#include "season/market/transaction_log_index.h"
#include "shell/gadgets/mcl_appender.h"
#include "shell/list_rows.h"
#include "shell/newest_first_rows.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/transaction_log.h"
#include "world/records/transaction_window.h"
#include "world/records/tribunal.h"

#include <algorithm>
#include <array>
#include <string_view>

using namespace league_view;

namespace {
std::string Ordinal(int n) { return std::to_string(n) + GetOrdinalSuffix(n); }
}  // namespace

// Grades a charge and puts the grade into words. For conduct 1 or 2 the grade is the impact, plus
// one for area 2 and one more for conduct 2: impact 3, area 2 and conduct 2 make 5, a "Probable
// Suspension", while impact 4 would make 6, a "Certain Suspension". For other conduct the charge's
// stored randomint is the grade, so the wording stays the same each time the list is drawn.
std::string_view TribunalOutlook(const TTribunal &charge)
{
    int grade = charge.randomint;
    if (charge.conduct == 1 || charge.conduct == 2)
        grade = charge.impact + (charge.area == 2 ? 1 : 0) + (charge.conduct == 2 ? 1 : 0);
    // Tested before the range below it, which therefore catches grades of 1 and less.
    if (grade == 2) return "Possible Suspension";
    if (grade < 3) return "Probable Fine";
    if (grade <= 5) return "Probable Suspension";
    return "Certain Suspension";
}

void UpdateLeagueFinances()
{
    ifsoGUI_MCListBox *list = List("mclLeagueFinances");
    if (!list) return;
    list->RemoveAllRows();
    if (TTeam::list.Count() == 0 || !displayedLeague) return;
    list->AddRowWithData({"Salary Cap:", FormatMoney(displayedLeague->salarycap), "", "", ""}, -1);
    std::vector<const TTeam *> clubs;
    for (const TTeam *t : TTeam::list)
        if (t->leagueid == displayedLeague->id) clubs.push_back(t);
    // The stable sort keeps clubs of the same name in registry order, so their rows do not swap
    // between refreshes.
    std::stable_sort(clubs.begin(), clubs.end(), [](const TTeam *a, const TTeam *b) { return a->name < b->name; });
    // The salary cap row stands first and belongs to no club; its -1 keeps the ids in step with
    // the rows.
    std::vector<int> ids{-1};
    // Counted as the league office's next round counts it, so a change to a
    // list since the morning shows at once, as on the club's own pages.
    const std::unordered_map<const TTeam *, PayrollNow> payrolls = CountPayrollsNow();
    for (const TTeam *t : clubs) {
        const auto found = payrolls.find(t);
        // A club missing from the count still gets its row, with a default PayrollNow.
        const PayrollNow payroll = found == payrolls.end() ? PayrollNow{} : found->second;
        // Members are held in thousands: 45 shows as "45,000". Zero is written apart, or it would
        // read "0,000".
        list->AddRowWithData({t->name, FormatMoney(static_cast<int>(payroll.thisYear)),
                              FormatMoney(static_cast<int>(payroll.nextYear)), std::to_string(t->players),
                              t->members == 0 ? "0" : std::to_string(t->members) + ",000"},
                             -1);
        ids.push_back(t->id);
    }
    shell::SetRowIds(list, ids);
}

void UpdateLeagueTransactions()
{
    ifsoGUI_MCListBox *list = List("mclLeagueTransactions");
    if (!list) return;
    // With no league displayed the lines stay empty, and the list is still passed on to be shown
    // with none.
    std::vector<const TTransactionLog *> lines;
    if (displayedLeague) lines = TransactionsOfLeague(displayedLeague->id);
    // After a day only the day's lines are written.
    shell::ShowNewestFirst(list, lines, [](const TTransactionLog *line) {
        // These are views into the log record's own texts, not copies, so the records must outlive
        // their use here.
        return std::array<std::string_view, 2>{line->logdate, line->transaction};
    });
}

void UpdateTribunalList()
{
    ifsoGUI_MCListBox *list = List("mclLeagueTribunalList");
    if (!list) return;
    list->RemoveAllRows();
    std::vector<int> ids;
    for (const TTribunal *charge : TTribunal::list) {
        // The charge's pointer is looked up in the player registry before it is followed; a charge
        // whose player is no longer there gets neither a row nor an id, which keeps the two
        // aligned.
        const TPlayer *p = charge->player && TPlayer::list.Contains(charge->player) ? charge->player : nullptr;
        if (!p) continue;
        // A negative position becomes a very large number in this cast, so the single comparison
        // below rejects values off either end of the table and leaves the cell empty.
        const size_t position = static_cast<size_t>(p->position);
        list->AddRowWithData({std::to_string(p->jumpernumber), FullName(p->firstname, p->lastname),
                              p->team ? p->team->abbr : std::string(),
                              position < positionAbbreviations.size() ? std::string(positionAbbreviations[position])
                                                                      : std::string(),
                              std::to_string(p->age), std::to_string(p->skill), charge->txt,
                              std::string(TribunalOutlook(*charge))},
                             -1);
        ids.push_back(p->id);
    }
    shell::SetRowIds(list, ids);
}

void UpdateLeagueRankings()
{
    ifsoGUI_MCListBox *list = List("mclLeagueRatings");
    if (!list) return;
    list->RemoveAllRows();
    if (!displayedLeague) return;
    std::vector<int> ids;
    // The same order as the ladder, although the columns show ranks of another kind.
    for (const TTeam *t : ClubsInLadderOrder(displayedLeague->id)) {
        std::vector<std::string> row{t->name + " " + t->nickname};
        // Ranks 1 to 6 are read by their own index; element 0 is not shown. With the name before
        // them and the strength rank after, each row has eight cells.
        for (int line = 1; line <= 6; ++line) row.push_back(Ordinal(t->needsrank[static_cast<size_t>(line)]));
        row.push_back(Ordinal(t->strengthrank));
        list->AddRowWithData(row, -1);
        ids.push_back(t->id);
    }
    shell::SetRowIds(list, ids);
}

void UpdateTransactionDates()
{
    ifsoGUI_MCListBox *list = List("mclLeagueTransactionDates");
    if (!list) return;
    list->RemoveAllRows();
    const TLeague *l = displayedLeague;
    if (!l) return;
    // The rows follow this fixed order, not the order of the days.
    const std::pair<int, const char *> drafts[] = {{l->midseasondraftday, "Midseason Draft Date"},
                                                   {l->draftday, "National Draft Date"},
                                                   {l->rookiedraftday, "Rookie Draft Date"},
                                                   {l->preseasondraftday, "Preseason Draft Date"}};
    // A negative day means there is no such draft, and it gets no row.
    for (const auto &[day, caption] : drafts)
        if (day >= 0) list->AddRowWithData({GetDateString(currentYear, day), "", caption}, -1);
    for (const TTransactionWindow *w : TTransactionWindow::list) {
        // A window belongs to the league if either its id or its pointer matches, so one with just
        // one of the two set is still found.
        if (w->leagueid != l->id && w->league != l) continue;
        // Any other kind of window leaves the caption null and is passed over.
        const char *caption = w->transaction == "zoning"       ? "Select Zoned Players"
                              : w->transaction == "freeagency"  ? "Free Agency Open"
                              : w->transaction == "tradeperiod" ? "Trade Period Open"
                                                                : nullptr;
        if (caption)
            // The days it opens and closes on, as its news gives them.
            list->AddRowWithData({GetDateString(currentYear, w->OpeningDay()),
                                  GetDateString(currentYear, w->ClosingDay()), caption},
                                 -1);
    }
}
