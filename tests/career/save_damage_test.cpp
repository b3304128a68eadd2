// A save whose values, ids or blocks the game could not run is refused by
// the rule it breaks, with the line, and the running game goes on untouched:
// a value past the bounds the data tables keep, an id that names nothing or a
// record twice, a block cut short or repeated, a check line a CR hides.
#include "tests/career/save_edits.h"
#include "tests/career/save_world.h"
#include "tests/support/message_frontend.h"

#include "career/save/save_check.h"
#include "world/records/league.h"

#include <string>

namespace {
// The block of `tag` number n (from 0): where "New<tag>" starts and where the
// line after "End<tag>" starts; npos when there is none.
std::pair<size_t, size_t> Block(const std::string &text, const std::string &tag, int n = 0)
{
    size_t at = text.find("\nNew" + tag + "\r\n");
    for (; at != std::string::npos && n > 0; --n)
        at = text.find("\nNew" + tag + "\r\n", at + 1);
    if (at == std::string::npos)
        return {std::string::npos, std::string::npos};
    const std::string close = "\nEnd" + tag + "\r\n";
    const size_t end = text.find(close, at);
    return {at + 1, end == std::string::npos ? std::string::npos : end + close.size()};
}

// The value of `key` in the block of `tag` number n.
std::string ValueIn(const std::string &text, const std::string &tag, int n, const std::string &key)
{
    const auto [from, to] = Block(text, tag, n);
    if (from == std::string::npos)
        return "";
    const size_t at = text.find("\n" + key + "\t", from);
    if (at == std::string::npos || at > to)
        return "";
    const size_t value = at + key.size() + 2;
    return text.substr(value, text.find('\r', value) - value);
}

// The value of `key` in the block of `tag` number n set to `value`.
std::string SetIn(std::string text, const std::string &tag, int n, const std::string &key, const std::string &value)
{
    const auto [from, to] = Block(text, tag, n);
    if (from == std::string::npos)
        return "";
    size_t at = text.find("\n" + key + "\t", from);
    if (at == std::string::npos || at > to)
        return "";
    at += key.size() + 2;
    text.replace(at, text.find('\r', at) - at, value);
    return text;
}

// The first block of `tag` written again right after itself.
std::string Twice(std::string text, const std::string &tag)
{
    const auto [from, to] = Block(text, tag);
    if (to == std::string::npos)
        return "";
    text.insert(to, text.substr(from, to - from));
    return text;
}

// The second block of `tag` given the first one's id.
std::string SameId(const std::string &text, const std::string &tag)
{
    const std::string id = ValueIn(text, tag, 0, "id");
    return id.empty() ? "" : SetIn(text, tag, 1, "id", id);
}

// The line `line` (with its CR LF) moved to just after the key line `key` of
// the first block of `tag`.
std::string MoveLineInto(std::string text, const std::string &line, const std::string &tag, const std::string &key)
{
    const size_t at = text.find("\n" + line + "\r\n");
    if (at == std::string::npos)
        return "";
    text.erase(at + 1, line.size() + 2);
    const auto [from, to] = Block(text, tag);
    const size_t keyAt = text.find("\n" + key + "\t", from);
    if (from == std::string::npos || keyAt == std::string::npos || keyAt > to)
        return "";
    const size_t after = text.find('\n', keyAt + 1) + 1;
    text.insert(after, line + "\r\n");
    return text;
}

struct Damage {
    const char *name;
    std::string (*make)(const std::string &plain);
    const char *says;  // a piece of the message after "line N: "
};

// One case a rule, on the file without its check (a hand edit).
const Damage kDamage[] = {
    // Values past the bounds the data tables keep.
    {"league_list_huge", [](const std::string &p) { return SetIn(p, "League", 0, "playersonteam", "999999999"); },
     "\"playersonteam\" 999999999 is outside 22 to 80"},
    {"league_no_rounds", [](const std::string &p) { return SetIn(p, "League", 0, "games", "0"); },
     "\"games\" 0 is outside"},
    {"league_clubs_past_file", [](const std::string &p) { return SetIn(p, "League", 0, "teams", "999"); },
     "\"teams\" 999 is outside"},
    {"league_no_side", [](const std::string &p) { return SetIn(p, "League", 0, "playersonfield", "0"); },
     "\"playersonfield\" 0 is outside"},
    {"league_side_huge", [](const std::string &p) { return SetIn(p, "League", 0, "playersonfield", "999999999"); },
     "\"playersonfield\" 999999999 is outside"},
    {"league_quarter_negative", [](const std::string &p) { return SetIn(p, "League", 0, "quarterlength", "-1"); },
     "\"quarterlength\" -1 is outside"},
    {"league_quarter_zero", [](const std::string &p) { return SetIn(p, "League", 0, "quarterlength", "0"); },
     "\"quarterlength\" 0 is outside"},
    {"player_position_negative", [](const std::string &p) { return SetIn(p, "Player", 0, "position", "-1\t0"); },
     "\"position\" -1 is outside"},
    {"player_position_57", [](const std::string &p) { return SetIn(p, "Player", 0, "position", "57\t0"); },
     "\"position\" 57 is outside"},
    {"player_second_position_57", [](const std::string &p) { return SetIn(p, "Player", 0, "position", "1\t57"); },
     "\"position\" 57 is outside"},
    {"player_skill_huge", [](const std::string &p) { return SetIn(p, "Player", 0, "skill", "999999999"); },
     "\"skill\" 999999999 is outside"},
    {"player_skill_negative", [](const std::string &p) { return SetIn(p, "Player", 0, "skill", "-999999999"); },
     "\"skill\" -999999999 is outside"},
    {"player_height_negative", [](const std::string &p) { return SetIn(p, "Player", 0, "height", "-200"); },
     "\"height\" -200 is outside"},
    {"fixture_weekday_negative", [](const std::string &p) { return SetIn(p, "Fixture", 0, "dayofweek", "-1"); },
     "\"dayofweek\" -1 is outside"},
    {"ground_capacity_negative", [](const std::string &p) { return SetIn(p, "Stadium", 0, "capacity", "-1"); },
     "\"capacity\" -1 is outside"},
    {"ground_no_length", [](const std::string &p) { return SetIn(p, "Stadium", 0, "height", "0"); },
     "\"height\" 0 is outside"},
    {"contract_years_negative", [](const std::string &p) { return SetIn(p, "Contract", 0, "years", "-1"); },
     "\"years\" -1 is outside"},
    // Ids that name nothing, or a record twice.
    {"coach_club_nowhere", [](const std::string &p) { return SetIn(p, "Coach", 0, "teamid", "77"); },
     "\"teamid\" 77 names no club"},
    {"club_head_coach_nowhere", [](const std::string &p) { return SetIn(p, "Team", 0, "headcoachid", "777777"); },
     "\"headcoachid\" 777777 names no coach"},
    {"club_ground_nowhere", [](const std::string &p) { return SetIn(p, "Team", 0, "stadiumid", "777777"); },
     "\"stadiumid\" 777777 names no ground"},
    {"playoff_id_twice", [](const std::string &p) { return SameId(p, "Playoff"); }, "a second Playoff with id"},
    // The game numbers no offer (every id 0); a file that does numbers each once.
    {"contract_id_twice",
     [](const std::string &p) { return SetIn(SetIn(p, "Contract", 0, "id", "5"), "Contract", 1, "id", "5"); },
     "a second Contract with id 5"},
    {"fixture_twice", [](const std::string &p) { return Twice(p, "Fixture"); }, "a second Fixture with the same game"},
    // Blocks that do not close where they should, or come twice.
    {"general_block_cut_into_players",
     [](const std::string &p) { return MoveLineInto(p, "EndGeneralInfo", "Player", "id"); },
     "a Player block opens inside the general block"},
    {"player_block_cut_short", [](const std::string &p) { return MoveLineInto(p, "EndPlayer", "Player", "id"); },
     "stands outside any block"},
    {"player_opening_damaged",
     [](const std::string &p) {
         std::string text = p;
         const size_t at = text.find("\nNewPlayer\r\n");
         return text.insert(at + 10, "X");
     },
     "\"EndPlayer\" closes no open block"},
    {"general_block_twice",
     [](const std::string &p) {
         const size_t end = p.find("EndGeneralInfo\r\n") + 16;
         std::string text = p;
         return text.insert(end, p.substr(0, end));
     },
     "a second general block"},
    {"end_line_alone",
     [](const std::string &p) {
         std::string text = p;
         const size_t at = text.find("\nNewLeague\r\n");
         return text.insert(at + 1, "EndTeam\r\n");
     },
     "\"EndTeam\" closes no open block"},
};

class SaveDamage : public SaveWorld {
protected:
    void SetUp() override
    {
        SaveWorld::SetUp();
        SetFrontend(&frontend_);
    }
    void Write(const std::string &name, const std::string &text) const
    {
        TextWriter w(Path(name));
        w.Write(text);
    }
    // Refused with the message naming a line and holding `says`; the game
    // that ran before runs on as it was.
    void ExpectRefused(const std::string &name, const std::string &text, const std::string &says,
                       const std::string &good)
    {
        Write(name, text);
        frontend_.messages.clear();
        std::string message;
        EXPECT_FALSE(LoadGame(name, folder_.string(), &message));
        EXPECT_NE(message.find(says), std::string::npos) << message;
        EXPECT_TRUE(NamesALine(message, name)) << message;
        EXPECT_EQ(frontend_.messages.size(), 1u);
        const std::string now = SaveText("now.sav");
        EXPECT_TRUE(SameGame(now, good));
    }
};
}  // namespace

TEST_F(SaveDamage, EachBrokenRuleIsRefusedByName)
{
    NewTinyGame();
    Advance(200);
    const std::string good = SaveText("good.sav");
    const std::string plain = Unchecked(good);
    {
        // Undamaged, the file without its check loads.
        Write("plain.sav", plain);
        Load(Path("plain.sav"));
        EXPECT_TRUE(SameGame(SaveText("again.sav"), good));
    }
    for (const Damage &d : kDamage) {
        SCOPED_TRACE(d.name);
        const std::string bad = d.make(plain);
        ASSERT_FALSE(bad.empty()) << "the save has nothing to damage this way";
        ExpectRefused(std::string(d.name) + ".sav", bad, d.says, good);
    }
    Advance(3);
}

TEST_F(SaveDamage, AKeyOrBlockNoReaderKnowsIsIgnored)
{
    NewTinyGame();
    Advance(5);
    const std::string good = SaveText("good.sav");
    std::string text = Unchecked(good);
    const auto [from, to] = Block(text, "Player");
    text.insert(text.find('\n', from) + 1, "favouritecolour\tgreen\r\n");
    text.insert(text.find("\nEndGeneralInfo\r\n") + 1, "somenewoption\t7\r\n");
    // A block of a tag no reader knows, closed or not, with its values.
    text.insert(text.find("\nNewLeague\r\n") + 1, "NewWeatherStation\r\nid\t3\r\nname\tHill\r\nEndWeatherStation\r\n");
    text.insert(text.find("\nNewStadium\r\n") + 1, "NewRadioDeal\r\nstation\t3\r\n");
    Write("extra.sav", text);
    Load(Path("extra.sav"));
    EXPECT_TRUE(SameGame(SaveText("again.sav"), good));
}

// A scenario's league may hold no club and play no season: it counts none.
// And a league's count is only as fresh as the last one made: a league that
// counts none while clubs play in it is a state the game saves, and loads.
TEST_F(SaveDamage, ALeagueWithoutClubsMayCountNone)
{
    NewTinyGame();
    Advance(5);
    std::string text = Unchecked(SaveText("good.sav"));
    const auto [from, to] = Block(text, "League");
    const std::string copy = "\n" + text.substr(from, to - from);
    const std::string empty = SetIn(SetIn(copy, "League", 0, "id", "9"), "League", 0, "teams", "0");
    ASSERT_FALSE(empty.empty());
    text.insert(to, empty.substr(1));
    Write("empty_league.sav", text);
    Load(Path("empty_league.sav"));
    ASSERT_NE(TLeague::FindById(9), nullptr);
    EXPECT_EQ(TLeague::FindById(9)->teams, 0);
    Advance(2);

    std::string stale = Unchecked(SaveText("stale.sav"));
    stale = SetIn(stale, "League", 0, "teams", "0");
    ASSERT_FALSE(stale.empty());
    Write("stale_count.sav", stale);
    Load(Path("stale_count.sav"));
    EXPECT_EQ(TLeague::list.Front()->teams, 0);
    Advance(2);
}

// The reader drops every CR of a line, so a CR put before (or into) the check
// line must not make the file a file without a check; nor a NUL before it.
TEST_F(SaveDamage, ACarriageReturnInTheCheckLineDoesNotSwitchTheCheckOff)
{
    NewTinyGame();
    Advance(5);
    const std::string good = SaveText("good.sav");
    const size_t at = save::FindCheckLine(good).at;
    ASSERT_NE(at, std::string::npos);
    for (const size_t where : {at, at + 4, at + save::kCheckKey.size() + 1}) {
        SCOPED_TRACE(where);
        std::string bad = good;
        bad.insert(where, "\r");
        const save::CheckLine found = save::FindCheckLine(bad);
        EXPECT_EQ(found.at, at);
        EXPECT_FALSE(save::CheckHolds(std::string_view(bad).substr(0, found.at), found));
        Write("cr.sav", bad);
        frontend_.messages.clear();
        std::string message;
        EXPECT_FALSE(LoadGame("cr.sav", folder_.string(), &message));
        EXPECT_NE(message.find("changed or damaged"), std::string::npos) << message;
        EXPECT_TRUE(SaveText("now.sav") == good);
    }
    // A NUL ends a line as an LF does: one put before the check line is a
    // changed byte like any other.
    std::string nul = good;
    nul.insert(at, std::string(1, '\0'));
    EXPECT_EQ(save::FindCheckLine(nul).at, at + 1);
    Write("nul.sav", nul);
    std::string message;
    EXPECT_FALSE(LoadGame("nul.sav", folder_.string(), &message));
    EXPECT_NE(message.find("changed or damaged"), std::string::npos) << message;
    // A CR after the hash, before the line's CR LF, is what every line ends with.
    Write("fine.sav", good.substr(0, good.size() - 2) + "\r\r\n");
    Load(Path("fine.sav"));
}
