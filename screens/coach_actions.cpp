// The coach screen's actions on the selection, tactics and training pages,
// and the dragged player's panel. Rows map to the players through the ids
// each view kept, so a click acts on the player the row showed.
#include "screens/coach_actions.h"

#include <vector>

#include "kit/kit.h"
#include "screens/drag_and_drop.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/player_navigation.h"
#include "screens/coach_list_actions.h"
#include "shell/shell_state.h"
#include "views/coach_views.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace shell {

namespace {
constexpr int kHeaderRow = -2;
constexpr int kTacticRows = 10;
constexpr int kTargetColumn = 3;
constexpr int kFocusColumn = 6;
constexpr int kIntensityColumn = 7;

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }
bool CellChanged(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CELL_CHANGED; }
// A header code that turns to its partner when clicked again.
int Toggle(int code, int again) { return TPlayer::playersort == code ? again : code; }

int SelectionHeaderCode(int column)
{
    switch (column) {
    case 0: return 11;
    case 1: return Toggle(6, 27);
    case 2: return 5;
    case 3: return Toggle(3, 28);
    case 4: return Toggle(2, 21);
    case 7: return Toggle(33, 34);
    case 8: return Toggle(31, 32);
    default: return 0;
    }
}

int TrainingHeaderCode(int column)
{
    switch (column) {
    case 0: return 11;
    case 1: return Toggle(6, 27);
    case 2: return 5;
    case 3: return Toggle(2, 21);
    default: return 0;
    }
}

// The row's player; the row's press is forgotten so the next press starts afresh.
TPlayer *PressedPlayer(const ifsoGUI_Event &e)
{
    auto *list = dynamic_cast<ifsoGUI_MCListBox *>(e.gadget);
    if (!list)
        return nullptr;
    const int row = list->GetSelectedRow();
    TPlayer *p = TPlayer::FindById(RowId(list, row));
    if (row >= 0)
        list->SetSelected(row, 0);
    list->LastSelected = -1;
    return p;
}

Flow SelectionListEvent(const ifsoGUI_Event &e)
{
    if (Changed(e)) {
        if (TPlayer *p = PressedPlayer(e); p && activeUserTeam)
            StartDrag(kDragSelection, p);
        return Flow::Next;
    }
    if (!Clicked(e))
        return Flow::Next;
    if (e.y == kHeaderRow) {
        if (const int code = SelectionHeaderCode(e.x)) {
            TPlayer::SortList(code);
            TPlayer::updatecoachsort = code;
            UpdatePlayerSelectionList();
        }
    } else if (e.x == 1 && e.y >= 0) {
        OpenClickedPlayer(e.gadget, e.y, kCoachSquadList);
    }
    return Flow::Next;
}

// A press on a slot picks up the player standing there.
Flow SlotPressed(const ifsoGUI_Event &e)
{
    if (e.id != ifsoGUI_EVENT_MOUSE_DOWN || !activeUserTeam || !e.gadget)
        return Flow::Next;
    const std::string slotText = e.gadget->GetProperty("playerid");
    const int slot = slotText.empty() ? -1 : std::atoi(slotText.c_str());
    if (slot < 0 || slot >= TTeam::kSelectionSlots)
        return Flow::Next;
    if (TPlayer *p = activeUserTeam->selection[static_cast<size_t>(slot)])
        StartDrag(kDragSelection, p);
    return Flow::Next;
}

Flow RefillSelection(const ifsoGUI_Event &e)
{
    if (Changed(e))
        UpdatePlayerSelectionList();
    return Flow::Next;
}

Flow AutoSelect(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || !activeUserTeam)
        return Flow::Next;
    activeUserTeam->SelectTeam(1);
    UpdateSelectionSlots();
    UpdatePlayerSelectionList();
    return Flow::Next;
}

Flow ClearSelection(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || !activeUserTeam)
        return Flow::Next;
    for (int s = 0; s < TTeam::kSelectionSlots; ++s) activeUserTeam->SetSelection(s, nullptr);
    UpdateSelectionSlots();
    UpdatePlayerSelectionList();
    return Flow::Next;
}

// The saved line-up a button names (0 to 2), -1 for a button without one.
int SavedSide(const ifsoGUI_Event &e)
{
    const std::string id = e.gadget ? e.gadget->GetProperty("id") : "";
    const int side = id.empty() ? -1 : std::atoi(id.c_str());
    return side >= 0 && side < TTeam::kSavedSides ? side : -1;
}

Flow SaveSelection(const ifsoGUI_Event &e)
{
    const int side = SavedSide(e);
    if (!Clicked(e) || !activeUserTeam || side < 0)
        return Flow::Next;
    for (int s = 0; s < TTeam::kSelectionSlots; ++s)
        activeUserTeam->SetSavedSelection(s, side, activeUserTeam->selection[static_cast<size_t>(s)]);
    return Flow::Next;
}

Flow LoadSelection(const ifsoGUI_Event &e)
{
    const int side = SavedSide(e);
    TTeam *club = activeUserTeam;
    if (!Clicked(e) || !club || side < 0)
        return Flow::Next;
    for (int s = 0; s < TTeam::kSelectionSlots; ++s) {
        TPlayer *saved = club->savedSelection[static_cast<size_t>(s)][static_cast<size_t>(side)];
        // A saved player who has left keeps the slot's present player.
        if (!saved || saved->team == club)
            club->SetSelection(s, saved);
    }
    UpdateSelectionSlots();
    ColourSelectionList();
    return Flow::Next;
}

Flow TacticChosen(const ifsoGUI_Event &e)
{
    TTeam *club = activeUserTeam;
    if (!Changed(e) || !club)
        return Flow::Next;
    for (int row = 0; row < kTacticRows; ++row)
        if (const auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbTacticArray", row); combo && combo->SelectedIndex >= 0)
            club->tacticvalues[static_cast<size_t>(row)] = combo->GetSelectedData();
    UpdateTacticComboInfo();
    return Flow::Next;
}

// The Target box of a row: the change names its column and row.
Flow TargetTicked(const ifsoGUI_Event &e)
{
    if (!CellChanged(e) || e.x != kTargetColumn || e.y < 0)
        return Flow::Next;
    if (TPlayer *p = TPlayer::FindById(RowId(e.gadget, e.y))) {
        activePlayer = p;
        p->tactic_istarget = e.data != 0 ? 1 : 0;
    }
    return Flow::Next;
}

Flow TrainingListEvent(const ifsoGUI_Event &e)
{
    if (Clicked(e)) {
        if (e.y == kHeaderRow) {
            if (const int code = TrainingHeaderCode(e.x)) {
                TPlayer::SortList(code);
                UpdateTrainingPanel();
            }
        } else if (e.x == 1 && e.y >= 0) {
            OpenClickedPlayer(e.gadget, e.y, kCoachSquadList);
        }
        return Flow::Next;
    }
    if (!CellChanged(e) || e.y < 0 || (e.x != kFocusColumn && e.x != kIntensityColumn))
        return Flow::Next;
    auto *list = dynamic_cast<ifsoGUI_MCListBox *>(e.gadget);
    TPlayer *p = TPlayer::FindById(RowId(e.gadget, e.y));
    if (!list || !p)
        return Flow::Next;
    const int value = list->GetComboBoxData(e.x, e.y);
    if (value < 0)
        return Flow::Next;
    activePlayer = p;
    (e.x == kFocusColumn ? p->trainingfocus : p->trainingintensity) = value;
    return Flow::Next;
}

// A day of the week's plan or of the template, by its box among those of its name.
int DayOfBox(std::string_view boxes, const ifsoGUI_Base *box)
{
    const auto &named = GadgetsNamed(boxes);
    for (size_t d = 0; d < named.size() && d < 7; ++d)
        if (named[d] == box) return static_cast<int>(d);
    return -1;
}

// A day chosen in the week's plan is trained this week; one chosen in the
// template is the club's week from the next Sunday's plan on. A game or
// travel day of the week shows no box: it keeps its code.
Action TrainingDayChosen(const char *boxes, bool thisWeek)
{
    return [boxes, thisWeek](const ifsoGUI_Event &e) {
        TTeam *club = activeUserTeam;
        const auto *box = dynamic_cast<const ifsoGUI_Combobox *>(e.gadget);
        const int d = DayOfBox(boxes, e.gadget);
        if (!Changed(e) || !club || !box || box->SelectedIndex < 0 || d < 0) return Flow::Next;
        auto &days = thisWeek ? club->trainingschedule : club->usertrainingschedule;
        int &code = days[static_cast<size_t>(d)];
        if (!thisWeek || HasTrainingBox(code)) code = box->GetSelectedData();
        return Flow::Next;
    };
}

// The floating panel: the pointer slipping off it brings it back under the
// pointer; a release over it drops the player (once: the frame's drag step
// may have dropped him already).
Flow DragPanelEvent(const ifsoGUI_Event &e)
{
    if (e.id == ifsoGUI_EVENT_MOUSE_OUT && (dragMode == kDragSelection || dragMode == kDragDraft)) {
        if (ifsoGUI_Base *panel = Gadget("pnlActiveSelection"))
            panel->Move(GUI.MouseX() - 50, GUI.MouseY() - 50);
    } else if (e.id == ifsoGUI_EVENT_MOUSE_UP && dragMode != 0) {
        Hide("pnlActiveSelection");
        DropDraggedPlayer();
        dragMode = 0;
        if (!TPlayer::list.Empty() && activeUserTeam)
            ColourSelectionList();
    }
    return Flow::Next;
}

std::vector<Handler> AllHandlers()
{
    std::vector<Handler> handlers = {
        {"mclPlayerSelection", ActionKind::Other, SelectionListEvent},
        {"pnlPlayerSelection", ActionKind::Other, SlotPressed},
        {"pnlPlayerSelectionClicker", ActionKind::Other, SlotPressed},
        {"cmbPlayerPositionDisplay", ActionKind::Other, RefillSelection},
        {"cmbPlayerSelectionDisplay", ActionKind::Other, RefillSelection},
        {"btnAutoSelectPlayers", ActionKind::Other, AutoSelect},
        {"btnClearPlayerSelection", ActionKind::Other, ClearSelection},
        {"btnSaveSelection", ActionKind::Other, SaveSelection},
        {"btnLoadSavedSelection", ActionKind::Other, LoadSelection},
        {"cmbTacticArray", ActionKind::Other, TacticChosen},
        {"mclTacticIndividual", ActionKind::Other, TargetTicked},
        {"mclPlayerTraining", ActionKind::Other, TrainingListEvent},
        {"cmbTrainingWeekday", ActionKind::Other, TrainingDayChosen("cmbTrainingWeekday", true)},
        {"cmbTrainingUser", ActionKind::Other, TrainingDayChosen("cmbTrainingUser", false)},
        {"pnlActiveSelection", ActionKind::Other, DragPanelEvent},
    };
    for (const Handler &h : CoachListHandlers()) handlers.push_back(h);
    return handlers;
}
}  // namespace

std::span<const Handler> CoachHandlers()
{
    static const std::vector<Handler> handlers = AllHandlers();
    return handlers;
}

}  // namespace shell
