// The fixture record: fixture lines, the per-league fixture tables, links to
// clubs and grounds, the registry order and the marking of old seasons.
#include "world/records/fixture.h"

#include "common/random.h"
#include "common/table.h"
#include "common/text.h"
#include "world/records/dates.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/newgame/value_bounds.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

TStadium *FindGroundOrGeneric(int groundId)
{
    for (TStadium *s : TStadium::list)
        if (s->id == groundId)
            return s;
    for (TStadium *s : TStadium::list)
        if (s->generic == 1)
            return s;
    return nullptr;
}

TFixture *TFixture::CreateFixture(const std::string &line, int nextYear)
{
    const TableRow row = RowFromLine(line);
    TFixture *f = New();
    f->league = TableNumber(row, 0);
    f->week = TableNumber(row, 1);
    f->dayofweek = TableNumber(row, 2);
    f->home = TableNumber(row, 3);
    f->away = TableNumber(row, 4);
    f->playoff = TableNumber(row, 5);
    f->stadium = TableNumber(row, 6);
    f->round_bye = TableNumber(row, 7);
    f->Round = std::to_string(f->round_bye);
    f->showgame = 0;
    f->randomnumber = Rand(1, 1000);
    f->year = currentYear + (nextYear == 1 ? 1 : 0);
    f->stadiumfield = FindGroundOrGeneric(f->stadium);
    if (row.Size() > 8) {
        f->homescore = TableNumber(row, 8);
        f->awayscore = TableNumber(row, 9);
        for (int q = 0; q < 4; ++q) {
            const size_t at = 10 + static_cast<size_t>(q) * 4;
            f->homegoals[q] = TableNumber(row, at);
            f->awaygoals[q] = TableNumber(row, at + 1);
            f->homebehinds[q] = TableNumber(row, at + 2);
            f->awaybehinds[q] = TableNumber(row, at + 3);
        }
    }
    return f;
}

namespace {
// A season's fixture table read in play: 1 when it gives the league its
// games, else 0, with what is wrong reported to `read`.
int ReadSeasonTable(InPlayTableRead &read, const std::string &leagueId, const std::string &name)
{
    std::string why;
    Table table = ReadTableInPlay(ScenarioFilePath(loaddirectory, name), true, why);
    const std::string drawn = " The season's games are drawn up by the game.";
    if (!why.empty())
        read.Report(why + drawn);
    if (!table.opened)
        return 0;
    table.source = ScenarioFileLabel(loaddirectory, name);
    std::set<const TFixture *> before;
    for (const TFixture *f : TFixture::list)
        before.insert(f);
    TFixture::LoadTable(table, leagueId);
    std::vector<TFixture *> made;
    bool homeAndAway = false;
    for (TFixture *f : TFixture::list)
        if (!before.count(f)) {
            made.push_back(f);
            homeAndAway = homeAndAway || f->playoff == kHomeAndAwayGame;
        }
    if (homeAndAway)
        return 1;
    // Its preseason games alone would be played beside the drawn ones.
    for (TFixture *f : made)
        f->Destroy();
    read.Report(table.source + " gives league " + leagueId + " no home-and-away game." + drawn);
    return 0;
}
}  // namespace

int TFixture::LoadData(const std::string &leagueId, int year)
{
    const std::string name = "Fixtures_" + leagueId + "_" + std::to_string(year) + ".csv";
    // Read at a season's start, long after the game began: a table that
    // cannot be read, or gives the league no game, is said and the season
    // is drawn up as for a league without a table.
    InPlayTableRead read;
    const int loaded = ReadSeasonTable(read, leagueId, name);
    read.Finish();
    return loaded;
}

int TFixture::LoadTable(const std::string &content, const std::string &leagueId)
{
    return LoadTable(ParseTable(content, true), leagueId);
}

int TFixture::LoadTable(const Table &table, const std::string &leagueId)
{
    if (leagueId.empty())
        return 0;
    const TableSourceScope source(table, "Fixtures_" + leagueId + ".csv");
    // A table read in a later season may have changed since the game began:
    // a game that names no club, or one given twice, would be in every save
    // and no save of it would load.
    std::map<std::tuple<int, int, int, int, int>, size_t> games;
    for (const TableRow &row : table.rows) {
        TFixture *f = CreateLoadedFixture(leagueId, row);
        if (!f)
            continue;
        for (const int club : {f->home, f->away})
            if (f && !TTeam::FindById(club)) {
                RefuseRow(row, "club " + std::to_string(club) + " is no club of the game");
                f->Destroy();
                f = nullptr;
            }
        if (!f)
            continue;
        const auto [first, fresh] =
            games.emplace(std::make_tuple(f->week, f->home, f->away, f->playoff, f->round_bye), row.Line());
        if (!fresh) {
            RefuseRow(row, "the game of line " + std::to_string(first->second) +
                               " again (the same day, clubs, kind and round); a game is played once");
            f->Destroy();
        }
    }
    return 1;
}

TFixture *TFixture::CreateLoadedFixture(const std::string &leagueId, const TableRow &row)
{
    // A game needs a day of the year and two clubs; without them there is
    // nothing sensible to play.
    if (!NumberInRange(row, 0, 1, kMaxDay, "day") || !NumberInRange(row, 2, 1, kMaxId, "home") ||
        !NumberInRange(row, 3, 1, kMaxId, "away"))
        return nullptr;
    if (TableNumber(row, 2) == TableNumber(row, 3)) {
        RefuseRow(row, "club " + std::to_string(TableNumber(row, 2)) + " would play itself");
        return nullptr;
    }
    TFixture *f = New();
    f->league = TextNumber(leagueId);
    f->week = TableNumber(row, 0);
    f->dayofweek = BoundedNumber(row, 1, kWeekdayCode, "dayofweek");
    f->home = TableNumber(row, 2);
    f->away = TableNumber(row, 3);
    f->stadium = BoundedNumber(row, 4, 0, kTableNumberLimit, "stadium");
    f->playoff = BoundedNumber(row, 5, -100, kTableNumberLimit, "playoff");
    f->round_bye = BoundedNumber(row, 6, -100, 100, "round");
    if (f->dayofweek == 0)
        f->dayofweek = GetWeekday(currentYear, f->week);
    f->stadiumfield = FindGroundOrGeneric(f->stadium);
    f->Round = std::to_string(f->round_bye);
    f->year = currentYear;
    return f;
}

void TFixture::AssignTeams(const TLeague *league)
{
    for (TFixture *f : list) {
        if (f->isDeleted != 0 || (league && f->league != league->id))
            continue;
        if (!f->hometeam || !f->awayteam) {
            f->hometeam = TTeam::FindById(f->home);
            f->awayteam = TTeam::FindById(f->away);
        }
        if (!f->stadiumfield)
            f->stadiumfield = TStadium::FindById(f->stadium);
    }
}

int TFixture::Compare(const TFixture *o) const
{
    if (o == this)
        return 0;
    switch (sortby) {
    case 0:
        if (week != o->week)
            return week < o->week ? -1 : 1;
        if (stadium != o->stadium)
            return stadium < o->stadium ? -1 : 1;
        return 0;
    case 1:
        if (randomnumber != o->randomnumber)
            return randomnumber < o->randomnumber ? -1 : 1;
        return 0;
    default:
        return 0;
    }
}

void TFixture::SortList()
{
    list.Sort([](const TFixture *a, const TFixture *b) { return a->Compare(b); });
}

void TFixture::Purge(int leagueId)
{
    for (TFixture *f : list)
        if (f->league == leagueId)
            f->isDeleted = 1;
}

void TFixture::ClearLeagueFixtures(int leagueId) { Purge(leagueId); }

void TLeague::ResetFixtures() { TFixture::ClearLeagueFixtures(id); }
