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
};

extern template class Registry<TStadium>;
