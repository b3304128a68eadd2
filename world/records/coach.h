#pragma once
#include "world/records/person.h"
#include "world/records/registered.h"

#include <array>
#include <vector>

struct Table;
class TableRow;
class TPlayer;
class TTeam;
class TLeague;
class TTactic;
struct NewGameOptions;

// A member of a club's staff or of the pool of unemployed staff; also the
// user's own coach, whose record carries the user's options.
class TCoach : public TPerson, public Registered<TCoach> {
public:
    TCoach();
    ~TCoach();
    using Registered<TCoach>::list;
    using Registered<TCoach>::New;
    using Registered<TCoach>::FindById;
    using Registered<TCoach>::Destroy;
    using Registered<TCoach>::ClearItems;

    int id = 0;
    TTeam *team = nullptr;
    int teamid = 0;  // 0 none
    int experience = 0;
    int skill = 0;
    int reputation = 0;
    int desiredrole = 0;  // CoachRole
    int specialty = 0;    // CoachRole
    int role = 0;         // CoachRole
    int wins = 0;         // as senior coach, top level
    int losses = 0;
    int ties = 0;
    int wins_minor = 0;   // as senior coach, other levels
    int losses_minor = 0;
    int ties_minor = 0;
    int hotseat = 0;
    int security = 0;
    int employedas = 0;   // CoachRole of the current job, 0 unemployed
    int preferredteam = 0;
    int youthpreference = 0;
    int loyaltypreference = 0;
    std::array<int, 7> trainskill{};  // 1, 3, 5: defence, midfield, forwards
    std::array<int, 2> scoutskill{};
    TLeague *scoutleague = nullptr;
    int scoutleagueid = 0;
    int overallskill = 0;
    int salary = 0;
    int contract = 0;
    int human = 0;
    int retired = 0;
    int avoidteam = 0;
    int headcoachdesire = -1;  // -1 not yet set
    TTactic *tactic = nullptr;
    TTactic *kickinoffense = nullptr;
    TTactic *kickindefense = nullptr;
    int tacticid = 0;
    int kickinoffenseid = 0;
    int kickindefenseid = 0;
    int tactic_kickorhandball = 0;
    int tactic_corridororwings = 0;
    int tactic_kicklength = 0;
    int tactic_tempo = 0;
    // The user's options.
    int selectionreminder = 1;
    int showmatchscores = 1;
    int simulategames = 0;
    int ignoreNews = 0;
    int aiListManager = 0;
    int requireConfirmation = 0;

    // Class-wide values.
    static int maxid;  // id of the last coach made
    static std::vector<TCoach *> unemployedhumans;

    // Hands out a new coach's id: one more than the counter, which it becomes.
    static int TakeNewId();
    // A coach was read with this id: the counter never falls below it.
    static void NoteIdRead(int readId);

    // Link setters: each keeps the id beside the link (0 for none).
    void SetTeam(TTeam *club);
    void SetScoutLeague(TLeague *l);
    void SetTactic(TTactic *t);
    void SetKickInOffense(TTactic *t);
    void SetKickInDefense(TTactic *t);

    // "her" for gender 1, "their" for gender 2, else "his".
    const char *GetPronoun() const;

    // ---- Tables and generated staff ----
    // "Coaches.csv" (world/newgame/coach_table.cpp)
    static void LoadData();
    static void LoadTable(const Table &table);
    static TCoach *CreateLoadedCoach(const std::string &line);
    static TCoach *CreateLoadedCoach(const TableRow &row);
    // Generated staff (season/market/coach_generation.cpp); the player is
    // always null, a null club makes an unemployed coach of that role.
    static TCoach *CreateCoach(TPlayer *player, TTeam *club, int role);
    static void CreateFictionalCoaches();
    void AssignTactics();
    // A senior coach brings his formations and style to the club.
    void GiveTacticsTo(TTeam *club) const;
    void UpdateAge();
    void UpdateSecurity(int n);
    // The staff's daily round (season/market/coach_daily.cpp).
    static void PerformDailyUpdates();

    // ---- Orderings, rankings, dates and skill: declarations added here ----

    // ---- Hiring, firing and the user's coach (season/market/coach_hiring.cpp,
    // season/market/user_coach.cpp) ----
    void Hire(TTeam *club, int role);
    // type 1 fired, 2 resigned, anything else not renewed.
    void Fire(int type);
    // The user's coach of a new game, at the chosen club or without one.
    static TCoach *CreateCoachNewGame(const NewGameOptions &options);
};

extern template class Registry<TCoach>;
