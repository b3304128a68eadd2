/*
 * Connects the season code to the news, the transaction windows and the match engine, and keeps a
 * running count of matches and the seconds spent on them. PlayMatch adds to both totals,
 * CountMatchTime adds matches timed elsewhere, and ClearMatchCounters starts again from zero.
 */
#include "season/calendar/season_calls.h"

#include "match/engine/engine.h"
#include "world/records/transaction_window.h"
#include "world/records/news.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/fwd.h"

#include <chrono>

void PostArticle(const std::string &key, const TFixture *fixture, const TTeam *team1, const TTeam *team2,
                 int leagueId, int club, int club2, int coach, int popup)
{
    const auto text = TArticle::GetArticle(key, fixture, team1, team2, nullptr, nullptr, nullptr);
    TNews::CreateNews(text[0], text[1], leagueId, club, club2, coach, popup);
}

void AddTransactionWindow(TLeague *league, const std::string &type, int start, int end)
{
    if (!league)
        return;
    // The window is passed as one tab-separated record of league id, type, start and end, so the
    // type must not contain a tab.
    TTransactionWindow::CreateTransactionWindow(std::to_string(league->id) + "\t" + type + "\t" +
                                                std::to_string(start) + "\t" + std::to_string(end));
}

namespace {
long long matchesPlayed = 0;
double matchSeconds = 0;
}

std::array<int, 18> PlayMatch(TTeam *home, TTeam *away, int playoff, int stadiumId, int extratime, int showgame,
                              int week, int weather, int temperature, const std::string &round)
{
    // A steady clock never runs backwards, so a change of the system time cannot distort the
    // total.
    const auto started = std::chrono::steady_clock::now();
    const auto r = TEngine::PlayGame(home, away, playoff, stadiumId, extratime, showgame, week, weather, temperature,
                                     round);
    ++matchesPlayed;
    matchSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Copies the first 18 entries of the engine's result, in the order TFixture::PlayGame unpacks
    // them.
    std::array<int, 18> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = r[i];
    return out;
}

long long MatchesPlayed() { return matchesPlayed; }
double MatchSeconds() { return matchSeconds; }
void CountMatchTime(long long matches, double seconds)
{
    matchesPlayed += matches;
    matchSeconds += seconds;
}

void ClearMatchCounters()
{
    matchesPlayed = 0;
    matchSeconds = 0;
}
