/*
 * Turns the ids in freshly read records into pointers between them, and fills the lists that hang
 * on those pointers. The steps build on each other: AssociatePlayers sets each player's club,
 * which the side, season and career steps compare with, and AssociateClubs sets the club's league,
 * which the season step needs. Links that came as separate lists are taken from Pending(). The
 * last step finds the running draft and, if the game is to go on in it, brings its panel back.
 */
#include "career/save/relink.h"

#include "career/save/pending_links.h"
#include "common/frontend.h"
#include "common/random.h"
#include "world/records/contract.h"
#include "world/records/career_stats.h"
#include "world/records/child.h"
#include "world/records/tribunal.h"
#include "world/records/coach.h"
#include "world/records/draft_pick.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/game_stats.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/scouting.h"
#include "world/records/season_stats.h"
#include "world/records/stadium.h"
#include "world/records/tactic.h"
#include "world/records/team.h"
#include "world/records/team_history.h"
#include "world/records/trade.h"
#include "world/records/transaction_window.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace save {

namespace {
// Ids are unique; an id that names nothing leaves the link empty.
template <class T>
T *Find(int id)
{
    return T::FindById(id);
}

// Fills the club's side and its saved sides from their ids. It compares each player's team
// pointer, so AssociatePlayers must have run first; before that no player would match.
void LinkSelections(TTeam &club)
{
    std::unordered_set<const TPlayer *> placed;
    for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot) {
        // A player named in two slots keeps the first one, because the second insert into placed
        // fails. The saved sides have no such test, so he may stand in several of them.
        TPlayer *p = club.selectionId[slot] > 0 ? Find<TPlayer>(club.selectionId[slot]) : nullptr;
        // A player who has since left the club does not come back in its side.
        if (p && p->team == &club && placed.insert(p).second)
            club.selection[slot] = p;
        for (int side = 0; side < TTeam::kSavedSides; ++side) {
            TPlayer *q = club.savedSelectionId[slot][side] > 0 ? Find<TPlayer>(club.savedSelectionId[slot][side])
                                                                  : nullptr;
            if (q && q->team == &club)
                club.savedSelection[slot][side] = q;
        }
    }
}

// Links each record to its player, and the player back to the record made at his present club. The
// member pointer says which of the player's links to set, so one loop serves both kinds of record.
// If several records match, the last in the list stays.
template <class T>
void LinkCareer(T *TPlayer::*link)
{
    for (T *r : T::list) {
        r->player = Find<TPlayer>(r->playerid);
        if (r->player && r->player->team && r->player->team->id == r->team)
            r->player->*link = r;
    }
}
}  // namespace

void AssociatePlayers()
{
    // A birthdate of 0 counts as unset and is drawn at random, so such a player can get another
    // day each time the file is loaded.
    for (TPlayer *p : TPlayer::list) {
        if (p->birthdate == 0)
            p->birthdate = Rand(1, 365);
        p->team = p->teamid > 0 ? Find<TTeam>(p->teamid) : nullptr;
        // Most of the work is skipped for a player with no saved list. Ids that name no club are
        // left out, and the others keep their saved order.
        const auto keen = Pending().interestedTeams.find(p);
        if (keen == Pending().interestedTeams.end())
            continue;
        for (int id : keen->second)
            if (TTeam *t = Find<TTeam>(id))
                p->interestedteams.push_back(t);
    }
}

void AssociateClubs()
{
    for (TTeam *club : TTeam::list) {
        club->stadium = Find<TStadium>(club->stadiumid);
        club->secondarystadium = Find<TStadium>(club->secondarystadiumid);
        club->league = Find<TLeague>(club->leagueid);
        club->headcoach = club->headcoachid > 0 ? Find<TCoach>(club->headcoachid) : nullptr;
        club->listmanager = club->listmanagerid > 0 ? Find<TCoach>(club->listmanagerid) : nullptr;
        // Without a list manager found by id, the first coach of the club with role 2 takes the
        // post. The test uses the coach's teamid and not his team pointer, so it does not depend
        // on AssociateCoaches having run.
        if (!club->listmanager)
            for (TCoach *c : TCoach::list)
                if (c->teamid == club->id && c->role == 2) {
                    club->listmanager = c;
                    break;
                }
        club->tactic = Find<TTactic>(club->tacticid);
        club->kickinoffense = Find<TTactic>(club->kickinoffenseid);
        club->kickindefense = Find<TTactic>(club->kickindefenseid);
        LinkSelections(*club);
    }
    // A second pass, so every club already has all its links when its images are assigned.
    for (TTeam *club : TTeam::list)
        FE().AssignJumperAndLogo(club);
    TTeamHistory::SortList();
}

void AssociateGameStats()
{
    for (TGameStats *g : TGameStats::list)
        g->player = Find<TPlayer>(g->playerid);
}

void AssociateSeasonStats()
{
    for (TSeasonStats *s : TSeasonStats::list) {
        s->team = Find<TTeam>(s->teamid);
        s->league = Find<TLeague>(s->leagueid);
        s->player = Find<TPlayer>(s->playerid);
        TPlayer *p = s->player;
        // Of a player's season records only one for his present club, in the season its league is
        // now in, becomes his current one. With the league in season 5, his records of season 4 or
        // of a former club keep their own links but are not pointed at.
        if (p && p->team && p->team == s->team && p->team->league && p->team->league->season == s->season)
            p->seasonstats = s;
    }
}

void AssociateCareerStats()
{
    // These two calls choose a record by the player's club; the saved league, where there is one,
    // then overrides the second choice.
    LinkCareer<TTeamCareerStats>(&TPlayer::teamcareerstats);
    LinkCareer<TCareerStats>(&TPlayer::careerstats);
    // A file that names the league of each player's record points the link
    // where the running game had it: the first record of that player and league.
    auto &wanted = Pending().careerLeague;
    // A negative league means the player had no career record linked, so the link just made is
    // taken away again.
    for (auto &[player, league] : wanted)
        if (league < 0)
            player->careerstats = nullptr;
    for (TCareerStats *r : TCareerStats::list) {
        const auto it = r->player ? wanted.find(r->player) : wanted.end();
        if (it != wanted.end() && it->second == r->league) {
            r->player->careerstats = r;
            // Erasing the entry makes the first match final: a later record of the same player and
            // league finds nothing wanted. If no record matches, the link chosen by club stays.
            wanted.erase(it);
        }
    }
}

void AssociateScoutingReports()
{
    // Backwards over a newest-first registry: each player's list comes out
    // oldest first, as it was.
    auto reports = TScoutingReport::list.Snapshot();
    for (auto it = reports.rbegin(); it != reports.rend(); ++it) {
        TScoutingReport *r = *it;
        r->player = Find<TPlayer>(r->playerid);
        if (r->player)
            r->player->scoutingreports.push_back(r);
        r->scout = Find<TCoach>(r->scoutid);
    }
}

void AssociateDraftPicks()
{
    // An id of 0 or below means none, such as a pick not yet used on a player, and gives a null
    // link without a search.
    for (TDraftPick *p : TDraftPick::list) {
        p->player = p->playerid > 0 ? Find<TPlayer>(p->playerid) : nullptr;
        p->league = p->leagueid > 0 ? Find<TLeague>(p->leagueid) : nullptr;
        p->team = p->teamid >= 1 ? Find<TTeam>(p->teamid) : nullptr;
    }
}

void AssociateCoaches()
{
    // The list is shared by the whole class, so coaches of the game before must go before this
    // one's are added.
    TCoach::unemployedhumans.clear();
    for (TCoach *c : TCoach::list) {
        c->scoutleague = Find<TLeague>(c->scoutleagueid);
        c->team = c->teamid > 0 ? Find<TTeam>(c->teamid) : nullptr;
        // The coach's own formations are linked again too (his ids survive).
        c->tactic = Find<TTactic>(c->tacticid);
        c->kickinoffense = Find<TTactic>(c->kickinoffenseid);
        c->kickindefense = Find<TTactic>(c->kickindefenseid);
        // The pointer is tested, not the id: a human coach whose teamid names no club is listed as
        // unemployed too.
        if (c->human == 1 && !c->team)
            TCoach::unemployedhumans.push_back(c);
    }
}

void AssociateContracts()
{
    for (TContract *o : TContract::list) {
        o->player = Find<TPlayer>(o->playerid);
        o->team = Find<TTeam>(o->teamid);
    }
    // If a player has several structures, the last in the list is the one he points at.
    for (TContractStructure *s : TContractStructure::list) {
        s->player = Find<TPlayer>(s->playerid);
        if (s->player)
            s->player->contractstructure = s;
    }
    // The file keeps no link to a player's leading offer: it is his offer
    // whose score is the score he holds, so a loaded game decides it as the
    // saved one would have.
    for (TContract *o : TContract::list)
        if (o->player && !o->player->contractoffer && o->player->contractweight != 0 &&
            o->weight == o->player->contractweight)
            o->player->contractoffer = o;
}

void AssociateWindows()
{
    for (TTransactionWindow *w : TTransactionWindow::list)
        w->league = Find<TLeague>(w->leagueid);
}

void AssociatePlayerLogs()
{
    for (TPlayerLog *l : TPlayerLog::list)
        l->player = Find<TPlayer>(l->playerid);
}

void AssociateFixtures()
{
    // Called with no single fixture named, before the scouts are added to the fixtures that had
    // any. A scout id that names no coach is skipped.
    TFixture::AssignTeams(nullptr);
    for (auto &[fixture, ids] : Pending().fixtureScouts)
        for (int id : ids)
            if (TCoach *c = Find<TCoach>(id))
                fixture->scouting.push_back(c);
    TPlayoff::AuditPlayoffs();
}

void AssociateTradesAndLists()
{
    for (TChild *c : TChild::list)
        c->parent = Find<TPlayer>(c->parentid);
    for (TTribunal *t : TTribunal::list)
        t->player = Find<TPlayer>(t->playerid);
    for (TShortlist *s : TShortlist::list)
        s->player = Find<TPlayer>(s->playerid);
    // Both clubs are looked up as they stand, but a player id of 0 or below means that side of the
    // trade has no player.
    for (TTrade *t : TTrade::list) {
        t->team1 = Find<TTeam>(t->team1id);
        t->team2 = Find<TTeam>(t->team2id);
        t->player1 = t->player1id > 0 ? Find<TPlayer>(t->player1id) : nullptr;
        t->player2 = t->player2id > 0 ? Find<TPlayer>(t->player2id) : nullptr;
    }
    // The club lists are made again; each player keeps the free agency level
    // read (a player drafted in a draft still running has not been given
    // his league's yet).
    std::vector<std::pair<TPlayer *, int>> levels;
    // The levels must be copied before AddPlayersToTeam runs for any league and put back after the
    // last, or a change made there would replace the level read.
    levels.reserve(TPlayer::list.Count());
    for (TPlayer *p : TPlayer::list)
        levels.emplace_back(p, p->freeagencylevel);
    for (TLeague *l : TLeague::list)
        l->AddPlayersToTeam();
    for (const auto &[p, level] : levels)
        p->freeagencylevel = level;
}

void AssociateRunningDraft()
{
    // The league comes first because the search for the pick compares with its id. Without a
    // league no pick is looked for.
    if (TDraftPick::activeDraftLeagueId > 0)
        if (TLeague *l = Find<TLeague>(TDraftPick::activeDraftLeagueId))
            TDraftPick::activedraftleague = l;
    if (TDraftPick::activeDraftPickId >= 1 && TDraftPick::activedraftleague) {
        for (TDraftPick *p : TDraftPick::list)
            // Earlier years' picks of the draft carry the same numbers.
            if (p->pick == TDraftPick::activeDraftPickId && p->leagueid == TDraftPick::activedraftleague->id &&
                p->draft == TDraftPick::activedrafttype && p->year == currentYear) {
                TDraftPick::activedraftpick = p;
                break;
            }
    }
    // The league and pick are linked by now; with continuegame at 0 only the panels are left as
    // they are.
    if (TDraftPick::continuegame == 0)
        return;
    FE().HideAllPanels();
    // The league can still be null here, and the draft list is then asked for league 0.
    const TLeague *l = TDraftPick::activedraftleague;
    FE().UpdateDraftList(TDraftPick::activedrafttype, l ? l->id : 0);
    FE().UpdateDraftPickLabels(TDraftPick::activedrafttype, TDraftPick::activedraftleague);
    FE().ShowDraftPanel(true);
}

}  // namespace save
