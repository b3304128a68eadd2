// Every key the save's readers take, block by block, with the bounds of its
// number fields. Each bound names where the game's own values come from; a
// bound is as wide as the game can make the value (a long career included)
// and narrow enough that the sums and products the game makes of it stay
// within an int.
#include "career/save/saved_bounds.h"

#include "world/newgame/table_fields.h"

#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

namespace save {

// Named, not anonymous: the build may join this file with others that use
// the same short names.
namespace bounds_rows {
constexpr int kBig = kTableNumberLimit;
// Counts and figures stay ten times below a table's limit: a sum over a
// squad, a league or a season's games of them stays within an int.
constexpr int kTally = kMaxTally;

// Days of the calendar. A season may start on the year's last day (the
// league editor takes any start day) and its weekly rounds (at most 20
// preseason and 52 home-and-away games, byes between them) run into the next
// year; finals lie weeks after the last round; the offseason start wraps
// only once, and draft days add a window's offset of up to a year to it
// without wrapping (a day past the year's end never comes). Four years of
// days hold all of them.
constexpr int kMaxCalendarDay = 4 * kMaxDay;
constexpr ValueBounds kDay{-1, kMaxCalendarDay};  // -1, 0: none
// A day within the year: birthdays (0 before one is drawn), news dates,
// notices, the current day.
constexpr ValueBounds kYearDay{0, kMaxDay};
// Years: the calendar counts from the scenario's year (1 to 9999) by one a
// season for as long as a career runs; 0 where a record has none. A year
// times a thousand plus a day (a scouting report's date) stays within an int.
constexpr ValueBounds kYear{0, kMaxCount};
// The game's year, and a fixture's: the calendar's, never none.
constexpr ValueBounds kCalendarYear{1, kYear.hi};
// Ages: players retire, but coaches stay in the world and age a year every
// season from at most 65 (a new coach) for as long as the calendar runs; the
// editor takes a player's age to kPersonAge.hi, and he ages on (kSavedAge).
constexpr ValueBounds kAge{-1, kSavedAge.hi};

// Ids come from the tables (at most kTableNumberLimit) or from counters that
// go on from the largest id a table gave, one a new player, coach or offer,
// for as long as a career runs; a link holds such an id, 0 or -1 for none
// (-2 marks a zone player taken and a player new to the side). Ids are only
// compared and looked up.
constexpr ValueBounds kId{0, kMaxSavedId};
constexpr ValueBounds kPlayerId{1, kMaxSavedId - 1};  // the counter starts at 1 (a table row of id 0 makes
                                                      // no player) and stays one above every id
constexpr ValueBounds kClubId{1, kMaxId};
constexpr ValueBounds kLeagueId{1, kMaxLeagueId};
constexpr ValueBounds kLink{-2, kMaxSavedId};
// A club's parent club: the club table takes any id either side of 0 (a
// negative one is kept and marks no parent).
constexpr ValueBounds kParentClub{-kMaxId, kMaxSavedId};
// A game's finals id, or a table's code for none down to -100 (the fixture
// and ladder-rank tables take it).
constexpr ValueBounds kFinalsLink{-100, kMaxSavedId};

constexpr ValueBounds kFlag{0, 1};
// A player's attributes (kAttribute): the tables give 0 to 100, training
// caps some at 100 or 101 and lowers none below 10; the others (a ruck's
// hitouts some units a season) rise by one a gain up to the bound, which the
// editor takes.
// Skill as computed from the attributes (kRating).
constexpr ValueBounds kSkill = kRating;
// Personality, habits and moods (kTrait); morale accumulates (a win adds the
// ambition), so it gets room for a long career.
constexpr ValueBounds kMorale{-kTally, kTally};
constexpr ValueBounds kForm{-5, 5};  // moved only within -5 to 5
// Fitness and freshness (kCondition), 0 to 100 in play; the editor takes a
// fitness to either end, and a fitness below 0 lowers freshness at rest down
// to the least.
// A salary or another sum of one player or coach, in thousands: -1 before it
// is known. A player's ask is a league's top tier (at most kMaxMoney) plus
// his ego squared and his greed less 3 squared, less his loyalty: with those
// at their bounds (kTrait) under three times kMaxMoney.
constexpr ValueBounds kMoney{-1, 10 * kMaxMoney};
// A club's or league's total of salaries (a list of at most 80), cap space
// (negative when over the cap), estimates.
constexpr ValueBounds kMoneyTotal{-kBig, kBig};
// Counts and tallies that only grow (-1 before a count is made): statistics of a game, a season or a
// career, members, rankings among every player ever made.
constexpr ValueBounds kCount{-1, kTally};  // -1: not counted yet
// Figures that may fall below 0: margins, game scores, meters gained,
// ratings of a ladder, needs.
constexpr ValueBounds kFigure{-kTally, kTally};
// Codes of a choice among a few (statuses, types, tactics, roles, sorts):
// each within the codes the game has, with -1 where "none" is -1.
constexpr ValueBounds kPlayerRole{0, 10};
// A club's need at a position: -1 to 3 by its rank among the league's clubs,
// -20 once it has drafted a ruck (drafts); a player's ask adds its square.
constexpr ValueBounds kNeedWeight{-100, 100};
constexpr ValueBounds kDraftType{0, 5};
constexpr ValueBounds kSortCode{-100, 100};
constexpr ValueBounds kCode{-1, 100};
// A season's games: at most 52 rounds, finals and preseason games.
constexpr ValueBounds kSeasonGames{0, 1000};
constexpr ValueBounds kLadderPoints{0, 4000};  // 4 a win, 2 a draw
// Contract years left (a year is taken off each season, below 0 for a player
// kept past his contract) and years at a club.
constexpr ValueBounds kYears = kYearsLeft;
// A score in a game: goals and behinds of a side (tens), points (hundreds).
constexpr ValueBounds kScore{0, kMaxCount};
// Days until a player decides on his offers: at most the days left to the
// end of the free-agency window that is open (its end a calendar day).
constexpr ValueBounds kDecisionDays{-1, kMaxCalendarDay};
// Days until an offer is scored: drawn up to 17 and lowered by one each day
// it is handled, down to -1 once decided; earlier builds lowered it without
// a floor, so their saves hold any negative count a long career reached.
constexpr ValueBounds kOfferDecision{-kBig, 100};
constexpr ValueBounds kGeneratorState{0, 2147483647};

constexpr KeyBounds K(std::string_view block, std::string_view key, ValueBounds a)
{
    return {block, key, {a}, 1};
}
constexpr KeyBounds K(std::string_view block, std::string_view key, ValueBounds a, ValueBounds b)
{
    return {block, key, {a, b}, 2};
}
constexpr KeyBounds K(std::string_view block, std::string_view key, ValueBounds a, ValueBounds b, ValueBounds c)
{
    return {block, key, {a, b, c}, 3};
}
constexpr KeyBounds K(std::string_view block, std::string_view key, ValueBounds a, ValueBounds b, ValueBounds c,
                      ValueBounds d)
{
    return {block, key, {a, b, c, d}, 4};
}
// A key of text only (or a Double, which its reader holds to its own limit).
constexpr KeyBounds Text(std::string_view block, std::string_view key) { return {block, key, {}, 0}; }

constexpr const char *G = "GeneralInfo";
constexpr const char *P = "Player";
constexpr const char *T = "Team";
constexpr const char *L = "League";
constexpr const char *C = "Coach";
constexpr const char *Ch = "Child";
constexpr const char *S = "Stadium";
constexpr const char *F = "Fixture";
constexpr const char *GS = "GameStats";
constexpr const char *SS = "SeasonStats";
constexpr const char *TC = "TeamCareerStats";
constexpr const char *CS = "CareerStats";
constexpr const char *TG = "TeamGameStats";
constexpr const char *HG = "TeamHistoricalGame";
constexpr const char *TH = "TeamHistory";
constexpr const char *A = "Award";
constexpr const char *PL = "PlayerLog";
constexpr const char *PO = "Playoff";
constexpr const char *PR = "Promotion";
constexpr const char *FC = "Forecast";
constexpr const char *N = "News";
constexpr const char *W = "TransactionWindow";
constexpr const char *TL = "TransactionLog";
constexpr const char *SR = "ScoutingReport";
constexpr const char *DP = "DraftPick";
constexpr const char *CT = "Contract";
constexpr const char *CSt = "ContractStructure";
constexpr const char *TR = "Trade";
constexpr const char *TB = "Tribunal";
constexpr const char *SL = "Shortlist";

// The statistics a player's game, season and career records share.
#define KALLENDRA_PLAYER_TALLIES(B)                                                                                  \
    K(B, "spoils", kCount), K(B, "kicks", kCount), K(B, "marks", kCount), K(B, "handballs", kCount),                 \
        K(B, "goals", kCount), K(B, "behinds", kCount), K(B, "hitouts", kCount), K(B, "tackles", kCount),            \
        K(B, "reboundfifties", kCount), K(B, "insidefifties", kCount), K(B, "clearances", kCount),                   \
        K(B, "clangers", kCount), K(B, "freekicksfor", kCount), K(B, "freekicksagainst", kCount),                    \
        K(B, "talvenor", kCount), K(B, "contestedpossessions", kCount), K(B, "uncontestedpossesions", kCount),       \
        K(B, "marksinside50", kCount), K(B, "bounces", kCount), K(B, "assists", kCount), K(B, "minutes", kCount),    \
        K(B, "subbedoff", kCount)

constexpr KeyBounds kRows[] = {
    // The general block: the date, the options and the class-wide codes.
    Text(G, "gamename"), Text(G, "loaddirectory"),
    K(G, "day", {1, kMaxDay}), K(G, "year", kCalendarYear), K(G, "simtodate", kFigure),
    K(G, "injuryWeight", {0, kMaxCount}), K(G, "autoSave", {0, 5}), K(G, "commissionerMode", kFlag),
    K(G, "saveByDate", kFlag), K(G, "TDraftPick::continueGame", {0, 10}), K(G, "TDraftPick::activedrafttype", kDraftType),
    K(G, "TDraftPick::activedraftleague", kLink), K(G, "TDraftPick::activedraftpick", {-1, kBig}),
    K(G, "stoppedDayLeague", kLink), K(G, "stoppedDayStep", {0, 100}), K(G, "stoppedDaySort", kSortCode),
    K(G, "saveversion", {0, 100}), Text(G, "randstate"), Text(G, "crandstate"),
    K(G, "TPlayer::maxid", {0, kMaxSavedId}), K(G, "TCoach::maxid", {0, kMaxSavedId}),
    K(G, "TPlayer::playersort", kSortCode), K(G, "TPlayer::oldsort", kSortCode),
    K(G, "TPlayer::updatecoachsort", kSortCode), K(G, "TPlayer::updateleadersort", kSortCode),
    K(G, "TPlayer::updateinjurysort", kSortCode), K(G, "TTeam::sortby", kSortCode),
    K(G, "TTeam::skillranker", kSortCode), K(G, "TFixture::sortby", kSortCode), K(G, "TTrade::sorttype", kSortCode),
    K(G, "TScoutingReport::sortby", kSortCode), K(G, "TSeasonStats::sorttype", kSortCode),
    K(G, "TSeasonStats::oldsort", kSortCode), K(G, "TCareerStats::sorttype", kSortCode),
    K(G, "TTeamCareerStats::sorttype", kSortCode), K(G, "TGameStats::sorttype", kSortCode),
    K(G, "TTeamHistoricalGameStats::sortby", kSortCode), K(G, "TTeamHistoricalGameStats::sortdesc", kSortCode),
    K(G, "TNickname::nickctr", kCount), K(G, "unemployedCoachId", kLink),

    // Players.
    K(P, "id", kPlayerId), Text(P, "name"), K(P, "age", kSavedAge), K(P, "gender", kFlag),
    K(P, "height", kHeight), K(P, "weight", {0, 400}), Text(P, "state"), K(P, "teamid", kLink),
    K(P, "zoneteamid", kLink), K(P, "fathersonteamid", kLink), K(P, "birthdate", kYearDay),
    K(P, "position", kPosition, kSecondPosition), K(P, "jumpernumber", kJumperNumber),
    // days out (or of a suspension), the long-term list's days (-1 may come off), suspended games
    K(P, "injury", kInjuryDays, {-1, kMaxCount}, {0, kMaxCount}),
    // years left, days until he decides (up to the end of a free-agency
    // window, a calendar day), weight of the decision, demand
    K(P, "contract", kYears, kDecisionDays, kFigure, kMoneyTotal),
    // salary, next year's, rank among the league's, desired
    K(P, "salary", kMoney, kMoney, kCount, kMoneyTotal),
    K(P, "kickaccuracy", kAttribute), K(P, "setshotaccuracy", kAttribute), K(P, "kickdistance", kAttribute),
    K(P, "handball", kAttribute), K(P, "stamina", kAttribute), K(P, "marking", kAttribute), K(P, "speed", kAttribute),
    K(P, "crumbing", kAttribute), K(P, "tackling", kAttribute), K(P, "tackling_avoidance", kAttribute),
    K(P, "spoiling", kAttribute), K(P, "fouling", kAttribute), K(P, "getfoul", kAttribute),
    K(P, "hitouts", kAttribute), K(P, "jumping", kAttribute), K(P, "acceleration", kAttribute),
    K(P, "fitness", kCondition), K(P, "discipline", kAttribute), K(P, "leadership", kAttribute),
    K(P, "iscaptain", {0, 2}), K(P, "trainingintensity", {0, 9}), K(P, "contractextension", kYears),
    K(P, "salaryextension", kMoneyTotal), K(P, "renewalcounter", kFigure), K(P, "renewalreminderday", kDay),
    K(P, "contractsoffered", kCount), K(P, "status", kPlayerStatus), K(P, "draftstatus", kLink),
    K(P, "tradestatus", kCode), K(P, "freeagencystatus", kCode), K(P, "restrictedfreeagencyteam", kLink),
    K(P, "yearswithteam", kYears), K(P, "skill", kSkill), K(P, "skill_ai", {kSelectionScore.lo, kSelectionScore.hi + 3}), K(P, "form", kForm),
    K(P, "workethic", kTrait), K(P, "naturalskill", kNaturalSkill), K(P, "peak", kPeakAge), K(P, "fatigue", kCondition),
    K(P, "fatherson", kLink), K(P, "posrank", kCount), K(P, "overallrank", kCount), K(P, "universalrank", kCount),
    K(P, "youthrank", kCount), K(P, "selectedLastGame", kLink), K(P, "homesickness", kTrait),
    K(P, "ambition", kTrait), K(P, "ego", kTrait), K(P, "loyalty", kTrait), K(P, "expectedrole", kPlayerRole),
    K(P, "morale", kMorale), K(P, "greed", kTrait), K(P, "spotlight", kTrait), K(P, "freeagencylevel", kTrait),
    K(P, "mentalhealth", kTrait), K(P, "alcoholism", kTrait), K(P, "gambling", kTrait), K(P, "addiction", kTrait),
    K(P, "charitable", kTrait), K(P, "empathetic", kTrait), K(P, "variance", kTrait),
    K(P, "eventlikeliness", kTrait), K(P, "role", kPlayerRole), K(P, "keyskill", kFigure),
    K(P, "stat_homesick", kCount), K(P, "stat_winner", kCount), K(P, "stat_playing", kCount),
    K(P, "tactic_istarget", kCode), K(P, "tactic_longshots", kCode), K(P, "tactic_rotationlength", kCode),
    K(P, "trainingfocus", kCode), K(P, "pregnant", kCount), K(P, "canbepregnant", kFlag),
    K(P, "desiredchildren", {0, 100}), K(P, "airesigntarget", kLink),
    // the training's gains and losses by attribute (+-1 each), the body's durability, skill estimates
    K(P, "trainingchange", kFigure), K(P, "durability", kTrait), K(P, "aiFutureSkillEstimate", kFigure),
    K(P, "weeklychange", kFigure), K(P, "freeagencyleague", kLink), K(P, "contractoffers", kCount),
    K(P, "unselectedsince", kCount), K(P, "interestedteams", kLink), K(P, "careerstatsleague", kLink),

    // Clubs.
    K(T, "id", kClubId), Text(T, "name"), Text(T, "shortname"), Text(T, "abbr"), Text(T, "nickname"),
    K(T, "wins", kSeasonGames), K(T, "draws", kSeasonGames), K(T, "losses", kSeasonGames),
    K(T, "points", kLadderPoints), K(T, "goals", kScore), K(T, "against", kScore), Text(T, "pctage"),
    K(T, "rank", kCount), K(T, "leaguepos", kCount), Text(T, "finals"), K(T, "rivalry", kLink),
    K(T, "rivalry2", kLink), K(T, "playoff", kCount), K(T, "prestige", {0, 100}), K(T, "parentclub", kParentClub),
    K(T, "finances", kFinances), K(T, "facilities", {0, 100}), K(T, "stadiumid", kLink),
    K(T, "secondarystadiumid", kLink), K(T, "secondarygamesayear", kSecondaryGroundGames), K(T, "focus", kCode),
    K(T, "keyplayerstosign", kFigure), K(T, "capspace", kMoneyTotal), K(T, "draftrank", kCount),
    K(T, "skillrank", kCount), K(T, "youthrank", kCount), K(T, "headcoachid", kLink),
    K(T, "listmanagerid", kLink), Text(T, "form"), Text(T, "fgcolor"), Text(T, "bgcolor"), Text(T, "clash"),
    K(T, "players", kCount), K(T, "rookies", kCount), K(T, "zonedplayers", kCount), K(T, "zonestrength", kFigure),
    K(T, "usercontrolled", kFlag), Text(T, "state"), K(T, "members", kMembers), K(T, "reservemembers", kMembers),
    K(T, "scheduledgames", kSeasonGames), K(T, "leagueid", kLink), K(T, "salary", kPayroll),
    K(T, "salarynextyear", kPayroll), K(T, "strengthrank", kCount), K(T, "offseason", kFlag),
    K(T, "defensetraining", kFigure), K(T, "midfieldtraining", kFigure), K(T, "forwardstraining", kFigure),
    K(T, "hireperiod", kFigure), K(T, "listmanagerhireperiod", kFigure), Text(T, "jumpernumbercolour"),
    K(T, "selectionconfirmed", kFlag), K(T, "expansionStatus", kCode), K(T, "nextLeagueId", kLink),
    K(T, "trainingschedule", kCode), K(T, "usertrainingschedule", kCode), K(T, "needsmin", kFigure),
    K(T, "needsmax", kFigure), K(T, "needsweight", kNeedWeight), K(T, "posplayers", kCount), K(T, "needsrank", kCount),
    K(T, "top24", kFigure), K(T, "agesum", kCount), K(T, "tacticvalues", kFigure), K(T, "recordvalues", kFigure),
    Text(T, "recordtext"), K(T, "selection", kLink), K(T, "savedselection0", kLink),
    K(T, "savedselection1", kLink), K(T, "savedselection2", kLink), K(T, "defence", kCode),
    K(T, "forwardline", kCode), K(T, "wingerwidth", kCode), K(T, "distribution", kCode), K(T, "kicklength", kCode),
    K(T, "forwardtarget", kCode), K(T, "defensivepressure", kCode), K(T, "pressurevalve", kCode),
    K(T, "tempo", kCode), K(T, "recentsuccess", kRecentSuccess), K(T, "premierships", kCount),
    Text(T, "premiershipseasons"), K(T, "minorpremiers", kCount), K(T, "woodenspoons", kCount),
    K(T, "aiteamselect", kFlag), K(T, "userlastupdated", kDay), Text(T, "jumpertype"), Text(T, "jumpercolour1"),
    Text(T, "jumpercolour2"), Text(T, "jumpercolour3"), Text(T, "jumpercolour4"), K(T, "showLogoText", kFlag),
    Text(T, "logocolour1"), Text(T, "logocolour2"), Text(T, "logocolour3"), Text(T, "logocolour4"),
    Text(T, "logotextcolour"), Text(T, "logotext"), Text(T, "strBestAndFairest"), K(T, "tacticid", kLink),
    K(T, "kickinoffenseid", kLink), K(T, "kickindefenseid", kLink), K(T, "patience", kFigure),
    K(T, "dailyTrade", kCount), K(T, "gamesAudit", kCount), K(T, "oldGamesAudit", kCount),
    K(T, "aitraining", kCode), K(T, "canEditTeam", kFlag), K(T, "rotations", kCode), K(T, "coachpoints", kFigure),
    K(T, "preseason_leadership", kFigure), K(T, "preseason_workethic", kFigure),
    K(T, "preseason_discipline", kFigure),

    // Leagues: the calendar's days are worked out each season (kDay).
    K(L, "id", kLeagueId), Text(L, "name"), Text(L, "abbr"), K(L, "level", kLeagueLevel),
    K(L, "games", kLeagueRounds), K(L, "gender", kFlag), K(L, "playersonfield", kPlayersOnField),
    K(L, "playoffseedweek", kDay), K(L, "playoffseedday", kDay), K(L, "startweek", kDay),
    K(L, "preseasonstartdate", kDay), K(L, "offseasonstartdate", kDay), K(L, "contractresetfixeddate", {0, kMaxDay}),
    K(L, "contractresetdate", kDay), K(L, "preseasongames", kPreseasonGames), K(L, "salarycap", kMoneyTotal),
    K(L, "salaryfloor", kMoneyTotal), K(L, "topsalary", kMoneyTotal), K(L, "avgsalary", kMoneyTotal),
    K(L, "twothirdssalary", kMoneyTotal), K(L, "minimumsalary", kMoneyTotal), K(L, "players", kCount),
    K(L, "headcoachsalaryavg", kMoneyTotal), K(L, "coachsalaryavg", kMoneyTotal), K(L, "interchanges", kInterchanges),
    K(L, "substitutionrule", kLeagueCode), K(L, "draftsto", kLink), K(L, "percentagetype", kLeagueCode),
    K(L, "averageage", kAge), K(L, "freeagencyperiod", kCode), K(L, "tradeperiod", kCode),
    K(L, "restrictedfreeagencyperiod", kCode), K(L, "zoningperiod", kCode), K(L, "freeagency", kCode),
    K(L, "freeagencyenddate", kDay), K(L, "hastrades", kCode), K(L, "restrictedfreeagency", kCode),
    K(L, "zoning", kCode), K(L, "teams", kCount), Text(L, "salarycoefficient"), Text(L, "salaryexponent"),
    K(L, "finalstype", kLink), K(L, "season", kYear), K(L, "leaguestate", kCode), K(L, "seasonstatus", kCode),
    K(L, "bye", kByeRound), K(L, "byetype", kByeType), K(L, "active", kFlag), K(L, "draftday", kDay),
    K(L, "preseasondraftday", kDay), K(L, "rookiedraftday", kDay), K(L, "midseasondraftday", kDay),
    K(L, "playersonteam", kPlayersOnList), K(L, "maxrookies", kMaxRookies), K(L, "playersinleague", kCount),
    K(L, "zonedplayers", kCount), K(L, "expansionflag", kCode), Text(L, "strRisingStar"),
    Text(L, "strAllAustralian"), Text(L, "strTalvenor"), Text(L, "strQuorrin"), Text(L, "strBestOnGround"),
    Text(L, "geography"), K(L, "salaryrank", kMoneyTotal), K(L, "skillrank", kFigure),
    K(L, "freeagencyranks", kFigure), K(L, "adjustedsalaryrank", kMoneyTotal), K(L, "salarystructure", kFigure),
    K(L, "recordvalues", kFigure), Text(L, "recordtext"), K(L, "quarterlength", kQuarterLength),
    K(L, "finalsstadium", kLink), K(L, "scoutedtimes", kCount), K(L, "scoutedflag", kCode), K(L, "uses666", kCode),
    K(L, "fantasydraftday", kDay), K(L, "finalsstructure", kCode),

    // Coaches: they stay in the world for every season, their skill falling
    // with age past any floor, so their skills get the room of a figure.
    K(C, "id", kId), Text(C, "name"), K(C, "age", kCoachAge), Text(C, "state"), K(C, "gender", kFlag),
    K(C, "birthdate", kYearDay), K(C, "teamid", kLink), K(C, "experience", kCount), K(C, "skill", kFigure),
    K(C, "reputation", kFigure), K(C, "desiredrole", kCoachSpecialty), K(C, "specialty", kCoachSpecialty),
    K(C, "role", kCoachSpecialty), K(C, "wins", kCount), K(C, "losses", kCount), K(C, "ties", kCount),
    K(C, "wins_minor", kCount), K(C, "losses_minor", kCount), K(C, "ties_minor", kCount), K(C, "hotseat", kFigure),
    K(C, "security", kFigure), K(C, "employedas", kCoachPost), K(C, "preferredteam", kLink),
    K(C, "youthpreference", kCode), K(C, "requireconfirmation", kFlag), K(C, "scoutleagueid", kLink),
    K(C, "overallskill", kFigure), K(C, "salary", kMoney), K(C, "contract", kYears), K(C, "human", kFlag),
    K(C, "retired", kFlag), K(C, "avoidteam", kLink), K(C, "headcoachdesire", kCode),
    K(C, "selectionreminder", kFlag), K(C, "showmatchscores", kFlag), K(C, "simulategames", kFlag),
    K(C, "tacticid", kLink), K(C, "kickinoffenseid", kLink), K(C, "kickindefenseid", kLink),
    K(C, "ignorenews", kFlag), K(C, "tactic_kickorhandball", kCode), K(C, "tactic_corridororwings", kCode),
    K(C, "tactic_kicklength", kCode), K(C, "tactic_tempo", kCode), K(C, "trainskill", kFigure),
    K(C, "scoutskill", kFigure), K(C, "loyaltypreference", kCode), K(C, "aiListManager", kFlag),

    // Children.
    K(Ch, "parentid", kLink), K(Ch, "height", {0, 300}), K(Ch, "footballinterest", kTrait),
    K(Ch, "footballpotential", kTrait), K(Ch, "age", kAge), K(Ch, "gender", kFlag), K(Ch, "birthdate", kYearDay),
    Text(Ch, "name"), Text(Ch, "state"),

    // Grounds.
    K(S, "id", kId), Text(S, "name"), Text(S, "city"), Text(S, "state"), K(S, "generic", kFlag),
    K(S, "capacity", kCapacity), K(S, "height", kGroundLength), K(S, "width", kGroundWidth),
    K(S, "weather", {0, kMaxId}), K(S, "roof", kFlag),

    // Fixtures: their days run past the year's end with a late season (kDay),
    // and every game has its day and its year.
    K(F, "league", kLink), K(F, "week", {0, kMaxCalendarDay}), K(F, "dayofweek", kWeekdayCode), K(F, "hometeamid", kLink),
    K(F, "awayteamid", kLink), K(F, "playoff", kFinalsLink), K(F, "stadium", kLink), Text(F, "round"),
    K(F, "round_bye", {-100, kTally}), K(F, "homescore", kScore), K(F, "awayscore", kScore), K(F, "weather", kCode),
    K(F, "temperature", kTemperature), K(F, "finished", kFlag), K(F, "year", kCalendarYear), K(F, "homegoals", kScore),
    K(F, "homebehinds", kScore), K(F, "awaygoals", kScore), K(F, "awaybehinds", kScore), K(F, "showgame", kFlag),
    K(F, "odds", kFigure), K(F, "skills", kFigure), K(F, "randomnumber", kFigure), K(F, "scouting", kLink),

    // A player's game, season and career records.
    K(GS, "playerid", kLink), K(GS, "season", kYear), K(GS, "league", kLink), K(GS, "team", kLink),
    K(GS, "week", kDay), K(GS, "year", kYear), K(GS, "gameid", kLink), Text(GS, "date"), Text(GS, "opponent"),
    Text(GS, "result"), KALLENDRA_PLAYER_TALLIES(GS), K(GS, "metersgained", kFigure), K(GS, "possessions", kCount),
    K(GS, "attempts", kCount), K(GS, "effectivepossessions", kCount), Text(GS, "strRound"),
    K(GS, "gamescore", kFigure), Text(GS, "teamabbr"),
    K(SS, "playerid", kLink), K(SS, "season", kYear), K(SS, "leagueid", kLink), K(SS, "teamid", kLink),
    K(SS, "games", kCount), KALLENDRA_PLAYER_TALLIES(SS), K(SS, "goalaccuracy", kFigure), K(SS, "gamescore", kFigure),
    K(SS, "jumpernumber", kJumperNumber), Text(SS, "teamname"), Text(SS, "leagueabbr"),
    K(TC, "playerid", kLink), K(TC, "league", kLink), K(TC, "team", kLink), K(TC, "games", kCount),
    KALLENDRA_PLAYER_TALLIES(TC),
    K(CS, "playerid", kLink), K(CS, "league", kLink), K(CS, "team", kLink), K(CS, "games", kCount),
    KALLENDRA_PLAYER_TALLIES(CS),

    // A club's games and seasons.
    K(TG, "hometeam", kLink), K(TG, "awayteam", kLink), K(TG, "year", kYear), K(TG, "dayofgame", kDay),
    K(TG, "stats_kicks", kCount), K(TG, "stats_handballs", kCount), K(TG, "stats_tackles", kCount),
    K(TG, "stats_spoils", kCount), K(TG, "stats_marks", kCount), K(TG, "stats_marksinside50", kCount),
    K(TG, "stats_hitouts", kCount), K(TG, "stats_crumbs", kCount), K(TG, "stats_effectivedisposals", kCount),
    K(TG, "stats_freekicks", kCount), K(TG, "stats_interceptmarks", kCount), K(TG, "stats_inside50s", kCount),
    K(TG, "stats_rebound50s", kCount), K(TG, "stats_contestedmarks", kCount), K(TG, "league", kLink),
    K(HG, "home", kLink), K(HG, "away", kLink), Text(HG, "hometeam"), Text(HG, "awayteam"), Text(HG, "date"),
    K(HG, "stadium", kLink), K(HG, "year", kYear), K(HG, "league", kLink), K(HG, "homegoals", kScore),
    K(HG, "awaygoals", kScore), K(HG, "homebehinds", kScore), K(HG, "awaybehinds", kScore),
    K(HG, "homescore", kScore), K(HG, "awayscore", kScore), Text(HG, "homescorestring"),
    Text(HG, "awayscorestring"), Text(HG, "strRound"), K(HG, "week", kDay),
    K(TH, "leagueid", kLink), Text(TH, "name"), K(TH, "teamid", kLink), Text(TH, "leagueabbr"),
    K(TH, "wins", kHistoryTally), K(TH, "draws", kHistoryTally), K(TH, "losses", kHistoryTally),
    K(TH, "points", kHistoryTally), K(TH, "goals", kScore), K(TH, "against", kScore), Text(TH, "pctage"),
    K(TH, "rank", kCount), K(TH, "year", kYear), K(TH, "season", kYear), K(TH, "playoff", kCount),
    Text(TH, "finals"),
    Text(A, "playername"), K(A, "playerid", kLink), K(A, "league", kLink), Text(A, "team"), K(A, "value", kFigure),
    K(A, "season", kYear), K(A, "week", kDay), K(A, "awardtype", kCode), Text(A, "award"),
    K(PL, "playerid", kLink), Text(PL, "newsdate"), Text(PL, "news"),

    // Finals, forecasts, news and windows.
    K(PO, "id", kId), K(PO, "league", kLink), K(PO, "team", kLink), K(PO, "rank", kCount), K(PO, "week", kDay),
    K(PO, "day", kDay), K(PO, "winner", kFinalsLink), K(PO, "loser", kFinalsLink), K(PO, "neutral", kFlag),
    K(PO, "stadium", kLink), K(PO, "scheduled", kFlag), K(PO, "round", kCount), Text(PO, "name"),
    K(PR, "id", kId), K(PR, "league", kLink), K(PR, "rank", kCount), K(PR, "playoffid", kFinalsLink), Text(PR, "color"),
    K(FC, "location", kLink), K(FC, "daysuntil", {0, kMaxDay}), K(FC, "weather", kCode),
    K(FC, "temperature", kTemperature), K(FC, "pitchcondition", kCode),
    K(N, "id", kId), Text(N, "news"), Text(N, "body"), K(N, "day", kYearDay), Text(N, "daystr"),
    K(N, "league", kLink), K(N, "team", kLink), K(N, "team2", kLink), K(N, "usermsg", kLink), K(N, "read", kFlag),
    K(W, "leagueid", kLink), Text(W, "transaction"), K(W, "startdate", {0, kMaxDay}),
    K(W, "enddate", {0, kMaxDay}),
    K(TL, "team", kLink), K(TL, "league", kLink), Text(TL, "transaction"), Text(TL, "logdate"),

    // Scouting, drafts, contracts and trades.
    K(SR, "playerid", kLink), K(SR, "scoutid", kLink), K(SR, "teamid", kLink), K(SR, "skill", kFigure),
    K(SR, "potential", kFigure), K(SR, "peak", kFigure), K(SR, "day", kYearDay), K(SR, "year", kYear),
    K(DP, "leagueid", kLink), K(DP, "pick", {-1, kBig}), K(DP, "draftround", kCount), K(DP, "round", kCount),
    K(DP, "playerid", kLink), K(DP, "teamid", kLink), K(DP, "draft", kDraftType), K(DP, "estskill", kFigure),
    K(DP, "year", kYear), K(DP, "drafted", kFlag), K(DP, "value", kFigure), Text(DP, "draftedfrom"),
    K(CT, "id", kId), K(CT, "teamid", kLink), K(CT, "playerid", kLink), K(CT, "salary", kMoney),
    K(CT, "years", kContractYears), K(CT, "weight", kFigure), K(CT, "decision", kOfferDecision),
    K(CT, "salarystructure", kMoney), K(CT, "userOffered", kFlag),
    K(CSt, "player", kLink), K(CSt, "years", kContractYears), K(CSt, "salary", kMoney),
    K(TR, "id", kId), K(TR, "team1id", kLink), K(TR, "team2id", kLink), K(TR, "player1id", kLink),
    K(TR, "player2id", kLink), K(TR, "pick1", kLink), K(TR, "pick2", kLink), K(TR, "pick3", kLink),
    K(TR, "pick4", kLink), K(TR, "resolution", kCode), K(TR, "attempt", kCount), K(TR, "isDeleted", kCode),
    K(TB, "id", kId), K(TB, "conduct", kFigure), K(TB, "impact", kFigure), K(TB, "area", kFigure),
    K(TB, "league", kLink), K(TB, "playerid", kLink), Text(TB, "txt"), K(TB, "randomint", kFigure),
    K(SL, "coachid", kLink), K(SL, "playerid", kLink), K(SL, "expirydate", kDay), K(SL, "expiryyear", kYear),
};
#undef KALLENDRA_PLAYER_TALLIES
}  // namespace bounds_rows

namespace {
using bounds_rows::kRows;

std::string Joined(std::string_view block, std::string_view key)
{
    std::string joined(block);
    joined += ' ';
    joined += key;
    return joined;
}

struct Unbounded {
    std::mutex mutex;
    std::set<std::string> keys;
};
Unbounded &UnboundedKeys()
{
    static Unbounded unbounded;
    return unbounded;
}
}  // namespace

const KeyBounds *FindKeyBounds(std::string_view block, std::string_view key)
{
    static const std::unordered_map<std::string, const KeyBounds *> byKey = [] {
        std::unordered_map<std::string, const KeyBounds *> map;
        for (const KeyBounds &row : kRows)
            map.emplace(Joined(row.block, row.key), &row);
        return map;
    }();
    const auto it = byKey.find(Joined(block, key));
    return it == byKey.end() ? nullptr : it->second;
}

std::span<const KeyBounds> AllKeyBounds() { return kRows; }

void NoteKeyWithoutBounds(std::string_view block, std::string_view key)
{
    Unbounded &u = UnboundedKeys();
    std::lock_guard<std::mutex> lock(u.mutex);
    u.keys.insert(Joined(block, key));
}

std::vector<std::string> KeysWithoutBounds()
{
    Unbounded &u = UnboundedKeys();
    std::lock_guard<std::mutex> lock(u.mutex);
    return {u.keys.begin(), u.keys.end()};
}

int MaxCalendarDay() { return bounds_rows::kMaxCalendarDay; }

}  // namespace save
