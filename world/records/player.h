#pragma once
#include "world/records/person.h"
#include "world/records/registered.h"

#include <array>
#include <string>
#include <vector>

class TableRow;
class TTeam;
class TSeasonStats;
class TCareerStats;
class TTeamCareerStats;
class TContract;
class TContractStructure;
class TScoutingReport;
class TDraftPick;
class TMatchPlayer;

// One player of a club or of the free-agent pool. Money in thousands.
class TPlayer : public TPerson, public Registered<TPlayer> {
public:
    TPlayer();
    ~TPlayer();
    // The person registry stays empty; these name the player's own.
    using Registered<TPlayer>::list;
    using Registered<TPlayer>::New;
    using Registered<TPlayer>::FindById;
    using Registered<TPlayer>::Destroy;
    using Registered<TPlayer>::ClearItems;

    int id = 0;
    std::vector<TTeam *> interestedteams;           // clubs keen on him as a free agent
    std::vector<TScoutingReport *> scoutingreports;  // oldest first
    int height = 0;  // cm
    int weight = 0;  // kg
    TSeasonStats *seasonstats = nullptr;
    TCareerStats *careerstats = nullptr;
    TTeamCareerStats *teamcareerstats = nullptr;
    std::string state;  // home state; hides the person's, which stays empty
    int teamid = -1;    // 0 or -1: no club
    TTeam *team = nullptr;
    int zoneteamid = -1;
    int fathersonteamid = -1;
    int position = 0;   // PlayerPosition 1..7
    int position2 = 0;  // 0 none, else 1..6
    int preferredjumpernumber = 0;
    int jumpernumber = 0;
    int injury = 0;  // days out (or the suspension when injurytype is "Suspension")
    std::string injurytype;
    int injurylist = 0;  // days left on the long-term list; -1 may come off; 0 not listed
    int suspension = 0;
    int contract = 0;  // years left
    int contractdecision = 0;
    int contractweight = 0;
    TContract *contractoffer = nullptr;
    TContractStructure *contractstructure = nullptr;
    int contractdemand = 0;
    int salary = 0;  // -1 not yet known
    int salarynextyear = 0;
    int salaryrank = 0;
    int salarydesire = 0;

    // The 17 trainable attributes, AttributeIndex 1..17 in this order.
    int kickaccuracy = 0;
    int setshotaccuracy = 0;
    int kickdistance = 0;
    int handball = 0;
    int stamina = 0;
    int marking = 0;
    int speed = 0;
    int crumbing = 0;
    int tackling = 0;
    int tackling_avoidance = 0;
    int spoiling = 0;
    int fouling = 0;
    int getfoul = 0;
    int hitouts = 0;
    int jumping = 0;
    int acceleration = 0;
    int fitness = 99;

    int discipline = 0;
    int leadership = 0;
    int iscaptain = 0;
    std::array<int, 20> trainingchange{};  // by AttributeIndex
    int weeklychange = 0;
    int trainingfocus = 1;
    int trainingintensity = 2;  // 1 light, 2 normal, 3 heavy
    int contractextension = 0;
    int salaryextension = 0;
    int renewalcounter = 0;
    int renewalreminderday = 0;
    int contractsoffered = 0;
    int freeagencystatus = 0;
    int restrictedfreeagencyteam = 0;
    int status = 0;       // PlayerStatus
    int draftstatus = 0;  // DraftType, 0 none
    int tradestatus = 0;
    int yearswithteam = 0;
    int skill = 0;
    int skill_ai = 0;
    int form = 0;
    int keyskill = 0;
    int workethic = 0;
    int naturalskill = 0;
    int peak = 0;
    int fatigue = 99;  // freshness, up to 100
    int fatherson = 0;
    int posrank = 0;
    int overallrank = 0;
    int universalrank = 0;
    int youthrank = 0;
    int homesickness = 0;
    int ambition = 0;
    int ego = 0;
    int loyalty = 0;
    int expectedrole = 0;
    int morale = 0;
    int greed = 0;
    int spotlight = 0;
    int freeagencylevel = 99;
    int freeagencyleague = -1;
    int mentalhealth = 99;
    int alcoholism = 99;
    int gambling = 99;
    int addiction = 99;
    int charitable = 99;
    int empathetic = 99;
    int variance = 0;
    int eventlikeliness = 0;
    std::array<int, 8> durability{};  // by BodyPart
    int role = 0;                     // PlayerRole, 0 before the first
    int stat_homesick = 0;
    int stat_winner = 0;
    int stat_playing = 0;
    int tactic_longshots = 0;
    int tactic_istarget = 0;
    int tactic_rotationlength = 4;
    int pregnant = 0;
    int canbepregnant = 0;
    int desiredchildren = 0;
    int contractoffers = 0;
    int selectedLastGame = 0;
    int unselectedsince = 0;
    std::array<int, 4> aiFutureSkillEstimate{};
    int AIResignTarget = -1;

    // Class-wide values.
    static int maxid;  // id the next new player takes
    static int playersort;
    static int oldsort;
    static int updatecoachsort;
    static int updateleadersort;
    static int updateinjurysort;
    static std::array<TPlayer *, 4> activeTradePanel;  // the trade screen's players
    static std::vector<TDraftPick *> activeDraftPick;  // the picks on the draft screen

    // Hands out the next new player's id and moves the counter on.
    static int TakeNewId();
    // A player was read with this id: keep the counter above every id read.
    static void NoteIdRead(int readId);

    // Sets the club link and its id together; no club gives teamid 0.
    void SetTeam(TTeam *club);
    // Joins the club on a draftee's contract for the pick (season/market/drafts/).
    void DraftPlayer(TTeam *club, TDraftPick *pick);

    // "her" for a female player, else "his".
    const char *GetPronoun() const;

    // ---- Tables, generated players, personality and salaries ----
    // Scenario tables (world/newgame/player_table.cpp). A draft-pool row
    // (pool 1) is read only for the current year and the given league.
    static void LoadData(const std::string &folder);
    static void LoadDraftPickData(const std::string &folder, int leagueid);
    static TPlayer *LoadPlayer(const std::string &line, int pool, int leagueid);
    static TPlayer *LoadPlayer(const TableRow &row, int pool, int leagueid);
    // A generated player (world/newgame/fictional_players.cpp): kind 2 youth,
    // 3 rookie, else ordinary; both bounds 0 or more bound the skill.
    static TPlayer *CreatePlayer(int position, int kind, int gender, TTeam *club, int zoneClub, int bound1,
                                 int bound2, int draftStatus);
    // Personality, body and squad role (season/people/personality.cpp)
    void AssignPersonality();
    void AssignDurability();
    void AssignRole();
    static void UpdateRoles();
    // Salary estimates (season/market/salaries.cpp); -1 when none can be made.
    int EstimateSalary(int adjustment) const;
    int EstimateResignSalary() const;
    int EstimateContractOffer(const TTeam *club) const;
    int GetNextYearSalary() const;
    static void UpdateUnknownSalaries();
    // The long-term injury list's daily step (season/people/injuries.cpp).
    // True when the human coach of the player's club is to be told he may
    // come off the list; InjuryListNews gives that item's headline and body.
    bool CheckInjuryList();
    std::array<std::string, 2> InjuryListNews() const;
    // What the daily player update calls: CheckInjuryList, and when it says
    // so the pop-up item to the club's head coach.
    void DailyInjuryListStep();

    // ---- Orderings, rankings, dates and skill: declarations added here ----
    // Orderings and rankings (player_ordering.cpp, player_ranking.cpp)
    // Negative when this player comes first under the code in playersort.
    int Compare(const TPlayer *other) const;
    // Sets playersort to the code and sorts the registry by it (stable).
    static void SortList(int code);
    // Every player's universalrank and, aged 21 or less, youthrank.
    static void RankUniversal();

    // Skill (season/people/skill.cpp)
    // The attribute of AttributeIndex 1..17, or nullptr for any other index.
    int *Attribute(int index);
    void UpdateSkill();
    void GetFutureSkillEstimate();
    void ImproveRandomSkill(int index);  // 1..17 names the attribute, 0 or below draws it
    void WeakenRandomSkill(int index);  // draws the attribute even when index names it
    void WeakenAttribute(int index);    // 1..17 a step down; any other index nothing
    std::string MoraleString() const;

    // ---- Statistics roll-up after a match: declarations added here ----
    // (match/stats/player_rollup.cpp)
    // Injury and fatigue from the match back to the player.
    void UpdatePlayerInfo(const TMatchPlayer *mp);
    // The game record, then (not for a preseason game, kind below 0) the
    // season, career and club-career records.
    void UpdateStats(const TMatchPlayer *mp, int kind);

    // ---- Leaving a list (season/market/delisting.cpp, retirement.cpp) ----
    void Delist(int type);  // 0 plain, 1 out of contract, 2 excess, 5 fantasy draft
    void Retire(int type);  // 0 normal, 1 match injury, 2 training injury
    void SemiRetire();
    static void RetireUnattachedPlayers();

    // ---- The day of a player (season/people/player_daily.cpp, training.cpp, family.cpp) ----
    static void PerformDailyUpdates();
    void UpdateAge();
    void UpdateWorkEthic();
    void HealInjury();  // the day's countdown of an injury (not a suspension)
    void DoTraining(int weekday);
    void IndividualTrainingSkill(int difficulty);
    void IndividualTrainingFitness(int difficulty);
    void IndividualTrainingPositional(int difficulty);
    void ImproveSkillThroughPlay(int bound);
    void UpdateTraining();  // the computer's focus and intensity for the week
    void ResetWeeklyTrainingIndicator();
    void UpdatePregnancy();

    // ---- Contracts (season/market/contract_*.cpp, free_agency.cpp) ----
    void OfferFreeAgentContract(TTeam *club, int years);  // years -1: drawn
    void OfferContractExtension(TTeam *club, int years);  // years below 0: drawn
    int SignContractExtension();                          // the new salary
    void DeclineContractExtension(int reason);            // 0 too low, 1 the cap, else silent
    void AcceptContractOffer();
    // The daily player pass: the countdown on the leading offer and the
    // decision when it runs out; then the offers and the renewal check.
    void ContractDecisionStep();
    void CheckForContractOffers();
    void CheckForContractRenewal();

    // ---- Scouting (season/market/scouting.cpp) ----
    // The newest scouted potential by a scout of that club, or "??".
    std::string MostRecentScouting(int clubId) const;
};

extern template class Registry<TPlayer>;
