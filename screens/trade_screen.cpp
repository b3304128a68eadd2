// The trade pages on the "Trades" page of the coach screen's list
// management pages (built before this screen): the offers other
// clubs made to the user's club, and the board on which the user builds an
// offer of his own (his side on the left, the other club's on the right, the
// verdict and the three buttons between them).
#include "kit/kit.h"
#include "screens/screen.h"
#include "shell/list_columns.h"
#include "shell/scroll_holder.h"
#include "screens/trade_draft_actions.h"
#include "shell/shell_state.h"
#include "views/trade_views.h"

#include <algorithm>

namespace shell {

namespace {
// The tabber spells out these same two flags itself, so a change here reaches the five player and
// offer lists but not the tabber.
constexpr uint32_t kList = kNoFocusFrame | kNoBorder;
// The board's half height, (H - 304) / 2, is read from the interface size
// when the screen is built; the rows below measure from the page's top.
constexpr const char *kFirstText = kTradeBoardFirstText;

// A row names its parent, and a list's columns follow it in display order. That order is part of
// the behaviour for mclTradeOffers: OffersClicked reads the column as e.x, so 1 and 2 open a
// player, 3 accepts, 4 rejects and 0 does nothing. The names are the keys that the handlers and
// PlaceBoard look up. The four cmbTradeWithTeamDraft rows share one name and are told apart by
// their order, the user's two first, then the other club's two. Rows with a y or height of 0
// inside pnlInitiateTrade get their real values in PlaceBoard.
const GadgetRow kRows[] = {
    // kind          name                      parent                x        y    w        h        caption                 flags
    {Kind::Tabber,   "tabCoachTrades",         "pgCoachTrades",      10,      10,  W(-94),  H(-298), "",                     kNoFocusFrame | kNoBorder},
    {Kind::TabPage,  "pgTradeOffers",          "tabCoachTrades",     0,       0,   0,       0,       "Current Trade Offers"},
    {Kind::TabPage,  "pgInitiateTrade",        "tabCoachTrades",     0,       0,   0,       0,       "Initiate Trade"},
    {Kind::MCList,   "mclTradeOffers",         "pgTradeOffers",      10,      10,  W(-120), H(-368), "",                     kList | kWhiteList | kTable},
    {Kind::Column,   "",                       "mclTradeOffers",     0,       0,   160,     0,       "Offering Team"},
    {Kind::Column,   "",                       "mclTradeOffers",     0,       0,   350,     0,       "You Receive..."},
    {Kind::Column,   "",                       "mclTradeOffers",     0,       0,   350,     0,       "You Give Up..."},
    {Kind::Column,   "",                       "mclTradeOffers",     0,       0,   50,      0,       "Accept"},
    {Kind::Column,   "",                       "mclTradeOffers",     0,       0,   50,      0,       "Reject"},
    {Kind::Label,    "lblCoachTeamZoned",      "pgTradeOffers",      10,      10,  W(-90),  24,      "The trading window is not currently open for this league.", kWhiteText | kNoBackground | kCentre | kHidden},
    {Kind::Label,    "lblCoachTeamZoned",      "pgInitiateTrade",    10,      10,  W(-90),  24,      "The trading window is not currently open for this league.", kWhiteText | kNoBackground | kCentre | kHidden},

    {Kind::Panel,    "pnlInitiateTrade",       "pgInitiateTrade",    0,       0,   W(-70),  H(-304), "",                     kHidden | kNoBorder},
    {Kind::Label,    "lblTradeYourTeamName",   "pnlInitiateTrade",   10,      10,  460,     24,      "",                     kNoBackground},
    {Kind::MCList,   "mclTradeYourTeamOffer",  "pnlInitiateTrade",   10,      40,  450,     100,     "",                     kList | kWhiteList | kTable},
    {Kind::Column,   "",                       "mclTradeYourTeamOffer", 0,    0,   30,      0,       "#"},
    {Kind::Column,   "",                       "mclTradeYourTeamOffer", 0,    0,   160,     0,       "Name"},
    {Kind::Column,   "",                       "mclTradeYourTeamOffer", 0,    0,   40,      0,       "Age"},
    {Kind::Column,   "",                       "mclTradeYourTeamOffer", 0,    0,   40,      0,       "Pos",                  kCentre},
    {Kind::Column,   "",                       "mclTradeYourTeamOffer", 0,    0,   50,      0,       "Skill",                kCentre},
    {Kind::Column,   "",                       "mclTradeYourTeamOffer", 0,    0,   47,      0,       "Contract",             kCentre},
    {Kind::Column,   "",                       "mclTradeYourTeamOffer", 0,    0,   60,      0,       "Salary",               kCentre},
    {Kind::Combo,    "cmbTradeWithTeamDraft",  "pnlInitiateTrade",   10,      0,   450,     24,      "",                     0, nullptr, nullptr, nullptr, nullptr, 10},
    {Kind::Combo,    "cmbTradeWithTeamDraft",  "pnlInitiateTrade",   10,      0,   450,     24,      "",                     0, nullptr, nullptr, nullptr, nullptr, 10},
    {Kind::MCList,   "mclTradeYourTeam",       "pnlInitiateTrade",   10,      0,   450,     0,       "",                     kList | kWhiteList | kTable},
    {Kind::Column,   "",                       "mclTradeYourTeam",   0,       0,   30,      0,       "#"},
    {Kind::Column,   "",                       "mclTradeYourTeam",   0,       0,   160,     0,       "Name"},
    {Kind::Column,   "",                       "mclTradeYourTeam",   0,       0,   40,      0,       "Age"},
    {Kind::Column,   "",                       "mclTradeYourTeam",   0,       0,   40,      0,       "Pos",                  kCentre},
    {Kind::Column,   "",                       "mclTradeYourTeam",   0,       0,   50,      0,       "Skill",                kCentre},
    {Kind::Column,   "",                       "mclTradeYourTeam",   0,       0,   47,      0,       "Contract",             kCentre},
    {Kind::Column,   "",                       "mclTradeYourTeam",   0,       0,   60,      0,       "Salary",               kCentre},
    {Kind::MLText,   "lblTradeAnalysis",       "pnlInitiateTrade",   470,     10,  W(-1060), 300,    kFirstText,             kReadOnly | kWordWrap | kDisabled | kNoBorder},
    {Kind::Button,   "btnAcceptTrade",         "pnlInitiateTrade",   470,     320, W(-1060), 24,     "Accept Trade",         kHidden},
    {Kind::Button,   "btnProposeTrade",        "pnlInitiateTrade",   470,     350, W(-1060), 24,     "Propose Trade"},
    {Kind::Button,   "btnClearTrade",          "pnlInitiateTrade",   470,     380, W(-1060), 24,     "Clear Trade Offer"},
    {Kind::Combo,    "cmbTradeWithTeam",       "pnlInitiateTrade",   W(-580), 10,  HalfW(-395), 24,   "",                     0, nullptr, nullptr, nullptr, nullptr, 10},
    {Kind::MCList,   "mclTradeTheirTeamOffer", "pnlInitiateTrade",   W(-580), 40,  450,     100,     "",                     kList | kWhiteList | kTable},
    {Kind::Column,   "",                       "mclTradeTheirTeamOffer", 0,   0,   30,      0,       "#"},
    {Kind::Column,   "",                       "mclTradeTheirTeamOffer", 0,   0,   160,     0,       "Name"},
    {Kind::Column,   "",                       "mclTradeTheirTeamOffer", 0,   0,   40,      0,       "Age"},
    {Kind::Column,   "",                       "mclTradeTheirTeamOffer", 0,   0,   40,      0,       "Pos",                  kCentre},
    {Kind::Column,   "",                       "mclTradeTheirTeamOffer", 0,   0,   50,      0,       "Skill",                kCentre},
    {Kind::Column,   "",                       "mclTradeTheirTeamOffer", 0,   0,   47,      0,       "Contract",             kCentre},
    {Kind::Column,   "",                       "mclTradeTheirTeamOffer", 0,   0,   60,      0,       "Salary",               kCentre},
    {Kind::Combo,    "cmbTradeWithTeamDraft",  "pnlInitiateTrade",   W(-580), 0,   450,     24,      "",                     0, nullptr, nullptr, nullptr, nullptr, 10},
    {Kind::Combo,    "cmbTradeWithTeamDraft",  "pnlInitiateTrade",   W(-580), 0,   450,     24,      "",                     0, nullptr, nullptr, nullptr, nullptr, 10},
    {Kind::MCList,   "mclTradeTheirTeam",      "pnlInitiateTrade",   W(-580), 0,   450,     0,       "",                     kList | kWhiteList | kTable},
    {Kind::Column,   "",                       "mclTradeTheirTeam",  0,       0,   30,      0,       "#"},
    {Kind::Column,   "",                       "mclTradeTheirTeam",  0,       0,   160,     0,       "Name"},
    {Kind::Column,   "",                       "mclTradeTheirTeam",  0,       0,   40,      0,       "Age"},
    {Kind::Column,   "",                       "mclTradeTheirTeam",  0,       0,   40,      0,       "Pos",                  kCentre},
    {Kind::Column,   "",                       "mclTradeTheirTeam",  0,       0,   50,      0,       "Skill",                kCentre},
    {Kind::Column,   "",                       "mclTradeTheirTeam",  0,       0,   47,      0,       "Contract",             kCentre},
    {Kind::Column,   "",                       "mclTradeTheirTeam",  0,       0,   60,      0,       "Salary",               kCentre},
};


// The middle column is W - 1060 wide, which is nothing or less on a narrow
// interface: it keeps a readable width and the other club's side moves
// right of it instead of under it.
constexpr int kMiddleMin = 160;
// This floor takes effect when the interface is narrower than 1030: at 1024 the formula gives 477
// - 360 = 117, so the box is made 120 wide.
constexpr int kPartnerComboMin = 120;

// Finishes the layout that the fixed rows can't express, first the heights, then the widths and
// the right-hand side. It overwrites positions and sizes of gadgets that already exist, and a name
// that isn't found is skipped. The sizes are read once per call, and the one call comes from
// AfterBuild.
void PlaceBoard()
{
    // The 304 is the same amount pnlInitiateTrade's row takes off the interface height, so this is
    // half of that panel. With a height of 1080 it is 388, and an odd difference rounds down.
    const int half = (guiHeight - 304) / 2;
    // The lower rows of both sides hang from the board's half height.
    for (int side = 0; side < 2; ++side) {
        // Box 2 * side is the upper pick box of a side: 0 for the user, 2 for the other club. At a
        // half height of 388 it sits at 280 and, being 24 high, ends at 304.
        if (ifsoGUI_Base *first = Gadget("cmbTradeWithTeamDraft", 2 * side)) first->y = half - 108;
        // Boxes 1 and 3 go 34 lower, at 314 in the same example, which leaves a gap of 10 under
        // the upper box and another 10 above the list at 348.
        if (ifsoGUI_Base *second = Gadget("cmbTradeWithTeamDraft", 2 * side + 1)) second->y = half - 74;
    }
    for (const char *name : {"mclTradeYourTeam", "mclTradeTheirTeam"})
        if (ifsoGUI_Base *list = Gadget(name)) {
            // Top and height together put the list's bottom at twice the half height less 40. With
            // 388 it runs from 348 to 736, inside a panel 776 high.
            list->y = half - 40;
            // The floor of 24 matters below an interface height of 352, where the half height
            // would give a sliver or a negative size.
            list->SetSize(450, std::max(half, 24));
        }
    // At a width of 1920 the column is 860. At 1024 the subtraction gives -36, so the minimum of
    // 160 is used; the switch comes below 1220.
    const int middle = std::max(guiWidth - 1060, kMiddleMin);
    // Only the width changes. Passing back g->h keeps the answer box 300 high and the buttons 24.
    for (const char *name : {"lblTradeAnalysis", "btnAcceptTrade", "btnProposeTrade", "btnClearTrade"})
        if (ifsoGUI_Base *g = Gadget(name)) g->SetSize(middle, g->h);
    // The middle column starts at 470 and is followed by a gap of 10. While the column has its
    // natural width both terms agree: at 1920 each is 1340. Once the minimum applies the second
    // wins: at 1024 it is 640 against 444.
    const int right = std::max(guiWidth - 580, 470 + middle + 10);
    for (const char *name : {"cmbTradeWithTeam", "mclTradeTheirTeamOffer", "mclTradeTheirTeam"})
        if (ifsoGUI_Base *g = Gadget(name)) g->x = right;
    // Boxes 2 and 3 are the other club's. Boxes 0 and 1 stay at the left, so this index range must
    // follow the order of the rows.
    for (int k = 2; k < 4; ++k)
        if (ifsoGUI_Base *g = Gadget("cmbTradeWithTeamDraft", k)) g->x = right;
    // This is the same width as the row's HalfW(-395), worked out again so that the minimum can
    // apply: at 1920 it is 925 - 360 = 565.
    if (ifsoGUI_Base *partner = Gadget("cmbTradeWithTeam"))
        partner->SetSize(std::max((guiWidth - 70) / 2 - 360, kPartnerComboMin), partner->h);
}

// Runs through the pointer in the ScreenDef. It needs the rows already built, since it finds its
// gadgets by name.
void AfterBuild()
{
    // The board is placed before the scroll call below, so that call meets the panel's contents at
    // their final positions and sizes.
    PlaceBoard();
    ScrollWhenShort("pnlInitiateTrade");
    if (ifsoGUI_Base *tabs = Gadget("tabCoachTrades")) tabs->SetGadgetColor(200, 200, 200);
}
}  // namespace

const ScreenDef &TradeScreen()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Being local, it also asks for the handlers at that call and not during static
    // start-up, when the table in the other source file might not be initialised yet.
    static const ScreenDef screen{kRows, TradeHandlers(), &AfterBuild};
    return screen;
}

}  // namespace shell
