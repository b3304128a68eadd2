/*
 * Carries the game's calls into the screens: most methods hand straight on to a view updater, a
 * panel function or the shell's frame runners. The match methods do more, since they hold the game
 * in place while the interface stays alive: they pump frames until the tick's time is up or the
 * pause ends. Both waits also watch for a close request, and the speed and pause they obey are
 * shared through TEngine's static fields.
 */
#include "shell/frontend_impl.h"

#include "common/text.h"
#include "kit/kit.h"
#include "match/engine/engine.h"
#include "platform/core/clock.h"
#include "platform/core/steam.h"
#include "platform/sdl/message_box.h"
#include "shell/app.h"
#include "shell/layout.h"
#include "shell/panels.h"
#include "shell/shell_state.h"
#include "shell/simulate.h"
#include "views/club_images.h"
#include "shell/screens/live_match_actions.h"
#include "views/header_label.h"
#include "views/league_updaters.h"
#include "views/live_match.h"
#include "views/match_preview.h"
#include "views/score_map.h"
#include "views/view_updaters.h"

#include <cstdlib>

void ShellFrontend::PumpGUI() { shell_.PumpGUI(); }
void ShellFrontend::PumpLoadProgress(int value, const std::string &text) { shell_.PumpLoadProgress(value, text); }
void ShellFrontend::PumpSkillProgress(int value) { shell_.PumpSkillProgress(value); }

void ShellFrontend::FatalMessage(const std::string &text)
{
    // The error is thrown before the message box, so a run with this option off never stops to
    // wait for a user.
    if (!shell_.Options().fatalEndsProgram)
        throw FatalLoadError(text);
    platform::ShowMessageBox("Kallendra 2020", text, platform::MessageKind::Error);
    // The program ends on a failure: its code says so.
    std::exit(1);
}

void ShellFrontend::Message(const std::string &text) { platform::ShowMessageBox("Kallendra 2020", text); }

// The qualifier is needed here and in the similar one-line methods: inside the class the bare name
// would find the member itself, which would call itself without end.
void ShellFrontend::HideAllPanels() { shell::HideAllPanels(); }
void ShellFrontend::RememberActivePanel() { shell::RememberActivePanel(); }
void ShellFrontend::UpdateSimulateUntil() { shell::UpdateSimulateUntil(); }

void ShellFrontend::ShowCoachScreen(int page)
{
    shell::ShowCoachScreen();
    // Page 0, a negative page or one past the last tab leaves the current tab as it is. With four
    // tabs, pages 1 to 3 select one.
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

void ShellFrontend::SetGameScoreLabels(const std::string &text)
{
    // League, home line, away line: one per line of the text.
    const std::vector<std::string> lines = SplitLines(text);
    // The labels share one name, so their order in the index decides which line each shows. With
    // two lines and three labels, the third is emptied rather than left with old text.
    const auto &labels = shell::GadgetsNamed("lblGameScore");
    for (size_t i = 0; i < labels.size(); ++i)
        if (auto *label = dynamic_cast<ifsoGUI_Label *>(labels[i]))
            label->SetCaption(i < lines.size() ? lines[i] : std::string());
}

void ShellFrontend::RefreshCoachPanels() { ::RefreshCoachPanels(); }
void ShellFrontend::UpdateCoachLists() { ::UpdateCoachLists(); }
void ShellFrontend::UpdateYourTeamInfo() { ::UpdateYourTeamInfo(); }
void ShellFrontend::UpdateYourTeamLabel() { ::UpdateYourTeamLabel(); }
void ShellFrontend::UpdateLadder() { ::UpdateLadder(); }
void ShellFrontend::UpdateScoreboard() { ::UpdateScoreboard(); }
void ShellFrontend::UpdateLeagueScores(int round) { ::UpdateLeagueScores(round); }
void ShellFrontend::UpdateLeaguePanels() { ::UpdateLeaguePanels(); }
void ShellFrontend::UpdateNewsPanel() { ::UpdateNewsPanel(); }
void ShellFrontend::RefreshAfterLoad() { shell::RefreshAllPanels(); }
void ShellFrontend::AssignJumperAndLogo(TTeam *team) { ::AssignJumperAndLogo(team); }

void ShellFrontend::ShowMatchPreview()
{
    shell::Hide("pnlMain");
    shell::Show("pnlGame", 0);  // the first pnlGame is the preview
}

void ShellFrontend::UpdateMatchPreview() { ::UpdateMatchPreview(); }

void ShellFrontend::PumpMatchFrame()
{
    ::FlushMatchViews();
    // The views are flushed first, so this frame already draws their new state.
    shell_.PumpGUI();
}

void ShellFrontend::SetupMatchScreen(TEngine *game) { ::SetupMatchScreen(game); }

void ShellFrontend::RefreshMatchTick(TEngine *game) { ::RefreshMatchTick(game, TEngine::gamespeed); }

void ShellFrontend::WaitMatchTick(int)
{
    // The speed is read on every frame: a faster speed chosen during the
    // wait shortens it at once.
    const int64_t start = platform::Millisecs();
    // The end is worked out anew on each pass. If the speed drops from 1000 to 200 when 300 ms
    // have gone, the next check ends the wait.
    while (platform::Millisecs() < start + TEngine::gamespeed && !shell_.CloseRequested())
        shell_.PumpGUI();
    // A pause chosen during the wait takes hold here, before the caller goes on to its next step.
    WaitWhileMatchPaused();
}

void ShellFrontend::WaitWhileMatchPaused()
{
    // One flush is enough to show the latest state before the break; the loop below pumps plain
    // shell frames, which do not call FlushMatchViews.
    if (TEngine::gamepaused == 1)
        ::FlushMatchViews();
    // A close request ends the wait, so the window can close from a break.
    while (TEngine::gamepaused == 1 && !shell_.CloseRequested())
        shell_.PumpGUI();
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
