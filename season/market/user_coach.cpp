// The user's coach of a new game: at the chosen club, or without one, with
// the welcome news and the scout's first reports.
#include "common/frontend.h"
#include "world/records/codes.h"
#include "world/records/scouting.h"
#include "world/records/news.h"
#include "world/newgame/new_game_options.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
using CoachRole::kSeniorCoach;
using CoachRole::kScout;
// A std::string and not a plain literal, because the message texts below are joined with + and two
// literals cannot be added.
const std::string kBreak = "\r\r";

// Day of the year of a birthday in a 365-day year; a day past the month's
// end falls back to its last day.
int BirthDayOfYear(int month, int day)
{
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is clamped before the day, because it picks the entry of kDays that limits the
    // day; an unclamped month would read outside the array.
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, kDays[static_cast<size_t>(month - 1)]);
    // Adds up the full months before this one. 1 March gives 31 + 28 + 1 = 60, and 29 February,
    // cut to 28, gives 59.
    int before = 0;
    for (int m = 1; m < month; ++m)
        before += kDays[static_cast<size_t>(m - 1)];
    return before + day;
}

// This text and the two below go into both welcome messages, so a change here shows with and
// without a club.
const std::string kSeasonOverview =
    "Currently it's the offseason, and the preseason will be starting soon. In the preseason, you'll set training to "
    "get player fitness back to an acceptable level.";
const std::string kLeagueRules =
    "Depending on the league you're managing in, you should familiarise yourself with some of the specific rules to "
    "that league, including rookie lists, injury lists, and zoning lists to help you get the most out of your team.";
const std::string kMoreRules = "You'll get more information on all of the rules in another message. Good luck in your career!";

void WelcomeUnemployed(const TCoach &coach)
{
    TNews::CreateNews(
        "Welcome to Kallendra 2020",
        "Welcome to Kallendra!" + kBreak +
            "You have decided to start unemployed, so you'll have to apply for open jobs when they come up. You can do "
            "this from the Game menu." +
            kBreak + kSeasonOverview +
            " During the season, if you find a club to coach, you'll manage player selection, injuries, and happiness, "
            "and once the offseason comes around you'll be in charge of managing your player list." +
            kBreak + kLeagueRules + kBreak + kMoreRules,
        -1, -1, -1, coach.id);
}

// Sends the hiring article first, then an explanation of each rule the league really uses, and the
// general welcome last. A club without a league gets only the article and the welcome.
void WelcomeAtClub(const TCoach &coach, const TTeam &club)
{
    const TLeague *league = club.league;
    const auto hired = TArticle::GetArticle("NEWS_COACH_HIRED", nullptr, &club, nullptr, nullptr, nullptr, &coach);
    // This item carries the league and club ids besides the coach's; the messages after it are
    // addressed to the coach alone.
    TNews::CreateNews(hired[0], hired[1], club.GetLeagueId(), club.id, -1, coach.id);
    if (league && league->zoning == 1)
        TNews::CreateNews(league->abbr + " uses the zoning rule",
                          "The " + league->abbr +
                              " league you're coaching in uses the zoning rule to recruit players. At the end of the "
                              "season, you will be able to add players who live in your zone to your playing list "
                              "through the List Management>Zoning tab.",
                          -1, -1, -1, coach.id);
    // One condition guards both list messages, so a league without rookie places hears nothing
    // about the inactive list either.
    if (league && league->maxrookies > 0) {
        TNews::CreateNews(
            "Understanding the rookie list",
            "The " + league->abbr +
                " league you're coaching in uses three different types of lists: primary, rookie, and inactive. " +
                kBreak +
                "Rookies can be selected like normal players on game day. This simplifies real life, which sorts "
                "rookies into Rookie A And Rookie B list depending on how they're recruited. At the end of the "
                "season, you have to promote the player to the senior list, delist the player, or, if possible, keep "
                "the player on as a rookie for a second year. Although 'rookie' implies a player who is making their "
                "league debut, no age or experience restrictions exist on rookies, as you select these players in "
                "the rookie draft.",
            -1, -1, -1, coach.id);
        TNews::CreateNews("Understanding the inactive list",
                          "Occasionally, players will be seriously injured. If the player will be out for most of "
                          "the season, you can place him on the inactive list." +
                              kBreak + "The inactive list allows you to select a player during the Mid-season draft.",
                          -1, -1, -1, coach.id);
    }
    TNews::CreateNews("Welcome to Kallendra 2020",
                      "Welcome to Kallendra!" + kBreak + "You've just been hired by " + club.name +
                          ", and you now have a number of responsibilities, all of which you can access from the "
                          "Coach panel." +
                          kBreak + kSeasonOverview +
                          " During the season you'll manage player selection, injuries, and happiness, and once the "
                          "offseason comes around you'll be in charge of managing your player list." +
                          kBreak + kLeagueRules + kBreak + kMoreRules,
                      -1, -1, -1, coach.id);
}

void ScoutIntroduces(const TCoach &coach, const TTeam &club, bool everyPlayer)
{
    TCoach *scout = nullptr;
    // The first scout of the club in registry order writes all the reports and signs the note.
    for (TCoach *c : TCoach::list)
        if (c->teamid == club.id && c->employedas == kScout) {
            scout = c;
            break;
        }
    // Without a scout there are neither reports nor a note.
    if (!scout)
        return;
    // With `everyPlayer` set, which the caller takes from the fantasy draft option, every player
    // in the registry gets a report, not just those at the club.
    for (TPlayer *p : TPlayer::list)
        if (everyPlayer || p->team == &club)
            TScoutingReport::CreateScoutingReport(p, scout);
    const std::string who = scout->firstname + " " + scout->lastname;
    TNews::CreateNews(
        "A note from your scout, " + who,
        "Hello and welcome to the club!" + kBreak + "I'm team scout " + who +
            ", and I want to let you know what to expect from the scouts." + kBreak +
            "Scouts tell you how good a player will be in the future. We're very good at this, but we all may miss "
            "occasionally. We look at how players will develop and how motivated players are in training. We can also "
            "help you identify players whose skills will improve or decline." +
            kBreak +
            "We can't predict the future - if a player's unhappy or gets hurt, they may not hit their potential." +
            kBreak +
            "You'll want to have us scout our league in as well as any leagues which draft into our league. You can "
            "tell us what to do via the coaching panel. Looking forward to working with you!",
        -1, -1, -1, coach.id);
}
}  // namespace

// Fills in the coach himself first, then either leaves him unemployed or installs him at the club,
// and sends the messages for that case. The returned coach is also stored in yourCoach.
TCoach *TCoach::CreateCoachNewGame(const NewGameOptions &options)
{
    TCoach *coach = New();
    coach->firstname = options.coachFirstName;
    coach->lastname = options.coachLastName;
    coach->gender = options.coachGender;
    // The id has to be set before any message goes out, since the messages find the coach by it.
    coach->id = TakeNewId();
    coach->birthdate = BirthDayOfYear(options.birthMonth, options.birthDay);
    // The age in the game's own year, whatever year the scenario starts in.
    coach->age = currentYear - options.birthYear;
    coach->human = 1;

    // An unknown club id ends up in the same branch as the choice to start unemployed, so a bad
    // option still gives a playable coach.
    TTeam *club = options.startUnemployed ? nullptr : TTeam::FindById(options.clubId);
    if (!club) {
        WelcomeUnemployed(*coach);
        yourCoach = coach;
        // Without a club his inbox and pop-ups are found through these.
        unemployedCoachId = coach->id;
        TCoach::unemployedhumans.push_back(coach);
        // With no active team, OpenProposalsTo returns an empty list, so there is no trade
        // proposal to accept or reject.
        activeUserTeam = nullptr;
        return coach;
    }

    // Done before SetHeadCoach, while club->headcoach still points to the coach being replaced.
    if (club->headcoach)
        club->headcoach->Fire(1);
    club->SetHeadCoach(coach);
    // SelectTeam runs twice: with 1 before the club is marked as the user's, and with 0 after
    // that.
    club->SelectTeam(1);
    club->aiteamselect = 0;
    coach->SetTeam(club);
    coach->employedas = kSeniorCoach;
    // A club without a league has no average to go by, and the salary is then 0.
    coach->salary = club->league ? club->league->headcoachsalaryavg : 0;
    coach->contract = 3;
    // The starting security follows the club's patience: 40 gives 50.
    coach->security = club->patience + 10;
    coach->AssignTactics();
    // From here on the trade code treats the club as human: UpdateTradeStatus puts its players on
    // offer, CreateTrades no longer lets it propose, and proposals made to it wait for the user's
    // answer.
    club->usercontrolled = 1;
    // The proposals the user can answer are looked up through this team, so it must be the club he
    // controls.
    activeUserTeam = club;
    FE().SetBannerLogo(club);
    FE().UpdateYourTeamInfo();
    club->SelectTeam(0);
    yourCoach = coach;

    // The messages come last because they use the finished state: the article is built from the
    // club and the coach, and the scout is looked for at this club.
    WelcomeAtClub(*coach, *club);
    ScoutIntroduces(*coach, *club, options.fantasyDraft);
    return coach;
}
