#include "career/world_check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "common/load_warnings.h"
#include "common/table.h"
#include "common/text.h"
#include "common/quoted_text.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/records/transaction_window.h"
#include "season/calendar/window_days.h"

namespace {

// How the readers end the warning of a refused row.
const std::string kLeftOut = "; the row is left out";

bool HasEnding(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A round a week, and a bye rule may push the season on by two more.
constexpr int kWeeksPerBye = 2;
// Generated rounds run Thursday to Sunday of the week after their start.
constexpr int kRoundSpread = 8;

std::string Label(const char *table) { return ScenarioFileLabel(loaddirectory, table); }

// Where the row of an id stands in its table ("file, line N"), found again by
// reading the table: the records do not keep their lines. The n-th row with
// that id counts (a duplicate is the second).
std::string Where(const char *table, int id, int nth = 1)
{
    const Table t = ReadTable(ScenarioFilePath(loaddirectory, table), true);
    int seen = 0;
    for (const TableRow &row : t.rows) {
        if (IsLooseEndMarker(row))
            break;
        if (TextNumber(row.Text(0)) == id && ++seen == nth)
            return Label(table) + ", line " + std::to_string(row.Line());
    }
    return Label(table);
}

// Where a ladder-rank row stands in Promotions.csv. Its ids may be 0 or
// repeat, so the row is found by its place: the reader takes every row of
// the table, in order, and the check runs before any other is added.
std::string RankRowWhere(const TPromotion *rank)
{
    size_t index = 0;
    for (const TPromotion *r : TPromotion::list) {
        if (r == rank)
            break;
        ++index;
    }
    const Table t = ReadTable(ScenarioFilePath(loaddirectory, "Promotions.csv"), true);
    if (index < t.rows.size())
        return Label("Promotions.csv") + ", line " + std::to_string(t.rows[index].Line());
    return Label("Promotions.csv");
}

std::string RowWhere(const char *table, const TPlayoff *game) { return Where(table, game->id); }
std::string RowWhere(const char *, const TPromotion *rank) { return RankRowWhere(rank); }

// `fromOne`: ids of 0 and below mark records without one (the ladder-rank
// rows made from a finals system's templates) and may repeat.
template <class T>
std::string FirstDuplicate(const char *table, const char *what, bool fromOne = false)
{
    std::set<int> seen;
    for (const T *obj : T::list)
        if ((!fromOne || obj->id > 0) && !seen.insert(obj->id).second)
            return Where(table, obj->id, 2) + ": the " + std::string(what) + " id " + std::to_string(obj->id) +
                   " is used twice";
    return {};
}

// A finals game or a ladder-rank row of a league the scenario does not have.
template <class T>
std::string FirstOfNoLeague(const char *table, const char *what)
{
    for (const T *row : T::list)
        if (!TLeague::FindById(row->league))
            return RowWhere(table, row) + ": the " + std::string(what) + " " + std::to_string(row->id) +
                   " is of league " + std::to_string(row->league) + ", which " + Label("Leagues.csv") +
                   " does not have";
    return {};
}

std::string Named(const TTeam *t) { return "club " + std::to_string(t->id) + " (" + t->name + ")"; }
std::string Named(const TLeague *l) { return "league " + std::to_string(l->id) + " (" + l->name + ")"; }

int ClubsIn(const TLeague *l)
{
    int n = 0;
    for (const TTeam *t : TTeam::list)
        n += t->league == l;
    return n;
}

std::vector<const TPlayoff *> GamesOf(const TLeague *l)
{
    std::vector<const TPlayoff *> games;
    for (const TPlayoff *p : TPlayoff::list)
        if (p->league == l->id)
            games.push_back(p);
    return games;
}

// A series the finals can run: every game gets exactly two clubs (from ladder
// ranks the league has or from earlier games), sends its winner on to a later
// game or is a grand final, and never sends anyone back or to itself.
std::string CheckFinals(const TLeague *l)
{
    const std::vector<const TPlayoff *> games = GamesOf(l);
    if (games.empty())
        return Label("Playoffs.csv") + ": " + Named(l) + " has no finals games";
    std::map<int, const TPlayoff *> byId;
    for (const TPlayoff *g : games)
        byId.emplace(g->id, g);
    const int clubs = ClubsIn(l);
    // The clubs a game gets from the ladder ranks, apart: a game fed by
    // ranks alone has Promotions.csv to mend when they are not two.
    std::map<int, int> entrants, fromRanks;
    // A rank names one club, which the seeding places once: a rank's second
    // row would leave its game a club short.
    std::map<int, const TPromotion *> rankRows;
    std::map<int, const TPromotion *> firstRankRow;  // a game's first rank row
    for (const TPromotion *r : TPromotion::list) {
        if (r->league != l->id)
            continue;
        // A code below 1 is a rank that enters no finals game; an id names one.
        if (r->playoffid < 1)
            continue;
        if (!byId.count(r->playoffid))
            return RankRowWhere(r) + ": ladder rank " + std::to_string(r->rank) + " of " + Named(l) +
                   " goes to finals game " + std::to_string(r->playoffid) + ", which is no finals game of the league";
        if (r->rank < 1 || r->rank > clubs)
            return RankRowWhere(r) + ": ladder rank " + std::to_string(r->rank) + " of " + Named(l) +
                   " does not exist (the league has " + std::to_string(clubs) + " clubs)";
        if (const auto [first, fresh] = rankRows.emplace(r->rank, r); !fresh)
            return RankRowWhere(r) + ": ladder rank " + std::to_string(r->rank) + " of " + Named(l) +
                   " goes to finals game " + std::to_string(r->playoffid) + ", but " +
                   RankRowWhere(first->second) + " already sends that rank to finals game " +
                   std::to_string(first->second->playoffid) + "; a club enters the finals once";
        ++entrants[r->playoffid];
        if (fromRanks[r->playoffid]++ == 0)
            firstRankRow[r->playoffid] = r;
    }
    if (fromRanks.empty())
        return Label("Promotions.csv") + ": " + Named(l) +
               " has no ladder rank that goes to a finals game, so no club would enter its finals";
    bool grandFinal = false;
    for (const TPlayoff *g : games) {
        const std::string at = Where("Playoffs.csv", g->id) + ": finals game " + std::to_string(g->id);
        if (g->winner == -100) {
            grandFinal = true;
        } else {
            const auto next = byId.find(g->winner);
            if (next == byId.end())
                return at + " sends its winner to " + std::to_string(g->winner) + ", which is no finals game of " +
                       Named(l);
            if (next->second->week <= g->week)
                return at + " sends its winner to game " + std::to_string(g->winner) + ", which is not played later";
            ++entrants[g->winner];
        }
        const auto lost = byId.find(g->loser);
        if (lost != byId.end()) {
            if (lost->second->week <= g->week)
                return at + " sends its loser to game " + std::to_string(g->loser) + ", which is not played later";
            ++entrants[g->loser];
        }
    }
    if (!grandFinal)
        return Label("Playoffs.csv") + ": the finals of " + Named(l) + " have no grand final (winner -100)";
    for (const TPlayoff *g : games) {
        if (entrants[g->id] == 2)
            continue;
        const int ranks = fromRanks[g->id];
        if (ranks > 0 && entrants[g->id] == ranks)
            return RankRowWhere(firstRankRow[g->id]) + ": " + std::to_string(ranks) +
                   (ranks == 1 ? " ladder rank of " : " ladder ranks of ") + Named(l) +
                   (ranks == 1 ? " goes" : " go") + " to finals game " + std::to_string(g->id) +
                   ", which no earlier game sends a club to: it needs 2";
        return Where("Playoffs.csv", g->id) + ": finals game " + std::to_string(g->id) + " gets " +
               std::to_string(entrants[g->id]) + " clubs, not 2";
    }
    return {};
}

// The league's last finals game (the first of the latest week), as the
// calendar dates the offseason from it; null without finals.
const TPlayoff *LastFinalsGame(const TLeague *l)
{
    const TPlayoff *last = nullptr;
    for (const TPlayoff *g : GamesOf(l))
        if (!last || g->week > last->week)
            last = g;
    return last;
}

int LastFinalsWeek(const TLeague *l)
{
    const TPlayoff *last = LastFinalsGame(l);
    return last ? last->week : 0;
}

// The finals as a refusal names them: where the last game's week is, so
// that a late final is mended in its own table.
std::string FinalsClause(const TLeague *l)
{
    const TPlayoff *last = LastFinalsGame(l);
    if (!last)
        return "the finals";
    return "the finals to game " + std::to_string(last->id) + " (" + Where("Playoffs.csv", last->id) + ", week " +
           std::to_string(last->week) + ")";
}

struct FixtureFile {
    int league = 0;
    int year = 0;
    std::string name;
};

// "Fixtures_<league>_<year>.csv" files of the scenario from this year on.
std::vector<FixtureFile> FixtureFiles()
{
    std::vector<FixtureFile> files;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(ScenarioFilePath(loaddirectory, ""));
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Fixtures_", 0) != 0 || name.size() < 14 || name.substr(name.size() - 4) != ".csv")
            continue;
        const std::string middle = name.substr(9, name.size() - 13);
        const size_t cut = middle.find('_');
        if (cut == std::string::npos)
            continue;
        FixtureFile f{TextNumber(middle.substr(0, cut)), TextNumber(middle.substr(cut + 1)), name};
        if (f.year >= currentYear)
            files.push_back(f);
    }
    std::sort(files.begin(), files.end(), [](const FixtureFile &a, const FixtureFile &b) { return a.name < b.name; });
    return files;
}

// A fixture file gives every club of its league home-and-away games, names
// only the league's clubs, and its days lie in the year. Returns the problem
// or "", and the last day of the season in `lastDay` (from the line
// `lastLine`, the first that gives it).
std::string CheckFixtureFile(const FixtureFile &file, const TLeague *l, int &lastDay, size_t *lastLine = nullptr)
{
    const std::string label = Label(file.name.c_str());
    const Table table = ReadTable(ScenarioFilePath(loaddirectory, file.name), true);
    std::set<int> clubsWithGames;
    // A game as the reader makes it (day, clubs, kind, round), and its line.
    std::map<std::tuple<long long, int, int, int, int>, size_t> games;
    lastDay = 0;
    for (const TableRow &row : table.rows) {
        const long long day = StrToInt64(row.Text(0));
        const int home = TextNumber(row.Text(2)), away = TextNumber(row.Text(3));
        const std::string at = label + ", line " + std::to_string(row.Line());
        if (day < 1 || day > 365)
            return at + ": day " + BareValueText(row.Text(0)) + " is not a day of the year";
        for (const int id : {home, away}) {
            const TTeam *t = TTeam::FindById(id);
            if (!t || t->league != l)
                return at + ": club " + std::to_string(id) + " is not a club of " + Named(l);
        }
        if (home == away)
            return at + ": club " + std::to_string(home) + " would play itself";
        const auto game = std::make_tuple(day, home, away, std::clamp(TextNumber(row.Text(5)), -100, kTableNumberLimit),
                                          std::clamp(TextNumber(row.Text(6)), -100, 100));
        if (const auto [first, fresh] = games.emplace(game, row.Line()); !fresh)
            return at + ": the game of line " + std::to_string(first->second) +
                   " again (the same day, clubs, kind and round); a game is played once";
        if (day > lastDay && lastLine)
            *lastLine = row.Line();
        lastDay = std::max(lastDay, static_cast<int>(day));
        if (TextNumber(row.Text(5)) == kHomeAndAwayGame) {
            clubsWithGames.insert(home);
            clubsWithGames.insert(away);
        }
    }
    for (const TTeam *t : TTeam::list)
        if (t->league == l && !clubsWithGames.count(t->id))
            return label + ": " + Named(t) + " has no home-and-away game in it";
    return {};
}

// The season of a league that generates its fixtures, its finals included,
// ends on this day of the year.
int GeneratedSeasonEnd(const TLeague *l)
{
    int weeks = l->preseasongames + l->games;
    for (int r = 0; r < 2; ++r)
        if (l->bye[static_cast<size_t>(r)] > 0 && l->byetype[static_cast<size_t>(r)] > 0)
            weeks += kWeeksPerBye;
    return l->startweek - 1 + 7 * weeks + kRoundSpread;
}

// Each year's fixture file gives that year's season: its finals follow the
// file's last day, and a grand final past the year's end would never come.
std::string CheckFixtureYears(const TLeague *l, const std::vector<FixtureFile> &files)
{
    for (const FixtureFile &file : files) {
        if (file.league != l->id)
            continue;
        int lastDay = 0;
        size_t lastLine = 0;
        if (std::string problem = CheckFixtureFile(file, l, lastDay, &lastLine); !problem.empty())
            return problem;
        const int grandFinal = lastDay + 1 + LastFinalsWeek(l);
        if (grandFinal > 365)
            return Label(file.name.c_str()) + ", line " + std::to_string(lastLine) + ": the season of " + Named(l) +
                   " in " + std::to_string(file.year) + " (its last round on day " + std::to_string(lastDay) +
                   ", then " + FinalsClause(l) + ") would end on day " + std::to_string(grandFinal) +
                   ", past the end of the year";
    }
    return {};
}

std::string CheckLeagues()
{
    if (TLeague::list.Empty())
        return Label("Leagues.csv") + ": there is no league";
    if (TTeam::list.Empty())
        return Label("Clubs.csv") + ": there is no club";
    for (const TTeam *t : TTeam::list)
        if (!t->league) {
            const std::string club = Where("Clubs.csv", t->id) + ": " + Named(t) + " is in league " +
                                     std::to_string(t->leagueid);
            // The league's row may be there but refused: say why.
            const std::string leagueRow = Where("Leagues.csv", t->leagueid);
            if (leagueRow != Label("Leagues.csv"))
                for (const std::string &w : LoadWarnings())
                    if (w.rfind(leagueRow + ":", 0) == 0 && HasEnding(w, kLeftOut))
                        return club + ", whose row " + leagueRow + " was left out: " +
                               w.substr(leagueRow.size() + 2, w.size() - leagueRow.size() - 2 - kLeftOut.size());
            return club + ", which " + Label("Leagues.csv") + " does not have";
        }
    for (const std::string &problem : {FirstOfNoLeague<TPlayoff>("Playoffs.csv", "finals game"),
                                       FirstOfNoLeague<TPromotion>("Promotions.csv", "ladder rank row")})
        if (!problem.empty())
            return problem;
    const std::vector<FixtureFile> files = FixtureFiles();
    for (const TLeague *l : TLeague::list) {
        const int clubs = ClubsIn(l);
        if (clubs == 0)
            continue;  // a league without clubs plays no season
        if (clubs < 2)
            return Where("Leagues.csv", l->id) + ": " + Named(l) + " has only one club; a league plays with two or more";
        if (std::string problem = CheckFinals(l); !problem.empty())
            return problem;
        if (std::string problem = CheckFixtureYears(l, files); !problem.empty())
            return problem;
        // The years without a fixture file draw up their season.
        const int grandFinal = GeneratedSeasonEnd(l) + 1 + LastFinalsWeek(l);
        if (grandFinal > 365)
            return Where("Leagues.csv", l->id) + ": the season of " + Named(l) + " (from day " +
                   std::to_string(l->startweek) + ", " + std::to_string(l->games) + " rounds, then " +
                   FinalsClause(l) + ") would end on day " + std::to_string(grandFinal) + ", past the end of the year";
    }
    for (const FixtureFile &file : files)
        if (!TLeague::FindById(file.league))
            return Label(file.name.c_str()) + ": there is no league " + std::to_string(file.league);
    return {};
}

}  // namespace

std::string CheckScenarioStructure()
{
    for (const std::string &problem :
         {FirstDuplicate<TLeague>("Leagues.csv", "league"), FirstDuplicate<TTeam>("Clubs.csv", "club"),
          FirstDuplicate<TStadium>("Stadiums.csv", "ground"), FirstDuplicate<TPlayoff>("Playoffs.csv", "finals game"),
          FirstDuplicate<TPromotion>("Promotions.csv", "ladder rank row", true)})
        if (!problem.empty())
            return problem;
    return CheckLeagues();
}

namespace {
// A person of a table at a club the scenario does not have: the game would
// run, but no save of it would load.
template <class T>
std::string FirstAtNoClub(const char *table, const char *what)
{
    for (const T *person : T::list)
        if (person->teamid > 0 && !TTeam::FindById(person->teamid))
            return Where(table, person->id) + ": the " + std::string(what) + " " + std::to_string(person->id) + " (" +
                   person->firstname + " " + person->lastname + ") is at club " + std::to_string(person->teamid) +
                   ", which " + Label("Clubs.csv") + " does not have";
    return {};
}
}  // namespace

namespace {
// What the check calls each kind of window.
struct WindowName {
    const char *type;
    const char *name;
};
const WindowName kWindowNames[] = {
    {"draft", "the national draft"},
    {"rookiedraft", "the rookie draft"},
    {"preseasondraft", "the preseason draft"},
    {"midseasondraft", "the midseason draft"},
    {"restrictedfreeagency", "restricted free agency"},
    {"freeagency", "free agency"},
    {"tradeperiod", "the trade period"},
    {"zoning", "the zoning period"},
};

const char *NameOf(const std::string &type)
{
    for (const WindowName &k : kWindowNames)
        if (type == k.type)
            return k.name;
    return nullptr;
}

// The window's days by the calendar's own rules.
void AddWindowDays(std::vector<ScenarioCalendarDay> &days, const std::string &type, const std::string &where,
                   int start, int end, const TLeague &l, int offseason)
{
    const std::string name = NameOf(type);
    const bool draft = IsDraftWindow(type);
    const std::string span = draft ? " " + std::to_string(start) : "s " + std::to_string(start) + " to " +
                                                                      std::to_string(end);
    const std::string at = where + ": day" + span + " of the " + (DraftFromSeasonStart(type) ? "season" : "offseason");
    if (draft) {
        days.push_back({name, at, DraftWindowDay(l, type, start, offseason)});
        return;
    }
    days.push_back({"the opening of " + name, at, PeriodOpeningDay(offseason, start)});
    days.push_back({"the close of " + name, at, PeriodClosingDay(offseason, end)});
}
}  // namespace

std::vector<ScenarioCalendarDay> ScenarioCalendarDays(const TLeague &l, int offseasonStart)
{
    std::vector<ScenarioCalendarDay> days;
    const Table table = ReadTable(ScenarioFilePath(loaddirectory, "Transactions.csv"), true);
    std::set<std::string> types;
    for (const TableRow &row : table.rows) {
        const std::string &type = row.Text(1);
        if (!NameOf(type) || TextNumber(row.Text(0)) != l.id)
            continue;
        types.insert(type);
        AddWindowDays(days, type, Label("Transactions.csv") + ", line " + std::to_string(row.Line()),
                      WindowOffsetOfField(row, 2), WindowOffsetOfField(row, 3), l, offseasonStart);
    }
    for (const SeasonStartWindow &added : SeasonStartWindows(l))
        if (!types.count(added.type))
            AddWindowDays(days, added.type, "the game's own window", added.start, added.end, l, offseasonStart);
    return days;
}

namespace {
// The weekdays fall differently each year, so a drawn-up round moves by up
// to six days from the latest its week allows.
constexpr int kWeekdaySpread = 6;

// Every day the league's grand final can fall on: a season the game draws
// up ends on one of the seven days up to the latest, one of a fixture file
// on the day the file gives.
std::vector<int> GrandFinalDays(const TLeague *l, const std::vector<FixtureFile> &files)
{
    std::vector<int> days;
    const int generated = GeneratedSeasonEnd(l) + 1 + LastFinalsWeek(l);
    for (int d = generated - kWeekdaySpread; d <= generated; ++d)
        days.push_back(d);
    for (const FixtureFile &file : files) {
        int lastDay = 0;
        if (file.league == l->id && CheckFixtureFile(file, l, lastDay).empty())
            days.push_back(lastDay + 1 + LastFinalsWeek(l));
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

// What keeps a window's day from coming as the table means it, with the
// offseason starting on `offseason`; "" when it comes. A day past 365 comes
// only in a leap year, and a period closing before it opens stays open a
// year (or, closing on day 0, for good).
std::string WhyNotComing(const ScenarioCalendarDay &d, const ScenarioCalendarDay *opening, int offseason,
                         bool latest)
{
    const std::string from = latest ? "can start as late as day " : "can start on day ";
    const std::string start = " and its offseason " + from + std::to_string(offseason) + ", so " + d.what + " (" +
                              d.where + ")";
    if (d.day > 365)
        return start + " can come as late as day " + std::to_string(d.day) +
               ", past the end of the year: that year it would never come";
    if (d.day < 1)
        return start + " would come on day " + std::to_string(d.day) + ", a day no year has: it would never come";
    if (opening && d.day < opening->day)
        return start + " would come on day " + std::to_string(d.day) + ", before the opening on day " +
               std::to_string(opening->day) + ": the period would not close that offseason";
    return {};
}
// A draft that has no window of its type in Transactions.csv is held on
// the day its column of Leagues.csv gives, that same day every year.
struct DraftDayColumn {
    const char *type;
    int TLeague::*day;
    const char *field;
    int column;  // counted from 1, as a spreadsheet shows it
};
const DraftDayColumn kDraftDayColumns[] = {
    {"draft", &TLeague::draftday, "draftday", 15},
    {"rookiedraft", &TLeague::rookiedraftday, "rookiedraftday", 16},
};

bool HasWindowOfType(const TLeague *l, const std::string &type)
{
    for (const TTransactionWindow *w : TTransactionWindow::list)
        if (w->league == l && w->transaction == type)
            return true;
    return false;
}

// The calendar steps to day 366 in a leap year only: a draft on that day
// would come in the first leap year and never in the years between.
std::string CheckDraftDayColumns(const TLeague *l)
{
    for (const DraftDayColumn &c : kDraftDayColumns) {
        const int day = l->*c.day;
        if (day <= 365 || HasWindowOfType(l, c.type))
            continue;
        int shortYear = currentYear;
        while (IsLeapYear(shortYear))
            ++shortYear;
        return Where("Leagues.csv", l->id) + ": " + Named(l) + " has no " + c.type + " window in " +
               Label("Transactions.csv") + ", so it holds " + NameOf(c.type) + " on day " + std::to_string(day) +
               " of each year (" + c.field + ", column " + std::to_string(c.column) +
               "), past the end of a year of 365 days: in " + std::to_string(shortYear) + " it would never come";
    }
    return {};
}
}  // namespace

std::string CheckScenarioCalendar()
{
    const std::vector<FixtureFile> files = FixtureFiles();
    for (const TLeague *l : TLeague::list) {
        if (ClubsIn(l) < 2)
            continue;
        if (std::string problem = CheckFixtureYears(l, files); !problem.empty())
            return problem;
        if (std::string problem = CheckDraftDayColumns(l); !problem.empty())
            return problem;
        // Each offseason start the league can have: the latest that stays in
        // the year gives the latest days, one that comes round to day 1
        // early days of the next.
        std::vector<int> starts;
        for (const int day : GrandFinalDays(l, files))
            starts.push_back(OffseasonStartAfter(day));
        std::sort(starts.begin(), starts.end(), [](int a, int b) { return a > b; });
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        const TPlayoff *lastGame = LastFinalsGame(l);
        const std::string finals =
            lastGame ? " (two days after its last finals game, " + Where("Playoffs.csv", lastGame->id) + ", week " +
                           std::to_string(lastGame->week) + " of its finals)"
                     : std::string();
        for (const int offseason : starts) {
            const std::vector<ScenarioCalendarDay> days = ScenarioCalendarDays(*l, offseason);
            for (size_t i = 0; i < days.size(); ++i) {
                // A period's close follows its opening.
                const bool close = days[i].what.rfind("the close of ", 0) == 0;
                const ScenarioCalendarDay *opening = close && i > 0 ? &days[i - 1] : nullptr;
                std::string why = WhyNotComing(days[i], opening, offseason, offseason == starts.front());
                if (why.empty())
                    continue;
                why.insert(why.find(", so "), finals);
                return Where("Leagues.csv", l->id) + ": " + Named(l) + " starts its season on day " +
                       std::to_string(l->startweek) + why;
            }
        }
    }
    return {};
}

std::string CheckScenarioInPlayTables()
{
    // Read on each national draft's day: one that no draft could read is
    // refused now rather than a season into play.
    std::string why;
    ReadTableInPlay(ScenarioFilePath(loaddirectory, "DraftPicks.csv"), true, why);
    const std::string prefix = "Could not load ";
    return why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why;
}

std::string CheckScenarioPeople()
{
    for (const std::string &problem :
         {FirstDuplicate<TPlayer>("Players.csv", "player"), FirstDuplicate<TCoach>("Coaches.csv", "coach"),
          FirstAtNoClub<TPlayer>("Players.csv", "player"), FirstAtNoClub<TCoach>("Coaches.csv", "coach")})
        if (!problem.empty())
            return problem;
    return {};
}
