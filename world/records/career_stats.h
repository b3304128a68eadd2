#pragma once
#include "world/records/registered.h"

class TPlayer;
class TGameStats;

// The counts a career record keeps, shared by the per-league and the
// per-league-and-club career records.
struct CareerCounts {
    TPlayer *player = nullptr;
    int playerid = 0;
    int games = 0;
    int team = 0;    // club id
    int league = 0;  // league id
    int spoils = 0;
    int kicks = 0;
    int marks = 0;
    int handballs = 0;
    int goals = 0;
    int behinds = 0;
    int hitouts = 0;
    int tackles = 0;
    int reboundfifties = 0;
    int insidefifties = 0;
    int clearances = 0;
    int clangers = 0;
    int freekicksfor = 0;
    int freekicksagainst = 0;
    int talvenor = 0;
    int contestedpossessions = 0;
    int uncontestedpossessions = 0;
    int marksinsidefifty = 0;
    int bounces = 0;
    int assists = 0;
    int minutes = 0;
    int subbedoff = 0;  // not saved
    float avgsort = 0;  // sort key, not saved
};

// The orderings both career records share (stats_order.cpp): negative when
// a comes first under the code.
int CompareCareerCounts(const CareerCounts *a, const CareerCounts *b, int code);

// The class functions both career records offer; each sets the class's sort
// code and sorts its registry stably.
template <class T>
struct CareerSorts {
    static int Compare(const T *a, const T *b) { return CompareCareerCounts(a, b, T::sorttype); }
    static void SortList() { T::list.Sort(&Compare); }
    static void SortBy(int code)
    {
        T::sorttype = code;
        SortList();
    }
    static void SortByGames() { SortBy(1); }
    static void SortByGoals() { SortBy(2); }
    static void SortByMarks() { SortBy(3); }
    static void SortByKicks() { SortBy(4); }
    static void SortByDisposals() { SortBy(5); }
    static void SortByHandballs() { SortBy(6); }
    static void SortByMinutes() { SortBy(16); }
    static void SortByBehinds() { SortBy(10); }
    static void SortByTackles() { SortBy(11); }
    static void SortByHitouts() { SortBy(13); }
    static void SortByDisposalAverage()
    {
        for (T *r : T::list)
            r->avgsort = r->games < 1 ? 0.0f : static_cast<float>((r->kicks + r->handballs) / r->games);
        SortBy(7);
    }
};

// A player's career in one league.
class TCareerStats : public CareerCounts, public Registered<TCareerStats>, public CareerSorts<TCareerStats> {
public:
    TCareerStats();
    ~TCareerStats();
    static inline int sorttype = 0;

    // Adds a game record to the player's career in its league (career_rollup.cpp).
    static void AddStats(TPlayer *player, const TGameStats *game);
    // Rebuilds every career record from the season records (a new world).
    static void AuditStats();
};

// A player's career in one league with one club.
class TTeamCareerStats : public CareerCounts,
                         public Registered<TTeamCareerStats>,
                         public CareerSorts<TTeamCareerStats> {
public:
    TTeamCareerStats();
    ~TTeamCareerStats();
    static inline int sorttype = 0;

    static void AddStats(TPlayer *player, const TGameStats *game);
    static void AuditStats();
};

extern template class Registry<TCareerStats>;
extern template class Registry<TTeamCareerStats>;
