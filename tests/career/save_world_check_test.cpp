// The writer runs the load's whole check on what it writes, the world check
// included (ids used once, links that name something, games once): a save
// the load would refuse is refused in the load's words, at the load's line,
// and loses nothing; a file only the world check refuses never becomes the
// backup, and a file the game saved and then someone changed is checked
// whole again.
#include "tests/career/save_edits.h"
#include "tests/career/save_world.h"
#include "tests/support/message_frontend.h"

#include "career/save/save_check.h"
#include "career/save/save_file_bytes.h"
#include "career/save/saved_values_check.h"
#include "common/text_file.h"
#include "world/records/coach.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/game_stats.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class SaveWorldCheck : public SaveWorld {
protected:
    void SetUp() override
    {
        SaveWorld::SetUp();
        SetFrontend(&frontend_);
    }
    // What the load says of the file the writer would have written without
    // its checks (the world is gone afterwards).
    std::string LoadsRefusal()
    {
        std::string message, text;
        EXPECT_TRUE(SaveGameInLayout(Path("unchecked.sav"), save::kSaveVersion, false, &message, kMaxSaveFileBytes,
                                     save::Checks::kOffToMeasure))
            << message;
        EXPECT_TRUE(ReadWholeFile(Path("unchecked.sav"), text));
        return Refusal(text);
    }
};

TFixture *GameToPlay()
{
    for (TFixture *f : TFixture::list)
        if (f->finished == 0 && f->isDeleted == 0 && f->hometeam && f->awayteam)
            return f;
    return nullptr;
}

// The second player's id made the first's, in a save's text.
std::string WithARepeatedPlayerId(const std::string &text)
{
    const size_t first = text.find("\nNewPlayer\r\nid\t") + 15;
    const std::string id = text.substr(first, text.find('\r', first) - first);
    const size_t second = text.find("\nNewPlayer\r\nid\t", first) + 15;
    std::string edited = text;
    edited.replace(second, text.find('\r', second) - second, id);
    return edited;
}

// The facts without the places of their records (a load's are its records,
// a text's the lines of their blocks).
save::WorldFacts WithoutPlaces(save::WorldFacts f)
{
    const auto clear = [](auto &records) {
        for (auto &r : records)
            r.at = {};
    };
    clear(f.leagues);
    clear(f.clubs);
    clear(f.players);
    clear(f.coaches);
    clear(f.grounds);
    clear(f.fixtures);
    clear(f.contracts);
    clear(f.playoffs);
    clear(f.promotions);
    clear(f.windows);
    return f;
}

// Game records enough to make a file of several megabytes (its check is made
// in pieces on a few threads).
void AddManyGames()
{
    for (size_t i = 0; i < 12000; ++i) {
        TGameStats *g = TGameStats::New();
        g->playerid = static_cast<int>(i % 301);
        g->year = 2000 + static_cast<int>(i / 5000);
        g->kicks = static_cast<int>(i % 97);
        g->opponent = "at a club with a long name " + std::to_string(i % 13);
    }
}

// Each line `before` (a whole line) has `line` put in front of it.
std::string WithLineBefore(const std::string &text, const std::string &before, const std::string &line)
{
    // Made in one pass: an insert at each of some thousand places of a long
    // file would move its tail each time.
    const std::string whole = "\n" + before + "\r\n", added = line + "\r\n";
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    size_t from = 0;
    for (size_t at = text.find(whole); at != std::string::npos; at = text.find(whole, at + whole.size() - 1)) {
        out.append(text, from, at + 1 - from);
        out += added;
        from = at + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}

struct WorldFault {
    const char *name;
    std::function<void()> make;  // on the running world
    const char *words;           // in the load's refusal
};

const WorldFault kFaults[] = {
    {"a player id used twice", [] { TPlayer::list.Back()->id = TPlayer::list.Front()->id; },
     "a second Player with id "},
    {"a player at no club",
     [] {
         TPlayer *p = TPlayer::list.Front();
         p->team = nullptr;
         p->teamid = 9999;
     },
     "the Player value \"teamid\" 9999 names no club."},
    {"a coach at no club",
     [] {
         TCoach *c = TCoach::list.Back();
         c->team = nullptr;
         c->teamid = 9999;
     },
     "the Coach value \"teamid\" 9999 names no club."},
    {"a game to play twice",
     [] {
         const TFixture *game = GameToPlay();
         ASSERT_NE(game, nullptr);
         TFixture *copy = TFixture::New();
         copy->league = game->league;
         copy->year = game->year;
         copy->week = game->week;
         copy->dayofweek = game->dayofweek;
         copy->home = game->home;
         copy->away = game->away;
         copy->hometeam = game->hometeam;
         copy->awayteam = game->awayteam;
         copy->playoff = game->playoff;
         copy->round_bye = game->round_bye;
     },
     "a second Fixture with the same game"},
    {"a game to play at no club",
     [] {
         TFixture *game = GameToPlay();
         ASSERT_NE(game, nullptr);
         game->hometeam = nullptr;
         game->home = 9999;
     },
     "the Fixture value \"hometeamid\" 9999 names no club."},
    {"a ground id used twice", [] { TStadium::list.Back()->id = TStadium::list.Front()->id; },
     "a second Stadium with id "},
    {"a club of no league", [] { TTeam::list.Back()->leagueid = 999; }, "the Team value \"leagueid\" 999 names no league."},
};

}  // namespace

// Each world the load refuses is refused by the save: the load's words at the
// load's line, the last save and its backup byte for byte, no piece left.
TEST_F(SaveWorldCheck, AWorldTheLoadRefusesIsNotSavedAndLosesNothing)
{
    for (const WorldFault &fault : kFaults) {
        SCOPED_TRACE(fault.name);
        ResetToProgramStart();
        SeedRand(2024);
        SeedCRand(1);
        NewTinyGame();
        Advance(40);
        const std::string path = Path("career.sav"), backup = Path("career.bak");
        std::filesystem::remove(path);
        std::filesystem::remove(backup);
        ASSERT_TRUE(SaveGameTo(path, true, nullptr));
        Advance(2);
        ASSERT_TRUE(SaveGameTo(path, true, nullptr));
        const std::string saved = SavedBytes(path), kept = SavedBytes(backup);

        fault.make();
        ASSERT_NE(SavedValuesFault(), "");
        frontend_.messages.clear();
        const std::string message = RefusedSave(path);
        EXPECT_EQ(frontend_.messages, std::vector<std::string>{message});
        EXPECT_TRUE(SavedBytes(path) == saved) << "the file " << path << " changed";
        EXPECT_TRUE(SavedBytes(backup) == kept) << "the file " << backup << " changed";
        std::filesystem::remove(Path("unchecked.sav"));
        const std::string refusal = LoadsRefusal();
        std::filesystem::remove(Path("unchecked.sav"));
        ASSERT_NE(refusal.find(fault.words), std::string::npos) << refusal;
        ASSERT_TRUE(NamesALine(refusal, "edited.sav")) << refusal;
        const std::string why = refusal.substr(std::string("Could not load edited.sav, ").size());
        EXPECT_EQ(message, "The game could not save to " + path + ": the game could not load the save back, at its " +
                               why + " Nothing was written: the last save and its backup " + backup +
                               " are as they were.");
        std::vector<std::string> left;
        for (const auto &entry : std::filesystem::directory_iterator(folder_))
            if (entry.is_regular_file())
                left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"career.bak", "career.sav"}));
    }
}

// The facts the writer's check takes from the records it writes are those
// its text gives when read back, and those a load of it makes (a league
// without finals games among them, which re-linking gives its finals): the
// world check of what is written is the world check of the load.
TEST_F(SaveWorldCheck, TheWritersFactsAreThoseTheTextAndTheLoadGive)
{
    for (const int days : {0, 60, 200}) {
        SCOPED_TRACE(days);
        ResetToProgramStart();
        SeedRand(2024);
        SeedCRand(1);
        NewTinyGame(days == 60);
        Advance(days);
        if (days == 200)
            for (TPlayoff *p : TPlayoff::list)
                if (p->league == 2)
                    p->Destroy();
        std::string text;
        const save::WorldFacts written = save::WrittenFacts(text);
        ASSERT_FALSE(written.players.empty());
        EXPECT_TRUE(written == save::FactsOfText(text));
        ResetToProgramStart();
        std::string message;
        ASSERT_TRUE(LoadGameText(text, "facts.sav", &message)) << message;
        EXPECT_TRUE(WithoutPlaces(written) == WithoutPlaces(save::FactsOfLoadedWorld()));
        EXPECT_EQ(written.playoffs.size(), TPlayoff::list.Count());
    }
}

// The check of a text in memory finds the same faults with the same words.
TEST_F(SaveWorldCheck, TheCheckOfATextSaysWhatTheLoadSays)
{
    NewTinyGame();
    Advance(20);
    const std::string plain = SaveText();
    ASSERT_EQ(save::CheckSavedText(plain), "");
    for (const std::string &text :
         {WithItsCheckLine(WithARepeatedPlayerId(plain)), Unchecked(WithARepeatedPlayerId(plain))}) {
        const std::string fault = save::CheckSavedText(text);
        ASSERT_NE(fault.find("a second Player with id "), std::string::npos) << fault;
        EXPECT_EQ("Could not load edited.sav, " + fault, Refusal(text));
    }
}

// A file whose only fault is one the world check finds (a player id used
// twice) is not kept as the backup, with its check line holding or as a file
// of an earlier build; nor is one this program saved and someone changed
// since, its check line made to hold again.
TEST_F(SaveWorldCheck, AFileOnlyTheWorldCheckRefusesNeverBecomesTheBackup)
{
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "with its check line" : "an earlier layout");
        ResetToProgramStart();
        SeedRand(2024);
        SeedCRand(1);
        NewTinyGame();
        const std::string path = Path("career.sav"), backup = Path("career.bak");
        std::filesystem::remove(path);
        std::filesystem::remove(backup);
        ASSERT_TRUE(SaveGameTo(path, true, nullptr));
        Advance(3);
        ASSERT_TRUE(SaveGameTo(path, true, nullptr));
        const std::string good = SavedBytes(backup);
        const std::string edited = WithARepeatedPlayerId(SavedBytes(path));
        const std::string unloadable = checked ? WithItsCheckLine(edited) : Unchecked(edited);
        // The change keeps the file's size: only its times and bytes tell.
        ASSERT_TRUE(WriteBytes(path, unloadable));
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
        const std::string refusal = Refusal(unloadable);
        ASSERT_NE(refusal.find("a second Player with id "), std::string::npos) << refusal;

        const std::string note = SavedOverAFileThatWouldNotLoad(path, backup, good, refusal);
        ResetToProgramStart();
        Load(path);
    }
}

// A file whose blocks the load refuses (its check line made to hold again),
// each fault a load of it names: the save over it keeps the last good backup
// and says why in the load's words.
struct BlocksFault {
    const char *name;
    const char *at, *with;  // the first `at` of the text becomes `with`
    const char *words;      // in the load's refusal
};

const BlocksFault kBlocksFaults[] = {
    {"a News block left open", "\nEndNews\r\nNewNews\r\n", "\nNewNews\r\n", "a News block does not close"},
    {"the end of the save lost", "\nEndSaveGame\r\n", "\n", "the file ends before the save is complete"},
    {"a value outside any block", "\nEndPlayer\r\n", "\nEndPlayer\r\nage\t20\r\n", "stands outside any block"},
    {"a second general block", "\nEndPlayer\r\n", "\nEndPlayer\r\nGeneralInfo\r\nEndGeneralInfo\r\n",
     "a second general block"},
    {"a block opened inside the general block", "\nEndGeneralInfo\r\n", "\nNewForecast\r\nEndGeneralInfo\r\n",
     "opens inside the general block"},
    {"a block's end inside a block of no known tag", "\nEndPlayer\r\n",
     "\nEndPlayer\r\nNewSomething\r\nEndPlayer\r\nEndSomething\r\n", "closes no open block"},
};

TEST_F(SaveWorldCheck, AFileWhoseBlocksTheLoadRefusesNeverBecomesTheBackup)
{
    NewTinyGame();
    Advance(3);
    const std::string path = Path("career.sav"), backup = Path("career.bak");
    ASSERT_TRUE(SaveGameTo(path, true, nullptr));
    Advance(3);
    ASSERT_TRUE(SaveGameTo(path, true, nullptr));
    const std::string good = SavedBytes(backup), saved = SavedBytes(path);
    for (const BlocksFault &fault : kBlocksFaults) {
        SCOPED_TRACE(fault.name);
        const size_t at = saved.find(fault.at);
        ASSERT_NE(at, std::string::npos);
        const std::string edited = saved.substr(0, at) + fault.with + saved.substr(at + std::strlen(fault.at));
        const std::string unloadable = WithItsCheckLine(edited);
        ASSERT_TRUE(WriteBytes(path, unloadable));
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
        const std::string refusal = Refusal(unloadable);
        ASSERT_NE(refusal.find(fault.words), std::string::npos) << refusal;
        SavedOverAFileThatWouldNotLoad(path, backup, good, refusal);
    }
}

// A long file is checked in pieces cut after lines that close a block: the
// check says what the load says of it, also where a line that looks like a
// block's end stands inside a block (the pieces are then checked as one).
TEST_F(SaveWorldCheck, ALongFileCheckedInPiecesSaysWhatTheLoadSays)
{
    NewTinyGame();
    Advance(30);
    AddManyGames();
    const std::string plain = SaveText();
    ASSERT_GT(plain.size(), size_t{6} << 20);
    const std::string misleading = WithLineBefore(plain, "EndGameStats", "EndTeam");
    const size_t lastGame = misleading.rfind("\nkicks\t");
    std::string lateFault = misleading;
    lateFault.replace(lastGame + 7, lateFault.find('\r', lastGame) - lastGame - 7, "-5");
    const std::vector<std::string> texts = {plain, misleading, lateFault, WithARepeatedPlayerId(misleading)};
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string text = WithItsCheckLine(texts[i]);
        const std::string path = Path("long" + std::to_string(i) + ".sav");
        ASSERT_TRUE(WriteBytes(path, text));
        const std::string fromFile = save::WhyFileWouldNotLoad(path);
        EXPECT_EQ(save::CheckSavedText(text), fromFile);
        const std::string refusal = Refusal(text);
        EXPECT_EQ(refusal.empty() ? "" : "Could not load edited.sav, " + fromFile, refusal);
        EXPECT_EQ(refusal.empty(), i < 2) << refusal;
        ResetToProgramStart();
        NewTinyGame();
    }
}
