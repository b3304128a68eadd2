#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>
#include <vector>

struct Table;
class TableRow;
class TPlayer;
class TTransactionWindow;

// One competition: rules, calendar days, market model, finals system, records
// and award titles. It holds no list of its clubs: a walk over its clubs walks
// the club registry. Calendar values are days of the year; money in thousands.
class TLeague : public Registered<TLeague> {
public:
    TLeague();
    ~TLeague();
    static constexpr int kRecords = 20;  // by RecordSlot

    std::vector<TPlayer *> available_players;  // nothing fills it
    int id = 0;
    std::string name;
    std::string abbr;
    int level = 0;  // 1 the top level
    int games = 0;
    std::string geography = "Australia";
    int gender = 0;
    int playersonfield = 18;
    int playoffseedweek = 0;
    int playoffseedday = 0;
    int startweek = 0;
    int preseasonstartdate = 0;
    int offseasonstartdate = -1;
    int contractresetfixeddate = 0;
    int contractresetdate = 0;
    int quarterlength = 20;  // minutes
    int preseasongames = 0;
    int salarycap = 0;
    int salaryfloor = 0;
    int topsalary = 0;
    int avgsalary = 0;
    int twothirdssalary = 0;
    int minimumsalary = 0;
    int players = 0;
    std::array<int, 8> salaryrank{};          // by skill band
    std::array<int, 8> adjustedsalaryrank{};
    std::array<int, 8> skillrank{};           // skill at each eighth
    std::array<int, 8> freeagencyranks{};
    int headcoachsalaryavg = 0;
    int coachsalaryavg = 0;
    std::array<int, 5> salarystructure{};
    int interchanges = 0;
    int substitutionrule = 0;
    int draftsto = 0;
    int percentagetype = 0;
    int averageage = 0;
    int freeagencyperiod = 0;  // FreeAgencyPeriod
    int tradeperiod = 0;
    int restrictedfreeagencyperiod = 0;
    int zoningperiod = 0;
    int freeagency = 0;
    int freeagencyenddate = 0;
    int hastrades = 0;
    int restrictedfreeagency = 0;
    int zoning = 0;
    int teams = 0;
    double salarycoefficient = 0;
    double salaryexponent = 0;
    std::array<int, 2> bye{};
    std::array<int, 2> byetype{};
    int finalsstructure = 0;
    int scoutedtimes = 0;
    int scoutedflag = 0;
    int season = 0;
    int leaguestate = 0;
    int seasonstatus = 0;  // SeasonStatus
    int active = 1;
    int finalstype = 0;
    int finalsstadium = 0;
    int uses666 = 1;
    int draftday = -1;  // -1: the league holds no such draft
    int preseasondraftday = -1;
    int rookiedraftday = -1;
    int midseasondraftday = -1;
    int fantasydraftday = -1;
    int expansionflag = 0;
    int playersonteam = 0;
    int maxrookies = 0;
    int playersinleague = -1;
    int zonedplayers = 40;
    std::array<int, kRecords> recordValue{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::string, kRecords> recordText{};
    std::string strRisingStar = "Best Young Player";
    std::string strAllAustralian = "All-Aussie Rules Team";
    std::string strTalvenor = "Best and Fairest Award";
    std::string strQuorrin = "Leading Goalscorer Award";
    std::string strBestOnGround = "Best on Ground";

    // ---- Tables, finals and salary ladder ----
    // "Leagues.csv" and composed definition lines (world/newgame/league_table.cpp);
    // select 1 makes the new league the displayed one; nullptr when the row has
    // no id or no rounds (refused with a warning).
    static void LoadData();
    static void LoadTable(const Table &table);
    static TLeague *CreateLeague(const std::string &line, int flag, int select);
    static TLeague *CreateLeague(const TableRow &row, int flag, int select);
    // The salaries paid at each eighth of the skill order (season/market/salaries.cpp)
    void RankSalaries();
    // Finals games and ladder-rank rows from the templates (season/calendar/finals_tables.cpp)
    void UpdateFinalsType();
    // At the season start: finals that take more clubs than the league has
    // become the system with the most places it can fill, with a news item.
    void FitFinalsToClubs();
    void ResetPlayoffs();

    // ---- Orderings, rankings, dates and skill: declarations added here ----
    // Counts and rankings (player_ranking.cpp, club_player_lists.cpp)
    void CountTeams();
    void RankPlayers();       // overallrank, posrank, playersinleague
    void AssignSkillRanks();  // skillrank bands; after RankPlayers
    void AddPlayersToTeam();  // rebuilds the playerlist of each club of the league

    // ---- Season calendar: declarations added here (season/calendar/) ----
    void ResetFixtures();  // fixture.cpp: marks the league's fixtures deleted
    // Ladder (ladder.cpp)
    void RankTeams();
    void AssignWoodenSpoon();
    void ClearFinalsText();
    // Generation (fixture_generation.cpp, ground_rules.cpp)
    void ApplyByeRules(int startDay, int places);
    void AssignSecondaryStadiums();
    void StadiumClashCheck();
    // League calendar (league_calendar.cpp, calendar_news.cpp)
    void SetSeason();
    void ResetTeams();
    void ActivateTeams();
    void CalculatePlayoffSeedDate();
    void CalculateGrandFinalDate();
    void CalculateTransactions();
    // The league's day field of a draft window type ("draft", "rookiedraft",
    // "preseasondraft", "midseasondraft"); null for any other type.
    int *DraftDayOf(const std::string &type);
    // The day a draft window gives at the season start: the offseason start
    // (the season start for the midseason draft) plus its offset, not
    // wrapped; -1 while the offseason start is not known.
    int DraftDayFrom(const TTransactionWindow &window) const;
    // One league-wide item and a pop-up copy to each human coach of the league.
    void SendLeagueNotice(const std::string &articleKey, bool copyToCoaches = true);
    // Finals series (finals_series.cpp)
    void SeedPlayoffs();
    // The events of the day for this league (league_days.cpp); false when a
    // draft stops the advance, with `*resumeStep` set to where the day goes
    // on once the draft is over (the `from` of that call; 0 the day's first
    // step).
    bool RunCalendarDay(int day, int from = 0, int *resumeStep = nullptr);
    // The steps a day goes on from (`from`, `*resumeStep`).
    enum DayStep { kDayFromTheStart = 0, kDayAfterFantasyDraft, kDayAfterNationalDraft, kDayAfterRookieDraft,
                   kDayAfterMidseasonDraft };
    void StartSeason();
    void StartOffseason();
    // ---- Season histories and awards: declarations added here ----
    // (match/history/season_history.cpp, match/awards/*.cpp)
    void UpdateTeamHistory();    // a snapshot of every club of the league
    void UpdateRecentSuccess();  // every club's recent success, last three years
    void GetLeadingGoalscorer();
    void GetBestAndFairest();  // the league medal
    void GetRisingStar();      // best young player, top-level leagues only
    void GetBest22();          // the team of the year
    void GetTeamBestAndFairest();  // every club's own award

    // ---- New game, windows, staff and needs ----
    // A calendar notice (type 1 to 13) to the coach of each human club
    // (season/calendar/calendar_notices.cpp)
    void CreateNewsNotification(int type, int day);
    // Every club's zone filled with youngsters (season/market/zoning.cpp)
    void GenerateZonedPlayers();
    // Staff contracts run down a year on the contract reset day
    // (season/market/coach_hiring.cpp)
    void ResetCoachingContracts();
    // Each club's picture of its list by position (season/market/team_needs.cpp)
    void UpdateTeamNeeds();
    // ---- Contracts and free agency (season/market/contract_year.cpp, free_agency.cpp,
    // contract_decisions.cpp) ----
    void ResetContracts();
    void DeclareInterestInPlayers(int restricted);
    static void UpdatePlayerDeclaration();  // every league with free agency open
    void RemoveInterestedTeams();
    void AcceptOutstandingContractOffers();
    // ---- Zoning (season/market/zoning.cpp) ----
    void UpdateZonedPlayers();
    void AddZonedPlayersToList();
    // The end-of-season list decisions (season/market/list_decisions.cpp, list_notice.cpp,
    // team_variables.cpp)
    void RetirePlayers();
    void PromoteRookies();
    void DelistExcessPlayers();
    void NotifyDelistingsAndRetirements();
    void UpdateTeamVariables();
    // Captains and jumper numbers for a new season (season/people/leadership.cpp, squad_numbers.cpp)
    void UpdateLeadershipGroups();
    void UpdateSquadNumbers();
    // The weekly meeting of the league's tribunal (season/people/tribunal.cpp)
    void ConductTribunal();

    // ---- Custom game and expansion clubs ----
    // Grows or trims the league to `count` generated clubs named after the
    // country's cities; renames its clubs after them (career/custom_game.cpp)
    void CreateCustomTeams(int count, const std::string &country);
    void UpdateTeamCities(const std::string &country);

    // ---- Drafts (season/market/drafts/) ----
    void SetDraftPositions();  // the last club of the ladder picks first
    // The order numbered 1 to `teams` again once clubs joined or left: a
    // club new to the order picks first, the others keep theirs.
    void RenumberDraftOrder();
    void CreateDraftPicks();   // national, rookie and preseason picks
    void CreateMidSeasonDraftPicks();
    // Every club's picks of one kind (1 national to 4 midseason) by the rule
    // the calendar makes them with, when the league holds that draft.
    void CreateDraftPicksOf(int kind);
    // The day before the midseason draft: the order from the ladder as it
    // stands, then the picks.
    void PrepareMidseasonDraft();
    void CreateFantasyDraftPicks();
    // Withdraws the unused picks of the current year (an expansion club joined).
    void DestroyDraftPicks();
    void InitializeDraft(int kind);  // marks the pool
    // As far as it can go: 1 when it stopped for a human club, 0 when done.
    int ConductDraft(int kind);

    // ---- Trades (season/market/trades/) ----
    void UpdateTradeStatus();  // the trade period opens: players marked for trade
    void CreateTrades();       // the computer clubs' proposals
    void ClearTradeStatus();   // the period closes

    // Each club joining, new to or leaving the league takes its yearly
    // expansion step, on the offseason start (season/market/expansion_clubs.cpp)
    void UpdateExpansionTeams();
    // An expansion club made today joins at once: the league is in its
    // offseason, past its start week and before its draft (world/newgame/club_table.cpp)
    bool TakesExpansionClubNow() const;
};

extern template class Registry<TLeague>;
