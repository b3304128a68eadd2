/*
 * Declares the frontend that game code reaches through the Frontend interface, so that the game
 * needs no knowledge of gadgets or panels. GameShell::ConnectGame makes one object, passing itself
 * as the shell, and registers it with SetFrontend. GameShell::DisconnectGame clears that
 * registration before destroying the object, so the game is not left with a pointer to a dead
 * frontend. The object's one piece of state is its reference to the shell.
 */
#pragma once
#include "common/frontend.h"

namespace shell {
class Shell;
}

// The real frontend: the game's calls into the screens, answered by the
// shell and the views.
class ShellFrontend : public Frontend {
public:
    explicit ShellFrontend(shell::Shell &shell) : shell_(shell) {}

    void PumpGUI() override;
    void PumpLoadProgress(int value, const std::string &text) override;
    void PumpSkillProgress(int value) override;

    // An implementation must not come back to its caller: returning from a [[noreturn]] function
    // is undefined behaviour, and the compiler may drop the code after a call.
    [[noreturn]] void FatalMessage(const std::string &text) override;
    void Message(const std::string &text) override;

    void HideAllPanels() override;
    void RememberActivePanel() override;
    void UpdateSimulateUntil() override;
    void ShowCoachScreen(int page) override;
    void ShowUnemployedCoachScreen() override;
    bool IsLeaguePanelVisible() const override;
    void SetContinueVisible(bool shown) override;
    void SetGameScoreLabels(const std::string &text) override;
    void SelectCoachButton() override;
    void SetDateLabel(const std::string &text) override;
    void SetBannerLogo(TTeam *team) override;

    void RefreshCoachPanels() override;
    void UpdateCoachLists() override;
    void UpdateYourTeamInfo() override;
    void UpdateYourTeamLabel() override;
    void UpdateLadder() override;
    void UpdateScoreboard() override;
    void UpdateLeagueScores(int round) override;
    void ShowLeagueScores(int round) override;
    void UpdateLeaguePanels() override;
    void UpdateNewsPanel() override;
    void ShowDraftPanel(bool show) override;
    void UpdateDraftList(int draftType, int leagueId) override;
    void UpdateDraftPickLabels(int draftType, TLeague *league) override;
    void SetDraftLabel(const std::string &name, const std::string &text) override;
    void ShowPlayerToDraft() override;
    void RefreshAfterLoad() override;
    void WorldEmptied() override;
    void AssignJumperAndLogo(TTeam *team) override;
    bool LoadClubLogoByName(TTeam *team) override;
    void CreateClubLogo(TTeam *team) override;

    void ShowMatchPreview() override;
    void UpdateMatchPreview() override;
    void PumpMatchFrame() override;
    void SetupMatchScreen(TEngine *game) override;
    void RefreshMatchTick(TEngine *game) override;
    void WaitMatchTick(int gamespeedMs) override;
    void WaitWhileMatchPaused() override;
    void ShowMatchPauseState(bool paused, int gamespeedMs) override;
    void ShowMatchFinished() override;
    // Takes a reference to an array of exactly five strings, so an array of another length does
    // not compile.
    void SetCommentaryLabels(const std::string (&labels)[5]) override;
    void SetMatchResultLabels(const std::string &league, const std::string &home, const std::string &away) override;
    void RemoveScoreMapLabels() override;
    void SetEngineDebugText(const std::string &text) override;
    void UpdateKickInCombos() override;

    bool SteamStarted() const override;
    void SetAchievement(const std::string &name) override;

private:
    // Borrowed, not owned. The shell must outlive this object, which holds for GameShell because
    // it owns the frontend and passes itself in.
    shell::Shell &shell_;
};
