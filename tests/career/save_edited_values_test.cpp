// What the editors take a game saves and loads back as it was: empty names,
// colours that are no RRGGBB, any count of members, a negative salary cap
// and floor, the whole span of ages, the most games at a second ground, the
// most interchanges and a player's attributes as far as the editor takes them.
#include "tests/career/save_world.h"

#include "career/save/save_io.h"
#include "world/newgame/value_bounds.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/records/team_history.h"


namespace {
using SaveEditedValues = SaveWorld;

TEST_F(SaveEditedValues, TheEditorsValuesComeBackFromTheFile)
{
    NewTinyGame();
    TTeam *club = TTeam::FindById(1);
    ASSERT_NE(club, nullptr);
    club->name = "";
    club->nickname = "";
    club->abbr = " ";
    club->bgcolor = "zzz";
    club->fgcolor = "";
    club->members = kMembers.hi;
    club->reservemembers = 5000000;
    club->secondarygamesayear = kSecondaryGroundGames.hi;
    TLeague *league = club->league;
    ASSERT_NE(league, nullptr);
    const int leagueId = league->id;
    league->name = "";
    league->abbr = "";
    league->salarycap = -1000000;
    league->salaryfloor = -7;
    TPlayer *young = nullptr, *old = nullptr;
    for (TPlayer *p : TPlayer::list) {
        if (!young) young = p;
        else if (!old) old = p;
    }
    ASSERT_TRUE(young && old);
    const int youngId = young->id, oldId = old->id;
    young->age = kPersonAge.lo;
    young->firstname = "";
    old->age = kPersonAge.hi;
    old->marking = kAttribute.hi;
    old->workethic = kTrait.hi;
    old->fitness = kCondition.lo;
    old->UpdateSkill();
    const int oldSkill = old->skill;
    league->interchanges = kInterchanges.hi;
    TStadium *ground = TStadium::list.Front();
    const int groundId = ground->id;
    ground->name = "";

    const std::string saved = SaveText("edited.sav");
    EXPECT_EQ(Load(Path("edited.sav")), "");
    club = TTeam::FindById(1);
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->name, "");
    EXPECT_EQ(club->nickname, "");
    EXPECT_EQ(club->abbr, " ");
    EXPECT_EQ(club->bgcolor, "zzz");
    EXPECT_EQ(club->fgcolor, "");
    EXPECT_EQ(club->members, kMembers.hi);
    EXPECT_EQ(club->reservemembers, 5000000);
    EXPECT_EQ(club->secondarygamesayear, kSecondaryGroundGames.hi);
    league = TLeague::FindById(leagueId);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->name, "");
    EXPECT_EQ(league->abbr, "");
    EXPECT_EQ(league->salarycap, -1000000);
    EXPECT_EQ(league->salaryfloor, -7);
    EXPECT_EQ(TPlayer::FindById(youngId)->age, kPersonAge.lo);
    EXPECT_EQ(TPlayer::FindById(youngId)->firstname, "");
    EXPECT_EQ(TPlayer::FindById(oldId)->age, kPersonAge.hi);
    EXPECT_EQ(TPlayer::FindById(oldId)->marking, kAttribute.hi);
    EXPECT_EQ(TPlayer::FindById(oldId)->workethic, kTrait.hi);
    EXPECT_EQ(TPlayer::FindById(oldId)->fitness, kCondition.lo);
    EXPECT_EQ(TPlayer::FindById(oldId)->skill, oldSkill);
    EXPECT_EQ(league->interchanges, kInterchanges.hi);
    EXPECT_EQ(TStadium::FindById(groundId)->name, "");
    // And the loaded game plays on.
    Advance(3);
}

// Beyond those bounds the file is one its own loader refuses: that is why
// the editors hold these fields to them.
// Past the bounds the writer refuses the save before a file is written.
TEST_F(SaveEditedValues, PastTheBoundsTheSaveIsRefused)
{
    struct Case {
        const char *what;
        void (*set)();
    };
    const Case cases[] = {
        {"age above", [] { TPlayer::list.Front()->age = kSavedAge.hi + 1; }},
        {"age below", [] { TPlayer::list.Front()->age = kPersonAge.lo - 1; }},
        {"second ground games",
         [] { TTeam::FindById(1)->secondarygamesayear = kSecondaryGroundGames.hi + 1; }},
        {"members", [] { TTeam::FindById(1)->members = kMembers.hi + 1; }},
        {"interchanges", [] { TTeam::FindById(1)->league->interchanges = kInterchanges.hi + 1; }},
        {"attribute", [] { TPlayer::list.Front()->marking = kAttribute.hi + 1; }},
    };
    for (const Case &c : cases) {
        ResetToProgramStart();
        SeedRand(2024);
        NewTinyGame();
        c.set();
        EXPECT_NE(SavedValuesFault().find("is outside"), std::string::npos) << c.what;
    }
}

// Club histories are written in the order the game holds them; a load
// puts them newest first.
TEST_F(SaveEditedValues, ClubHistoriesAreWrittenInTheGamesOrderAndSortedByALoad)
{
    NewTinyGame();
    ASSERT_GE(TTeamHistory::list.Count(), 2u);
    // The oldest season first, as a season's end appends it.
    TTeamHistory *oldest = TTeamHistory::New();
    oldest->teamid = 1;
    oldest->leagueid = 1;
    oldest->name = "Oldest Line";
    oldest->year = 1900;
    TTeamHistory *newest = TTeamHistory::New();
    newest->teamid = 1;
    newest->leagueid = 1;
    newest->name = "Newest Line";
    newest->year = 2100;
    const std::string text = SaveText("histories.sav");
    const size_t a = text.find("name\tOldest Line"), b = text.find("name\tNewest Line");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, b) << "written in registry order";
    EXPECT_EQ(Load(Path("histories.sav")), "");
    EXPECT_EQ(TTeamHistory::list.Front()->name, "Newest Line");
    EXPECT_EQ(TTeamHistory::list.Back()->name, "Oldest Line");
}
}  // namespace

// A text holding a byte that ends or splits a line (TAB, CR, LF, NUL), set in
// memory as an editor or a data table could: the save writes it as a blank,
// and the file loads back with the rest of the text whole.
TEST_F(SaveEditedValues, ATextWithALinesEndInItSavesAsABlankAndLoadsBack)
{
    struct Case {
        const char *what;
        std::string text;
    };
    const Case cases[] = {
        {"TAB", std::string("Ann\t#bad")},
        {"CR", std::string("Ann\r#bad")},
        {"LF", std::string("Ann\n#bad")},
        {"NUL", std::string("Ann\0#bad", 8)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetToProgramStart();
        SeedRand(2024);
        NewTinyGame();
        TPlayer *player = TPlayer::list.Front();
        const int playerId = player->id;
        player->firstname = c.text;
        player->lastname = c.text;
        player->injurytype = c.text;
        TTeam::FindById(1)->name = c.text;
        TStadium::list.Front()->name = c.text;
        const int groundId = TStadium::list.Front()->id;
        ASSERT_EQ(SavedValuesFault(), "");
        SaveText("texts.sav");
        ASSERT_EQ(Load(Path("texts.sav")), "");
        ASSERT_NE(TPlayer::FindById(playerId), nullptr);
        EXPECT_EQ(TPlayer::FindById(playerId)->firstname, "Ann #bad");
        EXPECT_EQ(TPlayer::FindById(playerId)->lastname, "Ann #bad");
        EXPECT_EQ(TPlayer::FindById(playerId)->injurytype, "Ann #bad");
        EXPECT_EQ(TTeam::FindById(1)->name, "Ann #bad");
        EXPECT_EQ(TStadium::FindById(groundId)->name, "Ann #bad");
    }
}
