#pragma once
#include <stdexcept>
#include <string>

class TTeam;
class TLeague;
class TPlayer;
class TCoach;
class TFixture;
class TEngine;

// A required file or table could not be read. The null frontend throws it so
// a test (or kallendra-sim) can catch what the windowed game reports and ends on.
class FatalLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The seam between the game and the screens. The game library calls these
// and never a gadget; the shell installs the real implementation. Every call
// defaults to doing nothing, which is what a headless run wants.
class Frontend {
public:
    virtual ~Frontend() = default;

    // --- frames run inside long operations
    virtual void PumpGUI() {}
    virtual void PumpLoadProgress(int /*value*/, const std::string & /*text*/) {}
    virtual void PumpSkillProgress(int /*value*/) {}

    // --- messages
    // A required file is missing or a scenario is broken: the game shows the
    // text and ends with exit code 1.
    // Headless, this throws FatalLoadError.
    [[noreturn]] virtual void FatalMessage(const std::string &text);
    // A message box after which the game goes on.
    virtual void Message(const std::string & /*text*/) {}

    // --- panels and stops of the daily advance
    virtual void HideAllPanels() {}
    virtual void RememberActivePanel() {}
    virtual void UpdateSimulateUntil() {}
    virtual void ShowCoachScreen(int /*page*/) {}
    virtual void ShowUnemployedCoachScreen() {}
    virtual void ShowMatchPreview() {}
    virtual void ShowDraftPanel(bool /*show*/) {}
    virtual bool IsLeaguePanelVisible() const { return false; }
    virtual void SetContinueVisible(bool /*shown*/) {}
    virtual void SetGameScoreLabels(const std::string & /*text*/) {}

    // --- view updaters (they refill their gadgets from the world)
    virtual void RefreshCoachPanels() {}
    virtual void UpdateCoachLists() {}
    virtual void UpdateYourTeamInfo() {}
    virtual void UpdateYourTeamLabel() {}
    virtual void UpdateScoreboard() {}
    virtual void UpdateLadder() {}
    virtual void UpdateLeagueScores(int /*round*/) {}
    virtual void UpdateLeaguePanels() {}
    virtual void UpdateMatchPreview() {}
    virtual void UpdateNewsPanel() {}
    virtual void UpdateDraftList(int /*draftType*/, int /*leagueId*/) {}
    virtual void UpdateDraftPickLabels(int /*draftType*/, TLeague * /*league*/) {}
    // The draft screen's texts (lblNextPick, lblDraftedPlayer) and its panel
    // of the pool player the user may draft.
    virtual void SetDraftLabel(const std::string & /*name*/, const std::string & /*text*/) {}
    virtual void ShowPlayerToDraft() {}
    virtual void RefreshAfterLoad() {}
    // The world was emptied (its memory freed): nothing of it stays on
    // screen until the next world fills the pages.
    virtual void WorldEmptied() {}
    virtual void AssignJumperAndLogo(TTeam * /*team*/) {}
    // The club's logo picture found by name and nickname, then by name;
    // false (nothing changed) when there is none.
    virtual bool LoadClubLogoByName(TTeam * /*team*/) { return false; }
    // A generated logo in the club's colours, with its logo text.
    virtual void CreateClubLogo(TTeam * /*team*/) {}

    // --- the match engine. A headless run does nothing here and never waits:
    // a pause or the pacing of a watched match exists only on screen.
    // One frame of a watched or simulated match, presented on the vertical
    // blank: at a quarter start, or every 1,000 ticks of a simulated match
    // while the advance's Pause button is hot.
    virtual void PumpMatchFrame() {}
    // A watched match starts: the live screen is set up for it.
    virtual void SetupMatchScreen(TEngine * /*game*/) {}
    // After every tick of a watched match: labels, markers, statistics.
    virtual void RefreshMatchTick(TEngine * /*game*/) {}
    // Runs frames until `gamespeed` ms have passed, then while it is paused.
    virtual void WaitMatchTick(int /*gamespeedMs*/) {}
    // Runs frames while TEngine::gamepaused is 1 (quarter breaks, final siren).
    virtual void WaitWhileMatchPaused() {}
    // The pause caption and the speed buttons follow the pause and speed state.
    virtual void ShowMatchPauseState(bool /*paused*/, int /*gamespeedMs*/) {}
    virtual void ShowMatchFinished() {}
    // The five rolling commentary labels, newest first.
    virtual void SetCommentaryLabels(const std::string (& /*labels*/)[5]) {}
    // The three match-result labels: league, home line, away line.
    virtual void SetMatchResultLabels(const std::string & /*league*/, const std::string & /*home*/,
                                      const std::string & /*away*/) {}
    virtual void RemoveScoreMapLabels() {}
    virtual void SetEngineDebugText(const std::string & /*text*/) {}
    // The formations were read again: the kick-in combo boxes list them.
    virtual void UpdateKickInCombos() {}

    // --- texts the views own and the news templates use
    // An amount in thousands as money text ("$1,500,000"); the views may
    // replace it, headless it is the plain form.
    virtual std::string FormatMoney(int thousands) const;

    // --- the season loop: the league's scores while matches are played (the
    // league panel on its scores page at this round: a home-and-away round,
    // its negative for a preseason round, -100 for the finals).
    virtual void ShowLeagueScores(int /*round*/) {}

    // --- long operations (an advance, a match). While one runs, frames still
    // dispatch events, but only Pause and the live match controls may act:
    // Continue, Save, Exit, Load and the new-game actions wait until it ends
    // (see common/long_operation.h, which the shell asks before acting).
    virtual void LongOperationChanged(bool /*running*/) {}

    // --- news pop-ups, the new game and the user's coach
    // The main menu's Coach button shows as the chosen one.
    virtual void SelectCoachButton() {}
    // The main screen's date label ("Wednesday, 1 January, 2020").
    virtual void SetDateLabel(const std::string & /*text*/) {}
    // The club's banner in the header (the user took it over).
    virtual void SetBannerLogo(TTeam * /*team*/) {}

    // --- Steam
    virtual bool SteamStarted() const { return false; }
    virtual void SetAchievement(const std::string & /*name*/) {}
};

// The installed frontend (the null one until the shell installs its own).
Frontend &FE();
void SetFrontend(Frontend *frontend);  // nullptr restores the null frontend
