/*
 * Exercises how a club picks its match team: each test adds players to one club in a fresh world,
 * runs the selection and looks up where each man lands. Slots go from 0 in lines of three, backs,
 * half-backs, centres and two forward lines, with the ruck at 15, followers at 16 and 17 and the
 * interchange from 18 to 21. The lines are filled first, then the interchange, then second
 * positions, and leftovers whose position fits take the gaps. The last tests cover topping up
 * after injuries and the news item announcing the team.
 */
#include "world/records/tactic.h"
#include "world/records/news.h"
#include "season_world.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
class SelectionTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        league = League(1);
        club = Club(5, league, "Quolls");
        TTactic *t = TTactic::New();
        t->id = 1;
        t->situation = 1;
    }

    // A player whose selection score orders him: higher rank first.
    TPlayer *Ranked(int position, int rank, int position2 = 0)
    {
        // Rank 90 gives skill 100, the figure the score checks below are worked out from.
        return Player(club, position, 10 + rank, position2);
    }

    int SlotOf(const TPlayer *p) const
    {
        const auto it = std::find(club->selection.begin(), club->selection.end(), p);
        return it == club->selection.end() ? -1 : static_cast<int>(it - club->selection.begin());
    }

    // Fills every slot but those in `leave` with fresh centres already selected.
    void FillExcept(std::initializer_list<int> leave)
    {
        for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot)
            if (std::find(leave.begin(), leave.end(), slot) == leave.end())
                club->SetSelection(slot, Ranked(3, 1));
    }

    TLeague *league = nullptr;
    TTeam *club = nullptr;
};

TEST_F(SelectionTest, BacksFillTheirLineMiddleFirstThenTheInterchangeThenTheSecondPosition)
{
    TPlayer *b1 = Ranked(1, 90);
    TPlayer *b2 = Ranked(1, 80);
    TPlayer *b3 = Ranked(1, 70);
    TPlayer *b4 = Ranked(1, 60);
    club->SelectTeam(0);
    EXPECT_EQ(SlotOf(b1), 1);
    EXPECT_EQ(SlotOf(b2), 0);
    EXPECT_EQ(SlotOf(b3), 2);
    EXPECT_EQ(SlotOf(b4), 18);
    EXPECT_EQ(club->tactic, TTactic::list.Front());
    // The selection score is (form + skill) x fatigue x fitness x 3.
    EXPECT_EQ(b1->skill_ai, 100 * 100 * 100 * 3);
}

TEST_F(SelectionTest, FullInterchangeSendsABackToHisSecondLineOrTheLeftovers)
{
    // Seven backs use up slots 0 to 2 and 18 to 21. The eighth takes 4, the middle of the
    // half-back line, through his second position, which leaves 3 as the lowest gap for the ninth.
    for (int i = 0; i < 7; ++i)
        Ranked(1, 90 - i);  // three in the line, four on the bench
    TPlayer *toHalfBack = Ranked(1, 50, 2);
    TPlayer *left = Ranked(1, 40);
    club->SelectTeam(0);
    EXPECT_EQ(SlotOf(toHalfBack), 4);
    // Without a second position he waits for the gaps: the first one a back fits.
    EXPECT_EQ(SlotOf(left), 3);
}

TEST_F(SelectionTest, SixteenASideLeavesTheFollowersEmpty)
{
    league->playersonfield = 16;
    for (int i = 0; i < 4; ++i)
        Ranked(7, 90 - i);
    TPlayer *overflow = Ranked(7, 50);
    // The centres rank 11 to 30, all below the spare rover's 50, so he is left out by position and
    // not by score.
    for (int i = 0; i < 20; ++i)
        Ranked(3, 30 - i);
    club->SelectTeam(0);
    EXPECT_EQ(club->selection[16], nullptr);
    EXPECT_EQ(club->selection[17], nullptr);
    // No line, a full bench, and no gap a rover fits: the fifth plays no part.
    EXPECT_EQ(SlotOf(overflow), -1);
}

TEST_F(SelectionTest, CentresSpillToTheFollowersInEighteenASide)
{
    for (int i = 0; i < 5; ++i)
        Ranked(3, 90 - i);
    club->SelectTeam(0);
    EXPECT_NE(club->selection[16], nullptr);
    EXPECT_NE(club->selection[17], nullptr);
    EXPECT_EQ(club->selection[16]->position, 3);
}

TEST_F(SelectionTest, GapsAreFilledByPlayersWhosePositionsFitAndOthersStayEmpty)
{
    // Slots 7 to 21 hold the ruck and fourteen of these forwards, so seven of them stay out even
    // though slots 0 to 6 are empty.
    for (int i = 0; i < 21; ++i)
        Ranked(5, 90 - i);  // full forwards only
    TPlayer *ruck = Ranked(6, 10);
    club->SelectTeam(0);
    EXPECT_EQ(SlotOf(ruck), 15);
    // A full forward fits no gap of the back lines or the first centre.
    for (int slot = 0; slot <= 6; ++slot)
        EXPECT_EQ(club->selection[slot], nullptr) << slot;
    for (int slot = 7; slot <= 21; ++slot)
        EXPECT_NE(club->selection[slot], nullptr) << slot;
}

TEST_F(SelectionTest, InjuredPlayersAreNeverSelected)
{
    for (int i = 0; i < 5; ++i)
        Ranked(1 + i, 50)->injury = 3;
    club->SelectTeam(0);
    for (const TPlayer *p : club->selection)
        EXPECT_EQ(p, nullptr);
}

TEST_F(SelectionTest, KeySkillEndsInTheMiddleOfEachLine)
{
    TPlayer *a = Ranked(1, 90);
    TPlayer *b = Ranked(1, 80);
    TPlayer *c = Ranked(1, 70);
    // By score a would take the middle slot, but the highest keyskill, 50, has to end there. These
    // values are set by hand and must survive SelectTeam for the check on slot 1 to hold.
    a->keyskill = 10;
    b->keyskill = 30;
    c->keyskill = 50;
    club->SelectTeam(0);
    EXPECT_EQ(SlotOf(c), 1);
    EXPECT_EQ(club->selection[1]->keyskill, 50);
}

TEST_F(SelectionTest, HumanClubIsSelectedOnlyWhenForcedOrHandedToTheComputer)
{
    TPlayer *p = Ranked(1, 90);
    club->usercontrolled = 1;
    club->aiteamselect = 0;
    TPlayer *mine = Ranked(2, 10);
    club->SetSelection(20, mine);
    club->SelectTeam(0);
    EXPECT_EQ(SlotOf(mine), 20);
    EXPECT_EQ(SlotOf(p), -1);
    // The forced call does not build round the earlier choice: mine leaves slot 20 for 4, the
    // middle of his own line.
    club->SelectTeam(1);
    EXPECT_EQ(SlotOf(p), 1);
    EXPECT_EQ(SlotOf(mine), 4);
}

TEST_F(SelectionTest, PlayersOfAnotherClubGetABonusInTheScore)
{
    TTeam *parent = Club(6, league);
    TPlayer *visitor = Ranked(1, 90);
    visitor->SetTeam(parent);
    club->SelectTeam(0);
    // The 3 is tiny beside the 30000 that one point of skill is worth when fatigue and fitness are
    // both 100, so it decides little more than ties.
    EXPECT_EQ(visitor->skill_ai, 100 * 100 * 100 * 3 + 3);
}

TEST_F(SelectionTest, TopUpFillsOnlyGapsAndMayTakeAnInjuredPlayer)
{
    FillExcept({});
    EXPECT_EQ(club->SelectTeamTopUp(), 0);

    TPlayer *hurt = club->selection[7];
    hurt->injury = 5;
    club->RemoveInjuredPlayersFromSelection();
    EXPECT_EQ(club->selection[7], nullptr);
    const auto before = club->selection;
    EXPECT_EQ(club->SelectTeamTopUp(), 1);
    // The only unselected player is the one just removed.
    EXPECT_EQ(club->selection[7], hurt);
    for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot) {
        if (slot != 7) {
            EXPECT_EQ(club->selection[slot], before[slot]);
        }
    }
}

TEST_F(SelectionTest, AnnouncementNamesWhoCameInAndWhoWasDropped)
{
    TPlayer *stays = Ranked(1, 90);
    TPlayer *comesIn = Ranked(1, 80);
    TPlayer *dropped = Ranked(1, 10);
    club->SetSelection(1, stays);
    club->SetSelection(0, comesIn);
    // The club's id here marks a man of the last team. stays has the mark and a slot, so neither
    // list names him; comesIn has only a slot and counts as added; dropped has only the mark.
    stays->selectedLastGame = club->id;
    dropped->selectedLastGame = club->id;
    club->AnnounceSelection();
    const TNews *n = TNews::list.Front();
    EXPECT_EQ(n->news, "Quolls announce team");
    EXPECT_EQ(n->team, club->id);
    EXPECT_EQ(n->league, -1);
    const std::string expected = "Quolls have announced the team list for their upcoming match.\r\rB: " +
                                 comesIn->lastname + "; " + stays->lastname + "; HB: C: HF: FF: Rk/Foll: \r\r" +
                                 dropped->firstname + " " + dropped->lastname +
                                 " were all dropped for this match. The following players were added to the squad: " +
                                 comesIn->firstname + " " + comesIn->lastname + ".";
    EXPECT_EQ(n->body, expected);
    for (const TPlayer *p : club->playerlist)
        EXPECT_EQ(p->selectedLastGame, 0);

    // A second announcement before the match sees everyone as new.
    club->AnnounceSelection();
    // With the marks cleared nobody can be dropped and both selected men count as added. stays is
    // named first although he is in slot 1, so this list does not follow slot order as the B: line
    // does.
    const std::string again = TNews::list.Front()->body;
    EXPECT_EQ(again.find("dropped"), std::string::npos);
    EXPECT_NE(again.find("added to the squad: " + stays->firstname + " " + stays->lastname + ", " +
                         comesIn->firstname + " " + comesIn->lastname + "."),
              std::string::npos);
}
}  // namespace
