#pragma once
// The season loop's news articles, default transaction windows and matches;
// PlayMatch also counts the matches played and the time spent in the engine
// for the headless run's summary.
#include <array>
#include <string>
#include <utility>
#include <vector>

class TTeam;
class TLeague;
class TFixture;
class TCoach;
class TPlayer;

// An item from a template key of the news table, filled with the objects given
// (a match's or a rivalry's news: a fixture and clubs, never a league).
void PostArticle(const std::string &key, const TFixture *fixture, const TTeam *team1, const TTeam *team2,
                 int leagueId, int club, int club2, int coach, int popup);

// TTransactionWindow::CreateTransactionWindow with the window line of these fields.
// The trade period (start, end) that the season start gives a league with
// trades but no trade window; the editor's Enable Trades makes the same.
inline constexpr std::pair<int, int> kSeasonTradePeriod{15, 27};
void AddTransactionWindow(TLeague *league, const std::string &type, int start, int end);

// TEngine::PlayGame, counted and timed: the 18 result values (scores, then
// home goals, away goals, home behinds, away behinds after each quarter).
std::array<int, 18> PlayMatch(TTeam *home, TTeam *away, int playoff, int stadiumId, int extratime, int showgame,
                              int week, int weather, int temperature, const std::string &round);
// Matches played through PlayMatch since the count was last cleared.
long long MatchesPlayed();
double MatchSeconds();  // time spent inside the match engine
void ClearMatchCounters();
// Counts matches played and time spent in the engine outside PlayMatch (the
// day's matches played side by side).
void CountMatchTime(long long matches, double seconds);
