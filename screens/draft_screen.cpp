// The draft room: the pool of the running draft, the player the user puts up
// to draft, the last and next picks, the controls that let the draft go on,
// and the picks made so far.
#include "kit/kit.h"
#include "shell/gadgets/mclistbox.h"
#include "screens/screen.h"
#include "shell/list_columns.h"
#include "screens/trade_draft_actions.h"
#include "shell/shell_state.h"

namespace shell {

namespace {
// Base flags shared by the pool and the history of picks. Each list adds its own on top: the pool
// takes kHeaders, the history takes kTable, so a change here alters both.
constexpr uint32_t kList = kNoFocusFrame | kNoBorder;
// This is only the text the label is built with. What the panel says from then on follows the
// draft through RefreshPickPanel.
constexpr const char *kDropHere = "Click-and-drag player here to draft them";

// The three panels under the pool are a third of the page wide each; their
// places and widths follow that third (see PlaceThirds). They are as tall as
// the page leaves under the pool.
const GadgetRow kRows[] = {
    // kind             name                         parent              x    y        w        h        caption                          flags
    {Kind::Panel,       "pnlDraft",                  nullptr,            10,  180,     W(-24),  H(-188), "",                              kTinted | kAlpha08 | kNoFocusFrame | kHidden},
    {Kind::Tabber,      "tabDraft",                  "pnlDraft",         10,  10,      W(-44),  H(-238), "",                              kNoFocusFrame | kNoBorder},
    {Kind::TabPage,     "pgDraftRoom",               "tabDraft",         0,   0,       0,       0,       "Draft"},
    {Kind::TabPage,     "pgDraftSelected",           "tabDraft",         0,   0,       0,       0,       "Selected Players"},
    {Kind::MCList,      "mclDraftList",              "pgDraftRoom",      10,  10,      W(-84),  H(-508), "",                              kList | kWhiteList | kHeaders},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       160,     0,       "Name"},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       100,     0,       "Team"},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       60,      0,       "Pos",                           kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       50,      0,       "State",                         kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       50,      0,       "Age",                           kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       50,      0,       "Hgt",                           kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       50,      0,       "Wgt",                           kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       50,      0,       "Skill",                         kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       60,      0,       "Potential",                     kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       60,      0,       "Shortlisted",                   kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       60,      0,       "Games",                         kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       60,      0,       "Goals",                         kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       60,      0,       "Marks",                         kCentre},
    {Kind::Column,      "",                          "mclDraftList",     0,   0,       60,      0,       "Disposals"},

    {Kind::Panel,       "pnlPlayerToDraft",          "pgDraftRoom",      10,  H(-498), 0,       220},
    {Kind::ImageButton, "btnDraftingTeam",           "pnlPlayerToDraft", 10,  10,      80,      80},
    {Kind::Label,       "lblCurrentDraftee",         "pnlPlayerToDraft", 100, 10,      0,       24,      kDropHere,                       kNoBackground},
    {Kind::Button,      "btnDraftThisPlayer",        "pnlPlayerToDraft", 10,  100,     0,       24,      "Draft This Player",             kHidden},
    {Kind::Button,      "btnDraftPass",              "pnlPlayerToDraft", 10,  130,     0,       24,      "Pass"},
    // In the buttons' place when the user has no pick to make: what to press.
    {Kind::MLText,      "mltDraftHint",              "pnlPlayerToDraft", 10,  100,     0,       110,     "",                              kReadOnly | kWordWrap | kDisabled | kNoBorder | kHidden},

    {Kind::Panel,       "pnlDraftedPlayer",          "pgDraftRoom",      0,   H(-498), 0,       220},
    {Kind::ImageButton, "btnDraftingTeam",           "pnlDraftedPlayer", 10,  10,      80,      80},
    {Kind::Label,       "lblDraftedPlayer",          "pnlDraftedPlayer", 100, 10,      0,       24,      "",                              kNoBackground},
    {Kind::ImageButton, "btnNextPick",               "pnlDraftedPlayer", 10,  100,     80,      80,      "",                              kHidden},
    {Kind::Label,       "lblNextPick",               "pnlDraftedPlayer", 100, 100,     0,       24,      "",                              kNoBackground},

    {Kind::Panel,       "pnlDraftPlayer",            "pgDraftRoom",      0,   H(-498), 0,       220},
    {Kind::Button,      "btnContinueDraft",          "pnlDraftPlayer",   10,  10,      0,       24,      "Draft Next Pick"},
    {Kind::Button,      "btnContinueDraftNextHuman", "pnlDraftPlayer",   10,  40,      0,       24,      "Draft Until Human Coach Pick"},
    {Kind::Button,      "btnFinishDraft",            "pnlDraftPlayer",   10,  70,      0,       24,      "Complete Draft"},

    {Kind::MCList,      "mclDraftHistory",           "pgDraftSelected",  10,  10,      W(-84),  H(-398), "",                              kList | kWhiteList | kTable},
    {Kind::Column,      "",                          "mclDraftHistory",  0,   0,       100,     0,       "Round"},
    {Kind::Column,      "",                          "mclDraftHistory",  0,   0,       40,      0,       "Pick"},
    {Kind::Column,      "",                          "mclDraftHistory",  0,   0,       200,     0,       "Team"},
    {Kind::Column,      "",                          "mclDraftHistory",  0,   0,       150,     0,       "Name"},
    {Kind::Column,      "",                          "mclDraftHistory",  0,   0,       80,      0,       "Pos"},
    {Kind::Column,      "",                          "mclDraftHistory",  0,   0,       80,      0,       "Age"},
    {Kind::Column,      "",                          "mclDraftHistory",  0,   0,       80,      0,       "Skill"},
    {Kind::Column,      "",                          "mclDraftHistory",  0,   0,       200,     0,       "Team"},
};


// One gadget under the pool whose width depends on the page. Such gadgets have a width of 0 in
// kRows, since a row there cannot express a third of the page, and get their real width from
// PlaceThirds.
struct Third {
    const char *name;
    // Only 1 and 2 move a gadget; 0 and -1 both keep the x given in kRows. The value 2 also
    // selects the wider formula for the last panel.
    int column;  // which third of the page the gadget's panel is in, -1 for a child
    // For a panel, 10 is the gap to its neighbour. For a child it is chosen from its x so that it
    // ends 10 pixels inside a panel of third - 10: a button at x 10 takes 30 and a label at x 100
    // takes 120, and both end at third - 20.
    int less;    // the width is the third less this many pixels
};
// Gadgets are found by name, so an entry must match its row in kRows exactly; a misspelt one is
// skipped without notice. A new row of width 0 in one of the three panels needs an entry here too.
// The order of entries is free, because each width comes from the page and not from the parent's
// current size.
constexpr Third kThirds[] = {
    {"pnlPlayerToDraft", 0, 10},  {"lblCurrentDraftee", -1, 120}, {"btnDraftThisPlayer", -1, 30},
    {"btnDraftPass", -1, 30},     {"mltDraftHint", -1, 30},     {"pnlDraftedPlayer", 1, 10},    {"lblDraftedPlayer", -1, 120},
    {"lblNextPick", -1, 120},     {"pnlDraftPlayer", 2, 10},      {"btnContinueDraft", -1, 30},
    {"btnContinueDraftNextHuman", -1, 30}, {"btnFinishDraft", -1, 30},
};

// Sizes the gadgets in kThirds and moves the second and third panels into place. It looks up
// gadgets that must already exist, so it runs from AfterBuild. With a guiWidth of 1024 a third is
// 940 / 3 = 313: the first panel stays at x 10 and is 303 wide, the second starts at 313 and the
// third at 626.
void PlaceThirds()
{
    // The 84 matches the W(-84) of the pool list above, so the three panels share the list's
    // width. The division drops the remainder, which leaves at most two pixels unused.
    const int third = (guiWidth - 84) / 3;
    for (const Third &t : kThirds) {
        ifsoGUI_Base *g = Gadget(t.name, -1);
        if (!g)
            continue;
        // The first panel and the children already have their x from kRows. Multiplying for them
        // would put the first panel at 0 and the children at -third.
        if (t.column > 0)
            g->x = t.column * third;
        int width = third - t.less;
        // The last panel has its own formula and ignores its less value. At a guiWidth of 1024 it
        // is 980 / 3 - 10 = 316 wide against 303 for the others, while its buttons still take 313
        // - 30 = 283.
        if (t.column == 2)  // the controls' panel, as wide as a third of the page
            width = (guiWidth - 44) / 3 - 10;
        // On a narrow page the subtraction can go below zero: at a guiWidth of 200 a third is 38,
        // and a label that takes 120 off would be -82 wide. The floor of 24 keeps a valid size.
        // The height from kRows is passed back unchanged.
        g->SetSize(width > 24 ? width : 24, g->h);
    }
}

// Finishing steps that the rows of kRows do not carry: colours, and widths worked out from the
// page. Each lookup is checked, so a missing gadget loses only its own step.
void AfterBuild()
{
    if (auto *pool = GadgetAs<ifsoGUI_MCListBox>("mclDraftList")) pool->SetSelectTextColor(0, 0, 0);
    PlaceThirds();
    if (ifsoGUI_Base *tabs = Gadget("tabDraft")) tabs->SetGadgetColor(200, 200, 200);
}
}  // namespace

const ScreenDef &DraftScreen()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and DraftHandlers is asked only once.
    static const ScreenDef screen{kRows, DraftHandlers(), &AfterBuild};
    return screen;
}

}  // namespace shell
