#pragma once
#include "world/records/registered.h"

#include <string>

class TLeague;
class TTeam;
class TPlayer;

// A club's pick in a draft. The running draft is held class-wide.
class TDraftPick : public Registered<TDraftPick> {
public:
    TDraftPick();
    ~TDraftPick();
    TLeague *league = nullptr;
    int leagueid = 0;
    int pick = 0;
    int Round = 0;
    TTeam *team = nullptr;
    int teamid = 0;
    TPlayer *player = nullptr;
    int playerid = 0;
    int draft = 0;  // DraftType
    int estskill = 0;
    int year = 0;
    int drafted = 0;
    int value = 0;
    std::string draftedfrom;  // not saved
    int isDeleted = 0;        // a deleted pick is not saved

    // The running draft (see game_state.h, which resets them).
    static int continuegame;  // 0 none; 2 just opened; 3, 4, 5 the user's choice; 99 no stop
    static int activedrafttype;
    static TLeague *activedraftleague;
    static TDraftPick *activedraftpick;
    static TPlayer *activePlayer;  // the pool player selected on the draft screen
    // The running draft's league id and pick number as read from a save,
    // turned back into links once the world is re-linked.
    static int activeDraftLeagueId;
    static int activeDraftPickId;

    // ---- Drafts (season/market/drafts/) ----
    // 3000 - 697 ln(pick) for picks 1 to 75, else 0.
    static int PickValue(int pickNumber);
    static TDraftPick *CreatePick(int pickNumber, int round, TTeam *club, TLeague *league, int kind);
    // By kind, then year, then pick number.
    static int Compare(const TDraftPick *a, const TDraftPick *b);
    static void SortList();
};

extern template class Registry<TDraftPick>;
