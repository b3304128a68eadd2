// A save the player can trust: a damaged or hostile file is refused by line
// with the running game untouched, no save silently replaces another, and a
// loaded game is the game that was saved.
#include "tests/career/save_edits.h"
#include "tests/career/save_world.h"
#include "tests/support/message_frontend.h"

#include "career/save/save_check.h"
#include "career/save/save_io.h"
#include "world/records/career_stats.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <map>
#include <vector>

namespace {
// Drives saving and loading against real files in the test's own folder: a small game is saved,
// its text is edited or odd files are put beside it, and the next load or save is judged by its
// message, the files left behind and the text the running game then gives. The game lives in
// globals such as the record lists, gamename and savelocation, so a test starts from NewTinyGame
// or, for the hand-written file, from what the load brings. Writing the running game out again is
// the usual way to see whether a refused load touched it.
struct Hostile {
    const char *name;
    // Given a good text whose check has been taken off, returns it with one thing wrong. The
    // lambdas in the table capture nothing, so they convert to this plain function pointer.
    std::string (*make)(const std::string &good);
    const char *says;  // a piece of the message after "line N: "
};

// A number can fail in two ways and the rows hold both: an age of 999999 is read and then found
// outside its range, while 2000000000 is already refused as not a number. In the year "2O23" the
// third-last character is the letter O, not a zero.
const Hostile kHostile[] = {
    {"day_past_the_year", [](const std::string &g) { return SetValue(g, "GeneralInfo", "day", "9999"); }, "\"day\" 9999 is outside"},
    {"day_zero", [](const std::string &g) { return SetValue(g, "GeneralInfo", "day", "0"); }, "\"day\" 0 is outside"},
    {"year_not_a_number", [](const std::string &g) { return SetValue(g, "GeneralInfo", "year", "2O23"); },
     "\"year\" is not a number"},
    {"year_huge", [](const std::string &g) { return SetValue(g, "GeneralInfo", "year", "2147483647"); },
     "\"year\" is not a number"},
    {"year_negative", [](const std::string &g) { return SetValue(g, "GeneralInfo", "year", "-2"); }, "\"year\" -2 is outside"},
    {"player_age_huge", [](const std::string &g) { return SetValue(g, "NewPlayer", "age", "2000000000"); },
     "\"age\" is not a number"},
    {"player_age_big", [](const std::string &g) { return SetValue(g, "NewPlayer", "age", "999999"); },
     "\"age\" 999999 is outside"},
    {"player_skill_text", [](const std::string &g) { return SetValue(g, "NewPlayer", "speed", "fast"); },
     "\"speed\" is not a number"},
    {"player_club_nowhere", [](const std::string &g) { return SetValue(g, "NewPlayer", "teamid", "77"); },
     "names no club"},
    {"window_league_nowhere",
     [](const std::string &g) { return SetValue(g, "NewTransactionWindow", "leagueid", "77"); }, "names no league"},
    {"window_start_huge", [](const std::string &g) { return SetValue(g, "NewTransactionWindow", "startdate", "99999"); },
     "\"startdate\" 99999 is outside"},
    {"fixture_week_huge", [](const std::string &g) { return SetValue(g, "NewFixture", "week", "2147483000"); },
     "\"week\" is not a number"},
    {"fixture_week_big", [](const std::string &g) { return SetValue(g, "NewFixture", "week", "5000"); },
     "\"week\" 5000 is outside"},
    {"fixture_home_nowhere", [](const std::string &g) { return SetInGameToPlay(g, "hometeamid", "77"); },
     "names no club"},
    {"fixture_league_nowhere", [](const std::string &g) { return SetInGameToPlay(g, "league", "55"); },
     "names no league"},
    {"club_twice", [](const std::string &g) { return SetValue(g, "NewTeam\r\nid\t2", "id", "1"); },
     "a second Team with id 1"},
    {"double_not_a_number", [](const std::string &g) { return SetValue(g, "NewTeam", "pctage", "1e999"); },
     "\"pctage\" is not a number"},
    {"only_the_general_block",
     [](const std::string &g) {
         // The 16 is the length of "EndGeneralInfo" (14) and its line end (2), so the cut falls
         // just after the whole block.
         std::string general = g.substr(0, g.find("EndGeneralInfo\r\n") + 16);
         // Removes the 15 characters of the version line: 11 for the word, a tab, the digit and
         // the line end. The row relies on the text being of version 1; with another number find
         // would give npos and erase would throw.
         return general.erase(general.find("saveversion\t1\r\n"), 15);
     },
     "the file holds no league"},
};

// Adds to the shared world a frontend whose messages the tests can count, and a way to put raw
// text into a file of the test's folder.
class SaveTrust : public SaveWorld {
protected:
    void SetUp() override
    {
        SaveWorld::SetUp();
        SetFrontend(&frontend_);
    }
    // The writer is local to this call, so it is gone before a test opens the file again.
    void Write(const std::string &name, const std::string &text) const
    {
        TextWriter w(Path(name));
        w.Write(text);
    }
};
}  // namespace

// The unedited text is loaded first, so that a later refusal can be put down to the one edit its
// row makes. The running game is compared with the good save after every row, which pins a leak on
// the row that caused it.
TEST_F(SaveTrust, AHostileValueIsRefusedByLineAndTheRunningGameGoesOnUntouched)
{
    NewTinyGame();
    Advance(40);
    const std::string good = SaveText("good.sav");
    // The check is taken off so that the edited value itself is what gets the file refused; with
    // the check in place, the edit would be reported as a changed or damaged file.
    const std::string plain = Unchecked(good);
    {
        // The file without its check loads: the values alone are sound.
        Write("plain.sav", plain);
        // From here on the running game is the one loaded from the plain file, and the rows below
        // are compared against it through the same good text.
        Load(Path("plain.sav"));
        EXPECT_TRUE(SameGame(SaveText("again.sav"), good));
    }
    for (const Hostile &h : kHostile) {
        SCOPED_TRACE(h.name);
        const std::string bad = h.make(plain);
        ASSERT_FALSE(bad.empty());
        const std::string name = std::string(h.name) + ".sav";
        Write(name, bad);
        frontend_.messages.clear();
        std::string message;
        EXPECT_FALSE(LoadGame(name, folder_.string(), &message));
        EXPECT_NE(message.find(h.says), std::string::npos) << message;
        // This row's fault is something that is not in the file, so there is no line for the
        // message to name.
        if (std::string(h.name) != "only_the_general_block") {
            EXPECT_TRUE(NamesALine(message, name)) << message;
        }
        // The refusal reaches the player once, besides being handed back in message.
        ASSERT_EQ(frontend_.messages.size(), 1u);
        // The game that ran before is the game that runs now.
        const std::string now = SaveText("now.sav");
        EXPECT_TRUE(SameGame(now, good));
    }
    // And it plays on.
    Advance(3);
}

// The bad text is made before the reset, while there is still a game to save. After the reset no
// game is running, so records read before the refusal would show up in the counts at the end.
TEST_F(SaveTrust, ARefusedFileAtTheMenuLeavesNoGameBehind)
{
    NewTinyGame();
    Advance(2);
    const std::string bad = SetValue(Unchecked(SaveText("good.sav")), "GeneralInfo", "day", "9999");
    ResetToProgramStart();
    // Set after the reset, so that the load runs with the test's own folder in place.
    savelocation = folder_.string() + "/";
    Write("bad.sav", bad);
    std::string message;
    EXPECT_FALSE(LoadGame("bad.sav", folder_.string(), &message));
    EXPECT_TRUE(gamename.empty());
    EXPECT_EQ(TLeague::list.Count(), 0u);
    EXPECT_EQ(TPlayer::list.Count(), 0u);
}

TEST_F(SaveTrust, AByteChangedAnywhereInAFileTheGameWroteIsRefused)
{
    NewTinyGame();
    Advance(5);
    const std::string good = SaveText("good.sav");
    // Tries a byte early, midway and late in the file, so the check has to cover more than one
    // stretch of it.
    for (const size_t at : {good.size() / 3, good.size() / 2, good.size() * 9 / 10}) {
        std::string bad = good;
        // Writes a 7, or an 8 where a 7 already stands: the byte is sure to differ and the length
        // stays the same.
        bad[at] = bad[at] == '7' ? '8' : '7';
        Write("bad.sav", bad);
        std::string message;
        EXPECT_FALSE(LoadGame("bad.sav", folder_.string(), &message));
        EXPECT_NE(message.find("changed or damaged"), std::string::npos) << message;
    }
    // Its check line taken away: refused as well.
    Write("unchecked.sav", good.substr(0, save::FindCheckLine(good).at));
    std::string message;
    EXPECT_FALSE(LoadGame("unchecked.sav", folder_.string(), &message));
    EXPECT_NE(message.find("check line"), std::string::npos) << message;
    // After four refused loads the running game still gives the same text, compared byte for byte.
    EXPECT_TRUE(SaveText("after.sav") == good);
}

// A save of the version before (its check one chain over every byte) loads
// as it did, may become the backup, and a changed byte in it is refused; the
// game writes the chunked check from then on.
TEST_F(SaveTrust, AFileOfThePreviousCheckLoadsAndKeepsItsGuard)
{
    NewTinyGame();
    Advance(5);
    // Serves twice: as a sample of the present layout, and as the text the game must give again
    // after it has come back from the older file.
    const std::string now = SaveText("now.sav");
    EXPECT_NE(now.find("\r\nsaveversion\t" + std::to_string(save::kChunkCheckedLayout) + "\r\n"), std::string::npos);
    EXPECT_EQ(save::FindCheckLine(now).chunk, std::to_string(save::kCheckChunkBytes));
    std::string message, older;
    ASSERT_TRUE(SaveGameInLayout(Path("older.sav"), save::kCheckedLayout, false, &message)) << message;
    ASSERT_TRUE(ReadWholeFile(Path("older.sav"), older));
    EXPECT_NE(older.find("\r\nsaveversion\t" + std::to_string(save::kCheckedLayout) + "\r\n"), std::string::npos);
    // A check line without a chunk size is what marks the older kind; the present one carries
    // kCheckChunkBytes there.
    EXPECT_TRUE(save::FindCheckLine(older).chunk.empty());

    std::string bad = older;
    // Flips a single bit, so the byte surely changes while the file keeps its length.
    bad[bad.size() / 2] ^= 2;
    Write("bad.sav", bad);
    EXPECT_FALSE(LoadGame("bad.sav", folder_.string(), &message));
    EXPECT_NE(message.find("changed or damaged"), std::string::npos) << message;

    Load(Path("older.sav"));
    EXPECT_TRUE(SameGame(SaveText("again.sav"), now));
    // Saved over, the older file is a good save: it becomes the backup.
    std::filesystem::copy_file(Path("older.sav"), Path("kept.sav"));
    ASSERT_TRUE(SaveGameTo(Path("kept.sav"), true, &message)) << message;
    std::string backup;
    ASSERT_TRUE(ReadWholeFile(Path("kept.bak"), backup));
    // Equal to the last byte: the backup is the older file as it was, not the game written anew in
    // the present layout.
    EXPECT_TRUE(backup == older);
}

TEST_F(SaveTrust, ABackupThatCannotBeMadeStopsTheSave)
{
    NewTinyGame();
    ASSERT_TRUE(SaveGame(gamename));
    const std::string path = savelocation + "Save/Tiny Career.sav";
    std::string before;
    ASSERT_TRUE(ReadWholeFile(path, before));
    // A folder with something in it stands under the backup's name: a plain remove fails on it,
    // and a file cannot be renamed over it.
    std::filesystem::create_directories(savelocation + "Save/Tiny Career.bak/inside");
    // Moves the running game on, so that the file equal to its former text at the end proves that
    // nothing was written.
    Advance(1);
    frontend_.messages.clear();
    std::string message;
    EXPECT_FALSE(SaveGame(gamename, &message));
    EXPECT_NE(message.find("could not keep a copy of the last save"), std::string::npos) << message;
    EXPECT_EQ(frontend_.messages.size(), 1u);
    std::string after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    EXPECT_TRUE(after == before);
    EXPECT_FALSE(FileExists(path + ".tmp"));
    EXPECT_FALSE(FileExists(savelocation + "Save/Tiny Career.bak.tmp"));
}

TEST_F(SaveTrust, ADamagedSaveNeverBecomesTheBackupAndLeftoversAreCleared)
{
    NewTinyGame();
    ASSERT_TRUE(SaveGame(gamename));
    Advance(1);
    // The second save turns the first into the backup, so the two files now hold different games,
    // both good.
    ASSERT_TRUE(SaveGame(gamename));
    const std::string path = savelocation + "Save/Tiny Career.sav", backup = savelocation + "Save/Tiny Career.bak";
    std::string goodBackup, saved;
    ASSERT_TRUE(ReadWholeFile(backup, goodBackup));
    ASSERT_TRUE(ReadWholeFile(path, saved));
    // One flipped bit in the middle damages the last save, which the next save would otherwise
    // make its backup.
    saved[saved.size() / 2] ^= 1;
    Write("Save/Tiny Career.sav", saved);
    // What a save killed half-way leaves, here and under other names.
    Write("Save/Tiny Career.sav.tmp", "half");
    Write("Save/Other4March2020.sav.tmp", "half");
    Write("Save/Other.bak.tmp", "half");
    Write("Save/Keep.txt", "mine");
    Advance(1);
    // The save goes through over the damaged file, but the backup stays the first save, the last
    // one known to be good.
    ASSERT_TRUE(SaveGame(gamename));
    std::string backupNow;
    ASSERT_TRUE(ReadWholeFile(backup, backupNow));
    EXPECT_TRUE(backupNow == goodBackup);
    EXPECT_FALSE(FileExists(path + ".tmp"));
    // The sweep is not limited to this career: pieces left by saves of other names in the Save
    // folder go too, while a file such as Keep.txt stays.
    EXPECT_FALSE(FileExists(savelocation + "Save/Other4March2020.sav.tmp"));
    EXPECT_FALSE(FileExists(savelocation + "Save/Other.bak.tmp"));
    EXPECT_TRUE(FileExists(savelocation + "Save/Keep.txt"));
}

TEST_F(SaveTrust, ALoadedGameSavesBackToItsOwnFile)
{
    NewTinyGame();
    Advance(2);
    gamename = "Kallendra";
    // The file's name and the game's name differ on purpose: after the load, a save that went by
    // the game's name would land in Kallendra.sav, and one that remembers its file lands in
    // Career3.sav.
    ASSERT_TRUE(SaveGameTo(savelocation + "Save/Career3.sav", false));
    // Another career under the game's name.
    const std::string another = "GeneralInfo\r\ngamename\tanother career\r\n";
    // The text opens as a save does, because the last save of this test has to replace it and a
    // file that is not a save would be refused.
    Write("Save/Kallendra.sav", another);
    Load(savelocation + "Save/Career3.sav");
    EXPECT_EQ(gamename, "Kallendra");
    Advance(1);
    ASSERT_TRUE(SaveGame(gamename));
    std::string other, own;
    ASSERT_TRUE(ReadWholeFile(savelocation + "Save/Kallendra.sav", other));
    EXPECT_EQ(other, another);
    ASSERT_TRUE(ReadWholeFile(savelocation + "Save/Career3.sav", own));
    EXPECT_TRUE(own == SaveText("probe.sav"));
    EXPECT_TRUE(FileExists(savelocation + "Save/Career3.bak"));
    // A new game forgets the file.
    NewTinyGame();
    gamename = "Kallendra";
    ASSERT_TRUE(SaveGame(gamename));
    ASSERT_TRUE(ReadWholeFile(savelocation + "Save/Kallendra.sav", other));
    // With the loaded file forgotten, the same name leads to Kallendra.sav again, so the other
    // text is gone from it.
    EXPECT_NE(other, another);
}

TEST_F(SaveTrust, ACareerRecordMovedToAnotherClubIsStillThePlayersAfterALoad)
{
    NewTinyGame();
    Advance(60);
    // A player who has played moves to another club of the same league: the
    // game keeps adding to the record he has, which names his first club.
    TPlayer *moved = nullptr;
    for (TPlayer *p : TPlayer::list)
        if (p->careerstats && p->careerstats->games > 0 && p->team) {
            moved = p;
            break;
        }
    ASSERT_NE(moved, nullptr);
    for (TTeam *t : TTeam::list)
        if (t != moved->team && t->league == moved->team->league) {
            // The search must stop after the move, since its test reads the player's present club.
            // With clubs A and B in that order and the player at B, going on would move him to A
            // and then straight back to B.
            moved->SetTeam(t);
            break;
        }
    // A player without a record is entered as -1, -1, so a record that appears or vanishes in the
    // load is caught like one that changes.
    std::map<int, std::pair<int, int>> before;  // player id: league and games of the record
    for (const TPlayer *p : TPlayer::list)
        before[p->id] = p->careerstats ? std::make_pair(p->careerstats->league, p->careerstats->games)
                                       : std::make_pair(-1, -1);
    const std::string saved = SaveText("moved.sav");
    Load(Path("moved.sav"));
    for (const TPlayer *p : TPlayer::list) {
        const auto now = p->careerstats ? std::make_pair(p->careerstats->league, p->careerstats->games)
                                        : std::make_pair(-1, -1);
        // This loop sees the players there are after the load; one lost on the way would show in
        // the comparison of the texts below.
        EXPECT_EQ(now, before[p->id]) << "player " << p->id;
    }
    EXPECT_TRUE(SameGame(SaveText("again.sav"), saved));
}

// Plays the same two seasons twice from one start, once in a single run and once with a save and a
// load after each season. State that a season depends on but the file leaves out could make the
// two final texts differ.
TEST_F(SaveTrust, TwoSeasonsWithALoadBetweenAreTwoSeasonsWithout)
{
    NewTinyGame();
    const std::string start = Path("start.sav");
    ASSERT_TRUE(SaveGameTo(start, false));
    HeadlessRun straight;
    ASSERT_TRUE(straight.AdvanceYears(2));
    const std::string unsaved = SaveText("unsaved.sav");

    // As a program started anew loads it: a load never lowers the coach
    // counter, and the coaches of the seasons played took their ids.
    TCoach::maxid = 0;
    // Takes the world back from the end of the straight run to the common start.
    Load(start);
    for (int season = 0; season < 2; ++season) {
        // A new run for each season, so nothing kept in the runner carries over the load; only the
        // file does.
        HeadlessRun hop;
        ASSERT_TRUE(hop.AdvanceYears(1));
        const std::string hopFile = Path("hop" + std::to_string(season) + ".sav");
        ASSERT_TRUE(SaveGameTo(hopFile, false));
        Load(hopFile);
    }
    const std::string hopped = SaveText("hopped.sav");
    EXPECT_TRUE(SameGame(hopped, unsaved));
}

TEST_F(SaveTrust, AFileInTheKeyedLayoutWithoutEndOrCheckLineLoads)
{
    // Written by hand as other programs write these files: a line a value,
    // no version, no end line, no check.
    const std::string text =
        "GeneralInfo\r\n"
        "gamename\tHand Made\r\n"
        "day\t10\r\n"
        "year\t2020\r\n"
        "simtodate\t10\r\n"
        "autoSave\t0\r\n"
        "loaddirectory\ttiny\r\n"
        "EndGeneralInfo\r\n"
        "NewPlayer\r\nid\t1\r\nname\tAnn\tAsh\r\nage\t21\r\nheight\t180\r\nteamid\t1\r\nposition\t2\t0\r\n"
        "speed\t70\r\nEndPlayer\r\n"
        "NewPlayer\r\nid\t2\r\nname\tBea\tBirch\r\nage\t30\r\nheight\t175\r\nteamid\t2\r\nposition\t5\t0\r\n"
        "speed\t55\r\nEndPlayer\r\n"
        "Teams\r\n"
        "NewTeam\r\nid\t1\r\nname\tAlder Club\r\nshortname\tAlder\r\nleagueid\t1\r\nusercontrolled\t1\r\nEndTeam\r\n"
        "NewTeam\r\nid\t2\r\nname\tBirch Club\r\nshortname\tBirch\r\nleagueid\t1\r\nEndTeam\r\n"
        "NewLeague\r\nid\t1\r\nname\tHand League\r\nabbr\tHL\r\nlevel\t1\r\ngames\t18\r\nseason\t2020\r\n"
        "teams\t2\r\nplayersonteam\t40\r\nEndLeague\r\n"
        "NewStadium\r\nid\t1\r\nname\tHand Ground\r\nheight\t160\r\nwidth\t140\r\nEndStadium\r\n";
    // No small game is made first: the players, clubs and league checked below can come from this
    // text alone.
    Write("hand.sav", text);
    std::string message;
    ASSERT_TRUE(LoadGame("hand.sav", folder_.string(), &message)) << message;
    EXPECT_EQ(gamename, "Hand Made");
    EXPECT_EQ(currentDay, 10);
    ASSERT_EQ(TPlayer::list.Count(), 2u);
    const TPlayer *ann = TPlayer::FindById(1);
    ASSERT_NE(ann, nullptr);
    // The name line holds two values parted by a tab, and the second is the last name.
    EXPECT_EQ(ann->lastname, "Ash");
    EXPECT_EQ(ann->age, 21);
    EXPECT_EQ(ann->speed, 70);
    // The player's block stands before the clubs, and the clubs before their league, so these
    // pointers show that an id may name a record that comes later in the file.
    ASSERT_NE(ann->team, nullptr);
    EXPECT_EQ(ann->team->name, "Alder Club");
    ASSERT_NE(ann->team->league, nullptr);
    EXPECT_EQ(ann->team->league->name, "Hand League");
    // Alder Club is the one marked usercontrolled in the text, and the load makes it the active
    // club.
    EXPECT_EQ(activeUserTeam, ann->team);
    // Saved again, it is a file of this game: the keyed layout, checked.
    const std::string again = SaveText("hand_again.sav");
    EXPECT_NE(again.find("\r\nname\tAnn\tAsh\r\n"), std::string::npos);
    EXPECT_EQ(again.find("\r\nvalues\t"), std::string::npos);
    EXPECT_NE(save::FindCheckLine(again).at, std::string::npos);
}

TEST_F(SaveTrust, AFailedSaveSaysWhy)
{
    NewTinyGame();
    std::string message;
    // With its ending the name is 304 characters long, over the 255 bytes that common Linux file
    // systems allow for one name.
    EXPECT_FALSE(SaveGameTo(savelocation + "Save/" + std::string(300, 'n') + ".sav", false, &message));
    EXPECT_NE(message.find("too long"), std::string::npos) << message;
    // The test makes no folder of this name, so here it is the folder that fails and not the file
    // name.
    EXPECT_FALSE(SaveGameTo(savelocation + "Gone/x.sav", false, &message));
    EXPECT_NE(message.find("does not exist"), std::string::npos) << message;
}

TEST_F(SaveTrust, ASaveLongerThanTheReaderTakesIsRefusedAndTheLastSaveKept)
{
    NewTinyGame();
    const std::string path = Path("bound.sav"), backup = Path("bound.bak");
    ASSERT_TRUE(SaveGameTo(path, true));
    Advance(1);
    // Two saves with a day between them, so that the last save and its backup both exist and can
    // be told apart.
    ASSERT_TRUE(SaveGameTo(path, true));
    std::string saved, kept;
    ASSERT_TRUE(ReadWholeFile(path, saved));
    ASSERT_TRUE(ReadWholeFile(backup, kept));
    Advance(1);
    // The bounds below are taken from this length, so the game must not advance between here and
    // the last save: another day could change the length.
    const uint64_t size = SaveGameText().size();

    // One byte over the bound: nothing is written, the message says why.
    frontend_.messages.clear();
    std::string message;
    // Layout, backup and path are those of an ordinary save; the last argument alone, one byte too
    // small, makes it fail.
    EXPECT_FALSE(SaveGameInLayout(path, save::kSaveVersion, true, &message, size - 1));
    EXPECT_NE(message.find("more than the game can load back"), std::string::npos) << message;
    EXPECT_NE(message.find("the last save is as it was"), std::string::npos) << message;
    EXPECT_EQ(frontend_.messages.size(), 1u);
    std::string savedNow, keptNow;
    ASSERT_TRUE(ReadWholeFile(path, savedNow));
    ASSERT_TRUE(ReadWholeFile(backup, keptNow));
    EXPECT_TRUE(savedNow == saved);
    EXPECT_TRUE(keptNow == kept);
    EXPECT_FALSE(FileExists(path + ".tmp"));
    EXPECT_FALSE(FileExists(backup + ".tmp"));

    // A save of exactly the bound is written, and loads.
    ASSERT_TRUE(SaveGameInLayout(path, save::kSaveVersion, true, &message, size)) << message;
    ASSERT_TRUE(ReadWholeFile(path, savedNow));
    // The bound itself is allowed: a text of size bytes passes with a limit of size and fails with
    // size - 1.
    EXPECT_EQ(savedNow.size(), size);
    ASSERT_TRUE(ReadWholeFile(backup, keptNow));
    // The backup is the save made before the refused attempt, which shows that the attempt did not
    // shift the files.
    EXPECT_TRUE(keptNow == saved);
    EXPECT_TRUE(LoadGame(path, "", &message)) << message;
}
