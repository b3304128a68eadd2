#pragma once
#include "world/records/awards.h"
#include "world/records/player_log.h"
#include "world/records/team_history.h"
#include "world/records/career_stats.h"
#include "world/records/game_stats.h"
#include "world/records/season_stats.h"
#include "world/records/team_game_stats.h"
#include "world/records/team_historical_game_stats.h"
#include "world/records/tactic.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/transaction_window.h"
#include "world/records/contract.h"
#include "world/records/draft_pick.h"
#include "world/records/scouting.h"
#include "world/records/trade.h"
#include "world/records/transaction_log.h"
#include "world/records/child.h"
#include "world/records/injury.h"
#include "world/records/news.h"
#include "world/records/tribunal.h"
#include "world/records/weather.h"
#include "career/clear_all.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/records/world_classes.h"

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

// The classes a new world empties, and the tables it leaves alone.
using WorldSet = WorldClassList<ClassSet>;
using KeptSet = KeptClassList<ClassSet>;
