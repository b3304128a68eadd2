/*
 * Copies the values the world check reads out of game records into plain facts, by two routes that
 * share the FactsOf overloads. FactsOfLoadedWorld walks the registries and marks each fact with
 * its record, while the readers from MakeFactsReader take one block at a time and mark it with a
 * line. The readers also raise the id counters in the general facts as ids come in; the loaded
 * world's counters are copied as they stand. AddWhatRelinkingMakes belongs to the text route and
 * needs the leagues, playoffs and promotions complete, so it runs after the last block is closed.
 */
#include "career/save/world_facts.h"

#include "career/save/sections.h"
#include "career/save/world_checker.h"
#include "world/records/coach.h"
#include "world/records/contract.h"
#include "world/records/finals.h"
#include "season/calendar/finals_templates.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/records/transaction_window.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace save {

namespace {
// The id a link's line carries: the linked object's, else the id kept.
template <class T>
int LinkedId(const T *linked, int id)
{
    // The linked object wins over the kept id: a club whose headcoach has id 12 while headcoachid
    // says 7 gives 12.
    return linked ? linked->id : id;
}

// The counters' raise as each id is read (TPlayer::NoteIdRead, TCoach::NoteIdRead).
void RaisePlayerCounter(long long &counter, int id)
{
    // The player counter stands one past the highest id: at 10, an id of 10 makes it 11 and an id
    // of 9 leaves it. An id of INT_MAX sets it to INT_MAX, so it is not raised beyond the range of
    // int.
    if (id >= counter)
        counter = id < INT_MAX ? static_cast<long long>(id) + 1 : id;
}
// The coach counter is the highest id itself, not the one after it: at 10, an id of 12 makes it
// 12.
void RaiseCoachCounter(long long &counter, int id) { counter = std::max<long long>(counter, id); }
}  // namespace

// This and the other overloads leave the place empty. Take fills in the record, End and FromRecord
// the line; without either a fault could not be given a line.
LeagueFacts FactsOf(const TLeague &l)
{
    LeagueFacts f;
    f.id = l.id;
    f.teams = l.teams;
    f.finalstype = l.finalstype;
    f.bye = l.bye;
    f.byetype = l.byetype;
    f.bounded = BoundedValuesOf(l);
    return f;
}

ClubFacts FactsOf(const TTeam &t)
{
    ClubFacts f;
    f.id = t.id;
    f.leagueid = t.leagueid;
    f.headcoachid = LinkedId(t.headcoach, t.headcoachid);
    f.stadiumid = t.stadiumid;
    f.prestige = t.prestige;
    f.facilities = t.facilities;
    f.finances = t.finances;
    f.secondarygamesayear = t.secondarygamesayear;
    return f;
}

PlayerFacts FactsOf(const TPlayer &p)
{
    PlayerFacts f;
    f.id = p.id;
    f.teamid = p.teamid;
    f.age = p.age;
    f.peak = p.peak;
    f.form = p.form;
    f.trainingintensity = p.trainingintensity;
    f.injury = p.injury;
    f.bounded = BoundedValuesOf(p);
    return f;
}

CoachFacts FactsOf(const TCoach &c)
{
    CoachFacts f;
    f.id = c.id;
    f.teamid = c.teamid;
    f.age = c.age;
    return f;
}

GroundFacts FactsOf(const TStadium &s)
{
    GroundFacts f;
    f.id = s.id;
    f.bounded = BoundedValuesOf(s);
    return f;
}

FixtureFacts FactsOf(const TFixture &x)
{
    FixtureFacts f;
    f.league = x.league;
    f.year = x.year;
    f.week = x.week;
    f.home = LinkedId(x.hometeam, x.home);
    f.away = LinkedId(x.awayteam, x.away);
    f.playoff = x.playoff;
    f.round_bye = x.round_bye;
    f.finished = x.finished;
    f.dayofweek = x.dayofweek;
    return f;
}

// The braces fill IdFacts by position: place, id, league, years. A contract has no league here,
// and the two below have no years, so those stay 0.
IdFacts FactsOf(const TContract &c) { return {{}, c.id, 0, c.years}; }
IdFacts FactsOf(const TPlayoff &p) { return {{}, p.id, p.league, 0}; }
IdFacts FactsOf(const TPromotion &p) { return {{}, p.id, p.league, 0}; }

WindowFacts FactsOf(const TTransactionWindow &w) { return {{}, LinkedId(w.league, w.leagueid), w.startdate, w.enddate}; }

namespace {
// Every record of the registry, in its order; a fixture the save leaves out
// (an old season's) is no record of the file.
template <class T, class Facts>
void Take(std::vector<Facts> &into)
{
    into.reserve(T::list.Count());
    for (const T *r : T::list) {
        // The test is compiled for fixtures alone, so the other classes need no isDeleted member.
        if constexpr (std::is_same_v<T, TFixture>)
            if (r->isDeleted == 1)
                continue;
        into.push_back(FactsOf(*r));
        // The line stays 0, which sends LinePlaces::BlockLine to look the line up by this pointer.
        into.back().at.record = r;
    }
}
}  // namespace

WorldFacts FactsOfLoadedWorld()
{
    WorldFacts f;
    // Filled by position, so the order must match the fields of GeneralFacts.
    f.general = {currentYear, currentDay, TPlayer::maxid, TCoach::maxid, injuryWeight};
    Take<TLeague>(f.leagues);
    Take<TTeam>(f.clubs);
    Take<TPlayer>(f.players);
    Take<TCoach>(f.coaches);
    Take<TStadium>(f.grounds);
    Take<TFixture>(f.fixtures);
    Take<TContract>(f.contracts);
    Take<TPlayoff>(f.playoffs);
    Take<TPromotion>(f.promotions);
    Take<TTransactionWindow>(f.windows);
    return f;
}

void AddWhatRelinkingMakes(WorldFacts &facts)
{
    // As TPlayoff::AuditPlayoffs walks the leagues: one without finals
    // games gets its finals system's, and its ladder-rank rows are replaced
    // by the system's (which carry no id), from the templates a load reads.
    std::optional<FinalsTemplates> templates;
    for (const LeagueFacts &l : facts.leagues) {
        // Looked up afresh for each league, so games added below count for a later league that
        // repeats the same id.
        const bool hasGames = std::any_of(facts.playoffs.begin(), facts.playoffs.end(),
                                          [&l](const IdFacts &p) { return p.league == l.id; });
        if (hasGames)
            continue;
        // Fetched at the first league that lacks games; a world where none does never asks for
        // them.
        if (!templates)
            templates = HeldFinalsTemplates();
        // The old rows go even when the templates hold none for this finals system.
        std::erase_if(facts.promotions, [&l](const IdFacts &p) { return p.league == l.id; });
        // Added games have an empty place, so a fault in one is reported without a line number.
        for (const auto &[system, number] : templates->games)
            if (system == l.finalstype)
                facts.playoffs.push_back({{}, FinalsGameId(l.id, number), l.id, 0});
        // One row for each time the system is listed: three entries give three rows. Their shared
        // id of 0 is no repeat to UniqueIds, which skips ids of 0 and below.
        for (const int system : templates->rankRows)
            if (system == l.finalstype)
                facts.promotions.push_back({{}, 0, l.id, 0});
    }
}

namespace {
// A record read from a block, as a load makes it: every block starts from
// the class defaults.
template <class T, class Facts>
class RecordFacts : public FactsReader {
public:
    RecordFacts(std::vector<Facts> WorldFacts::*into, void (*raise)(long long &, int) = nullptr)
        : into_(into), raise_(raise)
    {
    }
    void *Begin() override
    {
        // Without this copy, a key missing from a block would keep the value of the block before
        // it. The returned pointer is to the reader's own record, which the next Begin overwrites.
        record_ = fresh_;
        return &record_;
    }
    void Line(WorldFacts &facts, std::string_view key) override
    {
        // Runs after the line is read, so record_.id is already the new value. Each id line
        // counts: 50 and then 7 in one player block leave the counter at 51 or more, though the
        // record ends with 7.
        if constexpr (requires { record_.id; })
            if (raise_ && key == "id")
                raise_(Counter(facts), record_.id);
    }
    void End(WorldFacts &facts, size_t line) override
    {
        (facts.*into_).push_back(FactsOf(record_));
        (facts.*into_).back().at.line = line;
    }
    // The pointer must be to a T, as the cast cannot check it. The reader's own record is not
    // touched, and the counter is raised once, by the final id.
    void FromRecord(WorldFacts &facts, const void *record, size_t line) override
    {
        const T &r = *static_cast<const T *>(record);
        if constexpr (requires { r.id; })
            if (raise_)
                raise_(Counter(facts), r.id);
        (facts.*into_).push_back(FactsOf(r));
        (facts.*into_).back().at.line = line;
    }

private:
    long long &Counter(WorldFacts &facts)
    {
        // Any class but TPlayer gets the coach counter, so a raise function for a third class
        // would need a case of its own here.
        return std::is_same_v<T, TPlayer> ? facts.general.playerMaxId : facts.general.coachMaxId;
    }
    std::vector<Facts> WorldFacts::*into_;
    void (*raise_)(long long &, int);
    T fresh_, record_;
};

// A ground made only to read into is no ground of the world: the note that
// one was ever made stays as it was.
std::unique_ptr<FactsReader> MakeGroundFacts()
{
    const bool made = TStadium::anyEverMade;
    auto reader = std::make_unique<RecordFacts<TStadium, GroundFacts>>(&WorldFacts::grounds);
    // Put back after the reader is built, since its two member records are TStadium objects; Begin
    // later assigns to one and constructs none.
    TStadium::anyEverMade = made;
    return reader;
}
}  // namespace

std::unique_ptr<FactsReader> MakeFactsReader(const Section &section)
{
    const std::string_view tag = section.tag;
    if (tag == "League")
        return std::make_unique<RecordFacts<TLeague, LeagueFacts>>(&WorldFacts::leagues);
    if (tag == "Team")
        return std::make_unique<RecordFacts<TTeam, ClubFacts>>(&WorldFacts::clubs);
    // Players and coaches pass a raise function because their ids move a counter; for the other
    // sections it stays null and Line does nothing.
    if (tag == "Player")
        return std::make_unique<RecordFacts<TPlayer, PlayerFacts>>(&WorldFacts::players, RaisePlayerCounter);
    if (tag == "Coach")
        return std::make_unique<RecordFacts<TCoach, CoachFacts>>(&WorldFacts::coaches, RaiseCoachCounter);
    if (tag == "Stadium")
        return MakeGroundFacts();
    if (tag == "Fixture")
        return std::make_unique<RecordFacts<TFixture, FixtureFacts>>(&WorldFacts::fixtures);
    if (tag == "Contract")
        return std::make_unique<RecordFacts<TContract, IdFacts>>(&WorldFacts::contracts);
    if (tag == "Playoff")
        return std::make_unique<RecordFacts<TPlayoff, IdFacts>>(&WorldFacts::playoffs);
    if (tag == "Promotion")
        return std::make_unique<RecordFacts<TPromotion, IdFacts>>(&WorldFacts::promotions);
    if (tag == "TransactionWindow")
        return std::make_unique<RecordFacts<TTransactionWindow, WindowFacts>>(&WorldFacts::windows);
    return nullptr;
}

}  // namespace save
