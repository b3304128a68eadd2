// Every kind of draft at each moment the room can show (the user's pick
// next, a computer club's pick next, the draft under way or not yet started,
// another human coach's pick on the clock, every pick made, a later draft of
// the same run), and each of the room's presses there: what the room offers
// is what the press does, Pass is offered from the start and whenever any
// club's pick is on the clock, a button that is not offered leaves a word on
// what to press, and after the press every page that lists a club's players
// shows the draft as it stands.
#include "trade_draft_world.h"
#include "tests/support/listed_players.h"

#include "screens/panels.h"
#include "screens/simulate.h"
#include "shell/gadgets/mltextbox.h"
#include "world/records/draft_pick.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Moment {
    UsersPickFirst,      // opened, no pick made; the user's club picks first
    ComputersPickFirst,  // opened, no pick made; a computer club picks first
    UsersPickOnClock,    // the draft stopped at the user's pick
    ComputersPickOnClock,// Draft Next Pick stopped at a computer club's pick
    OtherHumansPickOnClock,// the draft stopped at another human coach's pick
    BetweenPicks,        // the user has just drafted; a computer club is next
    EveryPickMade,       // the user made the last pick; the room still open
    LaterDraft,          // a second draft of the run, the user's pick first
};

enum class Press { DraftThisPlayer, Pass, DraftNextPick, UntilHumanPick, CompleteDraft };

struct Case {
    int kind;
    Moment moment;
    Press press;
};

const char *KindName(int kind)
{
    static const char *names[] = {"", "national", "rookie", "preseason", "midseason", "fantasy"};
    return names[kind];
}
const char *MomentName(Moment m)
{
    switch (m) {
    case Moment::UsersPickFirst: return "users_pick_first";
    case Moment::ComputersPickFirst: return "computers_pick_first";
    case Moment::UsersPickOnClock: return "users_pick_on_the_clock";
    case Moment::ComputersPickOnClock: return "computers_pick_on_the_clock";
    case Moment::OtherHumansPickOnClock: return "other_humans_pick_on_the_clock";
    case Moment::BetweenPicks: return "between_picks";
    case Moment::EveryPickMade: return "every_pick_made";
    case Moment::LaterDraft: return "later_draft";
    }
    return "";
}
const char *PressName(Press p)
{
    switch (p) {
    case Press::DraftThisPlayer: return "draft_this_player";
    case Press::Pass: return "pass";
    case Press::DraftNextPick: return "draft_next_pick";
    case Press::UntilHumanPick: return "until_human_coach_pick";
    case Press::CompleteDraft: return "complete_draft";
    }
    return "";
}

// The clubs in the order of the six picks (1 is the user's club).
std::vector<int> OrderAt(Moment m)
{
    switch (m) {
    case Moment::UsersPickFirst:
    case Moment::LaterDraft: return {1, 2, 3, 3, 2, 1};
    case Moment::EveryPickMade: return {2, 3, 3, 2, 3, 1};
    default: return {2, 1, 3, 3, 1, 2};
    }
}

class DraftRoomSteps : public TradeDraftTest {
protected:
    void SetUp() override
    {
        TradeDraftTest::SetUp();
        // The pages as a day leaves them: the user's league and club shown.
        shell::SelectYourLeagueAndTeam();
        shell::ShowCoachScreen();
    }
    void TearDown() override
    {
        TDraftPick::continuegame = 0;
        TDraftPick::activedraftpick = nullptr;
        TDraftPick::activePlayer = nullptr;
        TDraftPick::activedraftleague = nullptr;
        TDraftPick::activedrafttype = 0;
        commissionerMode = 0;
        TradeDraftTest::TearDown();
    }

    // This year's six picks of the kind in that order of clubs, and a pool:
    // unattached players, or for the fantasy draft the league's own.
    void Prepare(int kind, const std::vector<int> &order)
    {
        for (TDraftPick *p : TDraftPick::list)
            if (p->year == currentYear) p->isDeleted = 1;
        for (size_t i = 0; i < order.size(); ++i) {
            TDraftPick *pick = AddPick(order[i], static_cast<int>(i / 3 + 1), kind, currentYear);
            pick->pick = static_cast<int>(i + 1);
        }
        TDraftPick::SortList();
        if (kind == 5) {
            league->InitializeDraft(5);
        } else {
            for (int i = 0; i < 8; ++i)
                AddPlayer(nullptr, "Pool" + std::to_string(++pooled), 40 + i)->draftstatus = kind;
        }
        ASSERT_EQ(league->ConductDraft(kind), 1);
        // The advance stops for the room and refreshes every screen.
        shell::RefreshAllPanels();
        shell.MainLoopFrame();
        ASSERT_TRUE(Shown("pnlDraft"));
    }
    // The draft at the moment, reached by the room's own presses.
    void Reach(int kind, Moment moment)
    {
        if (moment == Moment::LaterDraft) {
            // A first draft of the run, the user drafting in it.
            ASSERT_NO_FATAL_FAILURE(Prepare(kind, {1, 2, 3, 1, 2, 3}));
            ASSERT_TRUE(ClickAndRun("btnContinueDraftNextHuman"));
            ASSERT_TRUE(PutUpFirst());
            ASSERT_TRUE(Shown("btnDraftThisPlayer"));
            ASSERT_TRUE(PressDown("btnDraftThisPlayer"));
            ASSERT_TRUE(ClickAndRun("btnFinishDraft"));
            ASSERT_FALSE(Shown("pnlDraft"));
            ++currentYear;
        }
        ASSERT_NO_FATAL_FAILURE(Prepare(kind, OrderAt(moment)));
        switch (moment) {
        case Moment::UsersPickFirst:
        case Moment::ComputersPickFirst:
        case Moment::LaterDraft: break;
        case Moment::UsersPickOnClock: ASSERT_TRUE(ClickAndRun("btnContinueDraftNextHuman")); break;
        case Moment::OtherHumansPickOnClock:
            // The Apes' coach is a human too: the draft stops at his first pick.
            Club(2)->usercontrolled = 1;
            ASSERT_TRUE(ClickAndRun("btnContinueDraftNextHuman"));
            ASSERT_EQ(TDraftPick::activedraftpick, FirstOpen(kind));
            ASSERT_EQ(TDraftPick::activedraftpick->team, Club(2));
            break;
        case Moment::BetweenPicks:
        case Moment::ComputersPickOnClock:
            ASSERT_TRUE(ClickAndRun("btnContinueDraftNextHuman"));
            ASSERT_TRUE(PutUpFirst());
            ASSERT_TRUE(PressDown("btnDraftThisPlayer"));
            if (moment == Moment::ComputersPickOnClock) {
                ASSERT_TRUE(ClickAndRun("btnContinueDraft"));
            }
            break;
        case Moment::EveryPickMade:
            ASSERT_TRUE(ClickAndRun("btnContinueDraftNextHuman"));
            ASSERT_TRUE(PutUpFirst());
            ASSERT_TRUE(PressDown("btnDraftThisPlayer"));
            break;
        }
        ASSERT_TRUE(Shown("pnlDraft"));
    }

    // The first row of the pool dragged onto the pick panel; false when the
    // panel is not there to take it.
    bool PutUpFirst()
    {
        if (Column("mclDraftList", 0).empty() || !Shown("pnlPlayerToDraft")) return false;
        GUI.QueueEvent(ifsoGUI_Event{List("mclDraftList"), ifsoGUI_EVENT_CHANGE, 0, 0, 0});
        shell.MainLoopFrame();
        const bool moved = driver->MoveTo(shell::Gadget("pnlPlayerToDraft"));
        shell.MainLoopFrame();
        return moved;
    }
    bool PressDown(const char *name)
    {
        if (!Shown(name)) return false;
        QueueClick(name, ifsoGUI_EVENT_MOUSE_DOWN);
        shell.MainLoopFrame();
        return true;
    }
    // Shown on the screen: the gadget and every panel it is in.
    static bool OnScreen(const char *name)
    {
        const ifsoGUI_Base *g = shell::Gadget(name);
        return g && g->IsShown();
    }

    std::vector<TDraftPick *> PicksOfTheDraft(int kind) const
    {
        std::vector<TDraftPick *> picks;
        for (TDraftPick *p : TDraftPick::list)
            if (p->league == league && p->draft == kind && p->year == currentYear && p->isDeleted == 0)
                picks.push_back(p);
        return picks;
    }
    TDraftPick *FirstOpen(int kind) const
    {
        for (TDraftPick *p : PicksOfTheDraft(kind))
            if (p->drafted == 0) return p;
        return nullptr;
    }
    static std::string NextPickText(const TDraftPick *p)
    {
        return "Next Pick (Round " + std::to_string(p->Round) + ", Pick " + std::to_string(p->pick) + "): " +
               p->team->name;
    }
    static std::vector<int> ListedIds(const char *name, int k = 0) { return SortedRowIds(List(name, k)); }
    template <class Of>
    static std::vector<int> IdsWhere(Of of)
    {
        return PlayerIdsWhere(of);
    }
    std::string HintText() const
    {
        const auto *hint = shell::GadgetAs<ifsoGUI_MLTextBox>("mltDraftHint");
        return hint && hint->IsShown() ? hint->GetText() : std::string();
    }

    // Every page that lists a club's players shows the draft as it stands.
    void PagesShowTheDraft(const char *when)
    {
        TTeam *user = Club(1);
        ASSERT_EQ(displayedTeam, user);
        const std::vector<int> ours = IdsWhere([&](const TPlayer &p) { return p.teamid == user->id; });
        EXPECT_EQ(ListedIds("mclTeamPlayerListCurrent"), ours) << "Team > Players " << when;
        EXPECT_EQ(ListedIds("mclTeamListCurrent"), ours) << "Team > Current List " << when;
        EXPECT_EQ(ListedIds("mclPlayerSelection"), IdsWhere([&](const TPlayer &p) { return p.team == user; }))
            << "Coach > Selection " << when;
        EXPECT_EQ(ListedIds("mclLeaguePlayerListCurrent"),
                  IdsWhere([&](const TPlayer &p) { return p.team && p.team->league == league; }))
            << "League > Players " << when;
    }
    // The pick the draft has stopped on, when it is still to be made.
    TDraftPick *PickOnTheClock(int kind) const
    {
        const int mode = TDraftPick::continuegame;
        TDraftPick *pick = TDraftPick::activedraftpick;
        return mode != 0 && mode != 2 && pick && pick == FirstOpen(kind) ? pick : nullptr;
    }
    static bool Overlap(const char *a, const char *b)
    {
        const ifsoGUI_Base *ga = shell::Gadget(a), *gb = shell::Gadget(b);
        int ax, ay, bx, by;
        ga->AbsoluteRect(ax, ay);
        gb->AbsoluteRect(bx, by);
        return ax < bx + gb->w && bx < ax + ga->w && ay < by + gb->h && by < ay + ga->h;
    }
    // What the room shows: the pick it names is the next to be used; Draft
    // This Player only at the user's pick; Pass before the first step and at
    // any club's pick on the clock, clear of the word on what to press, which
    // is there whenever the user has no pick to make and names whose pick is
    // on the clock.
    void RoomSaysWhatItDoes(int kind, const char *when)
    {
        if (!Shown("pnlDraft")) return;
        if (const TDraftPick *next = FirstOpen(kind)) {
            EXPECT_EQ(Caption("lblNextPick"), NextPickText(next)) << when;
        }
        const TDraftPick *onClock = PickOnTheClock(kind);
        const bool users = onClock && onClock->team == Club(1);
        if (OnScreen("btnDraftThisPlayer")) {
            EXPECT_TRUE(users) << "the user makes only his own picks " << when;
        }
        EXPECT_EQ(OnScreen("btnDraftPass"), onClock != nullptr || TDraftPick::continuegame == 2)
            << "Pass is offered from the start and at any pick on the clock " << when;
        if (users) {
            EXPECT_TRUE(HintText().empty()) << when;
            return;
        }
        EXPECT_FALSE(HintText().empty()) << "the room offers no pick and says nothing " << when;
        if (onClock) {
            EXPECT_NE(HintText().find(onClock->team->name), std::string::npos) << HintText() << " " << when;
            EXPECT_NE(HintText().find("Pass passes it"), std::string::npos) << HintText() << " " << when;
        }
        if (OnScreen("btnDraftPass") && OnScreen("mltDraftHint")) {
            EXPECT_FALSE(Overlap("btnDraftPass", "mltDraftHint")) << "the word lies over Pass " << when;
        }
    }

    int pooled = 0;
};

class DraftMomentsTest : public DraftRoomSteps, public ::testing::WithParamInterface<Case> {};

TEST_P(DraftMomentsTest, WhatTheRoomShowsIsWhatAPressDoesAndThePagesFollow)
{
    const Case c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Reach(c.kind, c.moment));
    RoomSaysWhatItDoes(c.kind, "before the press");

    const std::vector<TDraftPick *> picks = PicksOfTheDraft(c.kind);
    std::set<const TDraftPick *> openBefore;
    for (const TDraftPick *p : picks)
        if (p->drafted == 0) openBefore.insert(p);
    TDraftPick *next = FirstOpen(c.kind);
    // Only at the user's pick on the clock does the room take a pick of his.
    const bool usersPickOnClock = c.moment == Moment::UsersPickOnClock;
    const auto madeSince = [&] {
        int n = 0;
        for (const TDraftPick *p : picks) n += openBefore.count(p) && p->drafted == 1;
        return n;
    };

    switch (c.press) {
    case Press::DraftThisPlayer: {
        const bool putUp = PutUpFirst();
        TPlayer *put = TDraftPick::activePlayer;
        EXPECT_EQ(OnScreen("btnDraftThisPlayer"), usersPickOnClock);
        if (OnScreen("btnDraftThisPlayer")) {
            ASSERT_NE(put, nullptr);
            ASSERT_TRUE(PressDown("btnDraftThisPlayer"));
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->player, put) << "the pick the room named takes the player";
            EXPECT_EQ(put->team, next->team);
            EXPECT_EQ(madeSince(), 1);
        } else {
            EXPECT_TRUE(!putUp || !HintText().empty()) << "a player dropped with no pick to take him, and no word";
            EXPECT_EQ(madeSince(), 0);
        }
        break;
    }
    case Press::Pass: {
        const bool onClock = c.moment == Moment::UsersPickOnClock || c.moment == Moment::ComputersPickOnClock ||
                             c.moment == Moment::OtherHumansPickOnClock;
        const bool notStarted = c.moment == Moment::UsersPickFirst || c.moment == Moment::ComputersPickFirst ||
                                c.moment == Moment::LaterDraft;
        EXPECT_EQ(OnScreen("btnDraftPass"), onClock || notStarted);
        if (onClock) {
            // Clicked where it shows, as the user would.
            ASSERT_TRUE(ClickAndRun("btnDraftPass")) << "Pass is covered";
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->drafted, 1);
            EXPECT_EQ(next->player, nullptr);
            EXPECT_EQ(madeSince(), 1);
            EXPECT_FALSE(OnScreen("btnDraftPass")) << "nothing left on the clock to pass";
            EXPECT_EQ(Caption("lblDraftedPlayer"),
                      "(" + next->team->name + ") Pick " + std::to_string(next->pick) + ": pass");
            EXPECT_EQ(HintText().rfind(next->team->name + "'s pick " + std::to_string(next->pick) + " is passed. ", 0),
                      0u)
                << HintText();
            // The room's list of picks shows the pass at once.
            const std::vector<std::string> numbers = Column("mclDraftHistory", 1, shell::IndexIn("mclDraftHistory", "pnlDraft"));
            const std::vector<std::string> names = Column("mclDraftHistory", 3, shell::IndexIn("mclDraftHistory", "pnlDraft"));
            for (size_t r = 0; r < numbers.size(); ++r)
                if (numbers[r] == std::to_string(next->pick)) {
                    EXPECT_EQ(names[r], "Passed");
                }
        } else {
            // Offered before the first step, or a click already queued: no
            // pick is passed, and the room says why.
            if (notStarted) {
                ASSERT_TRUE(ClickAndRun("btnDraftPass")) << "Pass is covered";
            } else {
                QueueClick("btnDraftPass", ifsoGUI_EVENT_MOUSE_DOWN);
                shell.MainLoopFrame();
            }
            EXPECT_EQ(madeSince(), 0);
            EXPECT_EQ(HintText().rfind("No pick is passed: none is on the clock. ", 0), 0u) << HintText();
        }
        break;
    }
    case Press::DraftNextPick:
        ASSERT_TRUE(ClickAndRun("btnContinueDraft"));
        if (!next) {
            EXPECT_FALSE(Shown("pnlDraft")) << "a draft with every pick made ends";
        } else if (next->team->usercontrolled == 1) {
            EXPECT_EQ(madeSince(), 0) << "a human coach's pick is his to make";
            EXPECT_EQ(TDraftPick::activedraftpick, next);
            EXPECT_TRUE(OnScreen("btnDraftPass")) << "his pick is on the clock";
        } else {
            EXPECT_EQ(next->drafted, 1) << "the pick named is the one made";
            EXPECT_EQ(madeSince(), 1);
        }
        break;
    case Press::UntilHumanPick: {
        ASSERT_TRUE(ClickAndRun("btnContinueDraftNextHuman"));
        const TDraftPick *users = nullptr;
        for (const TDraftPick *p : picks)
            if (!users && openBefore.count(p) && p->team->usercontrolled == 1) users = p;
        for (const TDraftPick *p : picks)
            if (openBefore.count(p)) {
                EXPECT_EQ(p->drafted, users && p->pick >= users->pick ? 0 : 1) << "pick " << p->pick;
            }
        if (users) {
            EXPECT_EQ(TDraftPick::activedraftpick, users);
            EXPECT_TRUE(OnScreen("btnDraftPass")) << "a human coach's pick is on the clock";
        } else {
            EXPECT_FALSE(Shown("pnlDraft"));
        }
        break;
    }
    case Press::CompleteDraft:
        ASSERT_TRUE(ClickAndRun("btnFinishDraft"));
        for (const TDraftPick *p : picks) EXPECT_EQ(p->drafted, 1) << "pick " << p->pick;
        EXPECT_FALSE(Shown("pnlDraft"));
        EXPECT_EQ(TDraftPick::continuegame, 0);
        break;
    }
    RoomSaysWhatItDoes(c.kind, "after the press");
    PagesShowTheDraft("after the press");
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (int kind = 1; kind <= 5; ++kind)
        for (Moment m : {Moment::UsersPickFirst, Moment::ComputersPickFirst, Moment::UsersPickOnClock,
                         Moment::ComputersPickOnClock, Moment::OtherHumansPickOnClock, Moment::BetweenPicks,
                         Moment::EveryPickMade, Moment::LaterDraft})
            for (Press p : {Press::DraftThisPlayer, Press::Pass, Press::DraftNextPick, Press::UntilHumanPick,
                            Press::CompleteDraft})
                cases.push_back({kind, m, p});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Drafts, DraftMomentsTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(KindName(info.param.kind)) + "_" + MomentName(info.param.moment) +
                                    "_" + PressName(info.param.press);
                         });


// Each state the room can be in, reached by its presses, against what each
// of its lines says: the pick panel's first line, the word on what to press,
// the last pick, the next pick, and whether Pass is offered. No line says
// what another contradicts. In the texts "{n}" stands for what pick n took:
// the player's name, or "pass".
struct RoomLines {
    const char *name;
    std::vector<int> order;             // the clubs of picks 1, 2 ... (none: no club holds a pick)
    std::vector<const char *> presses;  // "next", "human", "draft" (the pool's first put up and drafted), "pass"
    const char *first, *hint, *last, *next;
    bool pass;
};

const char kGoesOn[] = " Draft Until Human Coach Pick goes on to the next human coach's pick, or to the end.";
const char kAllMade[] = "Every pick of this draft has been made: Draft Next Pick or Complete Draft ends the draft.";

const RoomLines kRoomLines[] = {
    {"not_started_with_picks", {2, 1, 3, 3, 1, 2}, {}, "The draft has not started",
     "The draft has not started. Draft Next Pick: Apes makes pick 1.", "Draft yet to start",
     "Next Pick (Round 1, Pick 1): Apes", true},
    {"not_started_with_none", {}, {}, "No club holds a pick",
     "No club holds a pick in this draft: Draft Next Pick or Complete Draft ends it.",
     "No club holds a pick in this draft.", "Draft Next Pick ends it.", true},
    {"users_first_pick_on_the_clock", {1, 2, 3, 3, 2, 1}, {"human"}, "Click-and-drag player here to draft them", "",
     "No pick has been made yet", "Next Pick (Round 1, Pick 1): Zebras", true},
    {"computers_pick_on_the_clock", {2, 3, 3, 2, 3, 1}, {"next"}, "Pick 2 is Mules's",
     "Draft Next Pick: Mules makes pick 2, or Pass passes it.", "(Apes) Pick 1: {1}",
     "Next Pick (Round 1, Pick 2): Mules", true},
    {"computers_pick_passed", {2, 3, 3, 2, 3, 1}, {"next", "pass"}, "No pick is on the clock",
     "Mules's pick 2 is passed. Draft Next Pick: Mules makes pick 3.", "(Mules) Pick 2: pass",
     "Next Pick (Round 1, Pick 3): Mules", false},
    {"between_picks", {2, 1, 3, 3, 1, 2}, {"human", "draft"}, "No pick is on the clock",
     "Draft Next Pick: Mules makes pick 3.", "(Zebras) Pick 2: {2}", "Next Pick (Round 1, Pick 3): Mules", false},
    {"every_pick_made", {2, 3, 3, 2, 3, 1}, {"human", "draft"}, "Every pick has been made", kAllMade,
     "(Zebras) Pick 6: {6}", "Every pick has been made.", false},
    {"last_pick_passed", {2, 3, 3, 2, 3, 1}, {"human", "pass"}, "Every pick has been made",
     "Zebras's pick 6 is passed. Every pick of this draft has been made: Draft Next Pick or Complete Draft ends the "
     "draft.",
     "(Zebras) Pick 6: pass", "Every pick has been made.", false},
};

struct LinesCase {
    int kind;
    size_t row;
};

class DraftRoomLinesTest : public DraftRoomSteps, public ::testing::WithParamInterface<LinesCase> {
protected:
    // "{n}" replaced by what pick n of the draft took.
    std::string Filled(std::string text, int kind) const
    {
        const std::vector<TDraftPick *> picks = PicksOfTheDraft(kind);
        for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{')) {
            const size_t n = static_cast<size_t>(std::stoi(text.substr(at + 1)));
            const TPlayer *p = n >= 1 && n <= picks.size() ? picks[n - 1]->player : nullptr;
            text.replace(at, text.find('}', at) - at + 1, p ? p->firstname + " " + p->lastname : "pass");
        }
        return text;
    }
};

TEST_P(DraftRoomLinesTest, EachLineOfTheRoomSaysWhatIsSoInEveryState)
{
    const int kind = GetParam().kind;
    const RoomLines &row = kRoomLines[GetParam().row];
    ASSERT_NO_FATAL_FAILURE(Prepare(kind, row.order));
    for (const std::string press : row.presses) {
        if (press == "next") {
            ASSERT_TRUE(ClickAndRun("btnContinueDraft"));
        } else if (press == "human") {
            ASSERT_TRUE(ClickAndRun("btnContinueDraftNextHuman"));
        } else if (press == "draft") {
            ASSERT_TRUE(PutUpFirst());
            ASSERT_TRUE(PressDown("btnDraftThisPlayer"));
        } else {
            ASSERT_TRUE(ClickAndRun("btnDraftPass")) << "Pass is not offered";
        }
        ASSERT_TRUE(Shown("pnlDraft")) << press;
    }
    EXPECT_EQ(Caption("lblCurrentDraftee"), row.first);
    // The word names the pick a press makes, then how the draft goes on.
    const bool goesOn = std::string(row.hint).find("Draft Next Pick:") != std::string::npos;
    EXPECT_EQ(HintText(), std::string(row.hint) + (goesOn ? kGoesOn : ""));
    EXPECT_EQ(Caption("lblDraftedPlayer"), Filled(row.last, kind));
    EXPECT_EQ(Caption("lblNextPick"), row.next);
    EXPECT_EQ(OnScreen("btnDraftPass"), row.pass);
}

std::vector<LinesCase> AllLinesCases()
{
    std::vector<LinesCase> cases;
    for (int kind = 1; kind <= 5; ++kind)
        for (size_t row = 0; row < std::size(kRoomLines); ++row) cases.push_back({kind, row});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(States, DraftRoomLinesTest, ::testing::ValuesIn(AllLinesCases()),
                         [](const ::testing::TestParamInfo<LinesCase> &info) {
                             return std::string(KindName(info.param.kind)) + "_" + kRoomLines[info.param.row].name;
                         });

}  // namespace
