// The daily scoring of offers, the leading offer and its countdown, the
// player's decision and the signing.
#include "market_world.h"

#include "common/random.h"

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

namespace {
class ContractDecisionsTest : public MarketWorld {
protected:
    TContract *Offer(TPlayer *p, TTeam *club, int salary, int user = 0)
    {
        return TContract::CreateContract(p, club, std::to_string(salary) + "\t3\t1", user);
    }
};

TEST_F(ContractDecisionsTest, HomesicknessOutweighsASmallerSalaryGap)
{
    TPlayer *p = Market(nullptr, 60);
    p->homesickness = 4;
    clubs[1]->state = "NSW";  // his home state
    Offer(p, clubs[0], 1500);
    TContract *home = Offer(p, clubs[1], 600);
    TContract::UpdateContracts(-1);
    EXPECT_EQ(p->contractoffer, home);
    EXPECT_EQ(p->contractweight, 600 + 1000);
    // The displaced offer loses at its next scoring.
    EXPECT_EQ(TContract::list.Count(), 2u);
    TContract::UpdateContracts(-1);
    EXPECT_EQ(TContract::list.Count(), 1u);
    EXPECT_EQ(p->contractoffer, home);
}

TEST_F(ContractDecisionsTest, EqualScoresLetTheLaterOfferWinOnlyOnADrawOfOne)
{
    for (int draw : {0, 1}) {
        TContract::ClearItems();
        TPlayer *p = Market(nullptr, 60);
        TContract *first = Offer(p, clubs[0], 500);
        TContract *second = Offer(p, clubs[1], 500);
        // The first leads (a countdown draw follows), the second ties with it.
        ScriptRand({5, draw});
        TContract::UpdateContracts(-1);
        EXPECT_EQ(p->contractoffer, draw == 1 ? second : first) << draw;
        ClearRandScripts();
    }
}

TEST_F(ContractDecisionsTest, LeadingOfferSetsTheCountdownToTheEndOfFreeAgency)
{
    TPlayer *p = Market(nullptr, 60);
    Offer(p, clubs[0], 500);
    TContract::UpdateContracts(-1);
    ASSERT_NE(p->contractoffer, nullptr);
    EXPECT_GE(p->contractdecision, 1);
    EXPECT_LE(p->contractdecision, league->freeagencyenddate - currentDay);
}

TEST_F(ContractDecisionsTest, OwnClubExtensionLeadsEvenOverTheCap)
{
    TPlayer *p = Market(clubs[0], 60);
    p->contract = 1;
    clubs[0]->salary = league->salarycap;
    TContract *ext = Offer(p, clubs[0], 500);
    TContract::UpdateContracts(-1);
    EXPECT_EQ(p->contractoffer, ext);
}

TEST_F(ContractDecisionsTest, ComputerClubWithNineAtThePositionKeepsTheOfferPending)
{
    TPlayer *p = Market(nullptr, 60, 4);
    clubs[0]->posplayers[4] = 9;
    TContract *o = Offer(p, clubs[0], 500);
    TContract::UpdateContracts(-1);
    EXPECT_EQ(p->contractoffer, nullptr);
    EXPECT_TRUE(TContract::list.Contains(o));
    // A second position with room lets it lead.
    p->position2 = 2;
    TContract::UpdateContracts(-1);
    EXPECT_EQ(p->contractoffer, o);
}

TEST_F(ContractDecisionsTest, OfferOfAVanishedClubIsDroppedAndNothingElseHappens)
{
    TPlayer *p = Market(nullptr, 60);
    TContract *o = Offer(p, clubs[0], 500);
    o->team = nullptr;
    TContract::UpdateContracts(-1);
    EXPECT_TRUE(TContract::list.Empty());
    EXPECT_EQ(TPlayerLog::list.Count(), 0u);
    EXPECT_EQ(p->contractweight, 0);
}

TEST_F(ContractDecisionsTest, OfferOfAClubWithoutALeagueWaits)
{
    TPlayer *p = Market(nullptr, 60);
    clubs[0]->SetLeague(nullptr);
    TContract *o = Offer(p, clubs[0], 500);
    TContract::UpdateContracts(-1);
    EXPECT_TRUE(TContract::list.Contains(o));
    EXPECT_EQ(p->contractoffer, nullptr);
    EXPECT_EQ(o->weight, 0) << "not scored";
}

TEST_F(ContractDecisionsTest, OffersToAPlayerSignedElsewhereAreDropped)
{
    TPlayer *p = Market(clubs[2], 60);
    Offer(p, clubs[0], 500);
    TContract::UpdateContracts(-1);
    EXPECT_TRUE(TContract::list.Empty());
    EXPECT_EQ(HistoryLines(p, "Club 1 already on another team"), 1);
}

TEST_F(ContractDecisionsTest, SigningAFreeAgentMovesHimAndIsLoggedEverywhere)
{
    Coach(clubs[1], 1);
    clubs[1]->usercontrolled = 1;
    TPlayer *p = Market(nullptr, 60);
    p->role = 3;  // a key player: a league news item
    TContract *o = Offer(p, clubs[1], 700);
    p->contractoffer = o;
    p->contractweight = 900;
    const int payroll = clubs[1]->salary;
    p->AcceptContractOffer();
    EXPECT_EQ(p->team, clubs[1]);
    EXPECT_EQ(p->teamid, 2);
    EXPECT_EQ(p->salary, 700);
    EXPECT_EQ(p->contract, 3);
    EXPECT_EQ(p->status, 0);
    EXPECT_EQ(clubs[1]->salary, payroll + 700);
    EXPECT_EQ(p->contractoffer, nullptr);
    EXPECT_EQ(p->contractweight, 0);
    EXPECT_TRUE(TContract::list.Empty());
    EXPECT_EQ(LogLines(p->firstname + " " + p->lastname + " signs a 3-year contract with Club 2."), 1);
    EXPECT_EQ(HistoryLines(p, "Signs a 3-year contract with Club 2."), 1);
    // The league's item and the human club's pop-up.
    EXPECT_EQ(NewsWith(p->lastname + " signs contract with Club 2 for 3 years"), 2);
    EXPECT_NE(std::find(clubs[1]->playerlist.begin(), clubs[1]->playerlist.end(), p), clubs[1]->playerlist.end());
}

TEST_F(ContractDecisionsTest, ClubOverTheCapDeclinesTheSigning)
{
    TPlayer *p = Market(nullptr, 60);
    clubs[0]->salary = league->salarycap - 100;
    p->contractoffer = Offer(p, clubs[0], 500);
    p->AcceptContractOffer();
    EXPECT_EQ(p->team, nullptr);
    EXPECT_TRUE(TContract::list.Empty());
    EXPECT_EQ(p->contractoffers, 0);
}

TEST_F(ContractDecisionsTest, AComputerClubSignsUpToTheCapWithPlacesStillOpen)
{
    // 30 of 40 senior places taken, 1,500 under the cap (10,000): the places
    // still open after the signing hold nothing back.
    struct Case {
        int offer, user;
        bool signs;
    };
    Coach(clubs[0], 1);
    for (const Case c : {Case{600, 0, true}, Case{601, 0, true}, Case{1500, 0, true}, Case{1501, 0, false},
                         Case{1500, 1, true}, Case{1501, 1, false}}) {
        clubs[0]->players = 30;
        clubs[0]->rookies = 0;
        clubs[0]->usercontrolled = c.user;
        clubs[0]->salary = league->salarycap - 1500;
        TPlayer *p = Market(nullptr, 60);
        p->contractoffer = Offer(p, clubs[0], c.offer);
        p->AcceptContractOffer();
        EXPECT_EQ(p->team == clubs[0], c.signs) << "offer " << c.offer << ", human club " << c.user;
    }
}

TEST_F(ContractDecisionsTest, AcceptedExtensionBuildsTheSchedule)
{
    TPlayer *p = Market(clubs[0], 60);
    p->contract = 1;
    p->salary = 320;
    p->contractoffer = TContract::CreateContract(p, clubs[0], "500\t3\t1\t480\t0\t520", 0);
    p->AcceptContractOffer();
    EXPECT_EQ(p->contractextension, 3);
    EXPECT_EQ(p->salaryextension, 500);
    ASSERT_NE(p->contractstructure, nullptr);
    EXPECT_EQ(p->contractstructure->years, 4);
    EXPECT_EQ(p->contractstructure->playerid, p->id);
    // A year without a figure pays the offered salary.
    const std::array<int, 5> expected{320, 480, 500, 520, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p->contractstructure->salary[i], expected[i]) << i;
    EXPECT_EQ(LogLines("signs a 3-year extension with Club 1."), 1);
}

struct UserCase {
    int salary;
    int nextYear;
    const char *expected;  // the news key that answers, or "" when he signs
};
void PrintTo(const UserCase &c, std::ostream *os)
{
    *os << c.salary << " offered, " << c.nextYear << " next year";
}

class UserDecisionTest : public ContractDecisionsTest, public ::testing::WithParamInterface<UserCase> {};

TEST_P(UserDecisionTest, UserExtensionIsWeighedAgainstHisWorthAndTheCap)
{
    const UserCase c = GetParam();
    for (const auto &[key, headline] : {std::pair<const char *, const char *>{"NEWS_REJECTED_EXTENSION", "Rejected"},
                                        {"NEWS_REJECTED_EXTENSION_SALARYCAP", "Capped"},
                                        {"NEWS_SIGNED_EXTENSION", "Signed"}}) {
        for (const char *kind : {"H", "B"}) {
            TArticle *a = TArticle::New();
            a->articletype = key;
            a->txttype = kind;
            a->body = kind[0] == 'H' ? headline : "text";
        }
    }
    Coach(clubs[0], 1);
    clubs[0]->usercontrolled = 1;
    TPlayer *p = Market(clubs[0], 70);  // worth 500 on the ladder (plus 9 for his greed)
    p->contract = 1;
    p->loyalty = 0;
    clubs[0]->salarynextyear = c.nextYear;
    p->contractoffer = TContract::CreateContract(p, clubs[0], std::to_string(c.salary) + "\t2\t1", 1);
    p->contractdecision = 1;
    const int morale = p->morale;
    p->ContractDecisionStep();
    EXPECT_EQ(p->contractoffer, nullptr);
    if (std::string(c.expected).empty()) {
        EXPECT_EQ(p->contractextension, 2);
        EXPECT_EQ(NewsWith("Signed"), 1);
    } else {
        EXPECT_EQ(p->contractextension, 0);
        EXPECT_EQ(p->morale, morale - 5);
        EXPECT_EQ(NewsWith(c.expected), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UserDecisionTest,
                         ::testing::Values(UserCase{700, 1000, ""}, UserCase{200, 1000, "Rejected"},
                                           UserCase{700, 9500, "Capped"}));

TEST_F(ContractDecisionsTest, OutstandingOffersOfTheLeagueAreDecidedAtOnce)
{
    TPlayer *p = Market(nullptr, 60);
    TPlayer *q = Market(nullptr, 60);
    TLeague *other = League(2, "Other");
    TTeam *far = Club(9, other);
    other->salarycap = 10000;
    other->playersonteam = 40;
    p->contractoffer = Offer(p, clubs[0], 500);
    p->contractdecision = 20;
    q->contractoffer = Offer(q, far, 500);
    league->AcceptOutstandingContractOffers();
    EXPECT_EQ(p->team, clubs[0]);
    EXPECT_EQ(q->team, nullptr);
}

// An offer over the cap when it is scored: a user's offer the cap alone would
// keep waiting is taken back and the user told why (the payroll already past
// the cap, or the offer the one taking it past); a computer club's waits,
// and one beaten by another club's leading offer is dropped, as before.
struct OverCapCase {
    int user;          // 1 the offer is the user's club's
    int leader;        // the club whose offer leads: -1 none, else its index
    bool kept;         // the offer still waits after the day
    int capItems;      // "cannot be signed due to salary cap limits" items
    int payroll = 40;  // the club's payroll past the cap before the offer
};
void PrintTo(const OverCapCase &c, std::ostream *os)
{
    *os << (c.user ? "the user's offer" : "a computer club's offer") << ", leader " << c.leader << ", payroll cap"
        << (c.payroll < 0 ? "" : "+") << c.payroll;
}

class OverCapOfferTest : public ContractDecisionsTest, public ::testing::WithParamInterface<OverCapCase> {};

TEST_P(OverCapOfferTest, AnOfferOverTheCapIsAnsweredOrWaitsAsItsClubIs)
{
    const OverCapCase c = GetParam();
    Coach(clubs[0], 1);
    clubs[0]->usercontrolled = c.user;
    // Above the cap already, as Horsham (454 of 450), at it (450 of 450) or below.
    clubs[0]->salary = league->salarycap + c.payroll;
    TPlayer *p = Market(nullptr, 60);
    if (c.leader >= 0) {
        p->contractoffer = Offer(p, clubs[c.leader], 10);
        p->contractweight = 1;
    }
    TContract *o = Offer(p, clubs[0], 24, c.user);
    for (int day = 0; day < 3; ++day) TContract::UpdateContracts(-1);
    EXPECT_EQ(TContract::list.Contains(o), c.kept);
    EXPECT_EQ(NewsWith(p->lastname + " cannot be signed due to salary cap limits"), c.capItems);
    if (c.capItems > 0) {
        const TNews *item = TNews::list.Front();
        EXPECT_EQ(item->body, "Your offer to sign " + p->firstname + " " + p->lastname +
                                  " has been rejected by the league office because " +
                                  (c.payroll > 0 ? "you already breach the league's salary cap."
                                                 : "it would take you over the league's salary cap."));
        EXPECT_EQ(item->usermsg, clubs[0]->headcoach->id);
    }
    if (!c.kept) {
        EXPECT_NE(p->contractoffer, o);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OverCapOfferTest,
                         ::testing::Values(OverCapCase{1, -1, false, 1}, OverCapCase{1, 1, false, 0},
                                           OverCapCase{0, -1, true, 0},
                                           OverCapCase{0, 1, false, 0}, OverCapCase{1, -1, false, 1, 0},
                                           OverCapCase{1, -1, false, 1, -10}));
// Who made an offer decides how the league office judges it and who hears of
// it: the user's own offers are a human club's, told to him; his list
// manager's are a computer club's (made as one, judged as one, told to
// nobody); another club's are its own. The one item that is not about the
// offer, a player signing with his club, reaches him whoever made it.
enum class Maker { User, ListManager, Computer };

enum class Scene {
    WaitingOverCap,       // a waiting offer, the payroll past the cap
    WaitingListFull,      // a waiting offer before the draft, the list over full
    WaitingListNearFull,  // a waiting offer before the draft, four places left
    ScoredOverCap,        // a scored offer, nothing leading, the payroll past the cap
    ScoredListFull,       // a scored offer after the draft, the list full
    ScoredWithRoom,       // a scored offer after the draft, room on the list
    Displaced,            // the club's leading offer beaten by another club's
    SigningOverCap,       // the signing, the payroll past the cap
    SigningFullLowerLeague,  // the signing in a lower league, every place taken
    Signing,              // the signing, room everywhere
};

struct MakerCase {
    Scene scene;
    Maker maker;
    bool kept;    // the offer is still in the registry after the day
    bool leads;   // the player leads with it
    bool signs;   // the player joins the club
    int items;    // pop-up items to the club's senior coach
    const char *headline = "";  // what the one item says, when there is one
};
void PrintTo(const MakerCase &c, std::ostream *os)
{
    static const char *const scenes[] = {"waiting over the cap", "waiting, list over full", "waiting, list near full",
                                         "scored over the cap",  "scored, list full",       "scored with room",
                                         "displaced",            "signing over the cap",    "signing, lower league full",
                                         "signing"};
    static const char *const makers[] = {"the user", "his list manager", "a computer club"};
    *os << scenes[static_cast<int>(c.scene)] << ", made by " << makers[static_cast<int>(c.maker)];
}

class OfferMakerTest : public ContractDecisionsTest, public ::testing::WithParamInterface<MakerCase> {};

TEST_P(OfferMakerTest, TheUserHearsOfHisOwnOffersAndHisListManagersAreAComputerClubs)
{
    const MakerCase c = GetParam();
    TTeam *club = clubs[0];
    TCoach *coach = Coach(club, 1);
    ASSERT_EQ(club->headcoach, coach);
    club->usercontrolled = c.maker == Maker::Computer ? 0 : 1;
    coach->aiListManager = c.maker == Maker::ListManager ? 1 : 0;
    const int user = c.maker == Maker::User ? 1 : 0;
    league->freeagencyperiod = 1;
    club->players = 20;
    club->rookies = 0;
    club->salary = 5000;
    club->salarynextyear = 5000;
    TPlayer *p = Market(nullptr, 60);
    // Weight 9 keeps an offer waiting three days or more; weight 1 has it
    // scored on the first.
    const auto offer = [&](TTeam *by, int salary, int weight, int userOffered) {
        return TContract::CreateContract(p, by, std::to_string(salary) + "\t3\t" + std::to_string(weight), userOffered);
    };
    TContract *o = nullptr;
    switch (c.scene) {
    case Scene::WaitingOverCap:
        club->salary = league->salarycap + 40;
        o = offer(club, 500, 9, user);
        break;
    case Scene::WaitingListFull:
    case Scene::WaitingListNearFull:
        league->freeagencyperiod = 3;
        club->players = c.scene == Scene::WaitingListFull ? league->playersonteam + 1 : league->playersonteam - 4;
        o = offer(club, 500, 9, user);
        break;
    case Scene::ScoredOverCap:
        club->salary = league->salarycap + 40;
        o = offer(club, 500, 1, user);
        break;
    case Scene::ScoredListFull:
        club->players = league->playersonteam;
        o = offer(club, 500, 1, user);
        break;
    case Scene::ScoredWithRoom:
        o = offer(club, 500, 1, user);
        break;
    case Scene::Displaced:
        o = offer(club, 100, 1, user);
        p->contractoffer = o;
        p->contractweight = 1;
        offer(clubs[1], 900, 1, 0);
        break;
    case Scene::SigningOverCap:
        club->salary = league->salarycap + 40;
        o = offer(club, 500, 1, user);
        break;
    case Scene::SigningFullLowerLeague:
        league->level = 2;
        club->players = league->playersonteam;
        club->rookies = 1;  // one senior place left
        o = offer(club, 500, 1, user);
        break;
    case Scene::Signing:
        o = offer(club, 500, 1, user);
        break;
    }
    ASSERT_NE(o, nullptr);
    const bool signing =
        c.scene == Scene::SigningOverCap || c.scene == Scene::SigningFullLowerLeague || c.scene == Scene::Signing;
    const bool waiting = c.scene == Scene::WaitingOverCap || c.scene == Scene::WaitingListFull ||
                         c.scene == Scene::WaitingListNearFull;
    if (signing) {
        p->contractoffer = o;
        p->contractweight = 900;
        p->AcceptContractOffer();
    } else if (waiting) {
        // The daily round scores every offer it meets: an offer is checked
        // while it waits on another league's contract day.
        TContract::UpdateContracts(league->id + 1);
    } else {
        TContract::UpdateContracts(-1);
    }
    EXPECT_EQ(TContract::list.Contains(o), c.kept);
    EXPECT_EQ(p->contractoffer == o, c.leads);
    EXPECT_EQ(p->team == club, c.signs);
    std::vector<const TNews *> items;
    for (const TNews *item : TNews::list)
        if (item->usermsg == coach->id) items.push_back(item);
    ASSERT_EQ(static_cast<int>(items.size()), c.items);
    if (c.items == 1) {
        EXPECT_EQ(items[0]->news, p->lastname + c.headline);
    }
}

constexpr int kNoItem = 0;
INSTANTIATE_TEST_SUITE_P(
    Makers, OfferMakerTest,
    ::testing::Values(
        // scene, maker, kept, leads, signs, items, headline
        MakerCase{Scene::WaitingOverCap, Maker::User, false, false, false, 1, " cannot be signed due to salary cap limits"},
        MakerCase{Scene::WaitingOverCap, Maker::ListManager, false, false, false, kNoItem},
        MakerCase{Scene::WaitingOverCap, Maker::Computer, false, false, false, kNoItem},
        MakerCase{Scene::WaitingListFull, Maker::User, false, false, false, 1, " cannot be signed due to player limits"},
        MakerCase{Scene::WaitingListFull, Maker::ListManager, false, false, false, kNoItem},
        MakerCase{Scene::WaitingListFull, Maker::Computer, false, false, false, kNoItem},
        // A human club may fill its list; a computer club keeps five places.
        MakerCase{Scene::WaitingListNearFull, Maker::User, true, false, false, kNoItem},
        MakerCase{Scene::WaitingListNearFull, Maker::ListManager, false, false, false, kNoItem},
        MakerCase{Scene::WaitingListNearFull, Maker::Computer, false, false, false, kNoItem},
        MakerCase{Scene::ScoredOverCap, Maker::User, false, false, false, 1, " cannot be signed due to salary cap limits"},
        MakerCase{Scene::ScoredOverCap, Maker::ListManager, true, false, false, kNoItem},
        MakerCase{Scene::ScoredOverCap, Maker::Computer, true, false, false, kNoItem},
        MakerCase{Scene::ScoredListFull, Maker::User, false, false, false, 1, " offer rescinded"},
        MakerCase{Scene::ScoredListFull, Maker::ListManager, false, false, false, kNoItem},
        MakerCase{Scene::ScoredListFull, Maker::Computer, false, false, false, kNoItem},
        MakerCase{Scene::ScoredWithRoom, Maker::User, true, true, false, 1, " likes your offer"},
        MakerCase{Scene::ScoredWithRoom, Maker::ListManager, true, true, false, kNoItem},
        MakerCase{Scene::ScoredWithRoom, Maker::Computer, true, true, false, kNoItem},
        MakerCase{Scene::Displaced, Maker::User, true, false, false, 1, " declines your free agency offer"},
        MakerCase{Scene::Displaced, Maker::ListManager, true, false, false, kNoItem},
        MakerCase{Scene::Displaced, Maker::Computer, true, false, false, kNoItem},
        MakerCase{Scene::SigningOverCap, Maker::User, false, false, false, 1, "'s contract too much for the salary cap"},
        MakerCase{Scene::SigningOverCap, Maker::ListManager, false, false, false, kNoItem},
        MakerCase{Scene::SigningOverCap, Maker::Computer, false, false, false, kNoItem},
        // A computer club of a lower league signs nobody once its list holds
        // the league's number, rookies and all.
        MakerCase{Scene::SigningFullLowerLeague, Maker::User, false, false, true, 1, " signs contract with Club 1 for 3 years"},
        MakerCase{Scene::SigningFullLowerLeague, Maker::ListManager, false, false, false, kNoItem},
        MakerCase{Scene::SigningFullLowerLeague, Maker::Computer, false, false, false, kNoItem},
        // A player joining his club is news to the user whoever signed him.
        MakerCase{Scene::Signing, Maker::User, false, false, true, 1, " signs contract with Club 1 for 3 years"},
        MakerCase{Scene::Signing, Maker::ListManager, false, false, true, 1, " signs contract with Club 1 for 3 years"},
        MakerCase{Scene::Signing, Maker::Computer, false, false, true, kNoItem}));
}  // namespace
