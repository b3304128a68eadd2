#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

struct Table;
class TableRow;

// A finals game of a league; its id is the league's id times 1000 plus its number.
class TPlayoff : public Registered<TPlayoff> {
public:
    TPlayoff();
    ~TPlayoff();
    int id = 0;
    int league = 0;               // the league's id
    std::array<int, 2> Team{};    // the clubs' ids, 0 while unknown; [0] at home
    std::array<int, 2> rank{};    // their ladder ranks
    int week = 0;                 // days after the league's finals seeding day
    int day = 0;
    int winner = 0;  // the game the winner goes to; -100 the grand final
    int loser = 0;   // the game the loser goes to; no game's id: out
    int neutral = 0;
    int stadium = 0;  // 0: the home club's ground
    int scheduled = 0;
    int Round = 0;
    std::string name;

    // ---- Finals tables (season/calendar/finals_tables.cpp) ----
    static void LoadData();  // "Playoffs.csv" of the scenario
    static void LoadTable(const Table &table);
    static TPlayoff *CreatePlayoffGame(const TableRow &row);
    // Every league without a finals game gets them from its templates.
    static void AuditPlayoffs();

    // ---- Finals series (season/calendar/finals_series.cpp) ----
    void AddTeams(int clubId, int clubRank);  // the next free place
    static void SchedulePlayoffs();           // fixtures of the games whose clubs are known
    // Sends a club on from finished game gameId: result 1 winner, -1 loser.
    static void UpdatePlayoffs(int gameId, int clubId, int clubRank, int result);
};

// A ladder rank mapped to a finals game and a ladder colour.
class TPromotion : public Registered<TPromotion> {
public:
    TPromotion();
    ~TPromotion();
    int id = 0;
    int league = 0;
    int rank = 0;       // a ladder rank
    int playoffid = 0;  // the finals game the club of that rank enters
    std::string color;  // the ladder colour of the rank

    // ---- Finals tables (season/calendar/finals_tables.cpp) ----
    static void LoadData();  // "Promotions.csv" of the scenario
    static void LoadTable(const Table &table);
    static TPromotion *CreatePromotion(const TableRow &row);
};

// The finals-system templates, keyed by a league's finals type. Their own
// readers empty them; a new world leaves them alone.
class TMasterPlayoff : public Registered<TMasterPlayoff> {
public:
    TMasterPlayoff();
    ~TMasterPlayoff();
    int finals_id = 0;  // the finals system (a league's finalstype)
    std::string finalsname;
    int id = 0;  // the game's number
    int league = 0;
    int week = 0;
    int day = 0;
    int winner = 0;  // game numbers, or the special values of TPlayoff
    int loser = 0;
    int neutral = 0;
    int stadium = 0;
    int scheduled = 0;
    int Round = 0;
    std::string roundname;

    // ---- Finals templates (season/calendar/finals_tables.cpp) ----
    static void LoadData();  // "FinalsSeries.csv" of the data folder
    static void LoadTable(const Table &table);
    static TMasterPlayoff *CreatePlayoff(const TableRow &row);
};

class TMasterPromotion : public Registered<TMasterPromotion> {
public:
    TMasterPromotion();
    ~TMasterPromotion();
    int finals_id = 0;
    int id = 0;
    int league = 0;
    int rank = 0;
    int playoffid = 0;  // a game number
    std::string color;

    // ---- Finals templates (season/calendar/finals_tables.cpp) ----
    static void LoadData();  // "FinalsPromotions.csv" of the data folder
    static void LoadTable(const Table &table);
};

// The id of a league's finals game made from a template: the league's id
// times 1000 plus the game's number, kept in range whatever a table says
// (season/calendar/finals_tables.cpp).
int FinalsGameId(int league, int number);

extern template class Registry<TPlayoff>;
extern template class Registry<TPromotion>;
extern template class Registry<TMasterPlayoff>;
extern template class Registry<TMasterPromotion>;
