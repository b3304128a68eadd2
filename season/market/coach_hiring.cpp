// Staff moves: a club hires the best free coach for a post, a coach leaves
// (fired, resigned, not renewed), and staff contracts run down each year.
#include "common/random.h"
#include "world/records/codes.h"
#include "world/records/transaction_log.h"
#include "world/records/news.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
using CoachRole::kSeniorCoach;
using CoachRole::kListManager;
// Other values, such as the 0 passed when a contract expires, read as a contract not renewed. The
// daily round's kFiredByClub must stay equal to kFired.
enum { kFired = 1, kResigned = 2 };

// Indexed by role code, so the order must follow the codes.
const std::array<const char *, 9> kRoleNames = {"None",           "Senior Coach",   "List Manager",
                                                "Defense Coach",  "Midfield Coach", "Forwards Coach",
                                                "Stoppage Coach", "Assistant Coach", "Scout"};

std::string RoleName(int role)
{
    return role >= 0 && role < static_cast<int>(kRoleNames.size()) ? kRoleNames[static_cast<size_t>(role)] : "";
}

void Log(const TTeam &club, const std::string &text)
{
    TTransactionLog::CreateLog(std::to_string(club.id) + "\t" + std::to_string(club.GetLeagueId()) + "\t" + text);
}

// A human coach who loses his post joins the clubless human coaches, so the
// items addressed to him still reach him.
void KeepHumanInTouch(TCoach *coach)
{
    if (coach->human != 1)
        return;
    auto &humans = TCoach::unemployedhumans;
    if (std::find(humans.begin(), humans.end(), coach) == humans.end())
        humans.push_back(coach);
    if (yourCoach == coach)
        unemployedCoachId = coach->id;
}

// Only tells the story and takes the 2 points of reputation a sacking costs; Fire empties the post
// afterwards. Fire takes the same 2 points itself only for posts without an announcement, so
// nobody loses them twice.
void SeniorCoachLeaves(TCoach &c, TTeam &club, int type)
{
    const std::string who = c.firstname + " " + c.lastname;
    std::string headline, body, log;
    if (type == kFired) {
        headline = who + " fired by " + club.name;
        body = club.name + " have fired " + who + " and will be looking for a new coach immediately.";
        log = club.name + " coach " + who + " has been fired.";
        c.reputation -= 2;
    } else if (type == kResigned) {
        headline = who + " resigns from " + club.name;
        body = club.name + " have received a shock resignation letter from " + who +
               " and will be looking for a new coach immediately.";
        log = club.name + " coach " + who + " resigns.";
    } else {
        headline = club.name + " don't renew " + who + "'s contract";
        body = club.name + " have chosen not to renew " + who +
               "'s contract now that it has expired and will be looking for a new coach immediately.";
        log = club.name + " coach " + who + "'s contract has run out.";
    }
    TNews::CreateNews(headline, body, club.GetLeagueId(), club.id, -1, c.id);
    Log(club, log);
}

void ListManagerLeaves(TCoach &c, TTeam &club, int type)
{
    const std::string who = c.firstname + " " + c.lastname;
    std::string headline, body, log;
    if (type == kFired) {
        headline = club.name + " fire list manager " + c.lastname;
        body = club.name + " have fired their list manager, " + who +
               " And will be looking For a New list manager immediately.";
        log = club.name + " list manager " + who + " has been fired.";
        c.reputation -= 2;
    } else {
        headline = club.name + " don't renew list manager " + c.lastname + "'s contract";
        body = club.name + " have chosen not to renew " + who +
               "'s contract now that it has expired and will be looking for a new list manager immediately.";
        log = club.name + " list manager " + who + "'s contract has run out.";
    }
    TNews::CreateNews(headline, body, club.GetLeagueId(), club.id, -1, -1);
    Log(club, log);
}
}  // namespace

// Picks the free coach who wants this post with the highest reputation plus skill; on a tie the
// earlier in the registry stays. Reputation -2 and skill 44 make 42 and lose to 3 and 40, which
// make 43. When nobody fits, a countdown of 7 to 14 days starts again: the list manager's own or,
// for every other role, the senior post's.
void TTeam::HireCoach(int role)
{
    TCoach *best = nullptr;
    for (TCoach *c : TCoach::list) {
        if (c->employedas != 0 || c->team || c->desiredrole != role || c->avoidteam == id)
            continue;
        if (!best || c->reputation + c->skill > best->reputation + best->skill)
            best = c;
    }
    if (best) {
        best->Hire(this, role);
        return;
    }
    (role == kListManager ? listmanagerhireperiod : hireperiod) = Rand(7, 14);
}

void TCoach::Hire(TTeam *club, int postRole)
{
    if (!club)
        return;
    SetTeam(club);
    // When his contract expires, a senior coach's security is held against twice the club's
    // patience: left at 40, it keeps him the post where patience is 20 or less.
    security = 40;
    employedas = postRole;
    contract = Rand(2, 4);
    salary = club->league ? club->league->coachsalaryavg : 0;
    if (postRole > kListManager)
        contract = Rand(1, 2);
    if (postRole == kSeniorCoach) {
        club->SetHeadCoach(this);
        const auto article = TArticle::GetArticle("NEWS_COACH_HIRED", nullptr, club, nullptr, nullptr, nullptr, this);
        TNews::CreateNews(article[0], article[1], club->leagueid, club->id, -1, -1);
        club->tacticvalues[4] = tactic_tempo;
        club->tacticvalues[6] = tactic_kickorhandball;
        club->tacticvalues[7] = tactic_kicklength;
    } else if (postRole == kListManager) {
        club->SetListManager(this);
    }
    Log(*club, firstname + " " + lastname + " has been hired on a " + std::to_string(contract) +
                   "-year contract as " + RoleName(postRole) + " by " + club->name);
}

// Ends a coach's time at his club, whatever the type. employedas steers both the announcement and
// the clearing of the post, so it is reset only after them; a coach without a club is left
// untouched.
void TCoach::Fire(int type)
{
    TTeam *club = team;
    if (!club)
        return;
    if (employedas == kSeniorCoach)
        SeniorCoachLeaves(*this, *club, type);
    else if (employedas == kListManager)
        ListManagerLeaves(*this, *club, type);
    else if (type == kFired)
        reputation -= 2;

    security = 0;
    avoidteam = club->id;  // never hired back by this club
    if (employedas == kSeniorCoach) {
        club->headcoach = nullptr;
        club->headcoachid = -1;
        // A user's club loses its user along with its head coach. From then on usercontrolled 0
        // lets PerformDailyUpdates fill its specialist posts too, once a new head coach is in
        // place.
        if (club->usercontrolled == 1) {
            if (activeUserTeam == club)
                activeUserTeam = nullptr;
            club->usercontrolled = 0;
        }
        // The daily routine advertises the post and counts down once a day, so a draw of 7 means
        // seven days on the list of jobs and a search on the eighth.
        club->hireperiod = Rand(7, 28);
    } else if (employedas == kListManager && club->listmanager == this) {
        // CreateCoach can give a club a second coach employed as list manager; his leaving must
        // not clear the post of the one who holds it.
        club->SetListManager(nullptr);
        // The list-manager post waits on its own counter, not the senior coach's.
        club->listmanagerhireperiod = Rand(7, 28);
    }
    // No team and employedas 0 are together what HireCoach asks of a free coach.
    SetTeam(nullptr);
    employedas = 0;
    KeepHumanInTouch(this);
}

// Takes a year off each staff contract in this league. Whoever is kept at zero gets a new term in
// the same field, so he is not judged again until that has run down.
void TLeague::ResetCoachingContracts()
{
    for (TCoach *c : TCoach::list) {
        TTeam *club = c->team;
        if (!club || club->league != this)
            continue;
        if (--c->contract > 0)
            continue;
        // A specialist or scout is judged by his post: generated staff keep
        // role 0, and judging them as head coaches (security against the
        // club's patience) let every one of them go at his first expiry.
        if (c->role > kListManager || c->employedas > kListManager) {
            // One draw in three lets him go; with type 0, Fire brings a specialist neither news
            // nor loss of reputation. Those who stay get two years.
            if (Rand(0, 2) > 1)
                c->Fire(0);
            else
                c->contract = 2;
            continue;
        }
        if (c->security < 2 * club->patience) {
            c->Fire(0);
            continue;
        }
        const bool human = c->human == 1;
        // With patience 10, security 19 has already ended in the dismissal above, 25 earns a human
        // coach 1 or 2 years and 31 earns him 2 or 3; a computer coach gets 2 to 4 whatever his
        // margin.
        c->contract = human ? Rand(1, 2) + (c->security > 3 * club->patience ? 1 : 0) : Rand(2, 4);
        const std::string who = c->firstname + " " + c->lastname;
        TNews::CreateNews(club->name + " extend " + c->lastname + "'s coaching contract",
                          club->name + " announced " + who +
                              " has signed an additional contract extension to stay on as head coach for another " +
                              std::to_string(c->contract) + " year(s).",
                          id, club->id, -1, c->id, human ? 1 : 0);
        Log(*club, club->name + " have extended coach " + who + "'s contract.");
    }
}
