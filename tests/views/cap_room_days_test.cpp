// The room under the cap that the contract page and the list overview state,
// on a day the user's list has changed since the morning's payroll count:
// it is the room the league office checks on its next round, so an offer of
// exactly that much a year is taken and a thousand more is not.
#include "tests/views/user_club_fixture.h"

#include "common/money.h"
#include "season/market/contract_rules.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "views/league_updaters.h"
#include "views/player_page.h"
#include "views/view_updaters.h"
#include "world/records/codes.h"
#include "world/records/club_player_lists.h"
#include "world/records/contract.h"
#include "world/records/draft_pick.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

class CapRoomDaysTest : public UserClubTest {
protected:
    void SetUp() override
    {
        UserClubTest::SetUp();
        if (HasFatalFailure())
            return;
        for (TTeam *t : TTeam::list)
            if (t != user && t->league == league && !other) other = t;
        ASSERT_NE(other, nullptr);
        league->freeagencyperiod = 1;
        league->playersonteam = 200;
    }
    std::vector<TPlayer *> Listed(const TTeam *club) const
    {
        std::vector<TPlayer *> out;
        for (TPlayer *p : TPlayer::list)
            if (p->team == club) out.push_back(p);
        return out;
    }
    // A player of the user's list whose contract runs on: he stays on next
    // year's payroll.
    TPlayer *Staying(int nth = 0)
    {
        for (TPlayer *p : Listed(user))
            if (p->status == 0 && p->contractextension == 0 && nth-- == 0) {
                p->contract = 3;
                return p;
            }
        return nullptr;
    }
    // The morning's count, as the daily advance makes it.
    static void MorningCount()
    {
        CountTeamPlayers();
        TTeam::CalculateTeamSalary();
    }
    // The user's payrolls as a count would find them now, the stored ones
    // (the morning's) left as they were.
    std::pair<int, int> CountWithoutStoring() const
    {
        std::vector<std::pair<int, int>> stored;
        for (const TTeam *t : TTeam::list) stored.emplace_back(t->salary, t->salarynextyear);
        TTeam::CalculateTeamSalary();
        const std::pair<int, int> now{user->salary, user->salarynextyear};
        size_t i = 0;
        for (TTeam *t : TTeam::list) std::tie(t->salary, t->salarynextyear) = stored[i++];
        return now;
    }
    // The office's next round: the day's count, then the offers and the
    // players' decisions.
    static void OfficeRound(TPlayer *p)
    {
        MorningCount();
        TContract::UpdateContracts(-1);
        if (p->contractoffer) {
            p->contractdecision = 1;
            p->ContractDecisionStep();
        }
    }
    void OpenContractPage(const TPlayer *p)
    {
        shell::OpenPlayerPage(p->id);
        shell::GadgetAs<ifsoGUI_Tabber>("tabPlayer")->SetCurrentTab(5);
    }
    static std::string Info() { return shell::GadgetAs<ifsoGUI_MLTextBox>("lblContractOfferInfo")->GetValue(); }
    static int Thousands(std::string money)
    {
        const bool negative = money.find('-') != std::string::npos;
        money.erase(std::remove_if(money.begin(), money.end(), [](char ch) { return ch < '0' || ch > '9'; }),
                    money.end());
        return (negative ? -1 : 1) * std::stoi(money) / 1000;
    }
    // The page's room: what it says is available, or minus how far over.
    static int PageRoom(const std::string &info)
    {
        static const std::regex room(" You currently have (\\$[0-9,]+) available for contracts\\.");
        static const std::regex over(
            " You have no room under the salary cap: (your payroll|next season's payroll) is (\\$[0-9,]+) over it\\.");
        std::smatch m;
        if (std::regex_search(info, m, room)) return Thousands(m[1]);
        if (std::regex_search(info, m, over)) return -Thousands(m[2]);
        ADD_FAILURE() << "no room stated: " << info;
        return 0;
    }
    // The overview's "Salary Cap Room": this year and next year.
    static std::pair<int, int> OverviewRoom()
    {
        UpdateListOverview();
        const auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclListOverview", 0);
        for (int r = 0; r < list->NumRows; ++r)
            if (list->GetCellValueString(0, r) == "Salary Cap Room") {
                const auto cell = [&](int c) {
                    const std::string text = list->GetCellValueString(c, r);
                    const bool over = text.find(" over") != std::string::npos;
                    return (over ? -1 : 1) * Thousands(text);
                };
                return {cell(1), cell(2)};
            }
        ADD_FAILURE() << "no Salary Cap Room row";
        return {0, 0};
    }
    // The league's finances: the club's payroll this year and next.
    std::pair<std::string, std::string> FinancesPayroll() const
    {
        displayedLeague = league;
        UpdateLeagueFinances();
        const auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeagueFinances");
        for (int r = 0; r < list->NumRows; ++r)
            if (list->GetCellValueString(0, r) == user->name)
                return {list->GetCellValueString(1, r), list->GetCellValueString(2, r)};
        ADD_FAILURE() << "no row of " << user->name;
        return {};
    }
    TPlayer *FreeAgent()
    {
        TPlayer *p = Listed(other).back();
        p->Delist(0);
        p->SetTeam(nullptr);
        p->contract = 0;
        p->status = 0;
        p->contractextension = 0;
        p->freeagencyleague = league->id;
        p->morale = 10;
        return p;
    }
    TTeam *other = nullptr;
};

TEST_F(CapRoomDaysTest, ThePagesAndTheOfficesRoomAgreeOnEveryDay)
{
    using Change = std::function<void()>;
    struct Case {
        const char *what;
        Change change;     // what the user's list goes through after the morning's count
        int capAbove = 0;  // the cap set this far above the larger of the morning's payrolls
    };
    const std::vector<Case> cases = {
        {"two players delisted",
         [this] {
             Staying(0)->Delist(0);
             Staying(1)->Delist(0);
         },
         1500},
        {"a free agent signed",
         [this] {
             TPlayer *q = FreeAgent();
             q->contractoffer = TContract::CreateContract(q, user, "700\t3\t0", 1);
             q->AcceptContractOffer();
             ASSERT_EQ(q->team, user);
         },
         1500},
        {"a player traded for a dearer one",
         [this] {
             TPlayer *mine = Staying(0);
             TPlayer *theirs = Listed(other).front();
             theirs->contract = 3;
             theirs->salary = mine->salary + 400;
             TTrade::CreateAndExecuteTrade(user, other, mine, theirs, 0, 0, 0, 0);
             ASSERT_EQ(theirs->team, user);
         },
         1500},
        {"a draft pick",
         [this] {
             TPlayer *q = FreeAgent();
             TDraftPick *pick = TDraftPick::New();
             pick->league = league;
             pick->leagueid = league->id;
             pick->draft = 2;
             pick->pick = 1;
             pick->Round = 1;
             q->DraftPlayer(user, pick);
             ASSERT_EQ(q->team, user);
         },
         1500},
        {"the contract reset", [this] { league->ResetContracts(); }, 1500},
        {"a rookie on the list",
         [this] {
             TPlayer *r = Staying(0);
             r->status = PlayerStatus::kRookie;
             r->salary = 600;
         },
         1500},
        {"the club over the cap", [] {}, -2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TContract::ClearItems();
        league->salarycap = 100'000'000;  // no cap in the way of the change itself
        MorningCount();
        c.change();
        if (HasFatalFailure()) return;
        // The cap set from the count after the change, so each case has room
        // (or, over the cap, none) whatever the change did.
        const std::pair<int, int> now = CountWithoutStoring();
        league->salarycap = c.capAbove < 0 ? now.first + c.capAbove : std::max(now.first, now.second) + c.capAbove;
        TPlayer *agent = FreeAgent();
        TPlayer *ending = Staying(2);
        ASSERT_NE(ending, nullptr);
        ending->contract = 1;
        ending->morale = 10;
        const std::pair<int, int> overview = OverviewRoom();
        const std::pair<std::string, std::string> finances = FinancesPayroll();
        OpenContractPage(agent);
        const std::string agentInfo = Info();
        const int agentRoom = PageRoom(agentInfo);
        OpenContractPage(ending);
        const int endingRoom = PageRoom(Info());
        // The overview says the same as the page: the lesser year for a free
        // agent, next year's for an extension.
        EXPECT_EQ(agentRoom, std::min(overview.first, overview.second));
        EXPECT_EQ(endingRoom, overview.second);
        // And it is the room the office counts on its next round.
        MorningCount();
        EXPECT_EQ(overview.first, league->salarycap - user->salary);
        EXPECT_EQ(overview.second, league->salarycap - user->salarynextyear);
        EXPECT_EQ(finances.first, FormatMoney(user->salary));
        EXPECT_EQ(finances.second, FormatMoney(user->salarynextyear));
        if (c.capAbove < 0) {
            EXPECT_LT(agentRoom, 0);
            EXPECT_NE(agentInfo.find(" You have no room under the salary cap: your payroll is $2,000 over it."),
                      std::string::npos)
                << agentInfo;
            EXPECT_EQ(agentInfo.find("-$"), std::string::npos) << agentInfo;
            continue;
        }
        struct Offer {
            TPlayer *player;
            int room;
        };
        for (const Offer &o : {Offer{agent, agentRoom}, Offer{ending, endingRoom}}) {
            const bool extension = o.player == ending;
            SCOPED_TRACE(extension ? "an extension" : "a free agent");
            ASSERT_GT(o.room, 0);
            ASSERT_LT(o.player->EstimateSalary(0), o.room) << "his answer must turn on the cap alone";
            const auto taken = [&](int salary) {
                TContract::ClearItems();
                o.player->contractoffer = nullptr;
                o.player->contractweight = 0;
                o.player->contractextension = 0;
                o.player->morale = 10;
                const int contract = o.player->contract;
                TContract::CreateContract(o.player, user, std::to_string(salary) + "\t1\t0", 1);
                OfficeRound(o.player);
                const bool signed_ = extension ? o.player->contractextension == 1 && o.player->salaryextension == salary
                                               : o.player->team == user && o.player->salary == salary;
                // Undone, to be offered again from the same list.
                if (!extension && o.player->team) o.player->SetTeam(nullptr);
                o.player->contract = contract;
                o.player->contractextension = 0;
                return signed_;
            };
            EXPECT_FALSE(taken(o.room + 1)) << "stated " << o.room;
            EXPECT_TRUE(taken(o.room)) << "stated " << o.room;
        }
    }
}

}  // namespace
