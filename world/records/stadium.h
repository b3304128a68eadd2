#pragma once
#include "world/records/registered.h"

#include <string>

struct Table;
class TableRow;

// A ground: its size, roof and climate.
class TStadium : public Registered<TStadium> {
public:
    TStadium();
    ~TStadium();
    int id = 0;
    std::string city;
    std::string name;
    std::string state;
    int generic = 0;
    int capacity = 0;
    int height = 0;   // length of the field, metres
    int width = 0;
    int weather = 0;  // id of the ground's climate
    int roof = 0;

    // Whether any ground has been made since the program started.
    static inline bool anyEverMade = false;

    // ---- Tables and generated grounds (world/newgame/ground_table.cpp) ----
    static void LoadData();  // optional table: missing, the registry stays empty
    static void LoadTable(const Table &table);
    static TStadium *CreateStadiumFromFile(const std::string &line);
    static TStadium *CreateStadiumFromFile(const TableRow &row);
    // A ground named after a city (a placeholder when empty); returns its id.
    static int CreateStadium(const std::string &city);
    // The id of a ground made now: `step` past the highest ground's (`step`
    // itself when there is none), or, where that would pass the largest id a
    // ground may have (a table's ground at the top), the lowest id no ground
    // has, so that no two grounds share one.
    static int NewGroundId(int step);
};

extern template class Registry<TStadium>;
