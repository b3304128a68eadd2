// The league screen's transaction dates: each window's row gives the day it
// opens and the day it closes, as the calendar opens and closes it.
#include "tests/views/league_screen_fixture.h"

#include "career/new_game.h"
#include "shell/gadgets/mclistbox.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/transaction_window.h"

#include <map>
#include <string>
#include <utility>

namespace {

// Any type other than the first two falls through to zoningperiod, so callers pass only
// "tradeperiod", "freeagency" or "zoning".
int WindowState(const TLeague &l, const std::string &type)
{
    if (type == "tradeperiod") return l.tradeperiod;
    if (type == "freeagency") return l.freeagencyperiod;
    return l.zoningperiod;
}

// The result is the key into the rows read from the screen, so it has to match the text of the
// list's column 2 exactly.
const char *Caption(const std::string &type)
{
    return type == "tradeperiod" ? "Trade Period Open" : type == "freeagency" ? "Free Agency Open"
                                                                             : "Select Zoned Players";
}

TEST_F(LeagueScreenTest, EachWindowsRowGivesTheDaysItOpensAndClosesOn)
{
    StartNewGame(0);
    for (TLeague *l : TLeague::list) l->offseasonstartdate = 265;
    ShowMainFrame(1);
    for (TLeague *l : TLeague::list) {
        displayedLeague = l;
        UpdateTransactionDates();
        auto *rows = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeagueTransactionDates");
        ASSERT_NE(rows, nullptr);
        // Looking up a caption that has no row yields two empty strings, so a missing row shows up
        // as a mismatch in the comparisons below.
        std::map<std::string, std::pair<std::string, std::string>> shown;  // caption: start, end
        for (int r = 0; r < rows->NumRows; ++r)
            shown[rows->GetCellValueString(2, r)] = {rows->GetCellValueString(0, r), rows->GetCellValueString(1, r)};

        // The calendar's own days: the state set on the opening day, cleared on the closing day.
        std::map<std::string, std::pair<int, int>> days;
        // Runs to 366 so that the last day of a leap year is covered too.
        for (int day = 1; day <= 366; ++day) {
            std::map<std::string, int> was;
            // Read before the parse, which may change these fields; read afterwards, no change
            // would be seen.
            for (const char *type : {"tradeperiod", "freeagency", "zoning"}) was[type] = WindowState(*l, type);
            currentDay = day;
            TTransactionWindow::ParseTransactionWindows();
            for (const char *type : {"tradeperiod", "freeagency", "zoning"}) {
                const int now = WindowState(*l, type);
                // A state of 0 before day 100's parse and 1 after it records 100 as the opening
                // day. A second opening in the same pass would overwrite the first.
                if (was[type] == 0 && now != 0) days[type].first = day;
                if (was[type] != 0 && now == 0) days[type].second = day;
            }
        }
        int windows = 0;
        for (const TTransactionWindow *w : TTransactionWindow::list) {
            if (w->league != l || (w->transaction != "tradeperiod" && w->transaction != "freeagency" &&
                                   w->transaction != "zoning"))
                continue;
            ++windows;
            SCOPED_TRACE(l->abbr + " " + w->transaction);
            // A type whose state never changed gets a fresh pair of zeros here, which the check on
            // opens rejects.
            const auto &[opens, closes] = days[w->transaction];
            ASSERT_GT(opens, 0);
            ASSERT_GT(closes, opens);
            EXPECT_EQ(shown[Caption(w->transaction)].first, GetDateString(currentYear, opens));
            EXPECT_EQ(shown[Caption(w->transaction)].second, GetDateString(currentYear, closes));
        }
        // Without this count, a league with no matching windows would pass with nothing compared.
        EXPECT_GT(windows, 0);
    }
}

}  // namespace
