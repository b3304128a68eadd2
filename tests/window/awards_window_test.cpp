// A custom game of two state leagues played to 1 January 2022 in the real
// window, as a new user plays it: New Custom Game, Add State League twice
// (both take the same abbreviation), Continue with the club's matches
// simulated, each league's Awards page opened from the league picker. Each
// page lists only its own league's winners, each name in a cell of its own
// and whole. Then the players' export: the box tells the whole path within
// its page. Each step leaves a screenshot.
#include "window_steps.h"

#include "career/export/players_export.h"
#include "kit/tabber.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "tests/support/caption_room.h"
#include "tests/window/whole_text.h"
#include "world/records/awards.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class AwardsWindowTest : public CareerWindowSteps {
protected:
    static ifsoGUI_MCListBox *AwardsList()
    {
        const int k = shell::IndexIn("mclLeagueAwards", "pgLeagueAwards");
        return k >= 0 ? shell::GadgetAs<ifsoGUI_MCListBox>("mclLeagueAwards", k) : nullptr;
    }
    // The winners a league made of the page's four columns, as the page
    // names them.
    static std::multiset<std::string> WinnersOf(const TLeague *league)
    {
        std::multiset<std::string> names;
        for (const TAwards *a : TAwards::list)
            if (a->league == league->id && (a->awardtype == 4 || a->awardtype == 5 || a->awardtype == 6 ||
                                            a->awardtype == 8))
                names.insert(a->playername + (a->team.empty() ? "" : " (" + a->team + ")"));
        return names;
    }
    static std::multiset<std::string> NamesOnThePage()
    {
        std::multiset<std::string> names;
        const ifsoGUI_MCListBox *list = AwardsList();
        for (int r = 0; list && r < list->NumRows; ++r)
            for (int c = 1; c <= 4; ++c)
                if (!list->GetCellValueString(c, r).empty()) names.insert(list->GetCellValueString(c, r));
        return names;
    }
    // Continue (the next year at a time) until the date; a draft on the way
    // is finished from its room, a premiership's trophy closed.
    void PlayOnTo(int year, int day)
    {
        for (int stop = 0; stop < 400 && (currentYear < year || (currentYear == year && currentDay < day)); ++stop) {
            if (Shown("pnlDraft")) {
                Click("btnFinishDraft");
            } else if (Shown("pnlTrophy")) {
                Click("btnTrophyClose");
            } else {
                ChooseSimulateUntil("Next Year");
                if (::testing::Test::HasFatalFailure()) return;
                Click("btnContinue");
            }
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(currentYear > year || (currentYear == year && currentDay >= day))
            << "day " << currentDay << " of " << currentYear;
    }
};

TEST_F(AwardsWindowTest, TwoStateLeaguesOfOneAbbreviationEachShowTheirOwnAwardsWhole)
{
    Click("btnNewCustomGame");
    ASSERT_TRUE(Shown("pnlCustomGame"));
    Click("btnCustomGameAddState");
    Click("btnCustomGameAddState");
    ASSERT_EQ(TLeague::list.Count(), 3u);
    std::vector<TLeague *> states;
    for (TLeague *l : TLeague::list)
        if (l->level == 2) states.push_back(l);
    ASSERT_EQ(states.size(), 2u);
    ASSERT_EQ(states[0]->abbr, states[1]->abbr) << "both state leagues keep the default abbreviation";
    Type("txtEditorCustomGameName", "Awards World");
    Shot("custom_game");
    Click("btnCustomGameContinue");
    Type("txtNewGameFirstName", "Casey");
    Type("txtNewGameLastName", "Jones");
    Click("btnNewGameContinue");
    ASSERT_TRUE(Shown("pnlMain"));
    ASSERT_NO_FATAL_FAILURE(SimulateOwnMatches());

    ASSERT_NO_FATAL_FAILURE(PlayOnTo(2022, 1));
    Shot("first_of_january_2022");

    for (size_t i = 0; i < states.size(); ++i) {
        TLeague *league = states[i];
        // Both are "New State League" in the picker: the user takes the
        // first, then the second.
        auto *picker = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeague");
        ASSERT_NE(picker, nullptr);
        int index = -1;
        for (size_t item = 0; item < picker->Items.size(); ++item)
            if (picker->Items[item].Data == league->id) index = static_cast<int>(item);
        ASSERT_NO_FATAL_FAILURE(PickItem(picker, index));
        ASSERT_EQ(displayedLeague, league);
        Click("btnLeague");
        SwitchTo("tabLeague", "History");
        SwitchTo("tabLeagueHistory", "Awards");
        ifsoGUI_MCListBox *list = AwardsList();
        ASSERT_NE(list, nullptr);
        Shot("awards_state_league_" + std::to_string(i + 1));
        const std::multiset<std::string> own = WinnersOf(league);
        EXPECT_FALSE(own.empty()) << league->name << " made no awards";
        EXPECT_EQ(NamesOnThePage(), own) << league->name;
        EXPECT_EQ(CutCells(list), std::vector<std::string>{}) << league->name;
    }

    // The players' export says where the file went, the whole path inside
    // its page.
    Click("btnGame");
    SwitchTo("tabGame", "Options");
    Click("btnExportPlayers");
    auto *info = shell::GadgetAs<ifsoGUI_MLTextBox>("lblExportInfo");
    ASSERT_NE(info, nullptr);
    Shot("players_exported");
    EXPECT_EQ(WholeTextFaults(info, "Players exported to " + PlayersExportPath()), std::vector<std::string>{});
    EXPECT_EQ(info->VBarOn, 0);
    int ax, ay, px, py;
    info->AbsoluteRect(ax, ay);
    info->Parent->AbsoluteRect(px, py);
    EXPECT_LE(ax + info->w, px + info->Parent->w);
}

}  // namespace
