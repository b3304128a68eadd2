#include "career/clear_all.h"

#include "career/save/save_game.h"

#include "common/frontend.h"
#include "common/load_warnings.h"

#include "match/awards/stats_news.h"
#include "match/engine/engine.h"
#include "season/calendar/advance.h"
#include "season/calendar/day_matches.h"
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
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/records/world_classes.h"

namespace {

// Empties or frees every registry of the classes given.
template <class... T>
struct WorldClasses {
    static void ClearItems() { (T::ClearItems(), ...); }
    static void FreeAll() { (T::list.FreeAll(), ...); }
};

using World = WorldClassList<WorldClasses>;
using KeptTables = KeptClassList<WorldClasses>;

}

void ClearAllData()
{
    // A new world is no longer the file it was loaded from.
    ForgetLoadedFile();
    World::ClearItems();
    // Nothing may point into the old world once its memory is gone:
    // neither the program-wide links nor the last match's players.
    ClearWorldLinks();
    // The user's choices on the live match screen, not world data: its box
    // stays as the user left it, and the engine reads the same.
    const int speed = TEngine::gamespeed;
    const int handInterchanges = manualInterchanges;
    ForgetMatchesPlayedAhead();
    ClearRunningMatch();
    // What the old world's statistics and awards announced.
    ClearStatsNews();
    ForgetStoppedDay();
    TEngine::gamespeed = speed;
    manualInterchanges = handInterchanges;
    World::FreeAll();
    FE().WorldEmptied();
}

void ResetToProgramStart()
{
    ClearAllData();
    manualInterchanges = 0;  // the box is made unticked
    KeptTables::ClearItems();
    KeptTables::FreeAll();
    ResetGameState();
    ClearLoadWarnings();

    TPlayer::maxid = 1;
    TCoach::maxid = 0;
    TStadium::anyEverMade = false;

    TPlayer::playersort = 0;
    TPlayer::oldsort = 0;
    TPlayer::updatecoachsort = 0;
    TPlayer::updateleadersort = 0;
    TPlayer::updateinjurysort = 0;
    TTeam::sortby = 0;
    TTeam::skillranker = 0;
    TFixture::sortby = 0;
    TTrade::sorttype = 0;
    TScoutingReport::sortby = 0;
    TSeasonStats::sorttype = 0;
    TCareerStats::sorttype = 0;
    TTeamCareerStats::sorttype = 0;
    TGameStats::sorttype = 0;
    TTeamHistoricalGameStats::sortby = 0;
    TTeamHistoricalGameStats::sortdesc = 0;

    TFirstName::malenames = 0;
    TFirstName::femalenames = 0;
    TNickname::nickctr = 0;
    TCities::size_sort = 0;
    TState::domesticweight = 0;
    TWeather::count = 0;
    TInjury::bodypartcount = {};
    TInjury::allinjuries = {};
    TInjury::ingameinjuries = {};

    TNews::loadFlag = 0;
    TTransactionLog::loader = 0;
    TScoutingReport::loader = 0;
}
