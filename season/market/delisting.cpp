// A club lets a player go: he becomes a free agent of its league.
#include <string>

#include "season/market/list_exit.h"
#include "world/records/career_stats.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerStatus::kRookie;
using PlayerStatus::kRookieB;
enum { kFantasyDraft = 5 };
}  // namespace

// The type decides only whether the news item and the transaction line are written; the player's
// own history gets its entry for every type.
void TPlayer::Delist(int type)
{
    // These two are cleared even for a player without a club, for whom nothing further happens.
    teamid = 0;
    contractsoffered = 0;
    TTeam *club = team;
    if (!club)
        return;
    // Stays 0 when the club has no league, so that no league from an earlier delisting lingers.
    freeagencyleague = 0;
    if (club->league) {
        freeagencystatus = 2;
        freeagencyleague = club->league->id;
    }
    // Taken before the rookie status is reset below, since the texts still have to call him a
    // rookie.
    const std::string rookie = status == kRookie ? "rookie " : "";
    const std::string name = firstname + " " + lastname;
    if (type != kFantasyDraft) {
        // The sentence reads the same career record that decides the news
        // item's league.
        std::string career;
        // Without a career record the sentence stays empty and the news body ends after its first
        // paragraph.
        if (careerstats)
            career = lastname + " has appeared in " + std::to_string(careerstats->games) + " " +
                     (club->league ? club->league->abbr : std::string()) + " games, scoring " +
                     std::to_string(careerstats->goals) + " goals.";
        TNews::CreateNews(lastname + " delisted",
                          club->name + " announced the delisting of " + rookie + name + " today.\r\r" + career,
                          CareerNewsLeague(*this, *club), club->id, -1, ClubCoachToTell(*club));
        WriteTransactionLine(*club, club->name + " delist " + rookie + name + ".");
    }
    WritePlayerHistory(this, "Delisted by " + club->name + ".");
    if (status == kRookie || status == kRookieB)
        status = 0;
    TakeOffClubList(this, club);
}
