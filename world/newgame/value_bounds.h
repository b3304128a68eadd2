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
// Interchanges a game allows (0: unlimited); the league editor takes up to
// 10,000.
inline constexpr ValueBounds kInterchanges{-1, 10000};
inline constexpr ValueBounds kPlayersOnList{22, 80};  // at least a side and its bench
inline constexpr ValueBounds kMaxRookies{0, 20};
inline constexpr ValueBounds kPlayersOnField{12, 18};
// The lengths of a quarter the game offers (minutes).
inline constexpr ValueBounds kQuarterLength{15, 20};

// The seasons of play the bounds of values that grow with a career make room
// for on top of the widest value the tables and editors give: a default
// world's save reaches the 2 GiB a save may hold after about 190 seasons
// (11.2 MB a season).
inline constexpr int kCareerSeasons = 200;

// Clubs: the games a year at a second ground, a round a week at most.
inline constexpr ValueBounds kSecondaryGroundGames{0, kMaxRounds};
// A club's prestige, facilities and finances as the club table gives them.
inline constexpr ValueBounds kClubTableRating{0, 100};
// Members: the tables give at most kMaxCount; the editor and a save take ten
// times that, still far from overflowing what is worked out from them.
inline constexpr ValueBounds kMembers{0, 10 * kMaxCount};

// A club's payroll: the sum of its players' salaries, held here however
// many players a table gives one club, so that what is worked out from it
// stays within an int.
inline constexpr ValueBounds kPayroll{-1000000000, 1000000000};

// People: a player's or coach's age in years, as the player editor takes it.
// Coaches are never removed and age a year every season, so a long career
// takes them far past a lifetime.
inline constexpr ValueBounds kPersonAge{0, 10000};
// An age as a save holds it: a birthday a season on top of the editor's
// widest for a career of kCareerSeasons.
inline constexpr ValueBounds kSavedAge{0, kPersonAge.hi + kCareerSeasons};
// The user's coach is born in one of these years (the new-game form offers
// them) and is as old as the scenario's year less his birth year: below 0
// in a scenario set before his birth (its year may be 1).
inline constexpr ValueBounds kCoachBirthYear{1920, 2020};
inline constexpr ValueBounds kCoachAge{1 - kCoachBirthYear.hi, kSavedAge.hi};
// The age a player peaks at: drawn from 17 to 33, never moved.
inline constexpr ValueBounds kPeakAge{0, kPersonAge.hi};

// A club's finances rise by up to 2 at each season's end with no ceiling,
// from at most the club table's 100. Nothing is worked out from them but
// their rating's text (0 to 10, none past it), so they get room for every
// season a save can hold: the clubs' coaches are 0 or older when a game
// begins, stay in the world, age a year a season, and no save holds one past
// kSavedAge.
inline constexpr ValueBounds kFinances{0, kClubTableRating.hi + 2 * kSavedAge.hi};

// Players.
inline constexpr ValueBounds kPosition{1, 7};
inline constexpr ValueBounds kSecondPosition{0, 6};  // 0: none
inline constexpr ValueBounds kHeight{140, 230};
inline constexpr ValueBounds kWeight{40, 160};
inline constexpr ValueBounds kJumperNumber{0, 999};
inline constexpr ValueBounds kContractYears{0, 20};
// Contract years left (a year comes off at each season's contract reset;
// earlier builds kept a player past his contract for years) and years at a
// club.
inline constexpr ValueBounds kYearsLeft{-1000, 1000};
// Days out injured or suspended (-1 may stand for none).
inline constexpr ValueBounds kInjuryDays{-1, kMaxCount};
// A player's status code (0 a senior, 1 a rookie and so on; the tables give
// up to 9).
inline constexpr ValueBounds kPlayerStatus{0, 9};
// A player's twenty trainable attributes, work ethic among them, and his
// fitness and freshness: the tables give 0 to 100 and training takes them a
// little past it; the editor takes any of them to the bound the arithmetic
// on them allows (a sum of a side's attributes times a rating stays within
// an int). Training's gains stop at it, and rest takes freshness no lower
// than kCondition.lo.
inline constexpr ValueBounds kAttribute{0, 1000};
// Personality, habits and moods the generators draw within -10 to 100 and
// the game moves by ones (work ethic among them).
inline constexpr ValueBounds kTrait{-100, 1000};
inline constexpr ValueBounds kCondition{-1000, 1000};
// A player's skill, worked out from his attributes: the weights of every
// position, times their divisor, come to less than 1.1, so a skill stays
// below 1.1 times the highest attribute (the tables give 100 at most).
inline constexpr ValueBounds kRating{0, kAttribute.hi * 11 / 10};
// A player's natural skill: the tables give 0 to 100, and a player whose
// skill is above it draws it anew within 4 either side of his skill.
inline constexpr ValueBounds kNaturalSkill{kRating.lo - 4, kRating.hi + 4};
// The score a club's selection sorts its players by: (form + skill) x
// freshness x fitness x 3, held to this bound.
inline constexpr ValueBounds kSelectionScore{-900000000, 900000000};

// Coaches: the post a coach holds (0 none; the tables give up to 9) and his
// specialty (-1 none).
inline constexpr ValueBounds kCoachPost{0, 9};
inline constexpr ValueBounds kCoachSpecialty{-1, 9};

// A player's statistics: a count of a game, a season or a career as a save
// holds it; a sum over a squad, a league or a season's games of them stays
// within an int.
inline constexpr int kMaxTally = 10 * kMaxCount;
// A career in a league as the statistics table's seasons add it up: half
// what a save holds, so that kCareerSeasons of play on top of it (at most
// 52 rounds, 20 preseason games and the finals a season: 16,000 games,
// over 300 of a count each) still fit.
inline constexpr int kTableCareerTally = kMaxTally / 2;

// A club's season in a history table: wins, draws, losses and points.
inline constexpr ValueBounds kHistoryTally{0, kMaxCount};
// How a club has fared of late (its wins and finals of recent seasons, per
// hundred of the games it could have won): held within it however many
// history rows a table gives one club and year.
inline constexpr ValueBounds kRecentSuccess{-10 * kMaxCount, 10 * kMaxCount};

// Climates (degrees): a season's typical highest and its spread either side;
// a forecast lies within both.
inline constexpr ValueBounds kClimateHighest{-60, 60};
inline constexpr ValueBounds kClimateSpread{0, 60};
inline constexpr ValueBounds kTemperature{kClimateHighest.lo - kClimateSpread.hi,
                                          kClimateHighest.hi + kClimateSpread.hi};

// Grounds (metres, and people).
inline constexpr ValueBounds kGroundLength{100, 250};
inline constexpr ValueBounds kGroundWidth{80, 250};
inline constexpr ValueBounds kCapacity{0, kMaxCount};

// Fixtures: the weekday code (0 asks for the weekday of the game's day).
inline constexpr ValueBounds kWeekdayCode{0, 8};

// A value the rules raise by one (a gain of training, a birthday, a good
// season's finances) stops at the most a save holds: an edited save, or a
// career longer than its bound makes room for, may have it there already.
inline void RaiseWithin(int &value, ValueBounds b)
{
    if (value < b.hi)
        ++value;
}

// The table readers' forms of BoundedNumber and BoundValue.
inline int BoundedNumber(const TableRow &row, size_t i, ValueBounds b, std::string_view field)
{
    return BoundedNumber(row, i, b.lo, b.hi, field);
}
inline int BoundValue(const TableRow &row, long long value, ValueBounds b, std::string_view field)
{
    return BoundValue(row, value, b.lo, b.hi, field);
}
