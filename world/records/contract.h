#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>

class TTeam;
class TPlayer;

// A pending contract offer to a player. Every field is carried by the save file.
class TContract : public Registered<TContract> {
public:
    TContract();
    ~TContract();
    int id = 0;
    TTeam *team = nullptr;      // the offering club
    TPlayer *player = nullptr;
    int teamid = 0;
    int playerid = 0;
    int salary = 0;  // thousands a year
    std::array<int, 10> salarystructure{};  // yearly salaries 1..9 of the offer; entry 0 unused
    int years = 0;
    int weight = 0;       // the offer's score on its last scoring
    int decision = 0;     // days until it is scored
    int userOffered = 0;  // 1: made on the contract screen

    // ---- The market (season/market/contract_offers.cpp, contract_decisions.cpp) ----
    // An offer from the text "salary TAB years TAB weight TAB year 1 .. year 9";
    // the weight only bounds the days to decision.
    static TContract *CreateContract(TPlayer *player, TTeam *club, const std::string &text, int userOffered);
    // The day's validation and scoring of the pending offers; -1 every day,
    // a league's id on its reset day and when its free agency closes.
    static void UpdateContracts(int leagueId);
    // How many computer free-agent offers the player holds, counted from
    // the live offers (the player's `contractoffers`).
    static int CountFreeAgentOffers(const TPlayer *player);
};

// The year-by-year salary schedule of an agreed contract extension.
class TContractStructure : public Registered<TContractStructure> {
public:
    TContractStructure();
    ~TContractStructure();
    TPlayer *player = nullptr;
    int playerid = 0;
    int years = 0;                 // the extension's years + 1
    std::array<int, 20> salary{};  // entry 0 this season, 1 the next, ...
};

extern template class Registry<TContract>;
extern template class Registry<TContractStructure>;
