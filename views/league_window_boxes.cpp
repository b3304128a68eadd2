// The league editor's window boxes as one table: the box, its window type,
// how the league shows it holds the type.
#include "views/league_window_boxes.h"

#include "world/records/league.h"
#include "world/records/transaction_window.h"

namespace {
// The two kinds of sign are tested differently: trades and zoning are flags that count when equal
// to 1, while the three drafts are days, where 0 is still a day and a negative value means no
// draft.
const LeagueWindowBox kBoxes[] = {
    {"chkEditorLeagueEnableTrades", "tradeperiod", [](const TLeague &l) { return l.hastrades == 1; }},
    {"chkEditorLeagueEnableZoning", "zoning", [](const TLeague &l) { return l.zoning == 1; }},
    {"chkEditorLeagueEnableRookies", "rookiedraft", [](const TLeague &l) { return l.rookiedraftday >= 0; }},
    {"chkEditorLeagueEnableDraft", "draft", [](const TLeague &l) { return l.draftday >= 0; }},
    {"chkEditorLeagueEnableMidseasonDraft", "midseasondraft", [](const TLeague &l) { return l.midseasondraftday >= 0; }},
};
}  // namespace

std::span<const LeagueWindowBox> LeagueWindowBoxes() { return kBoxes; }

bool LeagueWindowBoxTicked(const TLeague &league, const LeagueWindowBox &box)
{
    // The league's own sign alone is enough, so the registry is searched only when that sign is
    // absent.
    if (box.held(league)) return true;
    // Windows are matched to the league by address, so a window held by another league never ticks
    // this box.
    for (const TTransactionWindow *w : TTransactionWindow::list)
        if (w->league == &league && w->transaction == box.type) return true;
    return false;
}

WindowSwitch SwitchLeagueWindows(TLeague &league, const LeagueWindowBox &box, bool on)
{
    return SwitchWindowType(league, box.type, on);
}
