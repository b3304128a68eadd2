#pragma once
// What the world check (check_world.h) reads of a save's records: for each
// record of the classes it checks, the values a load of the file gives it and
// where its block stands. They come from the world a load made, or from the
// records a save's text holds as the writer makes it or the backup rule reads
// it: one check, whichever way the file is seen.
#include "career/save/world_places.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class TCoach;
class TContract;
class TFixture;
class TLeague;
class TPlayer;
class TPlayoff;
class TPromotion;
class TStadium;
class TTeam;
class TTransactionWindow;

namespace save {

// The values of the tables of bounds (value_checks.cpp), one a row, in the
// rows' order.
inline constexpr size_t kLeagueRows = 11;
inline constexpr size_t kPlayerRows = 5;
inline constexpr size_t kGroundRows = 3;

struct GeneralFacts {
    int year = 0, day = 0;
    // The id counters as a load leaves them: the file's, raised past every
    // id read.
    long long playerMaxId = 0, coachMaxId = 0;
    int injuryWeight = 0;
    bool operator==(const GeneralFacts &) const = default;
};

struct LeagueFacts {
    Place at;
    int id = 0, teams = 0, finalstype = 0;
    std::array<int, 2> bye{}, byetype{};
    std::array<int, kLeagueRows> bounded{};
    bool operator==(const LeagueFacts &) const = default;
};

struct ClubFacts {
    Place at;
    int id = 0, leagueid = 0, headcoachid = 0, stadiumid = 0;
    int prestige = 0, facilities = 0, finances = 0, secondarygamesayear = 0;
    bool operator==(const ClubFacts &) const = default;
};

struct PlayerFacts {
    Place at;
    int id = 0, teamid = 0, age = 0, peak = 0, form = 0, trainingintensity = 0, injury = 0;
    std::array<int, kPlayerRows> bounded{};
    bool operator==(const PlayerFacts &) const = default;
};

struct CoachFacts {
    Place at;
    int id = 0, teamid = 0, age = 0;
    bool operator==(const CoachFacts &) const = default;
};

struct GroundFacts {
    Place at;
    int id = 0;
    std::array<int, kGroundRows> bounded{};
    bool operator==(const GroundFacts &) const = default;
};

struct FixtureFacts {
    Place at;
    int league = 0, year = 0, week = 0, home = 0, away = 0, playoff = 0, round_bye = 0, finished = 0;
    int dayofweek = 0;
    bool operator==(const FixtureFacts &) const = default;
};

// Contracts, finals games and ladder-rank rows: an id and what it belongs to.
struct IdFacts {
    Place at;
    int id = 0, league = 0, years = 0;
    bool operator==(const IdFacts &) const = default;
};

struct WindowFacts {
    Place at;
    int leagueid = 0, startdate = 0, enddate = 0;
    bool operator==(const WindowFacts &) const = default;
};

struct WorldFacts {
    GeneralFacts general;
    std::vector<LeagueFacts> leagues;
    std::vector<ClubFacts> clubs;
    std::vector<PlayerFacts> players;
    std::vector<CoachFacts> coaches;
    std::vector<GroundFacts> grounds;
    std::vector<FixtureFacts> fixtures;
    std::vector<IdFacts> contracts, playoffs, promotions;
    std::vector<WindowFacts> windows;
    bool operator==(const WorldFacts &) const = default;
};

// One record's facts, as its block gives them: a link's id is the one its
// block writes (the linked object's, else the id kept beside the link).
LeagueFacts FactsOf(const TLeague &l);
ClubFacts FactsOf(const TTeam &t);
PlayerFacts FactsOf(const TPlayer &p);
CoachFacts FactsOf(const TCoach &c);
GroundFacts FactsOf(const TStadium &s);
FixtureFacts FactsOf(const TFixture &f);
IdFacts FactsOf(const TContract &c);
IdFacts FactsOf(const TPlayoff &p);
IdFacts FactsOf(const TPromotion &p);
WindowFacts FactsOf(const TTransactionWindow &w);

// The world in memory, as a load has just read and re-linked it (each
// record's place is the record itself).
WorldFacts FactsOfLoadedWorld();

// What the load's re-linking adds to a file's records: a league without
// finals games gets its finals system's games and ladder-rank rows (in place
// of any rows it had), from the finals templates. Run on the facts of a text.
void AddWhatRelinkingMakes(WorldFacts &facts);

// The facts of the blocks of one section read from a save's text: a record
// of the section's class that the block's lines are read into, as a load
// reads them into a new record, and whose facts are kept when the block
// closes.
struct Section;
class FactsReader {
public:
    virtual ~FactsReader() = default;
    // A record with the class defaults (as a load makes one) to read the
    // block's lines into.
    virtual void *Begin() = 0;
    // After each data line read into the record (an id read raises the id
    // counters, as a load's reader does).
    virtual void Line(WorldFacts &facts, std::string_view key) = 0;
    // The record's facts, kept with the line of its block's opening.
    virtual void End(WorldFacts &facts, size_t line) = 0;
    // The facts of a record of the section's class whose block the writer
    // made (they are those a load of the block reads: every value they take
    // is written as one number by the row that reads it), with its id read.
    virtual void FromRecord(WorldFacts &facts, const void *record, size_t line) = 0;
};
// nullptr for a section the world check does not read.
std::unique_ptr<FactsReader> MakeFactsReader(const Section &section);

}  // namespace save
