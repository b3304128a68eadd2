#pragma once
#include "match/history/awards.h"
#include "match/history/player_log.h"
#include "match/history/team_history.h"
#include "match/stats/career_stats.h"
#include "match/stats/game_stats.h"
#include "match/stats/season_stats.h"
#include "match/stats/team_game_stats.h"
#include "match/stats/team_historical_game_stats.h"
#include "match/tactics/tactic.h"
#include "season/calendar/finals.h"
#include "season/calendar/fixture.h"
#include "season/calendar/transaction_window.h"
#include "season/market/contract.h"
#include "season/market/draft_pick.h"
#include "season/market/scouting.h"
#include "season/market/trade.h"
#include "season/market/transaction_log.h"
#include "season/people/child.h"
#include "season/people/injury.h"
#include "season/people/news.h"
#include "season/people/tribunal.h"
#include "season/people/weather.h"
#include "world/records/clear_all.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// Every case starts from, and leaves behind, the world of a fresh program.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { ResetToProgramStart(); }
    void TearDown() override { ResetToProgramStart(); }
};

template <class... T>
struct ClassSet {
    // Live objects in all these registries together.
    static size_t Count() { return (T::list.Count() + ...); }
    // One new object in each registry.
    static void MakeOneEach() { (T::New(), ...); }
};

// The classes a new world empties.
using WorldSet = ClassSet<
    TFirstName, TLastName, TLeague, TWeather, TArticle, TForecast, TStadium, TTeam,
    TTeamHistory, TTrade, TCities, TTactic, TTacticModifier, TTacticInfo, TInjury,
    TFixture, TPromotion, TPlayoff, TPlayer, TChild, TSeasonStats, TTeamGameStats,
    TCareerStats, TCoach, TNews, TTransactionWindow, TTransactionLog, TPlayerLog,
    TScoutingReport, TContract, TContractStructure, TDraftPick, TAwards, TGameStats,
    TTeamHistoricalGameStats, TTeamCareerStats, TTribunal, TShortlist>;

// The tables a new world leaves alone.
using KeptSet = ClassSet<TState, TNickname, TMasterPlayoff, TMasterPromotion>;
