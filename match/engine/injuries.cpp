// Injuries suffered in physical contests.
#include <cstdlib>

#include "common/ordinal.h"
#include "common/random.h"
#include "common/text.h"
#include "match/engine/match_loop.h"
#include "match/engine/running_match.h"
#include "match/engine/season_calls.h"
#include "world/records/player_log.h"
#include "match/logs/commentary.h"
#include "world/records/dates.h"
#include "world/records/injury.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
// Decides whether a player is hurt in a contest and applies what follows. CheckForInjury makes the
// draw, takes a row from the injury table, picks the days out and changes the match player at
// once: decision, timer and speed. A layoff of more than 21 days also wears the player's
// durability through WearBodyPart. InjuryNews comes last and queues the log line and the news
// through ChangeWorld.
void WearBodyPart(TPlayer *pl, int32_t bodyPart, int32_t days)
{
    const int32_t l = CRand() % 51;
    // A body part outside the durability table (a broken injury row) wears nothing.
    if (!pl || bodyPart < 0 || bodyPart > 7)
        return;
    int &durability = pl->durability[static_cast<size_t>(bodyPart)];
    // One draw from 0 to 50 decides both points, so the second goes only when the first does. With
    // 30 days, l below 30 costs one point and l below 15 a second; from 51 days on the first loss
    // is certain, from 101 days both, as long as there are points left.
    if (l < days && durability > 0)
        --durability;
    if (2 * l < days && durability > 0)
        --durability;
}

void InjuryNews(const TMatchPlayer &mp, const std::string &injury, int32_t days)
{
    TPlayer *pl = mp.player;
    TTeam *club = pl ? pl->team : nullptr;
    const TEngine *g = TEngine::game;
    if (!club || !g)
        return;
    // The texts are made from the match as it stands now: the closures below capture copies and do
    // not look at the engine again.
    const std::string I = ToLower(injury);
    const std::string F = pl->firstname;
    const std::string L = pl->lastname;
    const std::string quarter = std::to_string(g->quarter) + GetOrdinalSuffix(g->quarter);
    const std::string game = (g->hometeam ? g->hometeam->name : "") + "-" + (g->awayteam ? g->awayteam->name : "");
    const std::string date = GetDateString(currentYear, currentDay);
    // The log line and the news reach the shared world when the match is applied.
    const int coach = club->headcoachid;
    const int clubId = club->id;
    const std::string clubName = club->name;
    if (days < 8) {
        ChangeWorld([=] {
            TPlayerLog::CreateLog(pl, "Suffers slight " + I + " injury, out injured for a few days.", date);
            CreateMatchNews(L + " suffers slight injury",
                            F + " " + L + " suffered a " + I + " in the " + quarter + " quarter of the " + game +
                                " game and will be out for a few days recovering.",
                            -1, -1, -1, coach);
        });
    } else {
        // Whole weeks, and always "weeks": eight to thirteen days read "out 1 weeks".
        const std::string W = std::to_string(days / 7) + " weeks";
        const int leagueId = club->GetLeagueId();
        ChangeWorld([=] {
            TPlayerLog::CreateLog(pl, "Suffers " + I + " injury, out " + W + ".", date);
            CreateMatchNews(L + " injured, out " + W,
                            clubName + "'s " + F + " " + L + " suffered a " + I + " in the " + quarter +
                                " quarter of the " + game + " game. Trainers expect " + L + " to be out " + W +
                                ".",
                            leagueId, clubId, -1, coach);
        });
    }
}
}

void TMatchPlayer::CheckForInjury()
{
    const int64_t n = int64_t{injuryWeight} + 2 * int64_t{injury_avoidance};
    // The larger the sum, the rarer the injury: 99 gives a mod of 100, about one chance in a
    // hundred. A sum of 0 gives a mod of 1, whose remainder is always 0, so nobody is hurt.
    const int64_t mod = (n < 0 ? -n : n) + 1;
    if (CRand() % mod != 1)
        return;
    const auto kind = TInjury::ReturnInjury(player, player ? player->gender : 0, 1);
    // Without an injury table (or a row to draw) there is nothing to suffer.
    if (kind[0].empty())
        return;
    const int32_t side = Side(this);
    if (TCommentary::Wanted())
        TCommentary::AddCommentary(lastname + " has been injured", side);
    if (TCommentary::Wanted())
        TCommentary::AddCommentary("Appears to be an injury to the " + ToLower(kind[1]), side);
    const int32_t minDays = StrToInt(kind[2]);
    const int32_t maxDays = StrToInt(kind[3]);
    // The absolute difference keeps the divisor at 1 or more. A row of 7 and 14 days gives 7 to
    // 14; with the bounds swapped, 14 and 7, it gives 14 to 21.
    const int32_t days = minDays + CRand() % (std::abs(maxDays - minDays) + 1);
    if (days > 21)
        WearBodyPart(player, StrToInt(kind[4]), days);
    // A value other than 0 also leaves his form untouched when HomeAndAwayVotesAndForm runs after
    // the match.
    injury = days;
    injurytype = kind[0];
    if (interchangewith != -1)
        CancelInterchange();
    decision = MatchDecision::InjuredDown;
    decisiontime = Rand(40, 200);
    speed *= 1.0f / 3.0f;
    InjuryNews(*this, kind[0], days);
}
