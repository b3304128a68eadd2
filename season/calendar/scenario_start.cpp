/*
 * Builds a playable world from the data folder and the scenario folder. It clears the old data,
 * loads the tables in a fixed order, fills gaps with fictional players and coaches, and reads the
 * transaction windows. It then counts and ranks within each league before the passes that span all
 * leagues. The work goes through the static lists of the record types, so the world that stood
 * before is lost.
 */
#include "season/calendar/scenario_start.h"

#include "common/table.h"
#include "match/history/team_history.h"
#include "match/stats/season_stats.h"
#include "match/tactics/tactic.h"
#include "season/calendar/finals.h"
#include "season/calendar/fixture.h"
#include "season/calendar/season_calls.h"
#include "season/calendar/transaction_window.h"
#include "season/people/injury.h"
#include "season/people/news.h"
#include "season/people/weather.h"
#include "world/newgame/data_folder.h"
#include "world/records/clear_all.h"
#include "world/records/club_player_lists.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {
// The scenario's windows, as the window table's reader will read them.
void ReadTransactions()
{
    // Emptied first, or the windows of an earlier world would stay beside the new ones.
    TTransactionWindow::ClearItems();
    const Table table = ReadTable(ScenarioFilePath(loaddirectory, "Transactions.csv"), true);
    if (!table.opened)
        CouldNotLoad(ScenarioFileLabel(loaddirectory, "Transactions.csv"));
    // Columns are league id, window type, start day and end day. The leagues must be loaded by
    // now, since AddTransactionWindow drops a row whose league is null.
    for (const TableRow &row : table.rows)
        AddTransactionWindow(TLeague::FindById(row.Int(0)), row.Text(1), row.Int(2), row.Int(3));
}
}  // namespace

void StartScenarioWorld()
{
    currentDay = 1;
    ClearAllData();
    ClearSeasonNewsItems();
    TFirstName::LoadData();
    TLastName::LoadData();
    TCities::LoadData();
    TState::LoadData(loaddirectory);
    TLeague::LoadData();
    TWeather::LoadData("");
    TForecast::InitializeWeather();
    TStadium::LoadData();
    TTeam::LoadData(loaddirectory);
    TTeamHistory::LoadData(loaddirectory);
    TTactic::LoadItems();
    TTacticModifier::LoadItems();
    TTacticInfo::LoadItems();
    TInjury::LoadData();
    TFixture::ClearItems();
    TPromotion::LoadData();
    TPlayoff::LoadData();
    TArticle::LoadData();
    TPlayer::ClearItems();
    TPlayer::LoadData(loaddirectory);
    TSeasonStats::LoadData(loaddirectory);
    // Counts the loaded players before the fictional ones are generated.
    CountTeamPlayers();
    TTeam::GenerateInitialFictionalPlayers();
    TCoach::ClearItems();
    TCoach::LoadData();
    TTeam::CreateCoaches();
    TCoach::unemployedhumans.clear();
    TCoach::CreateFictionalCoaches();
    ReadTransactions();
    for (TLeague *l : TLeague::list) {
        l->CountTeams();
        l->RankPlayers();
        l->AssignSkillRanks();
        l->AddPlayersToTeam();
    }
    // Salaries are filled in before the last call adds up what each club pays.
    TPlayer::UpdateUnknownSalaries();
    TPlayer::RankUniversal();
    TPlayer::UpdateRoles();
    TTeam::CalculateTeamSalary();
}
