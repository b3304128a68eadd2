#pragma once
#include "world/records/game_image.h"
#include "world/records/registered.h"

#include <array>
#include <string>
#include <vector>

struct Table;
class TableRow;
class TPlayer;
class TStadium;
class TLeague;
class TCoach;
class TTactic;

// One club of a league. Money in thousands.
class TTeam : public Registered<TTeam> {
public:
    TTeam();
    ~TTeam();
    static constexpr int kSelectionSlots = 22;
    static constexpr int kSavedSides = 3;
    static constexpr int kPositions = 8;  // by PlayerPosition, 0 unused
    static constexpr int kRecords = 20;   // by RecordSlot

    int id = 0;
    std::string name;
    std::vector<TPlayer *> playerlist;  // rebuilt from the players' club links
    std::array<TPlayer *, kSelectionSlots> selection{};  // by SelectionSlot
    std::array<int, kSelectionSlots> selectionId{};
    // Three stored sides: savedSelection[slot][side].
    std::array<std::array<TPlayer *, kSavedSides>, kSelectionSlots> savedSelection{};
    std::array<std::array<int, kSavedSides>, kSelectionSlots> savedSelectionId{};
    std::string shortname;
    std::string abbr;
    std::string nickname;
    GameImagePtr bannerLogo;
    GameImagePtr logo;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int points = 0;
    int goals = 0;    // points scored
    int against = 0;  // points conceded
    double pctage = 0;
    int rank = 0;
    int leaguepos = 0;
    std::string finals;
    int rivalry = 0;
    int rivalry2 = 0;
    int playoff = 0;
    int parentclub = 0;
    int prestige = 0;
    int recentsuccess = 0;
    int finances = 0;
    int facilities = 0;
    TStadium *stadium = nullptr;
    int stadiumid = 0;
    TStadium *secondarystadium = nullptr;
    int secondarystadiumid = 0;
    int secondarygamesayear = 0;
    int focus = 0;  // TeamFocus
    int keyplayerstosign = 0;
    int capspace = 0;
    int draftrank = 0;
    int skillrank = 0;
    int youthrank = 0;
    std::string form;  // last five results, newest first
    std::string fgcolor;
    std::string bgcolor;
    std::string clash;
    int players = 0;
    int rookies = 0;
    int zonedplayers = 0;
    int zonestrength = 0;
    int dailyTrade = 0;
    int usercontrolled = 0;
    std::string state;
    int members = 0;
    int reservemembers = 0;
    int scheduledgames = 0;
    int gamesAudit = 0;
    int oldGamesAudit = 0;
    int leagueid = 0;
    TLeague *league = nullptr;
    int salary = 0;
    int salarynextyear = 0;
    std::array<int, kPositions> needsmin{};
    std::array<int, kPositions> needsmax{};
    std::array<int, kPositions> needsweight{};
    std::array<int, kPositions> posplayers{};
    std::array<int, kPositions> needsrank{};
    std::array<int, kPositions> agesum{};
    std::array<int, kPositions> top24{};
    int strengthrank = 0;
    int offseason = 1;
    std::array<int, 7> trainingschedule{};  // TrainingCode a day
    std::array<int, 7> usertrainingschedule{4, 4, 5, 6, 7, 0, 0};
    int defensetraining = 0;
    int midfieldtraining = 0;
    int forwardstraining = 0;
    std::vector<TCoach *> scouts;  // stays empty: scouts are found through their records
    int aitraining = 0;
    int selectionConfirmed = 0;
    int canEditTeam = 0;
    TCoach *headcoach = nullptr;
    TCoach *listmanager = nullptr;
    int headcoachid = 0;
    int listmanagerid = 0;
    int hireperiod = 0;
    int listmanagerhireperiod = 0;
    int patience = 8;
    TTactic *tactic = nullptr;
    TTactic *kickinoffense = nullptr;
    TTactic *kickindefense = nullptr;
    int tacticid = 0;
    int kickinoffenseid = 0;
    int kickindefenseid = 0;
    int defence = 0;
    int forwardline = 0;
    int wingerwidth = 0;
    int distribution = 0;
    int kicklength = 0;
    int forwardtarget = 0;
    int defensivepressure = 0;
    int pressurevalve = 0;
    int tempo = 0;
    std::array<int, 10> tacticvalues{200, 300, 1, 1, 3, 3, 3, 2, 2, 1};  // by TacticType
    std::array<int, 6> rotations{1, 1, 1, 1, 1, 1};
    std::array<int, kRecords> recordValue{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::string, kRecords> recordText{};
    int premierships = 0;
    std::string premiershipseasons;
    int minorpremiers = 0;
    int woodenspoons = 0;
    int coachpoints = 5;
    int preseason_leadership = 2;
    int preseason_workethic = 2;
    int preseason_discipline = 2;
    int aiteamselect = 1;
    int userlastupdated = -1;
    int expansionStatus = 0;
    int nextLeagueId = 0;
    GameImagePtr imgJumper;
    std::string jumpertype = "Plain";
    std::string jumpercolour1;
    std::string jumpercolour2;
    std::string jumpercolour3;
    std::string jumpercolour4;
    std::string jumpernumbercolour = "black";
    GameImagePtr imgLogo;
    int showLogoText = 1;
    std::string logocolour1;
    std::string logocolour2;
    std::string logocolour3;
    std::string logocolour4;
    std::string logotextcolour;
    std::string logoText;
    std::string strBestAndFairest = "Best and Fairest";

    // Class-wide sort codes of the club comparison.
    static int sortby;
    static int skillranker;

    // The id of the club's league, 0 without one.
    int GetLeagueId() const;

    // Link setters: each keeps the id beside the link (0 for none).
    void SetLeague(TLeague *l);
    void SetStadium(TStadium *s);
    void SetSecondaryStadium(TStadium *s);
    void SetHeadCoach(TCoach *c);
    void SetListManager(TCoach *c);
    void SetTactic(TTactic *t);
    void SetKickInOffense(TTactic *t);
    void SetKickInDefense(TTactic *t);
    // Out-of-range slots are ignored.
    void SetSelection(int slot, TPlayer *p);
    void SetSavedSelection(int slot, int side, TPlayer *p);

    // ---- Tables, grounds, generated players, staff and payroll ----
    // "Clubs.csv" and composed definition lines (world/newgame/club_table.cpp);
    // nullptr for a row without an id (refused with a warning).
    static void LoadData(const std::string &folder);
    static void LoadTable(const Table &table);
    static TTeam *CreateTeam(const std::string &line, int expansion);
    static TTeam *CreateTeam(const TableRow &row, int expansion);
    // Links the home (0) or secondary (1) ground, making a home ground when none fits.
    void AssignStadium(int secondary);
    // Generated lists (world/newgame/fictional_players.cpp)
    static void GenerateInitialFictionalPlayers();
    void GeneratePlayers();
    void GenerateRookieListedPlayers();
    void GenerateZonedPlayers();
    // Staff for every club (season/market/coach_generation.cpp)
    static void CreateCoaches();
    // This season's and next season's payroll of every club (season/market/salaries.cpp)
    static void CalculateTeamSalary();

    // ---- Orderings, rankings, dates and skill: declarations added here ----
    // Club player lists (club_player_lists.cpp)
    void GeneratePlayerList();
    // The club's own players and its parent club's unselected ones.
    void GenerateReservePlayerList();
    void AddPlayersToTeam();  // the same list as GenerateReservePlayerList

    // ---- Season calendar: declarations added here (season/calendar/) ----
    // Ladder (ladder.cpp)
    void UpdatePoints();
    int Compare(const TTeam *other) const;
    static void SortList();  // by sortby
    // League calendar (league_calendar.cpp)
    void ResetSeasonData();
    // ---- Season histories and the club award: declarations added here ----
    // (match/history/season_history.cpp, match/awards/club_award.cpp)
    void UpdateTeamHistory();  // this season's snapshot of the club
    void GetBestAndFairest();  // the club's best-and-fairest award

    // ---- Selection, staff, scouting and training ----
    // The 22 of the next game (season/people/team_selection.cpp); a human
    // club is selected only with `forced` 1 or aiteamselect 1.
    void SelectTeam(int forced);
    int SelectTeamTopUp();  // 0 when no slot was empty
    void RemoveInjuredPlayersFromSelection();
    void AnnounceSelection();
    // The best free coach for the post, or a wait (season/market/coach_hiring.cpp)
    void HireCoach(int role);
    // Each scout of the club covers a league (season/market/scouting.cpp)
    void AssignScoutsToLeagues();
    // Every club's coaching strengths from its staff (season/people/training_values.cpp)
    static void UpdateTrainingValues();
    // The weekly schedule around the coming week's games (season/people/training_schedule.cpp)
    void SetTrainingSchedule();
    // Morale after a decided match (season/people/morale.cpp); result 1 won, -1 lost
    void UpdateMorale(int result, int final);
    // The assistant's report on the players' form (season/people/form_report.cpp)
    void GetFormUpdateMessage();
    // The clubs' daily routine: staff vacancies, the Sunday schedule (season/market/club_daily.cpp)
    static void PerformDailyUpdates();
    // List management (season/market/list_notice.cpp, team_variables.cpp)
    void NotifyDelistingsAndRetirements();
    void UpdateTeamVariables();
    // Zoning (season/market/zoning.cpp): ageing out of the zone, signing from it
    void UpdateZonedPlayers();
    void AddZonedPlayersToList(int mode);  // mode 1 before the draft day, 0 after

    // ---- Custom game and expansion clubs ----
    // The generated club of the index-th city of a country (career/custom_game.cpp)
    static void CreateCustomTeam(TLeague *league, int index, const std::string &country);
    // An expansion club for the displayed league from the expansion panel's
    // fields; null when there is no displayed league or no city
    // (career/expansion_club.cpp)
    static TTeam *CreateCustomExpansionTeam(const std::string &clubName, const std::string &clubNickname,
                                            const std::string &city, const std::string &clubState,
                                            const std::string &jumperStyle);
    // The club's yearly expansion step (season/market/expansion_clubs.cpp)
    void UpdateExpansionCriteria();
};

extern template class Registry<TTeam>;
