#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>

struct Table;
class TableRow;
class TPlayer;

// An injury type.
class TInjury : public Registered<TInjury> {
public:
    TInjury();
    ~TInjury();
    int id = 0;  // the row's place in the table, from 1
    std::string name;
    std::string shortname;
    int minout = 0;  // days out
    int maxout = 0;
    int ingame = 0;  // 1: counts toward the in-match total
    int severity = 0;
    int bodypart = 0;                 // BodyPart 0 to 7
    std::array<int, 2> weighted{};    // frequency by gender

    // Totals kept while the table is read, by gender (0, 1) and by body part.
    static inline std::array<int, 8> bodypartcount{};
    static inline std::array<int, 2> allinjuries{};
    static inline std::array<int, 2> ingameinjuries{};

    // Also zeroes the two weight totals by gender.
    static void ClearItems();

    // ---- Injury table and draw (season/people/injuries.cpp) ----
    static void LoadData();
    static void LoadTable(const Table &table);
    static TInjury *CreateInjury(const TableRow &row);
    // The name, short name, minimum and maximum days out and body part of a
    // type drawn by frequency and the player's durability; five empty texts
    // when nothing is chosen.
    static std::array<std::string, 5> ReturnInjury(const TPlayer *player, int gender, int inMatch);
};

extern template class Registry<TInjury>;
