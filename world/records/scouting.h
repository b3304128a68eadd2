#pragma once
#include "world/records/registered.h"

class TPlayer;
class TCoach;
class TTeam;

// A scout's report on a player: the skill as it is, the potential and the
// years to the peak as the scout judges them. The newest stands first, except
// for the one object the save reader makes right after raising `loader`.
class TScoutingReport : public Registered<TScoutingReport> {
public:
    TScoutingReport();
    ~TScoutingReport();
    TPlayer *player = nullptr;
    TCoach *scout = nullptr;
    int playerid = 0;
    int scoutid = 0;
    int teamid = 0;  // the scout's club when he wrote it
    int skill = 0;
    int potential = 0;  // at most 100
    int peak = 0;       // years until the peak, as judged
    int day = 0;
    int year = 0;

    static inline int sortby = 0;  // sort code of the report comparison
    static inline int loader = 0;  // 1: the next report is appended (then back to 0)

    static TScoutingReport *New();

    // ---- Reports (season/market/scouting.cpp) ----
    // Writes, registers and files with the player one report by the scout.
    static TScoutingReport *CreateScoutingReport(TPlayer *player, TCoach *scout);
    // Negative when this report comes first under `sortby`.
    int Compare(const TScoutingReport *other) const;
    static void SortList(int code);
};

// A player on a coach's shortlist, with an expiry date. Never saved.
class TShortlist : public Registered<TShortlist> {
public:
    TShortlist();
    ~TShortlist();
    int coachid = 0;
    int playerid = 0;  // never set: the link names the player
    int expirydate = 0;
    int expiryyear = 0;
    TPlayer *player = nullptr;

    // The entry holding the player (an existing one of any coach), else a new
    // one for the club's head coach.
    static TShortlist *AddPlayer(TPlayer *player, const TTeam *club, int expiryDay, int expiryYear);
    static void RemovePlayer(const TPlayer *player, int coachId);
    static int CheckShortlistStatus(const TPlayer *player, int coachId);
};

extern template class Registry<TScoutingReport>;
extern template class Registry<TShortlist>;
