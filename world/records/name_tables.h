#pragma once
#include "world/records/registered.h"

#include <string>

struct Table;
class TableRow;

// The name, nickname, city and state tables. Each reader fills its registry;
// the rows' fields come with the readers.

class TFirstName : public Registered<TFirstName> {
public:
    TFirstName();
    ~TFirstName();
    int gender = 0;  // 0 male, 1 female; any other value is never drawn
    std::string firstname;

    static inline int malenames = 0;    // rows of gender 0
    static inline int femalenames = 0;  // rows of gender 1

    // Also forgets the counts, which belong to the rows.
    static void ClearItems();

    // ---- Reader and picker (world/newgame/name_readers.cpp) ----
    static void LoadData();                    // "First.csv", no header
    static void LoadTable(const Table &table);  // empties the rows, keeps the counts
    static void CountNames();
    static std::string GetName(int gender);    // "" when there is none
};

class TLastName : public Registered<TLastName> {
public:
    TLastName();
    ~TLastName();
    std::string lastname;

    // ---- Reader and picker (world/newgame/name_readers.cpp) ----
    static void LoadData();  // "Last.csv", no header
    static void LoadTable(const Table &table);
    static std::string GetName();
};

class TNickname : public Registered<TNickname> {
public:
    TNickname();
    ~TNickname();
    std::string nickname;
    int randint = 0;  // shuffle key drawn when the row is read

    static inline int nickctr = 0;  // nicknames handed out

    // ---- Reader and picker (world/newgame/name_readers.cpp) ----
    static void LoadData();
    static void LoadTable(const Table &table);  // sorts by the shuffle key
    static std::string GetNickname();           // the next one of the shuffled order
};

class TCities : public Registered<TCities> {
public:
    TCities();
    ~TCities();
    std::string city;
    std::string country;
    std::string region;
    std::string state;
    int size = 0;  // larger sorts first

    static inline int size_sort = 0;  // 1 while the cities are sorted by size

    // ---- Reader and picker (world/newgame/name_readers.cpp) ----
    int Compare(const TCities *other) const;
    static void LoadData();
    static void LoadTable(const Table &table);
    // The n-th city of a country (every city for ""), with fallbacks; null
    // only when there are no cities.
    static TCities *GetCity(int n, const std::string &country);
};

class TState : public Registered<TState> {
public:
    TState();
    ~TState();
    std::string name;
    std::string abbr;
    int weight = 0;
    int domestic = 0;  // 1 for a state of the home country

    static inline int domesticweight = 0;  // sum of the domestic rows' weights

    // ---- Reader and picker (world/newgame/name_readers.cpp) ----
    static void LoadData(const std::string &folder);  // optional table
    static void LoadTable(const Table &table);
    static TState *CreateState(const TableRow &row);
    // A weighted random domestic state's abbreviation, or "None".
    static std::string GetRandomState(int domesticOnly);
};

extern template class Registry<TFirstName>;
extern template class Registry<TLastName>;
extern template class Registry<TNickname>;
extern template class Registry<TCities>;
extern template class Registry<TState>;
