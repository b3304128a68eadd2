/*
 * Writes the general block line by line and reads it back one key at a time, through two tables
 * that tie a key to the global int holding its value. On reading, ReadGeneralValues refuses a
 * generator state outside its range, sets up the key's bounds, lets ApplyGeneralLine parse and
 * store the value, then collects the fault the parsing left. Generator states are only parked in
 * ReadGenerators, for the load to seed from at its end. KeepGeneralValues and PutBackGeneralValues
 * copy the globals out and back in over the same tables.
 */
#include "career/save/general_block.h"

#include "career/save/read_apart.h"
#include "career/save/saved_bounds.h"

#include "common/random.h"
#include "season/calendar/advance.h"
#include "world/records/career_stats.h"
#include "world/records/draft_pick.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/game_stats.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/scouting.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"
#include "world/records/team_historical_game_stats.h"
#include "world/records/trade.h"

#include <array>
#include <charconv>

namespace save {

namespace {
struct IntValue {
    const char *key;
    int *value;
};

// In the order written after the draft lines.
const std::array<IntValue, 21> kCodes = {{
    {"TPlayer::maxid", &TPlayer::maxid},
    {"TCoach::maxid", &TCoach::maxid},
    {"TPlayer::playersort", &TPlayer::playersort},
    {"TPlayer::oldsort", &TPlayer::oldsort},
    {"TPlayer::updatecoachsort", &TPlayer::updatecoachsort},
    {"TPlayer::updateleadersort", &TPlayer::updateleadersort},
    {"TPlayer::updateinjurysort", &TPlayer::updateinjurysort},
    {"TTeam::sortby", &TTeam::sortby},
    {"TTeam::skillranker", &TTeam::skillranker},
    {"TFixture::sortby", &TFixture::sortby},
    {"TTrade::sorttype", &TTrade::sorttype},
    {"TScoutingReport::sortby", &TScoutingReport::sortby},
    {"TSeasonStats::sorttype", &TSeasonStats::sorttype},
    {"TSeasonStats::oldsort", &TSeasonStats::oldsort},
    {"TCareerStats::sorttype", &TCareerStats::sorttype},
    {"TTeamCareerStats::sorttype", &TTeamCareerStats::sorttype},
    {"TGameStats::sorttype", &TGameStats::sorttype},
    {"TTeamHistoricalGameStats::sortby", &TTeamHistoricalGameStats::sortby},
    {"TTeamHistoricalGameStats::sortdesc", &TTeamHistoricalGameStats::sortdesc},
    {"TNickname::nickctr", &TNickname::nickctr},
    {"unemployedCoachId", &unemployedCoachId},
}};

// WriteGeneralBlock writes these keys one by one, mixed with the text lines, not from this table.
// A row added here is read and kept at once, but is written only when it gets a line there too.
const std::array<IntValue, 8> kGame = {{
    {"day", &currentDay},
    {"year", &currentYear},
    {"simtodate", &simtodate},
    {"injuryWeight", &injuryWeight},
    {"autoSave", &autoSave},
    {"commissionerMode", &commissionerMode},
    {"saveByDate", &saveByDate},
    {"TDraftPick::continueGame", &TDraftPick::continuegame},
}};

// ApplyGeneralLine asks this last, after the keys it treats specially, so a nullptr means the line
// is ignored, as happens with "saveversion".
int *FindInt(std::string_view key)
{
    for (const IntValue &v : kGame)
        if (key == v.key)
            return v.value;
    for (const IntValue &v : kCodes)
        if (key == v.key)
            return v.value;
    if (key == "TDraftPick::activedrafttype")
        return &TDraftPick::activedrafttype;
    // The draft's league and pick are written from the linked objects but read back into separate
    // id members; the pointers themselves are not touched here.
    if (key == "TDraftPick::activedraftleague")
        return &TDraftPick::activeDraftLeagueId;
    if (key == "TDraftPick::activedraftpick")
        return &TDraftPick::activeDraftPickId;
    return nullptr;
}
}  // namespace

SavedGenerators &ReadGenerators()
{
    // One object shared by the whole load, which resets it before reading. A have flag still false
    // at the end means the file had no such line, and that generator is then not seeded.
    static SavedGenerators generators;
    return generators;
}

void WriteGeneralBlock(SaveOut &out)
{
    out.Line("GeneralInfo");
    out.Text("gamename", gamename);
    out.Int("day", currentDay);
    out.Int("year", currentYear);
    // A load stops the advance on the day read, so the target written is that
    // day: a loaded game saved again gives the same file.
    out.Int("simtodate", currentDay);
    out.Int("injuryWeight", injuryWeight);
    out.Int("autoSave", autoSave);
    out.Text("loaddirectory", loaddirectory);
    out.Int("commissionerMode", commissionerMode);
    out.Int("saveByDate", saveByDate);
    out.Int("TDraftPick::continueGame", TDraftPick::continuegame);
    out.Int("TDraftPick::activedrafttype", TDraftPick::activedrafttype);
    if (TDraftPick::activedraftleague)
        out.Int("TDraftPick::activedraftleague", TDraftPick::activedraftleague->id);
    if (TDraftPick::activedraftpick)
        out.Int("TDraftPick::activedraftpick", TDraftPick::activedraftpick->pick);
    // The rest of a day the draft stopped, finished once the draft is over.
    if (const StoppedDayState day = StoppedDayNow(); day.pending) {
        // The league must be written first: reading it starts a new stopped day with step and sort
        // at 0, so either of those read earlier would be lost.
        out.Int("stoppedDayLeague", day.league);
        out.Int("stoppedDayStep", day.step);
        out.Int("stoppedDaySort", day.sort);
    }
    out.Int("saveversion", out.Version());
    out.Int("randstate", GetRandState());
    out.Int("crandstate", GetCRandState());
    for (const IntValue &v : kCodes)
        out.Int(v.key, *v.value);
    out.Line("EndGeneralInfo");
}

namespace {
// Every number the block may set, in one order.
std::vector<int *> GeneralNumbers()
{
    // Keeping and putting back pair the values by position alone, so the order must be the same on
    // each call. It gives 8 + 21 + 3 = 32 pointers; the three draft keys are known to FindInt, so
    // none is null.
    std::vector<int *> numbers;
    for (const IntValue &v : kGame)
        numbers.push_back(v.value);
    for (const IntValue &v : kCodes)
        numbers.push_back(v.value);
    for (const char *key :
         {"TDraftPick::activedrafttype", "TDraftPick::activedraftleague", "TDraftPick::activedraftpick"})
        numbers.push_back(FindInt(key));
    return numbers;
}
}  // namespace

GeneralValues KeepGeneralValues()
{
    GeneralValues kept{gamename, loaddirectory, {}};
    for (const int *n : GeneralNumbers())
        kept.numbers.push_back(*n);
    return kept;
}

void PutBackGeneralValues(const GeneralValues &kept)
{
    gamename = kept.gamename;
    loaddirectory = kept.loaddirectory;
    const std::vector<int *> numbers = GeneralNumbers();
    // Both sizes bound the loop, so a GeneralValues that was never filled puts back no numbers
    // instead of reading past its end.
    for (size_t i = 0; i < numbers.size() && i < kept.numbers.size(); ++i)
        *numbers[i] = kept.numbers[i];
}

void ApplyGeneralLine(std::string_view key, std::string_view value)
{
    // Each value is read as the load reads it, and set only when it is one.
    const bool set = !checkingOnly;
    if (key == "gamename") {
        std::string name = PopText(value);
        if (set)
            gamename = std::move(name);
    } else if (key == "loaddirectory") {
        std::string folder = PopText(value);
        if (set)
            loaddirectory = std::move(folder);
    } else if (key == "randstate") {
        const auto state = static_cast<unsigned>(StrToInt64(PopText(value)));
        if (set) {
            ReadGenerators().haveRand = true;
            ReadGenerators().randState = state;
        }
    } else if (key == "crandstate") {
        // Read as 64 bits because a state may be as high as 4294967295, which an int cannot hold.
        // The range is not checked here: ReadGeneralValues has done that before the cast could
        // wrap a number into another state.
        const auto state = static_cast<unsigned>(StrToInt64(PopText(value)));
        if (set) {
            ReadGenerators().haveCRand = true;
            ReadGenerators().crandState = state;
        }
    } else if (key == "stoppedDayLeague" || key == "stoppedDayStep" || key == "stoppedDaySort") {
        const int n = PopInt(value);
        if (!set)
            return;
        StoppedDayState day = StoppedDayNow();
        // The three lines build up one state, each changing what the one before restored: league
        // 3, step 2 and sort 1 give {true, 3, 0, 0}, then {true, 3, 2, 0}, then {true, 3, 2, 1}.
        if (key == "stoppedDayLeague")
            day = {true, n, 0, 0};
        else if (key == "stoppedDayStep")
            day.step = n;
        else
            day.sort = n;
        RestoreStoppedDay(day);
    } else if (key == "TCoach::maxid") {
        // This branch must stay ahead of FindInt, which also finds the key in kCodes and would
        // overwrite the counter outright. A load may only raise it.
        const int id = PopInt(value);
        if (set)
            TCoach::NoteIdRead(id);
    } else if (int *target = FindInt(key)) {
        const int n = PopInt(value);
        if (set)
            *target = n;
    }
}

namespace {
// The states each generator can be in: a state outside them is refused
// rather than turned into another one.
struct GeneratorStates {
    std::string_view key;
    // Both ends are allowed values.
    long long lo, hi;
};
constexpr GeneratorStates kGeneratorStates[] = {
    {"randstate", 1, 2147483646},   // the minimal standard generator: 1 to 2^31 - 2
    {"crandstate", 0, 4294967295},  // the C library's: any 32 bits
};

// What is wrong with a generator's state outside its range; "" for a state
// or another key.
std::string GeneratorStateFault(std::string_view key, std::string_view value)
{
    for (const GeneratorStates &g : kGeneratorStates) {
        if (key != g.key)
            continue;
        // Only the first field counts; without a tab, find gives npos and the whole value is
        // taken.
        const std::string_view text = value.substr(0, value.find('\t'));
        long long n = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole field must be a number: "12x" stops short of the end, an empty field is an
        // error, and so is a number too big for long long. A "0" is refused for randstate, whose
        // range starts at 1, but passes for crandstate.
        if (error != std::errc() || end != text.data() + text.size() || n < g.lo || n > g.hi)
            return "the GeneralInfo value \"" + std::string(key) + "\" " + Shown(text) +
                   " is no state of its generator (" + std::to_string(g.lo) + " to " + std::to_string(g.hi) + ").";
    }
    return "";
}
}  // namespace

std::string ReadGeneralValues(std::string_view key, std::string_view value)
{
    // Done before anything is applied, so a refused state never reaches ReadGenerators.
    if (std::string fault = GeneratorStateFault(key, value); !fault.empty())
        return fault;
    // The parsing reports through this shared state, so what an earlier line left is cleared
    // first; a key without known bounds then runs with an empty check.
    badNumber = false;
    fieldCheck = {};
    if (const KeyBounds *b = FindKeyBounds("GeneralInfo", key))
        StartFieldCheck(b->fields.data(), b->count, key);
    ApplyGeneralLine(key, value);
    // A faulty number may already be stored by now; the load undoes that with PutBackGeneralValues
    // when it refuses the file.
    const ValueFault fault = TakeValueFault();
    return fault.Any() ? ValueFaultText("GeneralInfo", key, fault) : "";
}

}  // namespace save
