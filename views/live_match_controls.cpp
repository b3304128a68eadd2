// The score panel's clock and score, the pause and speed buttons, the
// commentary lines, the view switch and the per-tick refresh.
#include "views/live_match.h"

#include "common/lookup_tables.h"
#include "common/ordinal.h"
#include "kit/button.h"
#include "kit/tabber.h"
#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/logs/match_debug.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mltextbox.h"
#include "views/match_gadgets.h"
#include "views/score_map.h"

using namespace matchview;

namespace {
constexpr const char *kSpeedButtons[] = {"btnMatch1x", "btnMatch2x", "btnMatch4x",
                                         "btnMatch10x", "btnMatch50x", "btnMatch100x"};
// The views wait for the next frame (ticks run with no wait in between).
bool viewsBehind = false;

void SetButtonCaption(const char *name, const std::string &caption)
{
    if (auto *button = shell::GadgetAs<ifsoGUI_Button>(name))
        button->SetLabel(caption);
}

// The refresh by view mode after a tick (and before a frame that follows ticks with no wait).
void RefreshViews(TEngine &g)
{
    // The statistics and labels are brought up to date in every mode, the rest only where the
    // current mode or tab calls for it, which keeps a tick cheap.
    UpdateMatchStatsPanel();
    UpdateMatchLabels(&g);
    if (matchViewMode == 1) {
        UpdateMatchPlayerLabels();
        UpdateBallLabel();
    } else if (matchViewMode == 2) {
        const auto *type = shell::GadgetAs<ifsoGUI_Combobox>("cmbMatchStatType");
        if (type && type->GetSelectedData() == 1)
            DisplayScoreLabels();
    }
    // The player figures are needed in view mode 3 and also whenever tab 3 is current, whatever
    // the right panel shows.
    const auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabMatchStats");
    if (matchViewMode == 3 || (tabs && tabs->GetCurrentTab() == 3))
        UpdateMatchPlayerStats();
}
}  // namespace

std::string MatchClockText(int ticks)
{
    if (ticks <= 0)
        return "End";
    // A second is 8 ticks and a minute 480. For 1000 ticks the minutes are 2 and the seconds 125 %
    // 60 = 5, padded to "005" and cut to its last two digits: "2:05". The last 1 to 7 ticks read
    // "0:00", as "End" needs 0 or less.
    const std::string seconds = "00" + std::to_string((ticks / 8) % 60);
    return std::to_string(ticks / 480) + ":" + seconds.substr(seconds.size() - 2);
}

void UpdateMatchLabels(const TEngine *game)
{
    if (!game)
        return;
    const TEngine &g = *game;
    SetCaption("lblTimebug", MatchClockText(g.quartertime));
    SetCaption("lblQuarterbug", std::to_string(g.quarter) + GetOrdinalSuffix(g.quarter));
    const int state = g.gamestate;
    // The state indexes a name table, so a value outside it gives an empty caption instead of a
    // read past the end.
    SetCaption("lblDebugBug", state >= 0 && state < static_cast<int>(gameStateNames.size())
                                  ? std::string(gameStateNames[static_cast<size_t>(state)])
                                  : std::string());
    SetCaption("lblHometeamscore", std::to_string(g.homescore));
    SetCaption("lblHometeamscoredesc", std::to_string(g.homegoals) + "." + std::to_string(g.homebehinds));
    SetCaption("lblAwayteamscore", std::to_string(g.awayscore));
    // Despite its name, this label holds the away side's goals and behinds, the counterpart of
    // lblHometeamscoredesc.
    SetCaption("lblAwayteamname", std::to_string(g.awaygoals) + "." + std::to_string(g.awaybehinds));
}

void RefreshMatchTick(TEngine *game, int gamespeedMs)
{
    if (!game)
        return;
    // This runs before the speed is looked at, because each call fades the trail by one step and a
    // skipped tick would be lost for good.
    UpdateBallTrails(TEngine::playerwithball == nullptr);
    if (gamespeedMs <= 0) {
        viewsBehind = true;
        return;
    }
    // A full refresh also covers earlier ticks that were put off, so the next FlushMatchViews has
    // nothing to repeat.
    viewsBehind = false;
    RefreshViews(*game);
}

void FlushMatchViews()
{
    // Many ticks may have set the flag, but one refresh from the present state catches up with
    // them all. Without a running match the flag stays set.
    if (!viewsBehind || !TEngine::game)
        return;
    viewsBehind = false;
    RefreshViews(*TEngine::game);
}

void ShowMatchPanels()
{
    Show("pnlMatchScoreBug");
    Show("pnlMatchLeft");
    Show("pnlMatchRight");
}

void ResetMatchSpeedButtons()
{
    for (const char *name : kSpeedButtons)
        if (ifsoGUI_Base *b = shell::Gadget(name))
            b->SetGadgetColor(255, 255, 255);
}

void ShowMatchPauseState(bool paused)
{
    SetButtonCaption("btnMatchPause", paused ? ">" : "||");
    // Only pausing resets the button colours; resuming leaves them as they are.
    if (paused)
        ResetMatchSpeedButtons();
}

void ShowMatchFinished()
{
    // At the fastest speed the last ticks may not have been drawn yet, so the final score is
    // brought up before the buttons change.
    FlushMatchViews();
    for (const char *name : kSpeedButtons)
        Hide(name);
    Show("btnMatchExit");
}

void SetCommentaryLabels(const std::string (&labels)[5])
{
    const auto &shown = shell::GadgetsNamed("lblCommentaryBug");
    // Fewer than five labels on the screen is fine: the older lines, which come last, are dropped.
    for (size_t k = 0; k < 5 && k < shown.size(); ++k)
        static_cast<ifsoGUI_Label *>(shown[k])->SetCaption(labels[k]);
}

void SetMatchResultLabels(const std::string &league, const std::string &home, const std::string &away)
{
    SetCaption("lblGameScore", league, 0);
    SetCaption("lblGameScore", home, 1);
    SetCaption("lblGameScore", away, 2);
}

void SetEngineDebugText(const std::string &text)
{
    if (auto *debug = shell::GadgetAs<ifsoGUI_MLTextBox>("mltEngineDebug"))
        debug->SetValue(text);
}

void SetMatchViewMode(int mode)
{
    // Everything is hidden first, so each case below only names what it shows. An unknown mode
    // leaves the right panel's views hidden, yet is still stored in matchViewMode.
    HideMatchPitch();
    for (const char *name : {"btnPitchImage", "pnlGameLocations", "mclGamePlayerStats", "pnlGameTeamTactics",
                             "mltEngineCommentary", "mltEngineDebug"})
        Hide(name);
    matchViewMode = mode;
    switch (mode) {
    case 1:
        ShowMatchPitch();
        Show("pnlMatchRight");
        Show("btnPitchImage");
        // RefreshViews moves the markers in mode 1 only, so after another view they stand at old
        // places until moved here.
        UpdateMatchPlayerLabels();
        UpdateBallLabel();
        break;
    case 2:
        DisplayScoreLabels();
        Show("pnlMatchRight");
        Show("btnPitchImage");
        Show("pnlGameLocations");
        break;
    case 3:
        UpdateMatchPlayerStats();
        Show("mclGamePlayerStats");
        break;
    case 4:
        // Mode 4 alone does not make RefreshViews update these figures, so they are filled on
        // entry.
        UpdateMatchPlayerStats();
        Show("pnlGameTeamTactics");
        break;
    case -99:
        Show("mltEngineDebug");
        UpdateEngineDebug();
        break;
    default:
        break;
    }
}
