#include "career/save/check_world.h"

#include "career/save/load_faults.h"
#include "world/newgame/table_fields.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/records/transaction_window.h"

#include <unordered_map>

namespace save {

namespace {
constexpr int kFirstYear = 1000, kLastYear = 9999;  // the four digits of a date stamp
constexpr int kMaxPersonAge = 120;

class Checker {
public:
    explicit Checker(const SaveLines &lines) : lines_(lines) {}

    const std::string &Fault() const { return fault_; }
    bool Ok() const { return fault_.empty(); }

    // A value of the general block.
    void General(const char *key, long long value, long long lo, long long hi, const char *what)
    {
        if (!Ok() || (value >= lo && value <= hi))
            return;
        size_t line = 0;
        for (size_t i = 0; i < lines_.size() && !line; ++i) {
            if (lines_[i] == "EndGeneralInfo")
                break;
            if (KeyOf(lines_[i]) == key)
                line = i + 1;
        }
        Fail(line, std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + " to " +
                       std::to_string(hi) + ".");
    }

    // A value of a record's block.
    void Value(const void *record, const char *block, const char *key, long long value, long long lo, long long hi)
    {
        if (!Ok() || (value >= lo && value <= hi))
            return;
        Fail(LineOf(record, key), "the " + std::string(block) + " value \"" + key + "\" " + std::to_string(value) +
                                      " is outside " + std::to_string(lo) + " to " + std::to_string(hi) + ".");
    }

    // An id that must name an object and names none.
    void Link(const void *record, const char *block, const char *key, int id, bool found, const char *kind)
    {
        if (!Ok() || found)
            return;
        Fail(LineOf(record, key), "the " + std::string(block) + " value \"" + key + "\" " + std::to_string(id) +
                                      " names no " + kind + ".");
    }

    // Ids of one kind within [lo, hi], each above 0 used once.
    template <class T>
    void UniqueIds(const char *block, int lo, int hi)
    {
        std::unordered_map<int, const T *> seen;
        for (const T *r : T::list) {
            Value(r, block, "id", r->id, lo, hi);
            if (!Ok())
                return;
            if (r->id <= 0)
                continue;
            const auto [it, fresh] = seen.emplace(r->id, r);
            if (!fresh) {
                const size_t first = RecordLine(it->second);
                Fail(LineOf(r, "id"), "a second " + std::string(block) + " with id " + std::to_string(r->id) +
                                          (first ? " (the first is at line " + std::to_string(first) + ")." : "."));
                return;
            }
        }
    }

    void Whole(const std::string &what)
    {
        if (Ok())
            fault_ = what;
    }

private:
    static std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find('\t')); }

    // The key's line in the record's block; the block's first data line when
    // the key has none (a values line), or 0 when the record's place is unknown.
    size_t LineOf(const void *record, std::string_view key) const
    {
        const size_t open = RecordLine(record);
        if (open == 0)
            return 0;
        for (size_t i = open; i < lines_.size(); ++i) {
            if (lines_[i].starts_with("End"))
                break;
            if (KeyOf(lines_[i]) == key)
                return i + 1;
        }
        return open + 1 <= lines_.size() ? open + 1 : open;
    }

    void Fail(size_t line, const std::string &what)
    {
        fault_ = line ? "line " + std::to_string(line) + ": " + what : what;
    }

    const SaveLines &lines_;
    std::string fault_;
};

void CheckGeneral(Checker &c)
{
    c.General("year", currentYear, kFirstYear, kLastYear, "the year");
    if (c.Ok())
        c.General("day", currentDay, 1, DaysInYear(currentYear), "the day");
    c.General("TPlayer::maxid", TPlayer::maxid, 0, kTableNumberLimit, "the last player id");
    c.General("TCoach::maxid", TCoach::maxid, 0, kTableNumberLimit, "the last coach id");
    c.General("injuryWeight", injuryWeight, 0, kMaxCount, "the injury weight");
}

void CheckClubs(Checker &c)
{
    for (const TTeam *t : TTeam::list) {
        if (t->leagueid > 0)
            c.Link(t, "Team", "leagueid", t->leagueid, t->league != nullptr, "league");
        c.Value(t, "Team", "prestige", t->prestige, 0, 100);
        c.Value(t, "Team", "facilities", t->facilities, 0, 100);
        c.Value(t, "Team", "finances", t->finances, 0, 100);
        c.Value(t, "Team", "secondarygamesayear", t->secondarygamesayear, 0, kMaxRounds);
    }
}

void CheckPlayers(Checker &c)
{
    for (const TPlayer *p : TPlayer::list) {
        if (p->teamid > 0)
            c.Link(p, "Player", "teamid", p->teamid, p->team != nullptr, "club");
        c.Value(p, "Player", "age", p->age, 0, kMaxPersonAge);
        c.Value(p, "Player", "peak", p->peak, 0, kMaxPersonAge);
        c.Value(p, "Player", "form", p->form, -kMaxCount, kMaxCount);
        c.Value(p, "Player", "trainingintensity", p->trainingintensity, 0, 9);
        c.Value(p, "Player", "injury", p->injury, -kMaxCount, kMaxCount);
        if (!c.Ok())
            return;
    }
}

void CheckCoaches(Checker &c)
{
    for (const TCoach *k : TCoach::list) {
        c.Value(k, "Coach", "age", k->age, -1, kMaxPersonAge);
        if (!c.Ok())
            return;
    }
}

void CheckCalendar(Checker &c)
{
    for (const TFixture *f : TFixture::list) {
        // A game still to play needs its league and clubs; a played one is
        // history and may name a club since gone.
        if (f->finished == 0) {
            c.Link(f, "Fixture", "league", f->league, TLeague::FindById(f->league) != nullptr, "league");
            if (f->home != 0)
                c.Link(f, "Fixture", "hometeamid", f->home, f->hometeam != nullptr, "club");
            if (f->away != 0)
                c.Link(f, "Fixture", "awayteamid", f->away, f->awayteam != nullptr, "club");
        }
        c.Value(f, "Fixture", "week", f->week, 0, kMaxDay);
        c.Value(f, "Fixture", "year", f->year, kFirstYear, kLastYear);
        if (!c.Ok())
            return;
    }
    for (const TTransactionWindow *w : TTransactionWindow::list) {
        c.Link(w, "TransactionWindow", "leagueid", w->leagueid, w->league != nullptr, "league");
        c.Value(w, "TransactionWindow", "startdate", w->startdate, 0, kMaxDay);
        c.Value(w, "TransactionWindow", "enddate", w->enddate, 0, kMaxDay);
        if (!c.Ok())
            return;
    }
}
}  // namespace

std::string CheckLoadedWorld(const SaveLines &lines)
{
    Checker c(lines);
    CheckGeneral(c);
    if (TLeague::list.Count() == 0)
        c.Whole("the file holds no league, so there is no game to go on with.");
    if (TTeam::list.Count() == 0)
        c.Whole("the file holds no club, so there is no game to go on with.");
    // The bounds the data tables hold ids to.
    c.UniqueIds<TLeague>("League", 1, kMaxLeagueId);
    c.UniqueIds<TTeam>("Team", 1, kMaxId);
    c.UniqueIds<TPlayer>("Player", 0, kTableNumberLimit);
    c.UniqueIds<TCoach>("Coach", 0, kTableNumberLimit);
    c.UniqueIds<TStadium>("Stadium", 0, kTableNumberLimit);
    CheckClubs(c);
    CheckPlayers(c);
    CheckCoaches(c);
    CheckCalendar(c);
    return c.Fault();
}

}  // namespace save
