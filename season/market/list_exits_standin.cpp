// STAND-IN: the delisting and retirement the contract year needs, until the
// list-management work brings its own TPlayer::Delist and TPlayer::Retire
// (then this file goes).
#include <algorithm>
#include <string>

#include "season/market/market_lines.h"
#include "world/records/career_stats.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
int CoachToTell(const TTeam *club)
{
    return club->usercontrolled == 1 && club->headcoach ? club->headcoach->id : -1;
}

int CareerLeague(const TPlayer *p, const TTeam *club)
{
    return p->careerstats && p->careerstats->games > 99 ? club->GetLeagueId() : -1;
}

// Clears the player from this one club only, and expects club to be non-null. The erase changes
// playerlist, so a caller looping over that list must walk a copy, as DelistExcessPlayers does.
void LeaveClub(TPlayer *p, TTeam *club)
{
    for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot)
        if (club->selection[slot] == p)
            club->SetSelection(slot, nullptr);
    auto &lst = club->playerlist;
    lst.erase(std::remove(lst.begin(), lst.end(), p), lst.end());
    --club->players;
    p->team = nullptr;
}
}  // namespace

// Turns a club player into a free agent. Contract and salary are left as they are, so a caller who
// wants them gone must zero them, as UpdateExpansionCriteria does. A clubless player only has
// teamid and contractsoffered reset.
void TPlayer::Delist(int type)
{
    teamid = 0;
    contractsoffered = 0;
    TTeam *club = team;
    if (!club)
        return;
    freeagencyleague = 0;
    if (club->league) {
        // IsCandidate accepts status 2 only when interest is declared with restricted = 1, and a
        // level 1 league also requires the id stored here to be its own.
        freeagencystatus = 2;
        freeagencyleague = club->league->id;
    }
    // Read before status is reset further down, or a rookie would be reported without the word.
    const std::string rookie = status == 1 ? "rookie " : "";
    // Type 5, used when InitializeDraft empties a whole league, skips the news and the transaction
    // log; the history line is still written.
    if (type != 5) {
        std::string career;
        if (careerstats)
            career = lastname + " has appeared in " + std::to_string(careerstats->games) + " " +
                     (club->league ? club->league->abbr : std::string()) + " games, scoring " +
                     std::to_string(careerstats->goals) + " goals.";
        TNews::CreateNews(lastname + " delisted",
                          club->name + " announced the delisting of " + rookie + FullName(this) + " today.\r\r" + career,
                          CareerLeague(this, club), club->id, -1, CoachToTell(club));
        LogTransaction(club, club->name + " delist " + rookie + FullName(this) + ".");
    }
    LogPlayerHistory(this, "Delisted by " + club->name + ".");
    if (status == 1 || status == 5)
        status = 0;
    LeaveClub(this, club);
}

// The status, contract and teamid change for every player, but news, log line and removal from the
// list need a club. The history line at the end is written either way.
void TPlayer::Retire(int type)
{
    status = 3;
    contract = 0;
    salary = 0;
    teamid = 0;
    if (TTeam *club = team) {
        std::string career;
        if (careerstats)
            career = lastname + " appeared in " + std::to_string(careerstats->games) + " games, scoring " +
                     std::to_string(careerstats->goals) + " goals.";
        const std::string pronoun = GetPronoun();
        std::string headline, body;
        if (type == 0) {
            headline = lastname + " announces retirement";
            body = FullName(this) + " has announced " + pronoun + " retirement from football. \r\r" + career;
        } else if (type == 1 || type == 2) {
            // Type 1 words the injury as suffered in a game and type 2 as suffered in training;
            // both take its name from injurytype.
            headline = lastname + (type == 1 ? " suffers career-ending injury" : " suffers career-ending injury in training");
            body = FullName(this) + " has announced " + pronoun + " immediate retirement from football. \r\r" + lastname +
                   " suffered a catastrophic " + injurytype +
                   (type == 1 ? " in " + pronoun + " most recent game" : std::string(" in a recent training session")) +
                   " and due to a long injury history has decided " + pronoun +
                   " body is no longer up for the rigours of football.\r\r" + career;
        }
        // Any type other than 0, 1 or 2 leaves the headline empty, so no news appears, though the
        // retirement is still logged.
        if (!headline.empty())
            TNews::CreateNews(headline, body, CareerLeague(this, club), club->id, -1, CoachToTell(club), 1);
        LogTransaction(club, FullName(this) + " (" + club->name + ") retires from football.");
        LeaveClub(this, club);
    }
    LogPlayerHistory(this, "Retires from playing football.");
}
