// The tribunal: a charge laid in a match is graded, and every Tuesday of the
// season the league's tribunal hands down its verdicts. Verdicts are recorded
// and announced; they change nothing else about the player.
#include <array>
#include <string>
#include <vector>

#include "common/random.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/team.h"
#include "world/records/tribunal.h"

namespace {
struct Verdict {
    const char *history;   // before the charge's text
    const char *summary;   // after the player's name and club
    const char *headline;  // after the last name
    const char *body;      // after the full name, before the charge's text
};

// By points 1 to 6.
const std::array<Verdict, 6> kVerdicts = {{
    {"Fined by the tribunal for ", "): fined for ", " fined by tribunal", " was fined by the tribunal for "},
    {"Fined by the tribunal for ", "): fined for ", " fined by tribunal", " was fined by the tribunal for "},
    {"Suspended one game by the tribunal for ", "): suspended one game for ", " suspended by tribunal",
     " has been suspended one game by the tribunal for "},
    {"Suspended two games by the tribunal for ", "): suspended two games for ",
     " suspended by tribunal for two games", " has been suspended two games by the tribunal for "},
    {"Suspended three games by the tribunal for ", "): suspended three games for ",
     " suspended by tribunal for three games", " has been suspended three games by the tribunal for "},
    {"Suspended four games by the tribunal for ", "): suspended four games for ",
     " suspended by tribunal for four games", " has been suspended four games by the tribunal for "},
}};

void NoAction(const TPlayer &p, const TTeam &club)
{
    if (!club.headcoach)
        return;
    TNews::CreateNews("Tribunal takes no action on " + p.lastname,
                      p.firstname + " " + p.lastname +
                          " had their incident reviewed by the tribunal today, but did not receive any punishment.",
                      -1, -1, -1, club.headcoach->id);
}

void Punish(TPlayer &p, const TTeam &club, const TTribunal &charge, std::string &punishments)
{
    const Verdict &v = kVerdicts[static_cast<size_t>(charge.Points() - 1)];
    TPlayerLog::CreateLog(&p, v.history + charge.txt, GetDateString(currentYear, currentDay));
    punishments += "* " + p.firstname + " " + p.lastname + " (" + club.abbr + v.summary + charge.txt;
    if (club.usercontrolled == 1 && club.headcoach)
        TNews::CreateNews(p.lastname + v.headline, p.firstname + " " + p.lastname + v.body + charge.txt + ".", -1, -1,
                          -1, club.headcoach->id);
}
}  // namespace

void TTribunal::CreateTribunal(int /*unused*/)
{
    conduct = Rand(0, 2);
    impact = Rand(0, 2);
    area = Rand(1, 2);
    randomint = Rand(-1, 2);
    if (randomint == 2)
        randomint = Rand(-2, 2);
    const int r = Rand(0, 9);
    txt = std::string("striking the ") + (r == 8 ? "groin" : (area == 1 ? "head" : "body"));
}

int TTribunal::Points() const
{
    if (conduct == 0 || impact == 0)
        return 0;
    int points = impact + (area == 2 ? 1 : 0);
    if (conduct == 2)
        ++points;
    return points < 1 ? 0 : (points > 6 ? 6 : points);
}

void TLeague::ConductTribunal()
{
    // The charges of this league, by the league of the match that laid them:
    // a player who has since moved on is still judged here.
    std::vector<TTribunal *> charges;
    for (TTribunal *t : TTribunal::list)
        if (t->league == id)
            charges.push_back(t);
    std::string punishments = "The following punishments were meted out this week:\r";
    int counted = 0;
    for (TTribunal *charge : charges) {
        TPlayer *p = charge->player && TPlayer::list.Contains(charge->player) ? charge->player : nullptr;
        const TTeam *club = p ? p->team : nullptr;
        if (club) {
            ++counted;
            if (charge->Points() == 0)
                NoAction(*p, *club);
            else
                Punish(*p, *club, *charge, punishments);
        }
        charge->Destroy();
    }
    if (counted == 0)
        return;
    TNews::CreateNews(counted == 1 ? "Slow week for tribunal with only one adjudication"
                                   : "Tribunal meets, adjudicates " + std::to_string(counted) + " incidents",
                      "The league tribunal has met and made the following decisions for the cases this week:\r\r" +
                          punishments,
                      id, -1, -1, -1);
}
