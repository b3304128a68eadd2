#include "season/calendar/season_calls.h"

#include "match/engine/engine.h"
#include "season/calendar/transaction_window.h"
#include "season/people/news.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <chrono>

namespace {
std::vector<SeasonNewsItem> items;
}

void PostNews(const std::string &headline, const std::string &body, int league, int club, int club2, int coach,
              int popup)
{
    items.push_back({headline, body, league, club, club2, coach, popup});
    if (popup == 0)
        return;
    for (TTeam *t : TTeam::list) {
        const bool addressed = t->id == club || t->id == club2 || (coach != -1 && t->headcoachid == coach);
        if (!addressed || t->usercontrolled != 1 || (t->headcoach && t->headcoach->ignoreNews == 1))
            continue;
        yourCoach = t->headcoach;
        activeUserTeam = t;
        simtodate = currentDay;
    }
}

void PostArticle(const std::string &key, const TFixture *fixture, const TTeam *team1, const TTeam *team2,
                 const TLeague *league, int leagueId, int club, int club2, int coach, int popup)
{
    const auto text = TArticle::GetArticle(key, fixture, team1, team2, league, nullptr, nullptr);
    PostNews(text[0], text[1], leagueId, club, club2, coach, popup);
}

std::vector<SeasonNewsItem> &SeasonNewsItems() { return items; }

void ClearSeasonNewsItems() { items.clear(); }

void AddTransactionWindow(TLeague *league, const std::string &type, int start, int end)
{
    if (!league)
        return;
    TTransactionWindow *w = TTransactionWindow::New();
    w->league = league;
    w->leagueid = league->id;
    w->transaction = type;
    w->startdate = start > 365 ? start % 365 : start;
    w->enddate = end > 365 ? end % 365 : end;
}

namespace {
long long matchesPlayed = 0;
double matchSeconds = 0;
}

std::array<int, 18> PlayMatch(TTeam *home, TTeam *away, int playoff, int stadiumId, int extratime, int showgame,
                              int week, int weather, int temperature, const std::string &round)
{
    const auto started = std::chrono::steady_clock::now();
    const auto r = TEngine::PlayGame(home, away, playoff, stadiumId, extratime, showgame, week, weather, temperature,
                                     round);
    ++matchesPlayed;
    matchSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::array<int, 18> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = r[i];
    return out;
}

long long MatchesPlayed() { return matchesPlayed; }
double MatchSeconds() { return matchSeconds; }
void ClearMatchCounters()
{
    matchesPlayed = 0;
    matchSeconds = 0;
}

void SelectTeam(TTeam *, int) {}
void SelectTeamTopUp(TTeam *) {}
void AnnounceSelection(TTeam *) {}
void UpdateMorale(TTeam *, int, int) {}
void GetFormUpdateMessage(TTeam *) {}
void ScoutPlayer(TCoach *, TPlayer *) {}
