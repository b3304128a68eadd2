// The awards page of the league screen: awards made during play carry no
// league and are known by the abbreviation their text begins with; an award
// read from a save that carries a league belongs to that league alone.
#include "tests/shell/shell_fixture.h"

#include "career/clear_all.h"
#include "shell/gadgets/mclistbox.h"
#include "views/league_updaters.h"
#include "world/records/awards.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

#include <map>
#include <string>

namespace {
class LeagueAwardsPageTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        ResetToProgramStart();
    }
    void TearDown() override
    {
        ResetToProgramStart();
        ShellTest::TearDown();
    }
    static TLeague *League(int id, const char *abbr)
    {
        TLeague *l = TLeague::New();
        l->id = id;
        l->abbr = abbr;
        return l;
    }
    static void Award(int league, int season, int type, const std::string &text, const char *winner)
    {
        TAwards *a = TAwards::New();
        a->league = league;
        a->season = season;
        a->awardtype = type;
        a->award = text;
        a->playername = winner;
    }
    // The page's rows for the league: season -> its four cells.
    static std::map<std::string, std::string> Rows(TLeague *league)
    {
        displayedLeague = league;
        UpdateLeagueAwards();
        std::map<std::string, std::string> rows;
        auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeagueAwards", 0);
        for (int r = 0; list && r < list->NumRows; ++r)
            rows[list->GetCellValueString(0, r)] = list->GetCellValueString(1, r) + "|" +
                                                   list->GetCellValueString(2, r) + "|" +
                                                   list->GetCellValueString(3, r) + "|" + list->GetCellValueString(4, r);
        return rows;
    }
};
}  // namespace

TEST_F(LeagueAwardsPageTest, ALeaguesAwardsAreKnownByItsAbbreviationOrTheLeagueTheyCarry)
{
    TLeague *senior = League(1, "KFL");
    TLeague *women = League(2, "KFLW");
    Award(0, 2020, 4, "KFL Best and Fairest Award", "Ann");
    Award(0, 2020, 8, "KFL Best on Ground", "Bo");
    Award(0, 2020, 4, "KFLW Best and Fairest Award", "Cy");
    Award(0, 2020, 7, "KFL All-Aussie Rules Team", "Fi");  // not a column of the page
    Award(1, 2019, 6, "Leading Goalscorer Award", "Di");   // read from a save with its league
    Award(2, 2019, 5, "KFL Best Young Player", "Ed");       // carries the other league
    const std::map<std::string, std::string> seniorRows{{"2020", "Ann|||Bo"}, {"2019", "||Di|"}};
    const std::map<std::string, std::string> womenRows{{"2020", "Cy|||"}, {"2019", "|Ed||"}};
    EXPECT_EQ(Rows(senior), seniorRows);
    EXPECT_EQ(Rows(women), womenRows);
}
