// The in-match team tactics panel: the user club's ten tactic choices with
// their help texts, changed during a match from the next tick on.
#include "kit/kit.h"
#include "match/engine/engine.h"
#include "shell/busy.h"
#include "shell/gadgets/combobox.h"
#include "shell/screens/live_match_actions.h"
#include "shell/screens/screen.h"
#include "shell/shell_state.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/tactic.h"
#include "world/records/team.h"

#include <string>

namespace shell {

namespace {
// One row number serves throughout: it indexes kCaptions, the combos, the help labels and the
// club's tacticvalues, and is compared with a help text's cmb_id.
constexpr int kRowsCount = 10;

const GadgetRow kPanel[] = {
    {Kind::Panel, "pnlGameTeamTactics", "pnlMatchRight", 0, 0, W(-200), H(-24), "", kHidden},
};

const char *const kCaptions[kRowsCount] = {
    "Kick in offense:", "Kick in defense:", "Forward line structure:", "Defense structure:", "Tempo:",
    "Wingers width:", "Distribution strategy:", "Kick Length:", "Forward targets:", "Defensive pressure option:",
};

// A fixed item of one row's combo. The number is what ends up in tacticvalues, not the item's
// position in the list.
struct Choice {
    int row;
    const char *name;
    int number;
    bool preselected = false;
};
// Rows 0 and 1 list the formations of the tactic table (FillKickInChoices).
const Choice kChoices[] = {
    {2, "3-3", 1, true}, {2, "3-1-2", 2}, {2, "Triangle Tails", 3}, {2, "T formation", 4},
    {2, "4-3-2 extra midfielder", 5}, {2, "4-2-2 +sweeper", 6},
    {3, "Positional coverage", 1, true},
    {4, "Much slower", 1}, {4, "Slower", 2}, {4, "No specific instruction", 3, true}, {4, "Faster", 4},
    {4, "Frenzied", 5},
    {5, "Use wingers in corridor", 1}, {5, "Narrow", 2}, {5, "No specific instructions", 3, true}, {5, "Wide", 4},
    {5, "Very wide, midfielders wide as well", 5}, {5, "Narrow, put one winger behind ball", 6},
    {6, "Strongly prefer handballs", 1}, {6, "Prefer handballs", 2}, {6, "No specific instructions", 3, true},
    {6, "Prefer kicks", 4}, {6, "Strongly prefer kicks", 5},
    {7, "Favour short kicks", 1}, {7, "No specific instructions", 2, true}, {7, "Favour long kicks", 3},
    {8, "Kick to the hot spot", 1}, {8, "No specific instructions", 2, true}, {8, "Kick to isolated contests", 3},
    {9, "Kick long towards boundary", 1, true}, {9, "Switch fields", 2},
};

// All the combos share one name, so k matches the row only because BuildMatchTacticsPanel indexes
// them in row order. Callers check for null.
ifsoGUI_Combobox *Row(int k) { return GadgetAs<ifsoGUI_Combobox>("cmbTacticArray2", k); }

void SetHelp(int row, const std::string &text)
{
    if (auto *help = GadgetAs<ifsoGUI_Label>("lblTacticInformation" + std::to_string(row)))
        help->SetCaption(text);
}

// A row's help text for the number chosen in it.
void ShowHelp(int row)
{
    const ifsoGUI_Combobox *combo = Row(row);
    if (!combo)
        return;
    const int chosen = combo->GetSelectedData();
    // Both parts must match because the numbers start again in each row: 3 is "Triangle Tails" in
    // row 2 but "No specific instruction" in row 4. Without a match the label keeps its earlier
    // text.
    for (const TTacticInfo *info : TTacticInfo::list)
        if (info->cmb_id == row && info->tactic_id == chosen) {
            SetHelp(row, info->info);
            return;
        }
}

// The club whose tactics the panel edits: the user's side of the current match if that club is
// user controlled, otherwise activeUserTeam. The result can be null, and both callers check it.
TTeam *UserClub()
{
    const TEngine *g = TEngine::game;
    if (g && userMatchSide >= 0 && userMatchSide <= 1) {
        TTeam *club = userMatchSide == 0 ? g->hometeam : g->awayteam;
        if (club && club->usercontrolled == 1)
            return club;
    }
    return activeUserTeam;
}
}  // namespace

void FillKickInChoices()
{
    ifsoGUI_Combobox *offence = Row(0);
    ifsoGUI_Combobox *defence = Row(1);
    if (!offence || !defence)
        return;
    // Emptied first, so that filling again each time the panel is shown does not repeat the
    // formations.
    offence->RemoveAll();
    defence->RemoveAll();
    bool anyOffence = false;
    for (const TTactic *t : TTactic::list) {
        // Situation 2 goes to row 0 and situation 3 to row 1; tactics of other situations are not
        // offered. The tactic's id becomes the item's number.
        if (t->situation == 2) {
            offence->AddItem(t->name, t->id, {}, anyOffence ? 0 : 1);
            anyOffence = true;
        } else if (t->situation == 3) {
            defence->AddItem(t->name, t->id, {}, anyOffence ? 0 : 1);
        }
    }
}

void ShowMatchTactics()
{
    // Has to come before the loop: refilling empties rows 0 and 1, so a selection made earlier
    // would be lost.
    FillKickInChoices();
    const TTeam *club = UserClub();
    for (int row = 0; row < kRowsCount; ++row) {
        // Without a club the combos keep their present selection, and the help text below follows
        // that.
        if (ifsoGUI_Combobox *combo = Row(row); combo && club)
            combo->SetSelectedData(club->tacticvalues[static_cast<size_t>(row)]);
        ShowHelp(row);
    }
}

// Builds the panel, then the rows inside it, then their items, since each step looks up gadgets
// made by the one before. Rows 0 and 1 stay empty here until FillKickInChoices runs.
void BuildMatchTacticsPanel()
{
    BuildLayout(kPanel);
    ifsoGUI_Base *panel = Gadget("pnlGameTeamTactics");
    if (!panel)
        return;
    for (int row = 0; row < kRowsCount; ++row) {
        // Rows are 25 apart and 24 high, so row 3 sits at 85.
        const int y = 10 + 25 * row;
        const std::string n = std::to_string(row);
        auto *caption = ifsoGUI_Label::Create(10, y, 200, 24, "lblTacticArray" + n, kCaptions[row]);
        auto *combo = ifsoGUI_Combobox::Create(210, y, 200, 24, "cmbTacticArray2");
        combo->SetShowItems(10);
        auto *help = ifsoGUI_Label::Create(420, y, guiWidth - 500, 24, "lblTacticInformation" + n);
        for (ifsoGUI_Base *g : {static_cast<ifsoGUI_Base *>(caption), static_cast<ifsoGUI_Base *>(combo),
                                static_cast<ifsoGUI_Base *>(help)}) {
            panel->AddChild(g);
            // Makes the gadget findable by name, which Row and SetHelp depend on.
            IndexGadget(g);
        }
    }
    for (const Choice &c : kChoices)
        if (ifsoGUI_Combobox *combo = Row(c.row))
            combo->AddItem(c.name, c.number, {}, c.preselected ? 1 : 0);
    // Later rows' drop-downs open over earlier rows: the first row is drawn last.
    for (int row = kRowsCount - 1; row >= 0; --row)
        if (ifsoGUI_Combobox *combo = Row(row))
            combo->BringToFront();
    RegisterHandler({"cmbTacticArray2", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
        if (e.id != ifsoGUI_EVENT_CHANGE) return Flow::Next;
        TTeam *club = UserClub();
        if (!club) return Flow::Next;
        // The event is not used to tell which row changed, so every row is stored again.
        for (int row = 0; row < kRowsCount; ++row) {
            const ifsoGUI_Combobox *combo = Row(row);
            // A combo with nothing selected leaves the club's stored value as it was.
            if (combo && combo->SelectedIndex >= 0)
                club->tacticvalues[static_cast<size_t>(row)] = combo->GetSelectedData();
            // The cmbTacticArray combo of the same row follows, so both sets show the same choice.
            if (auto *coach = GadgetAs<ifsoGUI_Combobox>("cmbTacticArray", row); coach && combo)
                coach->SetSelectedData(combo->GetSelectedData());
            ShowHelp(row);
        }
        UpdateTacticComboInfo();
        // During a match the change applies from the next tick.
        if (TEngine *g = TEngine::game; g && Busy() && g->gameover != 1) {
            // Comes after the loop, when all the rows' choices are already stored in the club. A
            // match whose gameover is 1 is left alone.
            g->LoadTactics();
            g->ApplyModifiedTactics();
        }
        return Flow::Next;
    }});
}

}  // namespace shell
