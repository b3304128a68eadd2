#pragma once
// The bounds of the values that size the game's loops and lists, kept in one
// place: a table reader holds a row's value to them (clamped, with a warning)
// and the save's reader refuses a file whose value lies outside them, so a
// value no table can give cannot come in through a save either.
#include "world/newgame/table_fields.h"

struct ValueBounds {
    int lo, hi;
    constexpr bool Holds(long long v) const { return v >= lo && v <= hi; }
};

// Leagues.
inline constexpr ValueBounds kLeagueLevel{1, 9};
inline constexpr ValueBounds kLeagueRounds{1, kMaxRounds};
inline constexpr ValueBounds kPreseasonGames{0, 20};
inline constexpr ValueBounds kByeRound{0, kMaxRounds};
inline constexpr ValueBounds kByeType{0, 4};
inline constexpr ValueBounds kLeagueCode{0, 9};  // percentage type, substitution rule
inline constexpr ValueBounds kDraftDay{-1, kMaxDay};  // -1: no such draft
inline constexpr ValueBounds kInterchanges{-1, 1000};
inline constexpr ValueBounds kPlayersOnList{22, 80};  // at least a side and its bench
inline constexpr ValueBounds kMaxRookies{0, 20};
inline constexpr ValueBounds kPlayersOnField{12, 18};
// The lengths of a quarter the game offers (minutes).
inline constexpr ValueBounds kQuarterLength{15, 20};

// Clubs: the games a year at a second ground, a round a week at most.
inline constexpr ValueBounds kSecondaryGroundGames{0, kMaxRounds};
// Members: the tables give at most kMaxCount; the editor and a save take ten
// times that, still far from overflowing what is worked out from them.
inline constexpr ValueBounds kMembers{0, 10 * kMaxCount};

// People: a player's or coach's age in years. Coaches are never removed and
// age a year every season, so a long career takes them far past a lifetime.
inline constexpr ValueBounds kPersonAge{0, 10000};

// Players.
inline constexpr ValueBounds kPosition{1, 7};
inline constexpr ValueBounds kSecondPosition{0, 6};  // 0: none
inline constexpr ValueBounds kHeight{140, 230};
inline constexpr ValueBounds kWeight{40, 160};
inline constexpr ValueBounds kJumperNumber{0, 999};
inline constexpr ValueBounds kContractYears{0, 20};
// A player's skill as the game develops it: the tables give at most 100, and
// training and development take a rating a little past it, never to twice it.
inline constexpr ValueBounds kRating{0, 200};

// Grounds (metres, and people).
inline constexpr ValueBounds kGroundLength{100, 250};
inline constexpr ValueBounds kGroundWidth{80, 250};
inline constexpr ValueBounds kCapacity{0, kMaxCount};

// Fixtures: the weekday code (0 asks for the weekday of the game's day).
inline constexpr ValueBounds kWeekdayCode{0, 8};

// The table readers' forms of BoundedNumber and BoundValue.
inline int BoundedNumber(const TableRow &row, size_t i, ValueBounds b, std::string_view field)
{
    return BoundedNumber(row, i, b.lo, b.hi, field);
}
inline int BoundValue(const TableRow &row, long long value, ValueBounds b, std::string_view field)
{
    return BoundValue(row, value, b.lo, b.hi, field);
}
