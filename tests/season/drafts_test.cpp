// Drafts: pick values and orders, the pool, the computer's picks, the stops
// at a human pick, and a draftee's contract.
#include "season_world.h"

#include <algorithm>
#include <map>

#include "common/frontend.h"
#include "world/records/coach.h"
#include "world/records/contract.h"
#include "world/records/draft_pick.h"
#include "world/records/news.h"
#include "world/records/game_state.h"

namespace {

class DraftTest : public SeasonWorld {
protected:
    // A league of `clubs` clubs (ids 1..n) ranked in id order, each holding
    // `listed` players, and a pool of `pool` unattached youngsters.
    TLeague *MakeLeague(int clubs, int listed, int pool)
    {
        currentYear = 2021;
        TLeague *l = League(1);
        l->teams = clubs;
        l->playersonteam = 40;
        l->maxrookies = 6;
        l->draftday = 300;
        l->salaryrank = {900, 800, 700, 600, 500, 400, 300, 200};
        l->salarycap = 100000;  // room for every draftee's ask
        for (int i = 1; i <= clubs; ++i) {
            TTeam *t = Club(i, l);
            t->rank = i;
            for (int k = 0; k < listed; ++k)
                Player(t, k % 6 + 1, 60);
            t->players = listed;
        }
        for (int k = 0; k < pool; ++k) {
            TPlayer *p = Player(nullptr, k % 6 + 1, 40 + k % 40);
            p->age = 18;
            p->peak = 80;
        }
        l->SetDraftPositions();
        return l;
    }
    static std::vector<int> PicksOf(const TTeam *t, int kind)
    {
        std::vector<int> out;
        for (const TDraftPick *p : TDraftPick::list)
            if (p->team == t && p->draft == kind)
                out.push_back(p->pick);
        std::sort(out.begin(), out.end());
        return out;
    }
    static int Used(int kind)
    {
        int n = 0;
        for (const TDraftPick *p : TDraftPick::list)
            n += p->draft == kind && p->drafted == 1;
        return n;
    }
};

TEST_F(DraftTest, PickValuesFallWithTheLogOfThePick)
{
    const std::pair<int, int> cases[] = {{1, 3000}, {2, 2516}, {10, 1395}, {74, 0}, {75, -9}, {76, 0}};
    for (const auto &[pick, value] : cases)
        EXPECT_EQ(TDraftPick::PickValue(pick), value) << pick;
}

TEST_F(DraftTest, NationalPicksFollowTheLadderAndFantasyPicksSnake)
{
    TLeague *l = MakeLeague(18, 0, 0);
    l->CreateDraftPicks();
    // Ranked 16th of 18: third pick of every round.
    EXPECT_EQ(PicksOf(TTeam::FindById(16), 1), (std::vector<int>{3, 21, 39, 57, 75, 93}));
    EXPECT_EQ(TDraftPick::list.Count(), 18u * 6u);

    ResetToProgramStart();
    TLeague *small = MakeLeague(4, 0, 0);
    small->playersonteam = 4;
    small->CreateFantasyDraftPicks();
    std::map<int, const TTeam *> byRank;
    for (const TTeam *t : TTeam::list)
        byRank[t->draftrank] = t;
    ASSERT_EQ(byRank.size(), 4u);
    EXPECT_EQ(PicksOf(byRank[1], 5), (std::vector<int>{1, 8, 9, 16}));
    EXPECT_EQ(PicksOf(byRank[4], 5), (std::vector<int>{4, 5, 12, 13}));
}

TEST_F(DraftTest, AComputerLeagueDraftsInOneCallAndFillsAThinPool)
{
    TLeague *l = MakeLeague(4, 30, 10);
    l->skillrank = {90, 80, 70, 60, 50, 40, 30, 20};
    l->adjustedsalaryrank = l->salaryrank;
    l->CreateDraftPicks();
    l->InitializeDraft(1);
    // 10 youngsters counted, at most 6 x 4 + 7: 6 x 4 + 13 - 10 = 27 more made.
    int pool = 0;
    for (const TPlayer *p : TPlayer::list)
        pool += p->draftstatus == 1;
    EXPECT_EQ(pool, 10 + 27);
    EXPECT_EQ(l->ConductDraft(1), 0);
    EXPECT_EQ(TDraftPick::continuegame, 0);
    EXPECT_EQ(Used(1), 24);
    for (const TDraftPick *p : TDraftPick::list) {
        ASSERT_NE(p->player, nullptr) << "pick " << p->pick;
        EXPECT_EQ(p->player->team, p->team);
        EXPECT_EQ(p->player->contract, 2);
        // What he asks on his new league's market, whatever his round, and
        // never below its minimum (200).
        EXPECT_EQ(p->player->salary, std::max(p->player->EstimateSalary(0), 200)) << "round " << p->Round;
        EXPECT_EQ(p->player->draftstatus, 0);
    }
    for (const TTeam *t : TTeam::list)
        EXPECT_EQ(t->players, 36);
}

TEST_F(DraftTest, AFullListDraftsOnlyInTheFirstTwoNationalRounds)
{
    TLeague *l = MakeLeague(2, 40, 30);
    l->CreateDraftPicks();
    l->InitializeDraft(1);
    EXPECT_EQ(l->ConductDraft(1), 0);
    EXPECT_EQ(Used(1), 12) << "every pick is used";
    for (const TDraftPick *p : TDraftPick::list)
        EXPECT_EQ(p->player != nullptr, p->Round <= 2) << "round " << p->Round;
}

TEST_F(DraftTest, APickWeighsOnlyTheThirteenMostSkilledOfThePool)
{
    // Seasoned players without a club fill the top of the pool by skill; the
    // best prospect by the draft's score is below them. (The rookie draft: a
    // national one would add fictional draftees.)
    struct Case {
        int seasoned;
        bool prospectTaken;
    };
    for (const Case c : {Case{12, true}, Case{13, false}, Case{20, false}}) {
        ResetToProgramStart();
        TLeague *l = MakeLeague(1, 30, 0);
        for (int k = 0; k < c.seasoned; ++k) {
            TPlayer *p = Player(nullptr, k % 6 + 1, 70);
            p->age = 27;
            p->peak = 26;
            p->naturalskill = 70;
        }
        TPlayer *prospect = Player(nullptr, 3, 55);
        prospect->age = 18;
        prospect->peak = 30;  // scores 55 + 30 - 28 against 70 + 26 - 43
        TDraftPick *pick = TDraftPick::CreatePick(1, 1, TTeam::list.Front(), l, 2);
        l->InitializeDraft(2);
        EXPECT_EQ(l->ConductDraft(2), 0);
        ASSERT_NE(pick->player, nullptr);
        EXPECT_EQ(pick->player == prospect, c.prospectTaken) << c.seasoned << " above him";
        if (!c.prospectTaken) {
            EXPECT_EQ(pick->player->skill, 70);
        }
    }
}

TEST_F(DraftTest, AHumanClubStopsTheDraftAtItsPickAndOnePickModeMakesOne)
{
    TLeague *l = MakeLeague(3, 30, 20);
    TTeam::FindById(2)->usercontrolled = 1;  // ranked 2nd of 3: picks 2, 5, 8 ...
    l->CreateDraftPicks();
    l->InitializeDraft(1);
    ASSERT_EQ(l->ConductDraft(1), 1) << "the draft screen opens first";
    EXPECT_EQ(TDraftPick::continuegame, 2);
    EXPECT_EQ(Used(1), 0);

    TDraftPick::continuegame = 4;  // on to the next human pick
    ASSERT_EQ(l->ConductDraft(1), 1);
    EXPECT_EQ(Used(1), 1);
    ASSERT_NE(TDraftPick::activedraftpick, nullptr);
    EXPECT_EQ(TDraftPick::activedraftpick->team, TTeam::FindById(2));
    EXPECT_EQ(TDraftPick::activedraftpick->pick, 2);

    // The user passes; one-pick mode then makes exactly one computer pick.
    TDraftPick::activedraftpick->drafted = 1;
    TDraftPick::continuegame = 3;
    ASSERT_EQ(l->ConductDraft(1), 1);
    EXPECT_EQ(Used(1), 3);

    // Finishing: the computer makes the human club's picks too.
    TDraftPick::continuegame = 5;
    EXPECT_EQ(l->ConductDraft(1), 0);
    EXPECT_EQ(Used(1), 18);
    int humanDrafted = 0;
    for (const TDraftPick *p : TDraftPick::list)
        humanDrafted += p->team == TTeam::FindById(2) && p->player;
    EXPECT_EQ(humanDrafted, 5) << "all but the passed pick";
}

TEST_F(DraftTest, AFantasyDraftRedistributesTheLeagueAndEndsForGood)
{
    TLeague *l = MakeLeague(4, 6, 0);
    l->playersonteam = 6;
    l->fantasydraftday = 3;
    l->CreateFantasyDraftPicks();
    l->InitializeDraft(5);
    for (const TTeam *t : TTeam::list)
        EXPECT_EQ(t->players, 0) << "every listed player is back in the pool";
    TDraftPick::continuegame = 5;
    EXPECT_EQ(l->ConductDraft(5), 0);
    EXPECT_EQ(l->fantasydraftday, -1);
    int placed = 0;
    for (const TPlayer *p : TPlayer::list)
        placed += p->team != nullptr;
    EXPECT_EQ(placed, 24);
    for (const TTeam *t : TTeam::list)
        EXPECT_EQ(t->players, 6);
}

TEST_F(DraftTest, WithdrawnPicksAreOnlyTheUnusedOnesOfThisYear)
{
    TLeague *l = MakeLeague(2, 0, 0);
    l->CreateDraftPicks();
    TDraftPick *used = TDraftPick::list.Front();
    used->drafted = 1;
    TDraftPick *old = TDraftPick::CreatePick(1, 1, TTeam::FindById(1), l, 1);
    old->year = 2020;
    l->DestroyDraftPicks();
    EXPECT_EQ(used->isDeleted, 0);
    EXPECT_EQ(old->isDeleted, 0);
    int withdrawn = 0;
    for (const TDraftPick *p : TDraftPick::list)
        withdrawn += p->isDeleted;
    EXPECT_EQ(withdrawn, 11);
}

TEST_F(DraftTest, ADrafteesOpenOffersAreWithdrawnAndTheHumanBidderIsTold)
{
    TLeague *l = MakeLeague(2, 30, 0);
    TTeam *human = TTeam::FindById(2);
    human->usercontrolled = 1;
    Coach(human, 1);
    TPlayer *p = Player(nullptr, 1, 70);
    p->age = 19;
    TContract *pending = TContract::CreateContract(p, human, "300\t2\t1", 1);
    TContract::CreateContract(p, TTeam::FindById(1), "250\t1\t1", 0);
    p->contractoffer = pending;
    p->contractoffers = 2;
    l->CreateDraftPicks();
    TDraftPick *pick = TDraftPick::list.Front();
    const int newsBefore = static_cast<int>(TNews::list.Snapshot().size());

    p->DraftPlayer(TTeam::FindById(1), pick);

    for (const TContract *o : TContract::list)
        EXPECT_NE(o->player, p) << "an offer to a drafted player stays open";
    EXPECT_EQ(p->contractoffer, nullptr);
    EXPECT_EQ(p->contractoffers, 0);
    EXPECT_EQ(static_cast<int>(TNews::list.Snapshot().size()), newsBefore + 1) << "the human bidder hears of it";
}

TEST_F(DraftTest, ADrafteeFromAFeederClubLeavesItsExtensionAndPayBehind)
{
    TLeague *l = MakeLeague(2, 30, 0);
    TLeague *feeder = League(9, "Feeder", 2);
    feeder->salaryrank = {25, 20, 15, 12, 10, 7, 5, 2};
    TTeam *old = Club(90, feeder);
    TPlayer *p = Player(old, 2, 70);
    p->salary = 19;
    p->contract = 1;
    p->contractextension = 3;
    p->salaryextension = 21;
    TContractStructure *schedule = TContractStructure::New();
    schedule->player = p;
    schedule->salary = {19, 21, 21, 21};
    p->contractstructure = schedule;
    l->CreateDraftPicks();
    l->skillrank = {90, 80, 70, 60, 50, 40, 30, 20};
    l->adjustedsalaryrank = l->salaryrank;

    TDraftPick *first = TDraftPick::list.Front();
    ASSERT_EQ(first->draft, 1);
    ASSERT_EQ(first->Round, 1);
    p->DraftPlayer(TTeam::FindById(1), first);
    EXPECT_EQ(p->salary, 639) << "the new league's market figure for skill 70 (63 on its ladder)";
    EXPECT_EQ(p->contractextension, 0);
    EXPECT_EQ(p->contractstructure, nullptr);
    EXPECT_EQ(TContractStructure::list.Count(), 0u);
    // The next contract reset keeps the draft's pay.
    l->ResetContracts();
    EXPECT_EQ(p->salary, 639);
    EXPECT_EQ(p->contract, 1);
}

TEST_F(DraftTest, ADrafteesContractFollowsTheKindOfDraftAndHisRound)
{
    TLeague *l = MakeLeague(2, 30, 0);
    l->skillrank = {90, 80, 70, 60, 50, 40, 30, 20};
    l->adjustedsalaryrank = l->salaryrank;
    TTeam *club = TTeam::FindById(1);
    struct Case {
        int kind, round, skill, contract, salary, status;
    };
    // Figures 900, 800 ... 200 (the minimum). A draftee of a national,
    // preseason, rookie or midseason draft asks the market figure of his
    // skill whatever his round: skill 67 stands at 60 on the ladder (600)
    // and asks 9 more for his greed; skill 30 stands below its seventh place
    // and gets the minimum. A fantasy pick takes the figure of his round's
    // band.
    const Case cases[] = {{1, 1, 67, 2, 609, 0},  {1, 9, 67, 2, 609, 0},  {1, 0, 67, 2, 609, 0},
                          {1, 1, 30, 2, 200, 0},  {3, 1, 67, 2, 609, 0},  {2, 1, 67, 2, 609, 1},
                          {2, 3, 30, 2, 200, 1},  {4, 1, 67, 1, 609, 1},  {5, 1, 50, 2, 900, 0},
                          {5, 3, 50, 2, 800, 0},  {5, 4, 50, 2, 700, 0},  {5, 11, 50, 2, 600, 0},
                          {5, 12, 50, 1, 500, 0}, {5, 21, 50, 1, 400, 0}, {5, 28, 50, 1, 300, 0},
                          {5, 29, 50, 1, 200, 0}};
    for (const Case &c : cases) {
        TPlayer *p = Player(nullptr, 2, c.skill);
        p->status = 0;
        const int players = club->players, rookies = club->rookies;
        TDraftPick *pick = TDraftPick::CreatePick(1, c.round, club, l, c.kind);
        p->DraftPlayer(club, pick);
        const std::string what = "kind " + std::to_string(c.kind) + " round " + std::to_string(c.round) +
                                 " skill " + std::to_string(c.skill);
        EXPECT_EQ(p->contract, c.contract) << what;
        EXPECT_EQ(p->salary, c.salary) << what;
        EXPECT_EQ(p->status, c.status) << what;
        EXPECT_EQ(club->rookies - rookies, c.status) << what;
        EXPECT_EQ(club->players - players, 1 - c.status) << what;
    }
}

// A draftee takes his ask only as far as the room left under the cap after
// his club's payroll so far, each signing of the day adding his pay to it (a
// rookie half of it, though he is held to the same room); with less room
// than the minimum he is paid the minimum, the one way a draftee takes his
// club past its cap.
TEST_F(DraftTest, ADrafteeIsPaidWithinTheRoomHisClubHasLeftUnderItsCap)
{
    TLeague *l = MakeLeague(2, 30, 0);
    l->skillrank = {90, 80, 70, 60, 50, 40, 30, 20};
    l->adjustedsalaryrank = l->salaryrank;
    l->salarycap = 10000;
    TTeam *club = TTeam::FindById(1);
    struct Case {
        int kind, payroll;
        std::vector<int> paid;  // two draftees of skill 67 (ask 609) in turn
    };
    const Case cases[] = {
        {1, 0, {609, 609}},       // room for both
        {1, 9000, {609, 391}},    // the second takes what the first left
        {1, 9700, {300, 200}},    // then none is left: the minimum
        {1, 10500, {200, 200}},   // over the cap already
        {2, 9500, {500, 250}},    // a rookie uses half the room he is paid
        {4, 9700, {300, 200}},    // 150 left after the first: the minimum
    };
    for (const Case &c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + " payroll " + std::to_string(c.payroll);
        club->salary = c.payroll;
        int payroll = c.payroll;
        std::vector<int> paid;
        for (int i = 0; i < 2; ++i) {
            TPlayer *p = Player(nullptr, 2, 67);
            p->status = 0;
            p->DraftPlayer(club, TDraftPick::CreatePick(1, 1, club, l, c.kind));
            paid.push_back(p->salary);
            payroll += c.kind == 1 ? p->salary : p->salary / 2;
            EXPECT_EQ(club->salary, payroll) << what;
            EXPECT_TRUE(payroll <= l->salarycap || p->salary == 200) << what;
        }
        EXPECT_EQ(paid, c.paid) << what;
    }
}

// The rookies the computer picks for a human club when its coach asks to
// complete the draft are held to the club's cap like any other draftees:
// only those on the minimum take it past.
TEST_F(DraftTest, RookiesPickedForAHumanClubAtCompleteDraftKeepItWithinItsCap)
{
    TLeague *l = MakeLeague(3, 30, 20);
    l->rookiedraftday = 310;
    l->skillrank = {90, 80, 70, 60, 50, 40, 30, 20};
    l->adjustedsalaryrank = l->salaryrank;
    l->salarycap = 10000;
    TTeam *human = TTeam::FindById(2);
    human->usercontrolled = 1;
    human->salary = 9000;
    l->CreateDraftPicks();
    l->InitializeDraft(2);
    ASSERT_EQ(l->ConductDraft(2), 1) << "the draft screen opens first";
    TDraftPick::continuegame = 5;  // "Complete Draft"
    ASSERT_EQ(l->ConductDraft(2), 0);
    int rookies = 0, counted = 0, onMinimum = 0, asked = 0;
    for (const TDraftPick *pick : TDraftPick::list) {
        if (pick->team != human || pick->draft != 2 || !pick->player)
            continue;
        const TPlayer *p = pick->player;
        ++rookies;
        counted += p->salary / 2;
        onMinimum += p->salary == 200;
        asked += std::max(p->EstimateSalary(0), 200) / 2;
    }
    EXPECT_EQ(rookies, 6);
    EXPECT_GT(asked, 1000) << "their asks alone would take the club past its cap";
    EXPECT_EQ(human->salary, 9000 + counted);
    EXPECT_LE(human->salary, l->salarycap + onMinimum * 100);
}

// Records, each time the draft screen's labels change, how many
// midseason-draft notices the human coach has.
class DraftLabelWatch : public Frontend {
public:
    void SetDraftLabel(const std::string &name, const std::string &) override
    {
        int notices = 0;
        for (const TNews *n : TNews::list)
            notices += n->news == "Midseason Draft today";
        seen.push_back(name + " " + std::to_string(notices));
    }
    std::vector<std::string> seen;
};

// The human clubs hear of the midseason draft once its pool is made, before
// the first pick.
TEST_F(DraftTest, TheMidseasonDraftNoticeFollowsThePoolAndPrecedesThePicks)
{
    TLeague *l = MakeLeague(2, 30, 0);
    TTeam *human = TTeam::FindById(1);
    human->usercontrolled = 1;
    TCoach *coach = Coach(human, 1);
    coach->ignoreNews = 1;  // the notice is listed, the day runs on
    l->midseasondraftday = 120;
    DraftLabelWatch watch;
    SetFrontend(&watch);
    l->RunCalendarDay(120);
    SetFrontend(nullptr);
    ASSERT_FALSE(watch.seen.empty());
    EXPECT_EQ(watch.seen.front(), "lblNextPick 0") << "the pool is made first";
    int notices = 0;
    for (const TNews *n : TNews::list)
        notices += n->news == "Midseason Draft today" && n->usermsg == coach->id;
    EXPECT_EQ(notices, 1);
}

}  // namespace
