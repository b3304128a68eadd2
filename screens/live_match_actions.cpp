/*
 * Answers the gadgets of a running match through one table that ties a gadget's name to a
 * function, handed out by LiveMatchHandlers. A handler usually tests the kind of event, writes
 * shared state such as TEngine::gamespeed, TEngine::gamepaused or TMatchPlayer::stats_sort, and
 * then has the views brought up to date. An interchange takes two presses: SlotOf reads the slot
 * from the gadget, and PressInterchangeSlot keeps the first pick in interchangeSelection until the
 * second completes or cancels it. Markers 0 to 21 belong to the home side and 22 to 43 to the away
 * side, which MarkerClub turns into a club.
 */
#include "screens/live_match_actions.h"

#include "common/text.h"
#include "kit/kit.h"
#include "match/engine/engine.h"
#include "match/players/manual_interchange.h"
#include "match/players/match_player.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "screens/panels.h"
#include "views/club_images.h"
#include "views/live_match.h"
#include "views/match_gadgets.h"
#include "views/score_map.h"
#include "world/records/team.h"

#include <array>

namespace shell {

namespace {
constexpr const char *kSpeedButtons[] = {"btnMatch1x", "btnMatch2x", "btnMatch4x",
                                         "btnMatch10x", "btnMatch50x", "btnMatch100x"};

constexpr int kInterchangePage = 3;  // of tabMatchStats

// Pause, the speeds and the interchange slots act as the mouse goes down; the views, the exit and
// the statistics header wait for the click.
bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Pressed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_MOUSE_DOWN; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }

void SetPauseCaption(const char *caption)
{
    if (auto *pause = GadgetAs<ifsoGUI_Button>("btnMatchPause"))
        pause->SetLabel(caption);
}

// The delay falls as the speed rises: 4x is 100 / 4 = 25. The two fastest leave that rule, with 1
// and 0. The name is kept as a bare pointer, so it must outlive the table, as a literal does.
Handler Speed(const char *name, int ms)
{
    return {name, ActionKind::MatchControl, [name, ms](const ifsoGUI_Event &e) {
                if (!Pressed(e)) return Flow::Next;
                TEngine::gamespeed = ms;
                if (ms == 0) {
                    TEngine::gamepaused = 0;
                    SetPauseCaption(">");
                }
                // The reset comes before the red, or it could wipe the mark of the speed just
                // chosen.
                ResetMatchSpeedButtons();
                if (ifsoGUI_Base *b = Gadget(name)) b->SetGadgetColor(255, 0, 0);
                return Flow::Next;
            }};
}

Handler View(const char *name, int mode)
{
    return {name, ActionKind::MatchControl, [mode](const ifsoGUI_Event &e) {
                if (Clicked(e)) SetMatchViewMode(mode);
                return Flow::Next;
            }};
}

// The statistics table's order by the header clicked; 0 keeps the code.
int StatsSortOfColumn(int column)
{
    // Indexed by column, 0 to 13: column 5 gives code 6, while column 2 or one past the end gives
    // 0.
    constexpr int kCodes[] = {0, 18, 0, 0, 4, 6, 5, 3, 2, 10, 13, 11, 19, 20};
    return column >= 0 && column < static_cast<int>(std::size(kCodes)) ? kCodes[column] : 0;
}

// Null unless a match exists, userMatchSide is 0 (home) or 1 (away), and the club on that side is
// under the user's control.
const TTeam *UserClub()
{
    const TEngine *g = TEngine::game;
    if (!g || userMatchSide < 0 || userMatchSide > 1)
        return nullptr;
    const TTeam *club = userMatchSide == 0 ? g->hometeam : g->awayteam;
    return club && club->usercontrolled == 1 ? club : nullptr;
}

// The panels share one name and each slot owns three in a row, the first of which takes the
// colour: slot 5 is panel 15, slot 21 is panel 63. A slot out of range or a panel not built is
// passed over.
void ColourSlotPanel(int slot, int r, int g, int b)
{
    const auto &all = GadgetsNamed("pnlPlayerInterchange");
    const size_t k = static_cast<size_t>(3 * slot);
    if (slot >= 0 && slot <= 21 && k < all.size())
        all[k]->SetGadgetColor(r, g, b);
}

// A slot from a gadget's "playerid": a number 0 to 21, else -1.
int SlotOf(const ifsoGUI_Base *g)
{
    if (!g)
        return -1;
    // Empty text is settled before the conversion, so that a gadget without a slot can't pass for
    // slot 0.
    const std::string text = g->GetProperty("playerid");
    if (text.empty())
        return -1;
    const int slot = StrToInt(text);
    return slot >= 0 && slot <= 21 ? slot : -1;
}

// The club marker k wears and whether it wears its colours swapped, as the
// match started: an away side that clashes wears them swapped.
const TTeam *MarkerClub(size_t k, bool &swapped)
{
    // Marker 27 is slot 5 of the away side. The flag is written even when null is returned, and it
    // stays false for home markers.
    const TEngine *g = TEngine::game;
    swapped = k >= 22 && g && matchview::Clash(g->hometeam, g->awayteam);
    return g ? (k < 22 ? g->hometeam : g->awayteam) : nullptr;
}

void SetMarkerTextColours(bool white)
{
    const auto &markers = GadgetsNamed("lblPlayerLabel");
    for (size_t k = 0; k < markers.size() && k < 44; ++k) {
        auto *marker = dynamic_cast<ifsoGUI_Label *>(markers[k]);
        bool swapped = false;
        const TTeam *club = MarkerClub(k, swapped);
        // White needs no club, but going back to club colours does, so without a match only white
        // is applied.
        if (marker && (club || white))
            SetMarkerInk(marker, club, swapped, white);
    }
}

const Handler kHandlers[] = {
    {"btnMatchPause", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         if (!Pressed(e)) return Flow::Next;
         TEngine::gamepaused = TEngine::gamepaused == 1 ? 0 : 1;
         SetPauseCaption(TEngine::gamepaused == 1 ? ">" : "||");
         return Flow::Next;
     }},
    Speed("btnMatch1x", 100),
    Speed("btnMatch2x", 50),
    Speed("btnMatch4x", 25),
    Speed("btnMatch10x", 10),
    Speed("btnMatch50x", 1),
    Speed("btnMatch100x", 0),
    {"btnMatchExit", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         // The speed buttons come back for the next match. Both panels are shown after
         // HideAllPanels, which would otherwise hide them again.
         for (const char *name : kSpeedButtons) Show(name);
         Hide("btnMatchExit");
         HideAllPanels();
         TEngine::gamepaused = 0;  // the engine's wait after the final siren ends
         Show("pnlMain");
         Show("pnlLeague");
         return Flow::Next;
     }},
    View("btnMatchShowPitch", 1),
    View("btnMatchScoringChart", 2),
    View("btnMatchPlayerStats", 3),
    {"btnMatchTeamTactics", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         SetMatchViewMode(4);
         ShowMatchTactics();
         return Flow::Next;
     }},
    View("btnMatchDebug", -99),
    {"cmbMatchStatType", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         if (!Changed(e)) return Flow::Next;
         HideMatchPitch();
         const auto *type = GadgetAs<ifsoGUI_Combobox>("cmbMatchStatType");
         if (type && type->GetSelectedData() == 1)
             DisplayScoreLabels();
         return Flow::Next;
     }},
    {"mclGamePlayerStats", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         if (!Clicked(e) || e.y != -2) return Flow::Next;
         // A y of -2 marks the header and x its column. A column without a code keeps the order in
         // force, yet the table is still sorted and refilled.
         if (const int code = StatsSortOfColumn(e.x)) TMatchPlayer::stats_sort = code;
         TMatchPlayer::SortStats();
         UpdateMatchPlayerStats();
         return Flow::Next;
     }},
    // The slot panels are refilled after each tick only while their page is
    // shown: a page opened at a break or after the siren is filled at once.
    {"tabMatchStats", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         if (Changed(e) && e.data == kInterchangePage && TEngine::game) UpdateMatchPlayerStats();
         return Flow::Next;
     }},
    {"pnlPlayerInterchange", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         if (Pressed(e)) PressInterchangeSlot(SlotOf(e.gadget));
         return Flow::Next;
     }},
    {"lblPlayerLabel", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         // The kind of event is not tested: whichever arrives lifts the marker above those that
         // overlap it.
         if (e.gadget) e.gadget->BringToFront();
         return Flow::Next;
     }},
    {"chkOpacity", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         const auto *box = GadgetAs<ifsoGUI_CheckBox>("chkOpacity");
         if (!Changed(e) || !box) return Flow::Next;
         const float alpha = box->GetChecked() ? 0.4f : 1.0f;
         // Only the alpha and the outline it needs: the numbers keep their
         // ink, which Force White Numbers alone changes (a box left ticked
         // from an earlier match has not acted in this one).
         const auto &markers = GadgetsNamed("lblPlayerLabel");
         for (const TMatchPlayer *p : TMatchPlayer::list) {
             if (p->id < 0 || p->id > 21) continue;
             // An id is a slot within a side, so it stands for two markers: id 5 covers 5 and 27.
             for (size_t k : {static_cast<size_t>(p->id), static_cast<size_t>(p->id) + 22}) {
                 bool swapped = false;
                 const TTeam *club = MarkerClub(k, swapped);
                 if (k < markers.size()) SetMarkerAlpha(dynamic_cast<ifsoGUI_Label *>(markers[k]), club, swapped, alpha);
             }
         }
         return Flow::Next;
     }},
    {"chkForceWhite", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         const auto *box = GadgetAs<ifsoGUI_CheckBox>("chkForceWhite");
         if (Changed(e) && box) SetMarkerTextColours(box->GetChecked() != 0);
         return Flow::Next;
     }},
    {"chkManualInterchanges", ActionKind::MatchControl, [](const ifsoGUI_Event &e) {
         const auto *box = GadgetAs<ifsoGUI_CheckBox>("chkManualInterchanges");
         if (Changed(e) && box) manualInterchanges = box->GetChecked() ? 1 : 0;
         return Flow::Next;
     }},
};
}  // namespace

// With no pick held, the press turns the slot green and stores it; the next press settles it.
// Pressing 4 and then 19 asks for the interchange of 19 and 4, while pressing 4 twice only drops
// the pick. An empty slot, or a match without a user's club, leaves everything as it was, a held
// pick included.
void PressInterchangeSlot(int slot)
{
    const TTeam *club = UserClub();
    if (slot < 0 || slot > 21 || !club || !club->selection[static_cast<size_t>(slot)])
        return;
    const int picked = interchangeSelection;
    if (picked < 0 || picked > 21) {
        ColourSlotPanel(slot, 128, 255, 128);
        interchangeSelection = slot;
        return;
    }
    // The pick is cleared before the interchange is tried, so a refused one leaves no slot green
    // and the next press starts afresh.
    ColourSlotPanel(picked, 255, 255, 255);
    interchangeSelection = -1;
    if (picked == slot)
        return;
    if (ManualInterchange(userMatchSide, slot, picked) != ManualInterchangeResult::None)
        UpdateMatchPlayerStats();
}

std::span<const Handler> LiveMatchHandlers() { return kHandlers; }

}  // namespace shell
