// The league editor's window boxes as one table: the box, its window type,
// how the league shows it holds the type and what a tick writes.
#include "views/league_window_boxes.h"

#include "world/records/league.h"
#include "world/records/transaction_window.h"

namespace {
const LeagueWindowBox kBoxes[] = {
    {"chkEditorLeagueEnableTrades", "tradeperiod", [](const TLeague &l) { return l.hastrades == 1; },
     [](TLeague &l, bool on) { l.hastrades = on ? 1 : 0; }},
    {"chkEditorLeagueEnableZoning", "zoning", [](const TLeague &l) { return l.zoning == 1; },
     [](TLeague &l, bool on) { l.zoning = on ? 1 : 0; }},
    {"chkEditorLeagueEnableRookies", "rookiedraft", [](const TLeague &l) { return l.rookiedraftday >= 0; },
     [](TLeague &l, bool) { l.rookiedraftday = -1; }},
    {"chkEditorLeagueEnableDraft", "draft", [](const TLeague &l) { return l.draftday >= 0; },
     [](TLeague &l, bool) { l.draftday = -1; }},
    {"chkEditorLeagueEnableMidseasonDraft", "midseasondraft", [](const TLeague &l) { return l.midseasondraftday >= 0; },
     [](TLeague &l, bool on) {
         if (!on) l.midseasondraftday = -1;
     }},
};
}  // namespace

std::span<const LeagueWindowBox> LeagueWindowBoxes() { return kBoxes; }

bool LeagueWindowBoxTicked(const TLeague &league, const LeagueWindowBox &box)
{
    if (box.held(league)) return true;
    for (const TTransactionWindow *w : TTransactionWindow::list)
        if (w->league == &league && w->transaction == box.type) return true;
    return false;
}

void SwitchLeagueWindows(TLeague &league, const LeagueWindowBox &box, bool on)
{
    box.mark(league, on);
    TTransactionWindow::UpdateTransactionWindow(&league, box.type, on ? 1 : -1);
}
