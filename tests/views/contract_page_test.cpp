// The contract page in a new career: what the page tells of the player, the
// salary rows and their steps, and an offer that reaches the world, there to
// be answered by the league office's daily round.
#include "tests/views/user_club_fixture.h"

#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "gfx/image_io.h"
#include "season/calendar/headless_run.h"
#include "season/market/contract_rules.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "screens/panels.h"
#include "views/contract_offer.h"
#include "views/player_page.h"
#include "views/view_updaters.h"
#include "world/records/contract.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <memory>
#include <regex>

namespace {

// Each name exists once per salary row; the copy for row n has index n - 1.
const char *const kStepButtons[] = {"btnContractYearSubtract10000", "btnContractYearSubtract1000", "btnContractYearAdd1000",
                                    "btnContractYearAdd10000"};

// The page speaks in dollars and the records in thousands, so $500,000 typed in a row is 500 in a
// contract. Tests that write to records directly, such as salary, salarycap or salaryextension,
// use the smaller unit.
class ContractPageTest : public UserClubTest {
protected:
    // A free agent of the user's league, free agency open, room on the list
    // and under the cap.
    TPlayer *FreeAgent()
    {
        // Ends with the last player in the registry who is at another club, so the user's own list
        // loses nobody.
        TPlayer *p = nullptr;
        for (TPlayer *q : TPlayer::list)
            if (q->team && q->team != user) p = q;
        // Besides leaving his club he loses his contract, status and extension, as any of these
        // left over could change what the page says of him.
        p->SetTeam(nullptr);
        p->contract = 0;
        p->status = 0;
        p->contractextension = 0;
        p->freeagencyleague = league->id;
        league->freeagencyperiod = 10;
        // In thousands, so a cap of a billion dollars; with both payrolls at zero below, money
        // does not stand in the way unless a test makes it.
        league->salarycap = 1'000'000;
        league->playersonteam = 60;
        user->salary = 0;
        user->salarynextyear = 0;
        return p;
    }
    void OpenContractPage(const TPlayer *p)
    {
        // The player is opened first and the contract tab chosen after, so the tab is the one of
        // this player's page.
        shell::OpenPlayerPage(p->id);
        shell::GadgetAs<ifsoGUI_Tabber>("tabPlayer")->SetCurrentTab(5);
    }
    static std::string Info() { return shell::GadgetAs<ifsoGUI_MLTextBox>("lblContractOfferInfo")->GetValue(); }
    static std::string Summary() { return shell::GadgetAs<ifsoGUI_MLTextBox>("lblContractCurrentOffer")->GetValue(); }
    // Tests count rows from 1 as the years do, while the gadget copies count from 0.
    static ifsoGUI_TextBox *Box(int row) { return shell::GadgetAs<ifsoGUI_TextBox>("txtContractYear", row - 1); }
    static bool RowShown(int row) { return shell::Gadget("txtContractYear", row - 1)->Visible == 1; }
    void ChooseYears(int years)
    {
        // The frame lets the page react to the choice, so the number of rows shown is up to date
        // when this returns.
        Choose("cmbContractYears", years);
        shell.MainLoopFrame();
    }
    // For the step buttons k is the row less one; other buttons leave it at 0.
    void Press(const char *name, int k = 0)
    {
        QueueClick(name, ifsoGUI_EVENT_CLICK, k);
        shell.MainLoopFrame();
    }
    static int Offers(const TPlayer *p, const TTeam *club)
    {
        int n = 0;
        // Both the player and the club have to match, so offers from other clubs are not counted.
        for (const TContract *c : TContract::list) n += c->player == p && c->team == club;
        return n;
    }
};

TEST_F(ContractPageTest, AFreeAgentsOfferIsMadeAndAppearsInTheWorld)
{
    TPlayer *p = FreeAgent();
    OpenContractPage(p);
    EXPECT_NE(Info().find(p->lastname + " wants a contract of "), std::string::npos) << Info();
    EXPECT_NE(Info().find(" years.  You currently have "), std::string::npos) << "the two texts join with two blanks";
    EXPECT_TRUE(RowShown(1));
    EXPECT_TRUE(RowShown(2));
    EXPECT_FALSE(RowShown(3));
    ChooseYears(3);
    for (int row = 1; row <= 3; ++row) Box(row)->SetText("$500,000");
    // The boxes were filled by code, so the change a user's typing would report is queued by hand.
    // One event for row 3 is enough, as the summary adds up all the rows shown: three times
    // $500,000 is $1,500,000.
    GUI.QueueEvent(ifsoGUI_Event{Box(3), ifsoGUI_EVENT_CHANGE, 0, 0, 0});
    shell.MainLoopFrame();
    EXPECT_EQ(Summary(), "You are offering a total of $1,500,000 over 3 years, for an average of $500,000 a year.");
    Press("btnOfferActualContract");
    ASSERT_EQ(Offers(p, user), 1);
    const TContract *offer = nullptr;
    for (const TContract *c : TContract::list)
        if (c->player == p) offer = c;
    EXPECT_EQ(offer->years, 3);
    // The $500,000 a year of the page, in thousands.
    EXPECT_EQ(offer->salary, 500);
    EXPECT_EQ(offer->userOffered, 1);
    // The offer gadgets and the rows' labels and boxes are put away; the
    // step buttons stay as they were (rows 1 to 3 shown, the rest hidden).
    for (const char *name : {"cmbContractYears", "lblContractYears", "btnOfferActualContract"})
        EXPECT_FALSE(shell::Gadget(name)->Visible) << name;
    for (int row = 1; row <= kSalaryRows; ++row) {
        EXPECT_FALSE(RowShown(row)) << row;
        EXPECT_FALSE(shell::Gadget("lblContractYear", row - 1)->Visible) << row;
        for (const char *step : kStepButtons)
            EXPECT_EQ(shell::Gadget(step, row - 1)->Visible == 1, row <= 3) << step << " " << row;
    }
    // The page, refreshed, tells of the offer he is considering.
    UpdatePlayerContractInfo();
    // The text was made before the offer existed, so it mentions the offer only after the refresh
    // above.
    EXPECT_NE(Info().find("is currently considering an offer from " + user->name + " of $500,000 a year over 3 years."),
              std::string::npos)
        << Info();
    shell.RunFrames(2);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(gfx::SavePng("screenshots/contract_page_offer_made.png", shell.Renderer().ReadPixels()));
}

TEST_F(ContractPageTest, AnOfferOverTheCapOrTheListOutsideTheWindowOrBelowTheMinimumIsSentForTheDailyRoundToAnswer)
{
    // The condition is a plain function pointer, so the lambdas below cannot capture anything and
    // get the league and the club as arguments.
    struct Case {
        const char *why;
        void (*forbid)(TLeague &, TTeam &);
        const char *salary;
    };
    const Case cases[] = {
        {"cap", [](TLeague &l, TTeam &t) { t.salary = l.salarycap; }, "$400,000"},
        {"list", [](TLeague &l, TTeam &) { l.playersonteam = 1; }, "$400,000"},
        {"window", [](TLeague &l, TTeam &) { l.freeagencyperiod = 0; l.restrictedfreeagency = 0; }, "$400,000"},
        {"minimum", [](TLeague &, TTeam &) {}, "$1,000"},
    };
    for (const Case &c : cases) {
        // Offers of the pass before are removed, so the count of 1 below belongs to this case.
        // FreeAgent then sets the cap, the list size, the free agency period and the payroll
        // again, undoing what the last case changed there.
        TContract::ClearItems();
        TPlayer *p = FreeAgent();
        OpenContractPage(p);
        // Applied once the page is open, so the rows were laid out for a player who could be
        // signed and the offer button is the first to meet the new condition.
        c.forbid(*league, *user);
        // The page opens with two years, so two rows have to be filled.
        Box(1)->SetText(c.salary);
        Box(2)->SetText(c.salary);
        Press("btnOfferActualContract");
        EXPECT_EQ(Offers(p, user), 1) << c.why << ": " << Summary();
        EXPECT_FALSE(RowShown(1)) << c.why << ": the offer is on its way, the rows are put away";
    }
    shell.RunFrames(2);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(gfx::SavePng("screenshots/contract_page_sent.png", shell.Renderer().ReadPixels()));
}

TEST_F(ContractPageTest, AfterAnOfferThePageStatesTheOfferMadeAndAStepPressedSaysItIsNotChanged)
{
    TPlayer *p = FreeAgent();
    OpenContractPage(p);
    ChooseYears(3);
    // Uneven on purpose: 1203 + 1203 + 1223 is 3629, and a third of that is 1209 with the
    // remainder dropped, which the page shows as $1,209,000.
    const char *sent[] = {"$1,203,000", "$1,203,000", "$1,223,000"};
    for (int row = 1; row <= 3; ++row) Box(row)->SetText(sent[row - 1]);
    Press("btnOfferActualContract");
    ASSERT_EQ(Offers(p, user), 1);
    const TContract *offer = nullptr;
    for (const TContract *c : TContract::list)
        if (c->player == p) offer = c;
    // A copy by value, to be compared after the button presses and again after the load.
    const auto structure = offer->salarystructure;
    const std::string made = "You offered a total of $3,629,000 over 3 years, for an average of $1,209,000 a year.";
    EXPECT_EQ(Summary(), made);
    // The step buttons of the offer's rows stay; each pressed changes neither
    // the offer nor its rows, and the page says the offer sent is not changed.
    const std::string said = made + " It is with " + p->lastname + " now, and an offer sent is not changed.";
    for (int row = 1; row <= 3; ++row)
        for (const char *step : kStepButtons) {
            EXPECT_TRUE(shell::Gadget(step, row - 1)->Visible) << step << " " << row;
            // Every one of the four buttons is pressed on each of the three rows, and both the
            // summary and the row's own text are checked after each press.
            Press(step, row - 1);
            EXPECT_EQ(Summary(), said) << step << " " << row;
            EXPECT_EQ(Box(row)->GetText(), sent[row - 1]) << step << " " << row;
        }
    EXPECT_EQ(offer->salarystructure, structure);
    // The structure is indexed by contract year from 1, so entry 3 is the $1,223,000 of the third
    // row.
    EXPECT_EQ(offer->salarystructure[3], 1223);

    // The offer typed in the rows is what a save and a load keep (this free
    // agent answers on the next day), and the day after the load answers it.
    const int playerId = p->id, clubId = user->id;
    std::string message;
    ASSERT_TRUE(SaveGameTo((dir / "offer.sav").string(), false, &message)) << message;
    ASSERT_TRUE(LoadGame("offer.sav", dir.string() + "/", &message)) << message;
    const TContract *kept = nullptr;
    for (const TContract *c : TContract::list)
        if (c->player && c->player->id == playerId && c->team && c->team->id == clubId) kept = c;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->years, 3);
    EXPECT_EQ(kept->salarystructure, structure);
    EXPECT_EQ(kept->userOffered, 1) << "the load keeps who made it: the user hears its answer";
    OpenContractPage(kept->player);
    EXPECT_NE(Info().find("is currently considering an offer from "), std::string::npos) << Info();
    // Held apart from the offer, as the checks below need the player after the offer has been
    // answered.
    const TPlayer *agent = kept->player;
    HeadlessRun run;
    ASSERT_TRUE(run.AdvanceOneDay());
    ASSERT_NE(agent->team, nullptr) << "not answered the day after the load";
    ASSERT_EQ(agent->team->id, clubId) << "signed elsewhere";
    EXPECT_EQ(agent->contract, 3) << "signed on the offer typed";
    // The average in thousands, as in the summary, and not the pay of the first year.
    EXPECT_EQ(agent->salary, 1209);
}

// The room the page states is the room the league office checks the offer
// against: an offer of that much a year signs, a thousand more does not. A
// free agent's offer is checked against this year's payroll while it waits
// and at the signing, and against next year's when he decides; an extension
// only against next year's.
TEST_F(ContractPageTest, TheRoomThePageStatesIsTheRoomTheLeagueOfficeChecks)
{
    // A free agent has no club, while the other two are on the user's list, with one year left or
    // with none.
    enum class Whom { FreeAgent, LastYearHere, OutOfContractHere };
    struct Case {
        const char *what;
        Whom whom;
        // In thousands. A free agent is held to the smaller room, so 2300 and 18600 give 2300 in
        // either order. An extension ignores this year, so with 400 now and 2300 next year it can
        // still go up to 2300.
        int thisYear, nextYear;  // the room each payroll leaves under the cap
    };
    const Case cases[] = {
        {"a free agent, this year's payroll the fuller", Whom::FreeAgent, 2300, 18600},
        {"a free agent, next year's payroll the fuller", Whom::FreeAgent, 18600, 2300},
        {"an extension, this year's payroll the fuller", Whom::LastYearHere, 400, 2300},
        {"an extension, next year's payroll the fuller", Whom::LastYearHere, 18600, 2300},
        {"out of contract at the club, this year's payroll the fuller", Whom::OutOfContractHere, 2300, 18600},
        {"out of contract at the club, next year's payroll the fuller", Whom::OutOfContractHere, 18600, 2300},
    };
    // Captures the digits with their commas; the dollar sign and the full stop are escaped to be
    // matched as they stand.
    const std::regex stated(" You currently have \\$([0-9,]+) available for contracts\\.");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TContract::ClearItems();
        TPlayer *p = FreeAgent();
        league->freeagencyperiod = 1;
        if (c.whom != Whom::FreeAgent) {
            p->SetTeam(user);
            p->contract = c.whom == Whom::LastYearHere ? 1 : 0;
        }
        p->morale = 10;
        // Remembered because signs puts it back before each offer, so both offers meet a player in
        // the same mood.
        const int morale = p->morale;
        const int cap = league->salarycap;
        // The payrolls come from the list, as the office counts them: one
        // player on it besides him, paid to leave each year's room.
        for (TPlayer *q : TPlayer::list)
            if (q->team == user && q != p) q->SetTeam(nullptr);
        TPlayer *ballast = nullptr;
        for (TPlayer *q : TPlayer::list)
            if (!q->team && q != p && !ballast) ballast = q;
        ASSERT_NE(ballast, nullptr);
        ballast->SetTeam(user);
        ballast->status = 0;
        // Two years, so that he is paid in this year and the next and can fill both payrolls.
        ballast->contract = 2;
        ballast->contractextension = 0;
        TContractStructure structure;
        // The structure lives on the stack for this pass, so it is detached at the end of the
        // pass, before it goes out of scope.
        ballast->contractstructure = &structure;
        const int own = p->team == user ? p->salary : 0;  // his own pay is on this year's payroll
        // The player's own pay is left out so that it is not counted twice. With a cap of
        // 1,000,000, a room of 2300 and a pay of 300, the other man gets 997,400 and the two
        // together leave 2300.
        structure.salary[0] = cap - c.thisYear - own;
        // Nothing is taken off for the player here, because his contract does not reach into next
        // year.
        structure.salary[1] = cap - c.nextYear;
        ballast->salary = structure.salary[0];
        const auto setPayroll = [&] { TTeam::CalculateTeamSalary(); };
        // Replaces the zero payrolls set by FreeAgent with the sums worked out from the list,
        // before the page reads them.
        setPayroll();
        // A full list would also turn an offer down, and the test could not tell that from the
        // cap.
        ASSERT_LT(SeniorListSize(user), league->playersonteam) << "no room on the list";
        OpenContractPage(p);
        std::smatch m;
        const std::string info = Info();
        ASSERT_TRUE(std::regex_search(info, m, stated)) << info;
        std::string digits = m[1];
        // Without its commas "2,300,000" can be read as a number; divided by 1000 it becomes 2300,
        // the unit of the records.
        digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
        const int room = std::stoi(digits) / 1000;
        ASSERT_GT(room, 0);
        // What he asks is below the room: his answer turns on the cap alone.
        ASSERT_LT(p->EstimateSalary(0), room);
        ASSERT_LT(p->EstimateResignSalary(), room);
        // Offered for one year, decided the day it is scored.
        const auto signs = [&](int salary) {
            // Each call starts from the same state: old offers gone, payroll counted again, morale
            // restored and no decision under way.
            TContract::ClearItems();
            setPayroll();
            p->morale = morale;
            p->contractoffer = nullptr;
            p->contractweight = 0;
            p->contractextension = 0;
            const int contract = p->contract;
            TContract::CreateContract(p, user, std::to_string(salary) + "\t1\t0", 1);
            TContract::UpdateContracts(-1);
            // An offer turned down before it reaches the player leaves this null, and then there
            // is no decision to run.
            if (p->contractoffer) {
                p->contractdecision = 1;
                p->ContractDecisionStep();
            }
            // An extension leaves the current contract alone and shows in the extension fields,
            // while the others show in salary and contract. The salary is compared too, because a
            // player already at the club would pass on the team alone.
            const bool signed_ = c.whom == Whom::LastYearHere ? p->contractextension == 1 && p->salaryextension == salary
                                                              : p->team == user && p->salary == salary && p->contract == 1;
            // A refusal leaves him as he was, to be offered again.
            if (c.whom == Whom::FreeAgent && p->team) p->SetTeam(nullptr);
            // A signing changes the years of his contract, and the next call has to find the same
            // kind of player.
            p->contract = contract;
            return signed_;
        };
        // The offer that must fail goes first, since a signing can change his own pay and so the
        // payroll the next call counts. With a stated room of 2300 this tries 2301 and then 2300.
        EXPECT_FALSE(signs(room + 1)) << "the page said " << m[1];
        EXPECT_TRUE(signs(room)) << "the page said " << m[1];
        // Undone for the next pass, which builds its own structure and looks for a clubless player
        // again.
        ballast->contractstructure = nullptr;
        ballast->SetTeam(nullptr);
    }
}

TEST_F(ContractPageTest, ASalaryBeyondMoneyIsNeverOffered)
{
    TPlayer *p = FreeAgent();
    OpenContractPage(p);
    // Row 1 keeps the amount the page gave it, so one impossible year is enough to hold back the
    // whole offer, and the message has to name that year.
    Box(2)->SetText("$99,999,999,999,999");
    Press("btnOfferActualContract");
    EXPECT_EQ(Offers(p, user), 0);
    EXPECT_NE(Summary().find("Year 2"), std::string::npos) << Summary();
    EXPECT_NE(Summary().find("more than a salary can be"), std::string::npos) << Summary();
}

TEST_F(ContractPageTest, TheStepButtonsKeepASalaryBetweenAThousandAndTheBound)
{
    // The result is held between $1,000 and $1,000,000,000. $5,000 less $10,000 would be negative
    // and becomes $1,000, and $999,995,000 plus $10,000 stops at the bound. A text far beyond the
    // bound is first brought down to it, so taking off $1,000 leaves $999,999,000.
    struct Case {
        const char *before;
        const char *button;
        const char *after;
    };
    const Case cases[] = {
        {"$1,000", "btnContractYearSubtract1000", "$1,000"},
        {"$5,000", "btnContractYearSubtract10000", "$1,000"},
        {"$250,000", "btnContractYearAdd1000", "$251,000"},
        {"$250,000", "btnContractYearAdd10000", "$260,000"},
        {"$999,995,000", "btnContractYearAdd10000", "$1,000,000,000"},
        {"$99,999,999,999,999", "btnContractYearSubtract1000", "$999,999,000"},
    };
    TPlayer *p = FreeAgent();
    OpenContractPage(p);
    for (const Case &c : cases) {
        Box(2)->SetText(c.before);
        Press(c.button, 1);  // the buttons of row 2
        EXPECT_EQ(Box(2)->GetText(), c.after) << c.before << " " << c.button;
    }
    // Choosing years shows that many rows.
    ChooseYears(3);
    EXPECT_TRUE(RowShown(3));
    EXPECT_FALSE(RowShown(4));
    // Index 2 is row 3, the last one shown, and index 3 is row 4, so the step buttons follow their
    // rows.
    EXPECT_TRUE(shell::Gadget("btnContractYearAdd1000", 2)->Visible);
    EXPECT_FALSE(shell::Gadget("btnContractYearAdd1000", 3)->Visible);
}

TEST_F(ContractPageTest, ThePageTellsWhereThePlayerStands)
{
    TPlayer *other = nullptr, *ours = nullptr;
    for (TPlayer *q : TPlayer::list) {
        if (q->team && q->team != user) other = q;
        if (q->team == user) ours = q;
    }
    ASSERT_TRUE(other && ours);
    other->contract = 3;
    other->contractextension = 0;
    OpenContractPage(other);
    EXPECT_EQ(Info(), other->lastname + " is contracted to another team.");
    // A player of another club is not the user's to delist.
    EXPECT_FALSE(shell::Gadget("btnDelistPlayer")->Visible);
    ours->contract = 3;
    ours->contractextension = 0;
    OpenContractPage(ours);
    EXPECT_NE(Info().find(" does not want to discuss signing a new contract"), std::string::npos) << Info();
    // The three years left are still set, so this also shows that a signed extension decides the
    // text ahead of the current contract.
    ours->contractextension = 2;
    ours->salaryextension = 350;
    OpenContractPage(ours);
    EXPECT_EQ(Info(), ours->lastname + " has signed a 2-year contract extension worth $350,000.");
    auto *facts = shell::GadgetAs<ifsoGUI_MCListBox>("mclPlayerContractInfo");
    EXPECT_EQ(facts->GetCellValueString(0, 0), "Skill");
    EXPECT_EQ(facts->GetCellValueString(0, 1), "Potential");
}

TEST_F(ContractPageTest, TheFactsShowTheSalaryInThousandsAndTheContractStructureYearByYear)
{
    TPlayer *p = nullptr;
    for (TPlayer *q : TPlayer::list)
        if (q->team == user) p = q;
    ASSERT_NE(p, nullptr);
    // Differs from the 380 of the structure's first year below, so the test can tell which of the
    // two a row was made from.
    p->salary = 400;
    p->contract = 3;
    p->contractextension = 0;
    // Linked in both directions, by player and id from the structure and by pointer from the
    // player.
    TContractStructure *s = TContractStructure::New();
    s->player = p;
    s->playerid = p->id;
    s->salary = {380, 0, 520, 999};  // what the structure holds, 0 included
    p->contractstructure = s;
    OpenContractPage(p);
    auto *facts = shell::GadgetAs<ifsoGUI_MCListBox>("mclPlayerContractInfo");
    std::vector<std::pair<std::string, std::string>> rows;
    for (int r = 0; r < facts->NumRows; ++r) rows.emplace_back(facts->GetCellValueString(0, r), facts->GetCellValueString(1, r));
    // Gives the value beside the first row with this label, or a marker that cannot be mistaken
    // for an amount when there is no such row.
    const auto at = [&](const std::string &first) {
        for (const auto &[a, b] : rows)
            if (a == first) return b;
        return std::string("<none>");
    };
    EXPECT_EQ(at("Current Salary"), "$400k");
    EXPECT_EQ(at(std::to_string(currentYear)), "$380");
    // A year worth 0 still gets its row; with three years left the rows end at currentYear + 2, so
    // the 999 held for a fourth year does not appear.
    EXPECT_EQ(at(std::to_string(currentYear + 1)), "$0");
    EXPECT_EQ(at(std::to_string(currentYear + 2)), "$520");
    EXPECT_EQ(at(std::to_string(currentYear + 3)), "<none>") << "a row per year left";
}

TEST_F(ContractPageTest, TheAgentsButtonTakesTheOfferPanelAway)
{
    TPlayer *p = FreeAgent();
    OpenContractPage(p);
    // Brought up by hand and not through clicks, so the test covers the agent's button alone.
    shell::Show("pnlContractAction");
    Press("btnCallAgent");
    EXPECT_FALSE(shell::Gadget("pnlOfferContract")->Visible);
    EXPECT_TRUE(shell::Gadget("pnlAgentResponse")->Visible);
}

}  // namespace
