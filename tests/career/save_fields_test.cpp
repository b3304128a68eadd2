// Values a later day reads come back from the file, texts cannot break its
// lines, links that found nothing keep their ids, and a load shows the
// user's club or his coach without one.
#include "tests/career/save_world.h"

#include "world/records/child.h"
#include "world/records/coach.h"
#include "world/records/fixture.h"
#include "world/records/game_stats.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/scouting.h"
#include "world/records/team.h"
#include "world/records/transaction_window.h"
#include "world/records/tribunal.h"

#include <functional>

namespace {
class SaveFields : public SaveWorld {
protected:
    // Saves the world and loads it back.
    void SaveAndLoad()
    {
        std::string message;
        ASSERT_TRUE(SaveGameTo(Path("fields.sav"), false, &message)) << message;
        Load(Path("fields.sav"));
    }
};

struct KeptValue {
    const char *name;
    std::function<void()> set;
    std::function<bool()> kept;
};
}  // namespace

TEST_F(SaveFields, ValuesTheOlderLayoutDroppedComeBack)
{
    NewTinyGame();
    TPlayer *p = TPlayer::list.Front();
    const int pid = p->id;
    const KeptValue values[] = {
        {"league quarter length", [] { TLeague::list.Front()->quarterlength = 17; },
         [] { return TLeague::list.Front()->quarterlength == 17; }},
        {"fantasy draft day", [] { TLeague::list.Front()->fantasydraftday = 3; },
         [] { return TLeague::list.Front()->fantasydraftday == 3; }},
        {"finals ground", [] { TLeague::list.Front()->finalsstadium = 4; },
         [] { return TLeague::list.Front()->finalsstadium == 4; }},
        {"coach list manager", [] { TCoach::list.Front()->aiListManager = 1; },
         [] { return TCoach::list.Front()->aiListManager == 1; }},
        {"coach loyalty preference", [] { TCoach::list.Front()->loyaltypreference = 3; },
         [] { return TCoach::list.Front()->loyaltypreference == 3; }},
        {"free agency league", [p] { p->freeagencyleague = 2; }, [pid] { return TPlayer::FindById(pid)->freeagencyleague == 2; }},
        {"contract offers", [p] { p->contractoffers = 4; }, [pid] { return TPlayer::FindById(pid)->contractoffers == 4; }},
        {"unselected since", [p] { p->unselectedsince = 9; }, [pid] { return TPlayer::FindById(pid)->unselectedsince == 9; }},
        {"clubs keen on a player", [p] { p->interestedteams = {TTeam::FindById(2), TTeam::FindById(3)}; },
         [pid] {
             const auto &keen = TPlayer::FindById(pid)->interestedteams;
             return keen.size() == 2 && keen[0]->id == 2 && keen[1]->id == 3;
         }},
        {"club patience", [] { TTeam::list.Front()->patience = 5; }, [] { return TTeam::list.Front()->patience == 5; }},
        {"club coach points", [] { TTeam::list.Front()->coachpoints = 2; },
         [] { return TTeam::list.Front()->coachpoints == 2; }},
        {"a child and its home state",
         [] {
             TChild *c = TChild::New();
             c->firstname = "Kid";
             c->state = "VIC";
             c->age = 3;
         },
         [] { return TChild::list.Count() == 1 && TChild::list.Front()->state == "VIC" && TChild::list.Front()->age == 3; }},
        {"a tribunal charge", [] { TTribunal::New()->id = 7; },
         [] { return TTribunal::list.Count() == 1 && TTribunal::list.Front()->id == 7; }},
        {"a shortlist entry",
         [p] {
             TShortlist *s = TShortlist::New();
             s->coachid = 3;
             s->player = p;
             s->expirydate = 40;
             s->expiryyear = 2021;
         },
         [pid] {
             const TShortlist *s = TShortlist::list.Front();
             return TShortlist::list.Count() == 1 && s->coachid == 3 && s->player == TPlayer::FindById(pid) &&
                    s->expirydate == 40 && s->expiryyear == 2021;
         }},
        {"a finals round's name",
         [p] {
             TGameStats *g = TGameStats::New();
             g->player = p;
             g->playerid = p->id;
             g->strRound = "Grand Final";
         },
         [] { return TGameStats::list.Back()->strRound == "Grand Final"; }},
    };
    for (const KeptValue &v : values)
        v.set();
    SaveAndLoad();
    for (const KeptValue &v : values)
        EXPECT_TRUE(v.kept()) << v.name;
}

TEST_F(SaveFields, TextsWithTabsAndLineBreaksCannotBreakTheFile)
{
    NewTinyGame();
    TTeam *club = TTeam::list.Front();
    club->name = "Alder\tTest\nClub\r";
    TNews *item = TNews::CreateNews("Head\tline", "First|part\r\rSecond\tpart", 1, club->id, -1, -1);
    const int newsId = item->id;
    club->recordText[3] = "a\tb";
    const int clubId = club->id;
    const std::string fifthRecord = club->recordText[4];
    SaveAndLoad();
    const TTeam *loaded = TTeam::FindById(clubId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "Alder Test Club ");
    EXPECT_EQ(loaded->recordText[3], "a b");
    EXPECT_EQ(loaded->recordText[4], fifthRecord);
    const TNews *news = nullptr;
    for (const TNews *n : TNews::list)
        if (n->id == newsId && n->news == "Head line")
            news = n;
    ASSERT_NE(news, nullptr);
    // Paragraphs travel as "|"; a bar of the text itself comes back as a break.
    EXPECT_EQ(news->body, "First\rpart\r\rSecond part");
    const std::string first = SaveText("first.sav");
    Load(Path("first.sav"));
    EXPECT_TRUE(SaveText("second.sav") == first);
}

TEST_F(SaveFields, LinksThatFoundNothingKeepTheirIdsInTheFile)
{
    NewTinyGame();
    TGameStats *g = TGameStats::New();
    g->playerid = 99999;  // a player no longer in the world
    TPlayerLog *log = TPlayerLog::New();
    log->playerid = 88888;
    const std::string text = SaveText("ids.sav");
    EXPECT_NE(text.find("NewGameStats\r\nplayerid\t99999\r\n"), std::string::npos);
    EXPECT_NE(text.find("NewPlayerLog\r\nplayerid\t88888\r\n"), std::string::npos);
    Load(Path("ids.sav"));
    EXPECT_EQ(TGameStats::list.Back()->player, nullptr);
    EXPECT_EQ(TGameStats::list.Back()->playerid, 99999);
    EXPECT_TRUE(SameGame(SaveText("again.sav"), text));
}

namespace {
class ScreenFrontend : public Frontend {
public:
    int refreshed = 0, unemployedScreens = 0, lastLoad = 0, lastSave = 0;
    std::string lastLabel, dateLabel;
    void RefreshAfterLoad() override { ++refreshed; }
    void ShowUnemployedCoachScreen() override { ++unemployedScreens; }
    void PumpLoadProgress(int value, const std::string &text) override
    {
        EXPECT_GE(value, lastLoad);
        lastLoad = value;
        lastLabel = text;
    }
    void PumpSkillProgress(int value) override
    {
        EXPECT_GE(value, lastSave);
        lastSave = value;
    }
    void SetDateLabel(const std::string &text) override { dateLabel = text; }
};
}  // namespace

TEST_F(SaveFields, ALoadShowsTheUsersClubAndTheDate)
{
    NewTinyGame();
    Advance(4);
    ScreenFrontend screens;
    SetFrontend(&screens);
    ASSERT_TRUE(SaveGame(gamename));
    EXPECT_EQ(screens.lastSave, 100);
    activeUserTeam = nullptr;
    Load(savelocation + "Save/Tiny Career.sav");
    ASSERT_NE(activeUserTeam, nullptr);
    EXPECT_EQ(activeUserTeam->id, 1);
    EXPECT_EQ(displayedTeam, activeUserTeam);
    EXPECT_EQ(simtodate, currentDay);
    EXPECT_EQ(screens.refreshed, 1);
    EXPECT_EQ(screens.lastLoad, 100);
    EXPECT_EQ(screens.lastLabel, "FINISHED!");
    EXPECT_EQ(screens.dateLabel, "Sunday, 5 January, 2020");
    EXPECT_EQ(screens.unemployedScreens, 0);
}

TEST_F(SaveFields, ALoadedCoachWithoutAClubIsTheUsersCoachAgain)
{
    NewTinyGame(true);
    ASSERT_NE(yourCoach, nullptr);
    const int coachId = yourCoach->id;
    ScreenFrontend screens;
    SetFrontend(&screens);
    ASSERT_TRUE(SaveGame(gamename));
    Load(savelocation + "Save/Tiny Career.sav");
    EXPECT_EQ(activeUserTeam, nullptr);
    ASSERT_NE(yourCoach, nullptr);
    EXPECT_EQ(yourCoach->id, coachId);
    EXPECT_EQ(screens.unemployedScreens, 1);
    ASSERT_EQ(TCoach::unemployedhumans.size(), 1u);
    EXPECT_EQ(TCoach::unemployedhumans[0], yourCoach);
}

TEST_F(SaveFields, TheDailyAutosaveWritesTheGameUnderItsName)
{
    NewTinyGame();
    autoSave = 1;
    Advance(1);
    const std::string path = savelocation + "Save/Tiny Career.sav";
    ASSERT_TRUE(FileExists(path));
    const int day = currentDay;
    Advance(1);
    Load(path);
    EXPECT_EQ(currentDay, day + 1);  // the second day's save
    EXPECT_TRUE(FileExists(savelocation + "Save/Tiny Career.bak"));
}
