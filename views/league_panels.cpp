// The refresh of every page of the league screen, in the order the pages
// depend on one another.
#include "views/league_updaters.h"
#include "views/view_updaters.h"
#include "shell/layout.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

void UpdateLeaguePanels()
{
    UpdateLadder();
    UpdateLeagueFixtures();
    UpdateHistoryYears();
    UpdateLeagueRecords();
    UpdateLeagueFinances();
    UpdateLeagueTransactions();
    UpdateLeagueScores(kCurrentRound);
    UpdateStatsYears();
    UpdateLeagueStats();
    UpdateTribunalList();
    UpdateLeagueRankings();
    UpdateTransactionDates();
    if (displayedLeague)
        UpdateLeagueEditorPanel();  // shows the offseason panel in the offseason only
    UpdateGameExplorer();
    UpdateLeagueAwards();
    UpdateTopPerformerYears();
    UpdateTopPerformerRounds();
    UpdateTopPerformers();
    UpdateNewsPanel();
}
