#pragma once
#include "world/records/registered.h"

class TPlayer;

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

// A player's career in one league.
class TCareerStats : public CareerCounts, public Registered<TCareerStats> {
public:
    static inline int sorttype = 0;

    // Rebuilds these career records from the season records (match/stats/career_audit.cpp).
    static void AuditStats();
};

// A player's career in one league with one club.
class TTeamCareerStats : public CareerCounts, public Registered<TTeamCareerStats> {
public:
    static inline int sorttype = 0;

    // Rebuilds these career records from the season records (match/stats/career_audit.cpp).
    static void AuditStats();
};
