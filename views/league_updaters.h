#pragma once
#include <string>
#include <string_view>
#include <vector>

// The league screen's views: each refills its page of pnlLeague from the
// world for displayedLeague. UpdateLadder, UpdateLeagueFixtures and
// UpdateLeaguePanels are declared with the other updaters (view_updaters.h).

class TLeague;
class TFixture;
class TTribunal;

// displayedRound (shell_state.h), the round the "Matches" page shows: r > 0 home-and-away round r, -w
// preseason week w, -100 the finals, -99 "work out the current round".
constexpr int kFinalsRound = -100;
constexpr int kCurrentRound = -99;

// The league screen's repeated tiles: the match panels of the "Matches" page,
// the finals bracket's tiles and the overview's tiles.
constexpr int kLeagueMatchPanels = 32;
constexpr int kFinalsTiles = 32;
constexpr int kOverviewTiles = 8;

// Ladder. FixedText writes six decimals; a percentage has one, cut and not
// rounded (112.5 for 112.54321, 147.0 for 147.09).
std::string FixedText(double value);
std::string PercentageText(double pctage);
// Fixtures, finals bracket, rounds and tiles.
void UpdateLeagueScores(int round);
void UpdateScoreboard();
int RoundLeftOf(int round, const TLeague *league);
int RoundRightOf(int round, const TLeague *league);
// The game a match panel shows, or nullptr (a panel not filled, a world replaced).
TFixture *FixtureOfMatchPanel(int panel);
// Statistics and top performers.
std::string AverageText(int disposals, int games);
void UpdateStatsYears();
void UpdateLeagueStats();
void UpdateTopPerformerYears();
void UpdateTopPerformerRounds();
void UpdateTopPerformers();
// History, records, awards, game explorer.
void UpdateHistoryYears();
void UpdateLeagueHistory();
void UpdateLeagueRecords();
void UpdateLeagueAwards();
void UpdateGameExplorer();
// Finances, transactions, tribunal, rankings, transaction dates.
void UpdateLeagueFinances();
void UpdateLeagueTransactions();
void UpdateTribunalList();
// The tribunal list's outlook of a charge ("Probable Fine" ...).
std::string_view TribunalOutlook(const TTribunal &charge);
void UpdateLeagueRankings();
void UpdateTransactionDates();
// Editor.
void UpdateLeagueEditorPanel();
void ApplyLeagueEditor();
// The page was filled for no league (the world it showed is gone).
void ForgetLeagueEditorFill();
// The league news page and the overview headlines (a part of UpdateNewsPanel).
void UpdateLeagueNews();

// The expansion club the editor's "Add Team" proposes: the first city of the
// league's country that no club is named after, else a stock club.
struct ExpansionClub {
    std::string name, nickname, city, state;
};
ExpansionClub ProposeExpansionClub(const TLeague &league);
// When a club created now would join the league.
std::string ExpansionInfoText(const TLeague &league);
