// Finals games and ladder-rank rows: read from a scenario, or made for a
// league from the templates of its finals system.
#include <algorithm>
#include <mutex>

#include "common/table.h"
#include "common/paths.h"
#include "common/text.h"
#include "world/records/finals.h"
#include "season/calendar/finals_templates.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"

// League 12 and number 3 give 12003. The product is formed in 64 bits, so a large league id cannot
// overflow before the clamp.
int FinalsGameId(int league, int number)
{
    return ClampTableNumber(static_cast<long long>(league) * 1000 + number);
}

void TPlayoff::LoadData()
{
    const Table table = ReadScenarioTable(loaddirectory, "Playoffs.csv");
    LoadTable(table);
}

void TPlayoff::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "Playoffs.csv");
    // The table replaces the games held until now; it is not merged with them.
    list.ClearItems();
    for (const TableRow &row : table.rows)
        CreatePlayoffGame(row);
}

TPlayoff *TPlayoff::CreatePlayoffGame(const TableRow &row)
{
    // Checked before New, so a row without a usable id or league leaves no half-filled game in the
    // list.
    if (!NumberInRange(row, 0, 1, kTableNumberLimit, "id") || !NumberInRange(row, 1, 1, kMaxLeagueId, "league"))
        return nullptr;
    TPlayoff *p = New();
    p->id = TableNumber(row, 0);
    p->league = TableNumber(row, 1);
    // Days after the league's finals seeding day.
    p->week = BoundedNumber(row, 2, 1, 365, "week");
    p->neutral = BoundedNumber(row, 3, 0, 1, "neutral");
    p->stadium = BoundedNumber(row, 4, 0, kTableNumberLimit, "stadium");
    // The lower bound of -100 lets through the value that UpdatePlayoffs takes as no next game.
    p->winner = BoundedNumber(row, 5, -100, kTableNumberLimit, "winner");
    p->loser = BoundedNumber(row, 6, -100, kTableNumberLimit, "loser");
    p->Round = BoundedNumber(row, 7, 0, 100, "round");
    p->name = row.Text(8);
    return p;
}

// Gives finals to leagues that came without games, built from the templates. A league with even
// one game keeps what was read, so this belongs after the scenario's games and the templates are
// loaded.
void TPlayoff::AuditPlayoffs()
{
    for (TLeague *l : TLeague::list) {
        bool hasGames = false;
        for (TPlayoff *p : list)
            if (p->league == l->id) {
                hasGames = true;
                break;
            }
        if (!hasGames)
            l->UpdateFinalsType();
    }
}

void TPromotion::LoadData()
{
    const Table table = ReadScenarioTable(loaddirectory, "Promotions.csv");
    LoadTable(table);
}

void TPromotion::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "Promotions.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows)
        CreatePromotion(row);
}

// Unlike a finals game, a row is never refused here: each one makes a record, with its numbers
// read against their bounds.
TPromotion *TPromotion::CreatePromotion(const TableRow &row)
{
    TPromotion *p = New();
    p->id = BoundedNumber(row, 0, 0, kTableNumberLimit, "id");
    p->league = BoundedNumber(row, 1, 0, kMaxLeagueId, "league");
    p->rank = BoundedNumber(row, 2, 0, 1000, "rank");
    p->playoffid = BoundedNumber(row, 3, -100, kTableNumberLimit, "playoffid");
    p->color = row.Text(4);
    return p;
}

// Reads both tables anew whatever is held, whereas HeldFinalsTemplates reads them just when both
// lists are empty.
void LoadFinalsTemplates()
{
    TMasterPromotion::LoadData();
    TMasterPlayoff::LoadData();
}

// Returns a copy of the keys, so the caller can go on using it after the lock is released. The
// lock covers both the first read and the copying, so a second thread cannot see half-filled
// lists.
FinalsTemplates HeldFinalsTemplates()
{
    // A save checks the file it writes and the one it replaces at once.
    static std::mutex reading;
    const std::lock_guard<std::mutex> lock(reading);
    // Read in play (a save's check): a table that cannot be read leaves no
    // templates held, as a missing one; a load then says what is wrong.
    if (TMasterPlayoff::list.Count() == 0 && TMasterPromotion::list.Count() == 0) {
        std::string seriesWhy, ranksWhy;
        Table series = ReadTableInPlay(DataFilePath("FinalsSeries.csv"), true, seriesWhy);
        Table ranks = ReadTableInPlay(DataFilePath("FinalsPromotions.csv"), true, ranksWhy);
        // Both tables must open before either list is filled, since games without their rank rows,
        // or the reverse, would not make a usable system.
        if (series.opened && ranks.opened) {
            series.source = DataFileLabel("FinalsSeries.csv");
            ranks.source = DataFileLabel("FinalsPromotions.csv");
            TMasterPromotion::LoadTable(ranks);
            TMasterPlayoff::LoadTable(series);
        }
    }
    FinalsTemplates templates;
    for (const TMasterPlayoff *t : TMasterPlayoff::list)
        templates.games.emplace_back(t->finals_id, t->id);
    for (const TMasterPromotion *t : TMasterPromotion::list)
        templates.rankRows.push_back(t->finals_id);
    return templates;
}

void TMasterPlayoff::LoadData()
{
    const Table table = ReadDataTable("FinalsSeries.csv");
    LoadTable(table);
}

void TMasterPlayoff::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "FinalsSeries.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows)
        CreatePlayoff(row);
}

TMasterPlayoff *TMasterPlayoff::CreatePlayoff(const TableRow &row)
{
    TMasterPlayoff *p = New();
    // Game numbers become ids of the league's id times 1000 plus the number.
    p->finals_id = BoundedNumber(row, 0, 0, kMaxId, "finals_id");
    p->finalsname = row.Text(1);
    // Numbers stop at 999 because the league id is multiplied by 1000: in league 12 the last is
    // 12999, and 1000 would land on 13000, in league 13's range.
    p->id = BoundedNumber(row, 2, 0, 999, "id");
    p->week = BoundedNumber(row, 3, 1, 365, "week");
    p->neutral = BoundedNumber(row, 4, 0, 1, "neutral");
    p->stadium = BoundedNumber(row, 5, 0, kTableNumberLimit, "stadium");
    // The links use the template's own game numbers; UpdateFinalsType turns them into full ids for
    // a league.
    p->winner = BoundedNumber(row, 6, -100, 999, "winner");
    p->loser = BoundedNumber(row, 7, -100, 999, "loser");
    p->Round = BoundedNumber(row, 8, 0, 100, "round");
    p->roundname = row.Text(9);
    return p;
}

void TMasterPromotion::LoadData()
{
    const Table table = ReadDataTable("FinalsPromotions.csv");
    LoadTable(table);
}

void TMasterPromotion::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "FinalsPromotions.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows) {
        TMasterPromotion *p = New();
        p->finals_id = BoundedNumber(row, 0, 0, kMaxId, "finals_id");
        p->rank = BoundedNumber(row, 1, 0, 1000, "rank");
        p->playoffid = BoundedNumber(row, 2, -100, 999, "playoffid");
        p->color = row.Text(3);
    }
}

// Rebuilds the league's finals from the templates of its current finalstype. Its old games and
// rows go first, along with any clubs already seeded, so set finalstype before the call. A type
// without templates leaves the league with no finals.
void TLeague::UpdateFinalsType()
{
    for (TPlayoff *p : TPlayoff::list)
        if (p->league == id)
            p->Destroy();
    for (TPromotion *p : TPromotion::list)
        if (p->league == id)
            p->Destroy();
    for (const TMasterPlayoff *t : TMasterPlayoff::list) {
        if (t->finals_id != finalstype)
            continue;
        TPlayoff *p = TPlayoff::New();
        p->id = FinalsGameId(id, t->id);
        p->league = id;
        p->week = t->week;
        // The templates' neutral and ground settings are not carried over.
        if (t->winner < 1) {
            // Values below 1 are not game numbers and are copied as they are. Scaled, a 0 in
            // league 12 would become 12000 and UpdatePlayoffs would no longer see it as the end of
            // the road.
            p->winner = t->winner;
            p->loser = t->loser;
        } else {
            // In league 12 a link to game 5 becomes 12005, the id the target game receives in this
            // same loop.
            p->winner = FinalsGameId(id, t->winner);
            p->loser = FinalsGameId(id, t->loser);
        }
        p->Round = t->Round;
        p->name = t->roundname;
    }
    for (const TMasterPromotion *t : TMasterPromotion::list) {
        if (t->finals_id != finalstype)
            continue;
        TPromotion *p = TPromotion::New();
        p->id = t->id;
        p->league = id;
        p->rank = t->rank;
        // Converted the same way as the games' ids, because SeedPlayoffs finds the game by
        // comparing the two.
        p->playoffid = FinalsGameId(id, t->playoffid);
        p->color = t->color;
    }
}

// Empties the games for another season but keeps their links, days and rounds. Places and the
// scheduled mark must be cleared together: AddTeams fills only places at 0, and SchedulePlayoffs
// skips marked games.
void TLeague::ResetPlayoffs()
{
    for (TPlayoff *p : TPlayoff::list) {
        if (p->league != id)
            continue;
        p->Team = {};
        p->rank = {};
        p->scheduled = 0;
    }
}

// The number of places is the lowest ladder position that leads to a game. If ranks 1 to 8 have a
// game and 9 to 18 have 0, the answer is 8. A type without rows gives 0.
int FinalsTypePlaces(int finalstype)
{
    int places = 0;
    for (const TMasterPromotion *t : TMasterPromotion::list)
        if (t->finals_id == finalstype && t->playoffid >= 1)
            places = std::max(places, t->rank);
    return places;
}

namespace {
std::string FinalsTypeName(int finalstype)
{
    for (const TMasterPlayoff *t : TMasterPlayoff::list)
        if (t->finals_id == finalstype)
            return t->finalsname;
    // A type with no games in the templates still gets a readable name, made from its number.
    return "finals system " + std::to_string(finalstype);
}
}  // namespace

// An empty text means the choice is allowed. Eight places fit a league of exactly 8 clubs, while 6
// clubs get the refusal.
std::string FinalsTypeRefusal(int finalstype, int clubs)
{
    const int places = FinalsTypePlaces(finalstype);
    if (places <= clubs)
        return {};
    return "\"" + FinalsTypeName(finalstype) + "\" takes the top " + std::to_string(places) +
           " clubs of the ladder into the finals, and this league has " + std::to_string(clubs) +
           ": with fewer clubs than places its finals could never be played. Choose finals for " +
           std::to_string(clubs) + " clubs or fewer, or give the league more clubs.";
}

void TLeague::FitFinalsToClubs()
{
    // A league left with fewer clubs than its finals take (an earlier build
    // let a custom league choose such finals) would never finish its finals:
    // it plays the finals system with the most places it can fill.
    int places = 0;
    // Measured on the league's own rows rather than the templates, because a scenario may have
    // brought its own.
    for (const TPromotion *p : TPromotion::list)
        if (p->league == id && p->playoffid >= 1)
            places = std::max(places, p->rank);
    if (places <= teams)
        return;
    int best = 0, bestPlaces = 0;
    for (const TMasterPlayoff *t : TMasterPlayoff::list) {
        const int fits = FinalsTypePlaces(t->finals_id);
        // At least two places are needed for a game. With 7 clubs and systems of 4, 6 and 8
        // places, 6 wins; between equals the first in the list stays.
        if (fits >= 2 && fits <= teams && fits > bestPlaces) {
            best = t->finals_id;
            bestPlaces = fits;
        }
    }
    // With no system that fits, the league keeps the finals it has and no news is sent.
    if (best == 0)
        return;
    // The old name is taken before finalstype is overwritten, as the news below still needs it.
    const std::string before = FinalsTypeName(finalstype);
    finalstype = best;
    UpdateFinalsType();
    TNews::CreateNews(abbr + " finals changed",
                      "The " + name + " has " + std::to_string(teams) + " clubs, too few for its finals (" + before +
                          ", " + std::to_string(places) + " places). This season its finals are " +
                          FinalsTypeName(best) + ".",
                      id, -1, -1, -1);
}
