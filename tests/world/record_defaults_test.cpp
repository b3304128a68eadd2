/*
 * Pins the starting values of new records and the small rules for links, order and lookup. New
 * makes a record and puts it in the registry of its own class, and the tests read the fields
 * straight back. The link setters store the target's id beside the pointer, so the tests give a
 * record its id before they link it. The last tests sort team histories, look up formations by
 * situation and write player log lines.
 */
#include "world_fixture.h"

namespace {
using RecordDefaults = WorldTest;
}

// The defaults that are not 0: a wrong one changes play from the first day.
TEST_F(RecordDefaults, NewPlayer)
{
    TPlayer *p = TPlayer::New();
    EXPECT_EQ(TPlayer::list.Back(), p);
    EXPECT_EQ(p->id, 0);
    // A player who never had a club holds -1, while one whose club was cleared holds 0, as the
    // link test below shows. A check of teamid for having no club can meet both values.
    EXPECT_EQ(p->teamid, -1);
    EXPECT_EQ(p->team, nullptr);
    EXPECT_EQ(p->zoneteamid, -1);
    EXPECT_EQ(p->fathersonteamid, -1);
    EXPECT_EQ(p->freeagencyleague, -1);
    EXPECT_EQ(p->AIResignTarget, -1);
    EXPECT_EQ(p->fitness, 99);
    EXPECT_EQ(p->fatigue, 99);
    EXPECT_EQ(p->freeagencylevel, 99);
    for (int v : {p->mentalhealth, p->alcoholism, p->gambling, p->addiction, p->charitable,
                  p->empathetic})
        EXPECT_EQ(v, 99);
    EXPECT_EQ(p->trainingfocus, 1);
    EXPECT_EQ(p->trainingintensity, 2);
    EXPECT_EQ(p->tactic_rotationlength, 4);
    EXPECT_EQ(p->trainingchange, (std::array<int, 20>{}));
    EXPECT_EQ(p->durability, (std::array<int, 8>{}));
    EXPECT_EQ(p->aiFutureSkillEstimate, (std::array<int, 4>{}));
    EXPECT_TRUE(p->interestedteams.empty());
    EXPECT_EQ(p->seasonstats, nullptr);
    EXPECT_EQ(p->contractoffer, nullptr);
}

TEST_F(RecordDefaults, PlayerAndPersonKeepTwoStates)
{
    TPlayer *p = TPlayer::New();
    p->state = "VIC";
    // TPlayer declares its own state, which hides the one in TPerson. The static type of the
    // pointer picks the field, so text stored through a TPlayer pointer is not seen through a
    // TPerson pointer.
    EXPECT_EQ(static_cast<TPerson *>(p)->state, "");
    EXPECT_TRUE(TPerson::list.Empty());  // a person enters only its own class's registry
}

TEST_F(RecordDefaults, Pronouns)
{
    struct Case {
        int gender;
        const char *player;
        const char *coach;
    };
    // Gender 2 is where the two classes differ: a coach gets "their" and a player "his". The
    // values 3 and -1 fall back to "his" for both.
    const Case cases[] = {
        {0, "his", "his"}, {1, "her", "her"}, {2, "his", "their"}, {3, "his", "his"}, {-1, "his", "his"},
    };
    TPlayer *p = TPlayer::New();
    TCoach *c = TCoach::New();
    for (const auto &k : cases) {
        p->gender = k.gender;
        c->gender = k.gender;
        EXPECT_STREQ(p->GetPronoun(), k.player) << k.gender;
        EXPECT_STREQ(c->GetPronoun(), k.coach) << k.gender;
    }
}

TEST_F(RecordDefaults, NewClub)
{
    TTeam *t = TTeam::New();
    EXPECT_EQ(t->offseason, 1);
    EXPECT_EQ(t->patience, 8);
    EXPECT_EQ(t->aiteamselect, 1);
    EXPECT_EQ(t->userlastupdated, -1);
    EXPECT_EQ(t->coachpoints, 5);
    EXPECT_EQ(t->preseason_leadership, 2);
    EXPECT_EQ(t->preseason_workethic, 2);
    EXPECT_EQ(t->preseason_discipline, 2);
    EXPECT_EQ(t->showLogoText, 1);
    EXPECT_EQ(t->jumpertype, "Plain");
    EXPECT_EQ(t->jumpernumbercolour, "black");
    EXPECT_EQ(t->strBestAndFairest, "Best and Fairest");
    // The array has no defined contents until fill runs, so the fill has to come before the
    // comparison.
    std::array<int, 20> noRecords;
    noRecords.fill(-1);
    EXPECT_EQ(t->recordValue, noRecords);
    EXPECT_EQ(t->tacticvalues, (std::array<int, 10>{200, 300, 1, 1, 3, 3, 3, 2, 2, 1}));
    // The user's schedule starts with a plan, while trainingschedule starts at zeros, so the two
    // defaults must not be swapped.
    EXPECT_EQ(t->usertrainingschedule, (std::array<int, 7>{4, 4, 5, 6, 7, 0, 0}));
    EXPECT_EQ(t->trainingschedule, (std::array<int, 7>{}));
    EXPECT_EQ(t->rotations, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    // The class constants set the loop limits, so the check still covers every slot and side if
    // their number changes.
    for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot) {
        EXPECT_EQ(t->selection[slot], nullptr);
        for (int side = 0; side < TTeam::kSavedSides; ++side)
            EXPECT_EQ(t->savedSelection[slot][side], nullptr);
    }
    EXPECT_EQ(t->bannerLogo, nullptr);
}

TEST_F(RecordDefaults, ClubWithoutALeagueHasLeagueIdZero)
{
    TTeam *t = TTeam::New();
    t->leagueid = 7;  // an id without a link is not the league
    // GetLeagueId goes through the link, so the stored 7 is ignored. Once a league with id 3 is
    // linked, the answer is 3.
    EXPECT_EQ(t->GetLeagueId(), 0);
    TLeague *l = TLeague::New();
    l->id = 3;
    t->SetLeague(l);
    EXPECT_EQ(t->GetLeagueId(), 3);
}

TEST_F(RecordDefaults, NewLeague)
{
    TLeague *l = TLeague::New();
    EXPECT_EQ(l->playersonfield, 18);
    EXPECT_EQ(l->quarterlength, 20);
    EXPECT_EQ(l->offseasonstartdate, -1);
    for (int day : {l->draftday, l->preseasondraftday, l->rookiedraftday, l->midseasondraftday,
                    l->fantasydraftday})
        EXPECT_EQ(day, -1);
    // The ranking tests rely on this -1 to tell a league that was never counted.
    EXPECT_EQ(l->playersinleague, -1);
    EXPECT_EQ(l->zonedplayers, 40);
    EXPECT_EQ(l->active, 1);
    EXPECT_EQ(l->uses666, 1);
    EXPECT_EQ(l->geography, "Australia");
    std::array<int, 20> noRecords;
    noRecords.fill(-1);
    EXPECT_EQ(l->recordValue, noRecords);
    EXPECT_EQ(l->strRisingStar, "Best Young Player");
    EXPECT_EQ(l->strAllAustralian, "All-Aussie Rules Team");
    EXPECT_EQ(l->strTalvenor, "Best and Fairest Award");
    EXPECT_EQ(l->strQuorrin, "Leading Goalscorer Award");
    EXPECT_EQ(l->strBestOnGround, "Best on Ground");
}

TEST_F(RecordDefaults, NewCoachAndGround)
{
    TCoach *c = TCoach::New();
    EXPECT_EQ(c->headcoachdesire, -1);
    EXPECT_EQ(c->selectionreminder, 1);
    EXPECT_EQ(c->showmatchscores, 1);
    EXPECT_EQ(c->simulategames + c->ignoreNews + c->aiListManager + c->requireConfirmation, 0);
    EXPECT_EQ(c->trainskill, (std::array<int, 7>{}));
    EXPECT_EQ(c->scoutskill, (std::array<int, 2>{}));
    // A new coach starts with teamid 0, unlike a new player, who starts with -1.
    EXPECT_EQ(c->teamid, 0);

    TStadium *s = TStadium::New();
    EXPECT_EQ(s->id + s->generic + s->capacity + s->height + s->width + s->weather + s->roof, 0);
}

// Whoever sets a link sets the id with it; clearing a link gives id 0.
TEST_F(RecordDefaults, LinkSettersKeepTheIdBeside)
{
    // Each record gets a different id, from 11 to 51, so an id taken from the wrong record would
    // show up below.
    TTeam *club = TTeam::New();
    club->id = 11;
    TCoach *coach = TCoach::New();
    coach->id = 21;
    TStadium *ground = TStadium::New();
    ground->id = 31;
    TTactic *formation = TTactic::New();
    formation->id = 41;
    TPlayer *p = TPlayer::New();
    p->id = 51;

    club->SetHeadCoach(coach);
    club->SetListManager(coach);
    club->SetStadium(ground);
    club->SetSecondaryStadium(ground);
    club->SetTactic(formation);
    club->SetKickInDefense(formation);
    // Slot 21 and, in the next call, side 2 are the last valid indexes.
    club->SetSelection(21, p);
    club->SetSavedSelection(0, 2, p);
    EXPECT_EQ(club->headcoachid, 21);
    EXPECT_EQ(club->listmanagerid, 21);
    EXPECT_EQ(club->stadiumid, 31);
    EXPECT_EQ(club->secondarystadiumid, 31);
    EXPECT_EQ(club->tacticid, 41);
    EXPECT_EQ(club->kickindefenseid, 41);
    EXPECT_EQ(club->selectionId[21], 51);
    EXPECT_EQ(club->savedSelectionId[0][2], 51);

    club->SetSelection(22, p);        // past the last slot: ignored
    club->SetSavedSelection(0, 3, p);
    // A negative index is ignored like one past the end. Without that check the write would fall
    // outside the arrays.
    club->SetSelection(-1, p);

    coach->SetTeam(club);
    p->SetTeam(club);
    EXPECT_EQ(coach->teamid, 11);
    EXPECT_EQ(p->teamid, 11);

    // Clearing passes null, and the setter must not read an id through it. The id becomes 0 and
    // does not return to the -1 of a new player.
    p->SetTeam(nullptr);
    club->SetHeadCoach(nullptr);
    club->SetSelection(21, nullptr);
    EXPECT_EQ(p->team, nullptr);
    EXPECT_EQ(p->teamid, 0);
    EXPECT_EQ(club->headcoachid, 0);
    EXPECT_EQ(club->selectionId[21], 0);
}

TEST_F(RecordDefaults, TeamHistoryFixedOrder)
{
    struct Line {
        int year, leagueid, season, rank;
    };
    const Line lines[] = {
        {2019, 1, 2019, 1}, {2020, 1, 2020, 3}, {2020, 2, 2020, 5},
        {2020, 1, 2020, 1}, {2020, 1, 2021, 9}, {2020, 1, 2020, 1},
    };
    // Keeps the creation order, so the expected result can name the records by index after the
    // registry has been sorted.
    std::vector<TTeamHistory *> made;
    for (const auto &l : lines) {
        TTeamHistory *h = TTeamHistory::New();
        h->year = l.year;
        h->leagueid = l.leagueid;
        h->season = l.season;
        h->rank = l.rank;
        made.push_back(h);
    }
    EXPECT_EQ(TTeamHistory::Compare(made[0], made[0]), 0);
    // Index 2 leads with league 2, then comes 4 with season 2021. Indexes 3 and 5 are equal in all
    // four keys and keep their order, ahead of 1 with rank 3; 0 is last with year 2019.
    TTeamHistory::SortList();
    // Newest year, higher league id, higher season, lower rank; equal lines keep their order.
    EXPECT_EQ(TTeamHistory::list.Snapshot(),
              (std::vector<TTeamHistory *>{made[2], made[4], made[3], made[5], made[1], made[0]}));
}

TEST_F(RecordDefaults, FirstFormationOfASituation)
{
    // An empty registry gives null, and so does a situation that no formation has, as with 3
    // below.
    EXPECT_EQ(TTactic::GetTactic(1), nullptr);
    TTactic *a = TTactic::New();
    a->situation = 2;
    TTactic *b = TTactic::New();
    b->situation = 1;
    // Shares situation 1 with b but was made later, so the lookup has to stop at b.
    TTactic *c = TTactic::New();
    c->situation = 1;
    EXPECT_EQ(TTactic::GetTactic(1), b);
    EXPECT_EQ(TTactic::GetTactic(2), a);
    EXPECT_EQ(TTactic::GetTactic(3), nullptr);
    (void)c;
}

TEST_F(RecordDefaults, PlayerLogLine)
{
    // The year is not passed to CreateLog; it takes currentYear and adds it to the day text.
    currentYear = 2031;
    TPlayer *p = TPlayer::New();
    p->id = 8;
    TPlayerLog *line = TPlayerLog::CreateLog(p, "Drafted", "5 March");
    EXPECT_EQ(line->player, p);
    EXPECT_EQ(line->playerid, 8);
    EXPECT_EQ(line->newsdate, "5 March 2031");
    EXPECT_EQ(line->news, "Drafted");

    // A line made by New alone has no player and id 0, yet it enters the registry behind the first
    // one.
    TPlayerLog *bare = TPlayerLog::New();
    EXPECT_EQ(bare->playerid, 0);
    EXPECT_EQ(bare->player, nullptr);
    EXPECT_EQ(TPlayerLog::list.Snapshot(), (std::vector<TPlayerLog *>{line, bare}));
}
