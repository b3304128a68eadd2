#pragma once
#include "world/records/registered.h"

#include <string>
#include <vector>

class TTeam;
class TPlayer;
class TLeague;

// A proposed or completed trade between two clubs: team1 proposes and gives
// player1 and picks 1 and 3; team2 gives player2 and picks 2 and 4 (pick
// numbers of the current year's national draft, 0 for none).
class TTrade : public Registered<TTrade> {
public:
    TTrade();
    ~TTrade();
    int id = 0;
    TTeam *team1 = nullptr;
    TTeam *team2 = nullptr;
    TPlayer *player1 = nullptr;
    TPlayer *player2 = nullptr;
    int team1id = 0;
    int team2id = 0;
    int player1id = 0;
    int player2id = 0;
    int pick1 = 0;
    int pick2 = 0;
    int pick3 = 0;
    int pick4 = 0;
    int isDeleted = 0;   // 1 finished: removed by the next daily resolution, not saved
    int resolution = 0;  // days before the receiving club decides
    int attempt = 0;

    static inline int sorttype = 0;  // sort code of the trade comparison

    // ---- Trades (season/market/trades/) ----
    // Negative when a comes first under sorttype.
    static int Compare(const TTrade *a, const TTrade *b);
    static void SortList();
    // The receiving club's answer to an exchange: 2 accepted, -6 declined,
    // else why it cannot be done (-1 a player moved, -2 to -5 the salary cap,
    // -7 and -8 a full list, -9 and -10 a pick held by another club, -12
    // one pick named twice by one side).
    static int EvaluateTrade(TTeam *team1, TTeam *team2, TPlayer *player1, TPlayer *player2, int pick1, int pick2,
                             int pick3, int pick4);
    // A pick's worth to a club in skill points of its league's best player.
    static int PickValueFor(const TTeam *club, int pickNumber);
    static TTrade *CreateTrade(TTeam *team1, TTeam *team2, TPlayer *player1, TPlayer *player2, int pick1, int pick2,
                               int pick3, int pick4, int days);
    static void UpdateTrades(TLeague *league);
    // 1 accepted, -1 invalid, -6 declined, or a cap, list or pick result.
    int ResolveTrade();
    void ExecuteTrade();
    // The user's answer to the n-th open proposal to the active club. An
    // acceptance checks the trade again first: false (and why in `why`) when
    // a player or pick it trades has changed hands since it was made.
    static bool AcceptUserTrade(int n, std::string *why = nullptr);
    static void RejectUserTrade(int n);
    static void CreateAndExecuteTrade(TTeam *team1, TTeam *team2, TPlayer *player1, TPlayer *player2, int pick1,
                                      int pick2, int pick3, int pick4);
    // The open proposals to a club, in registry order.
    static std::vector<TTrade *> OpenProposalsTo(const TTeam *club);
    // What the other club's (or the user's) list manager says of a result.
    static std::string AnalysisText(int result);
};

extern template class Registry<TTrade>;
