/*
 * Fills a world with one league and its clubs before each test, and counts the lines of text that
 * contract actions leave behind. A derived fixture with its own SetUp must call this one first,
 * since league and clubs are null until then. Tests add players through Market, act on them, and
 * then search the shared registries with the three counting helpers.
 */
#pragma once
// A small market for the contract tests: one top-level league with a hand-
// made salary ladder and cap, three computer clubs and a helper to make
// players with a plain personality.
#include "season_world.h"

#include "world/records/contract.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
#include "world/records/player_log.h"
#include "world/records/transaction_log.h"

#include <string>

class MarketWorld : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        currentYear = 2020;
        currentDay = 100;
        league = League(1);
        league->skillrank = {80, 75, 70, 65, 60, 55, 50, 45};
        // The two salary ladders differ in every step but the last two (150 and 100), so a higher
        // figure shows which ladder it came from.
        league->adjustedsalaryrank = {900, 700, 500, 400, 300, 200, 150, 100};
        league->salaryrank = {1000, 800, 600, 450, 350, 250, 150, 100};
        league->minimumsalary = 100;
        league->salarycap = 10000;
        league->playersonteam = 40;
        league->freeagencyenddate = 130;
        league->seasonstatus = 2;
        for (int i = 0; i < 3; ++i) {
            // Ids run one ahead of the index, so clubs[0] has id 1 and short name C1; 0 stays free
            // to mean no club.
            clubs[i] = Club(i + 1, league);
            clubs[i]->state = "VIC";
            clubs[i]->shortname = "C" + std::to_string(i + 1);
        }
    }

    // Pass a null club for an unattached player. The values are set after Player returns, so a
    // test changes them on the result.
    TPlayer *Market(TTeam *club, int skill, int position = 3)
    {
        TPlayer *p = Player(club, position, skill);
        p->greed = 6;
        p->age = 25;
        p->peak = 27;
        p->state = "NSW";
        p->role = 5;
        p->contract = 2;
        p->salary = 300;
        p->morale = 10;
        return p;
    }

    static int HistoryLines(const TPlayer *p, const std::string &text)
    {
        int n = 0;
        for (const TPlayerLog *l : TPlayerLog::list)
            if (l->player == p && l->news.find(text) != std::string::npos)
                ++n;
        return n;
    }

    // Matches part of a line for any player or club, so the text must be specific enough.
    static int LogLines(const std::string &text)
    {
        int n = 0;
        for (const TTransactionLog *l : TTransactionLog::list)
            if (l->transaction.find(text) != std::string::npos)
                ++n;
        return n;
    }

    static int NewsWith(const std::string &headlinePart)
    {
        int n = 0;
        for (const TNews *item : TNews::list)
            if (item->news.find(headlinePart) != std::string::npos)
                ++n;
        return n;
    }

    TLeague *league = nullptr;
    TTeam *clubs[3] = {};
};
