#include "shell/dispatch.h"

#include <array>

namespace shell {

// Every gadget name the dispatcher answers whose action comes with a screen
// of a later release. Until that screen registers its handler, events of
// these names are consumed with no effect (the gadgets do not exist yet
// either). Grouped by screen.
namespace {
constexpr auto kPending = std::to_array<std::string_view>({
    // start screens and new games
    "btnInitGameContinue", "btnNewGameContinue",
    "cmbNewGameLeague", "btnNewCustomGame", "btnCustomGameContinue", "btnCustomGameAddTopLevel",
    "btnCustomGameAddState", "btnCustomGameAddYouth", "btnCustomGameDeleteLeague", "lstCustomGameLeagues",
    "cmbEditorCustomLeagueTeams", "cmbEditorCustomLeagueGames", "cmbEditorCustomLeagueGender",
    "cmbEditorCustomLeagueFinalsType", "cmbEditorCustomLeagueGeography", "txtEditorCustomLeagueName",
    "txtEditorCustomLeagueAbbr",
    // league screen: the expansion club is made by the expansion panel's own screen
    "btnAddExpansionTeam",
    // team and player screens
    "txtEditorTeamName", "txtEditorTeamAbbr",
    "txtEditorTeamState", "txtEditorTeamPrestige", "txtEditorTeamColor1", "txtEditorTeamColor2",
    "txtEditorMembers", "txtEditorTeamBestFairest", "txtEditorReserveMembers", "cmbEditorStadium",
    "cmbEditorSecondaryStadium", "cmbEditorRival1", "cmbEditorRival2", "cmbTeamLogoStyle", "btnEditorRegenLogo",
    "btnEditorRegenJumper", "btnDeactivateTeam", "txtEditorPlayerFirstName", "txtEditorPlayerLastName",
    "txtEditorPlayerJumperNumber", "txtEditorPlayer", "btnPlayerUp", "btnPlayerDown", "btnAddToShortlist",
    "btnEditorScoutingReport",
    // contract offers
    "btnOfferContract", "cmbContractYears", "txtContractYear", "btnContractYearSubtract1000",
    "btnContractYearSubtract10000", "btnContractYearAdd1000", "btnContractYearAdd10000", "btnOfferActualContract",
    "btnCallAgent",
    // drag and drop
    "pnlActiveSelection",
    // coach screen
    "mclPlayerSelection", "pnlPlayerSelection", "pnlPlayerSelectionClicker", "cmbPlayerPositionDisplay",
    "cmbPlayerSelectionDisplay", "btnAutoSelectPlayers", "btnClearPlayerSelection", "btnSaveSelection",
    "btnLoadSavedSelection", "cmbTacticArray", "mclTacticIndividual", "mclPlayerTraining", "mclExpiringContracts",
    "mclRookies", "mclCoachZonedList", "mclCoachLeadershipList", "mclCoachCaptains", "mclCoachInjuredPlayers",
    "mclCoachInjuryList", "mclUserNews", "btnUserDeleteMessage", "btnUserMarkMessagesRead",
    "btnUserDeleteAllMessages", "chkSimulateGames", "chkAISelect", "chkSelectionReminder", "chkConductTraining",
    "chkRequireConfirmation", "chkResignPlayers", "chkIgnoreNews", "chkShowMatchScores", "chkConfirmPlayers",
    // staff, scouting and jobs
    "mclCoachStaff", "mclCoachScouts", "mclCoachAvailableStaff", "mclAvailableJobs", "btnDelistPlayer",
    "btnHireFireOK", "btnHireFireCancel", "mclCoachScoutingReports", "chkReports", "mclShortListCurrent",
    // trades and drafts
    "mclTradeOffers", "cmbTradeWithTeam", "cmbTradeWithTeamDraft", "mclTradeYourTeam", "mclTradeYourTeamOffer",
    "mclTradeTheirTeam", "mclTradeTheirTeamOffer", "btnProposeTrade", "btnAcceptTrade", "btnClearTrade",
    "mclDraftList", "btnDraftThisPlayer", "btnDraftPass", "btnContinueDraft", "btnContinueDraftNextHuman",
    "btnFinishDraft", "cmbDraftHistoryYear", "cmbDraftHistoryType",
});
}  // namespace

std::span<const std::string_view> PendingActionNames()
{
    return kPending;
}

}  // namespace shell
