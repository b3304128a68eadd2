#include "screens/frontend_impl.h"

#include "kit/kit.h"
#include "match/engine/engine.h"
#include "platform/core/clock.h"
#include "platform/core/steam.h"
#include "platform/sdl/message_box.h"
#include "shell/app.h"
#include "shell/layout.h"
#include "screens/draft_pick_panel.h"
#include "screens/panels.h"
#include "screens/screen.h"
#include "screens/shown_game.h"
#include "shell/shell_state.h"
#include "screens/simulate.h"
#include "views/club_images.h"
#include "views/draft_views.h"
#include "world/records/draft_pick.h"
#include "screens/live_match_actions.h"
#include "views/header_label.h"
#include "views/league_updaters.h"
#include "views/live_match.h"
#include "views/match_preview.h"
#include "views/score_map.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"

#include <cstdlib>

void ShellFrontend::PumpGUI() { shell_.PumpGUI(); }
void ShellFrontend::PumpLoadProgress(int value, const std::string &text) { shell_.PumpLoadProgress(value, text); }
void ShellFrontend::PumpSkillProgress(int value) { shell_.PumpSkillProgress(value); }

void ShellFrontend::FatalMessage(const std::string &text)
{
    if (!shell_.Options().fatalEndsProgram)
        throw FatalLoadError(text);
    platform::ShowMessageBox("Kallendra 2020", text, platform::MessageKind::Error);
    // Where the game's own box stood in for the system's, it is read before
    // the program ends.
    shell::WaitForGameMessageBoxOK();
    // The program ends on a failure: its code says so.
    std::exit(1);
}

void ShellFrontend::Message(const std::string &text) { platform::ShowMessageBox("Kallendra 2020", text); }

void ShellFrontend::HideAllPanels() { shell::HideAllPanels(); }
void ShellFrontend::RememberActivePanel() { shell::RememberActivePanel(); }
void ShellFrontend::UpdateSimulateUntil() { shell::UpdateSimulateUntil(); }

void ShellFrontend::ShowCoachScreen(int page)
{
    shell::ShowCoachScreen();
    if (auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabCoach"); tabs && page > 0 && page < tabs->GetTabCount())
        tabs->SetCurrentTab(page);
}

void ShellFrontend::ShowUnemployedCoachScreen()
{
    shell::HideAllPanels();
    shell::Show("pnlCoachUnemployed");
}

bool ShellFrontend::IsLeaguePanelVisible() const { return shell::IsShownNamed("pnlLeague"); }

void ShellFrontend::SetContinueVisible(bool shown) { shell::SetShown("btnContinue", shown); }

namespace {
void SetScoreLabel(size_t i, const std::string &text)
{
    const auto &labels = shell::GadgetsNamed("lblGameScore");
    if (i < labels.size())
        if (auto *label = dynamic_cast<ifsoGUI_Label *>(labels[i]))
            label->SetCaption(text);
}
}  // namespace

void ShellFrontend::SetGameScoreLabels(const std::string &text)
{
    // "" empties the three labels at the end of a day; a text (the
    // "Simulating..." of a day's matches) goes into the first one only while
    // it holds no score yet, so the latest result stays readable.
    if (text.empty()) {
        for (size_t i = 0; i < 3; ++i) SetScoreLabel(i, {});
        return;
    }
    const ifsoGUI_Base *first = shell::Gadget("lblGameScore", 0);
    if (first && first->GetText().empty())
        SetScoreLabel(0, text);
}

void ShellFrontend::SelectCoachButton() { shell::HighlightMenu(shell::Menu::Coach); }

void ShellFrontend::SetDateLabel(const std::string &text)
{
    if (auto *label = shell::GadgetAs<ifsoGUI_Label>("lblYourTeamInfo", 1))
        label->SetCaption(text);
}

void ShellFrontend::SetBannerLogo(TTeam *team) { ::SetBannerLogo(team); }

void ShellFrontend::RefreshCoachPanels() { ::RefreshCoachPanels(); }
void ShellFrontend::UpdateCoachLists() { ::UpdateCoachLists(); }
void ShellFrontend::UpdateYourTeamInfo() { ::UpdateYourTeamInfo(); }
void ShellFrontend::UpdateYourTeamLabel() { ::UpdateYourTeamLabel(); }
void ShellFrontend::UpdateLadder() { ::UpdateLadder(); }
void ShellFrontend::UpdateScoreboard() { ::UpdateScoreboard(); }
void ShellFrontend::UpdateLeagueScores(int round) { ::UpdateLeagueScores(round); }

// A league game is about to be played with "Show Match Scores" on: the
// league's Matches page at that round, so the advance never leaves the
// screen empty. The heavy pages wait for the refresh after the day.
void ShellFrontend::ShowLeagueScores(int round)
{
    shell::HideAllPanels();
    shell::HighlightMenu(shell::Menu::League);
    ::UpdateLeagueScores(round);
    if (auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabLeague"))
        for (int i = 0; i < tabs->GetTabCount(); ++i)
            if (tabs->GetTabCaption(i) == "Matches" && tabs->GetCurrentTab() != i)
                tabs->SetCurrentTab(i);
    shell::Show("pnlLeague");
}
void ShellFrontend::UpdateLeaguePanels() { ::UpdateLeaguePanels(); }
void ShellFrontend::UpdateNewsPanel() { ::UpdateNewsPanel(); }
void ShellFrontend::ShowDraftPanel(bool show)
{
    const bool wasShown = shell::IsShownNamed("pnlDraft");
    shell::SetShown("pnlDraft", show);
    if (show) {
        shell::RefreshPickPanel();
        shell::RefreshClubPlayerLists();
    }
    // The user's draft has ended: never an empty screen in its place.
    if (!show && wasShown && !shell::AnyMainPanelShown())
        shell::ShowHomeScreen();
}
void ShellFrontend::UpdateDraftList(int draftType, int leagueId) { ::UpdateDraftList(draftType, leagueId); }
void ShellFrontend::UpdateDraftPickLabels(int draftType, TLeague *league)
{
    ::UpdateDraftPickLabels(draftType, league);
    shell::RefreshPickPanel();  // the panel follows the pick the labels name
}
void ShellFrontend::SetDraftLabel(const std::string &name, const std::string &text)
{
    ::SetDraftLabel(name.c_str(), text);
}

// The draft stopped at the user's pick: the panel waits for a player.
void ShellFrontend::ShowPlayerToDraft()
{
    TDraftPick::activePlayer = nullptr;
    ::UpdateDraftPickLabels(TDraftPick::activedrafttype, TDraftPick::activedraftleague);
    shell::RefreshPickPanel();
}

void ShellFrontend::RefreshAfterLoad()
{
    shell::RefreshPickersAndHeader();
    shell::RefreshAllPanels();
    // The verdict on the last world's offer means nothing in this one.
    ::ResetTradeAnalysis();
}
void ShellFrontend::WorldEmptied() { shell::ForgetTheShownGame(); }
void ShellFrontend::AssignJumperAndLogo(TTeam *team) { ::AssignJumperAndLogo(team); }
bool ShellFrontend::LoadClubLogoByName(TTeam *team) { return ::LoadClubLogoByName(team); }
void ShellFrontend::CreateClubLogo(TTeam *team) { ::CreateLogoImage(team); }

void ShellFrontend::ShowMatchPreview()
{
    shell::Hide("pnlMain");
    shell::Show("pnlGame", 0);  // the first pnlGame is the preview
}

void ShellFrontend::UpdateMatchPreview() { ::UpdateMatchPreview(); }

void ShellFrontend::PumpMatchFrame()
{
    ::FlushMatchViews();
    shell_.PumpGUI();
}

void ShellFrontend::SetupMatchScreen(TEngine *game) { ::SetupMatchScreen(game); }

void ShellFrontend::RefreshMatchTick(TEngine *game) { ::RefreshMatchTick(game, TEngine::gamespeed); }

void ShellFrontend::WaitMatchTick(int)
{
    // The speed is read on every frame: a faster speed chosen during the
    // wait shortens it at once. Nothing moves until the next tick, so the
    // rest of the wait sleeps until input comes (as the main loop does)
    // instead of drawing the same frame again.
    const int64_t start = platform::Millisecs();
    while (platform::Millisecs() < start + TEngine::gamespeed && !shell_.CloseRequested()) {
        shell_.PumpGUI();
        if (TEngine::gamepaused == 1)
            break;
        shell_.WaitForInput(static_cast<int>(start + TEngine::gamespeed - platform::Millisecs()));
    }
    WaitWhileMatchPaused();
}

void ShellFrontend::WaitWhileMatchPaused()
{
    if (TEngine::gamepaused == 1)
        ::FlushMatchViews();
    // A close request ends the wait, so the window can close from a break.
    // Nothing moves while paused: a frame, then sleep until input comes.
    while (TEngine::gamepaused == 1 && !shell_.CloseRequested()) {
        shell_.PumpGUI();
        if (TEngine::gamepaused == 1)
            shell_.WaitWhileIdle();
    }
}

void ShellFrontend::ShowMatchPauseState(bool paused, int) { ::ShowMatchPauseState(paused); }
void ShellFrontend::ShowMatchFinished() { ::ShowMatchFinished(); }
void ShellFrontend::SetCommentaryLabels(const std::string (&labels)[5]) { ::SetCommentaryLabels(labels); }

void ShellFrontend::SetMatchResultLabels(const std::string &league, const std::string &home, const std::string &away)
{
    ::SetMatchResultLabels(league, home, away);
}

// The score labels go; the score log itself stays with the last match until
// the next one starts, so its maps can be drawn again.
void ShellFrontend::RemoveScoreMapLabels() { HideScoreMapLabels(); }
void ShellFrontend::SetEngineDebugText(const std::string &text) { ::SetEngineDebugText(text); }
void ShellFrontend::UpdateKickInCombos() { shell::FillKickInChoices(); }

bool ShellFrontend::SteamStarted() const { return steamStarted > 0; }
void ShellFrontend::SetAchievement(const std::string &name) { platform::SteamSetAchievement(name); }
