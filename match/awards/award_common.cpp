/*
 * Puts the shared season records in a temporary order for an award and builds the award record and
 * history line of a winner. A SeasonRanking sorts the global list while it lives, and Of picks the
 * wanted records out in that order.
 */
#include "match/awards/award_common.h"

#include "world/records/awards.h"
#include "match/history/history_line.h"
#include "world/records/season_stats.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

SeasonRanking::SeasonRanking(int code)
{
    // There is one shared slot for the earlier code, so only one ranking may be alive at a time; a
    // nested one would overwrite what the outer has to restore.
    TSeasonStats::oldsort = TSeasonStats::sorttype;
    TSeasonStats::sorttype = code;
    TSeasonStats::SortList();
}

SeasonRanking::~SeasonRanking()
{
    TSeasonStats::sorttype = TSeasonStats::oldsort;
    TSeasonStats::SortList();
}

std::vector<TSeasonStats *> SeasonRanking::Of(const TLeague *league, const TTeam *club) const
{
    // The vector keeps the ranking's order after the global list is sorted back, but it only
    // points at the records and does not own them.
    std::vector<TSeasonStats *> out;
    if (!league)
        return out;
    for (TSeasonStats *r : TSeasonStats::list)
        if (r->player && r->league == league && r->season == league->season && (!club || r->team == club))
            out.push_back(r);
    return out;
}

std::string FullName(const TPlayer *player) { return player ? player->firstname + " " + player->lastname : ""; }

std::string LeagueAwardText(const TLeague *league, const std::string &title)
{
    return (league ? league->abbr : std::string()) + " " + title;
}

TAwards *MakeAward(const TPlayer *player, const TLeague &league, int type, int value, const std::string &text)
{
    TAwards *a = TAwards::New();
    a->playerid = player ? player->id : 0;
    a->playername = FullName(player);
    a->league = league.id;
    // The club is the player's present one, copied as a name, and may differ from the club on the
    // season record.
    a->team = player && player->team ? player->team->name : std::string();
    a->value = value;
    a->season = league.season;
    a->awardtype = type;
    a->award = text;
    return a;
}

void WinsTheLine(TPlayer *player, int season, const std::string &text)
{
    WriteHistoryLine(player, "Wins the " + std::to_string(season) + " " + text);
}

int ClubId(const TTeam *club) { return club ? club->id : -1; }

int HeadCoachId(const TTeam *club) { return club && club->headcoach ? club->headcoach->id : -1; }
