// The in-match team tactics panel: the user club's ten tactic choices with
// their help texts, changed during a match from the next tick on.
#include "kit/kit.h"
#include "match/engine/engine.h"
#include "shell/busy.h"
#include "shell/gadgets/combobox.h"
#include "shell/kick_in_choices.h"
#include "screens/live_match_actions.h"
#include "screens/screen.h"
#include "shell/shell_state.h"
#include "shell/tactic_choices.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/tactic.h"
#include "world/records/team.h"

#include <algorithm>
#include <string>

namespace shell {

namespace {
constexpr int kRowsCount = kTacticRows;

const GadgetRow kPanel[] = {
    {Kind::Panel, "pnlGameTeamTactics", "pnlMatchRight", 0, 0, W(-200), H(-24), "", kHidden},
};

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
    for (const TTacticInfo *info : TTacticInfo::list)
        if (info->cmb_id == row && info->tactic_id == chosen) {
            SetHelp(row, info->info);
            return;
        }
}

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
    FillKickInCombos(Row(0), Row(1));
}

void ShowMatchTactics()
{
    FillKickInChoices();
    const TTeam *club = UserClub();
    for (int row = 0; row < kRowsCount; ++row) {
        if (ifsoGUI_Combobox *combo = Row(row); combo && club)
            combo->SetSelectedData(club->tacticvalues[static_cast<size_t>(row)]);
        ShowHelp(row);
    }
}

void BuildMatchTacticsPanel()
{
    BuildLayout(kPanel);
    ifsoGUI_Base *panel = Gadget("pnlGameTeamTactics");
    if (!panel)
        return;
    // The panel lies right of the match's left pane: a help text beside its
    // box (as on the coach's page) would run past the window's right edge,
    // so it takes the line under its caption and box, as wide as the window
    // leaves.
    int panelX = 0, panelY = 0;
    panel->AbsoluteRect(panelX, panelY);
    const int helpWidth = std::max(guiWidth - panelX - 20, 200);
    for (int row = 0; row < kRowsCount; ++row) {
        const int y = 10 + 50 * row;
        const std::string n = std::to_string(row);
        auto *caption = ifsoGUI_Label::Create(10, y, 200, 24, "lblTacticArray" + n, kTacticCaptions[row]);
        auto *combo = ifsoGUI_Combobox::Create(210, y, 200, 24, "cmbTacticArray2");
        combo->SetShowItems(10);
        auto *help = ifsoGUI_Label::Create(10, y + 25, helpWidth, 24, "lblTacticInformation" + n);
        for (ifsoGUI_Base *g : {static_cast<ifsoGUI_Base *>(caption), static_cast<ifsoGUI_Base *>(combo),
                                static_cast<ifsoGUI_Base *>(help)}) {
            panel->AddChild(g);
            IndexGadget(g);
        }
    }
    for (const TacticChoice &c : kTacticChoices)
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
        for (int row = 0; row < kRowsCount; ++row) {
            const ifsoGUI_Combobox *combo = Row(row);
            if (combo && combo->SelectedIndex >= 0)
                club->tacticvalues[static_cast<size_t>(row)] = combo->GetSelectedData();
            if (auto *coach = GadgetAs<ifsoGUI_Combobox>("cmbTacticArray", row); coach && combo)
                coach->SetSelectedData(combo->GetSelectedData());
            ShowHelp(row);
        }
        UpdateTacticComboInfo();
        // During a match the change applies from the next tick.
        if (TEngine *g = TEngine::game; g && Busy() && g->gameover != 1) {
            g->LoadTactics();
            g->ApplyModifiedTactics();
        }
        return Flow::Next;
    }});
}

}  // namespace shell
