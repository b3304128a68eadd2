// The new-game sequence: every world-creating step in its order.
#include "career/new_game.h"

#include "common/frontend.h"
#include "common/load_warnings.h"
#include "career/world_check.h"
#include "common/paths.h"
#include "common/settings_reader.h"
#include "common/text.h"
#include "common/quoted_text.h"
#include "season/calendar/finals_templates.h"
#include "world/records/career_stats.h"
#include "world/records/season_stats.h"
#include "world/records/team_history.h"
#include "world/records/tactic.h"
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/transaction_window.h"
#include "world/records/draft_pick.h"
#include "world/records/injury.h"
#include "world/records/news.h"
#include "world/records/weather.h"
#include "world/newgame/data_folder.h"
#include "career/clear_all.h"
#include "career/save/save_game.h"
#include "world/records/club_player_lists.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

#include <algorithm>
#include <filesystem>

namespace {
// A draft left running in the old game must not stop the new one's days.
void ResetRunningDraft()
{
    // Pointers and ids are cleared together, so neither still names a league, pick or player of
    // the old draft.
    TDraftPick::continuegame = 0;
    TDraftPick::activedrafttype = 0;
    TDraftPick::activedraftleague = nullptr;
    TDraftPick::activedraftpick = nullptr;
    TDraftPick::activePlayer = nullptr;
    TDraftPick::activeDraftLeagueId = 0;
    TDraftPick::activeDraftPickId = 0;
}

// A player's career records with his club, linked as a loaded game links
// them, so a new game and a loaded one read the same careers.
template <class T>
void LinkCareerRecords(T *TPlayer::*link)
{
    // Records for another club are passed over. If several match, the last one in the registry is
    // kept.
    for (T *r : T::list)
        if (r->player && r->player->team && r->player->team->id == r->team)
            r->player->*link = r;
}

void ReadScenarioPlayers()
{
    TPlayer::LoadData(loaddirectory);
    TSeasonStats::LoadData(loaddirectory);
    TCareerStats::AuditStats();
    TTeamCareerStats::AuditStats();
    // Linking comes last: it needs the players with their clubs and the career records in the
    // registries.
    LinkCareerRecords<TTeamCareerStats>(&TPlayer::teamcareerstats);
    LinkCareerRecords<TCareerStats>(&TPlayer::careerstats);
}

// Ranks, zones, lists, success and needs of every league.
void PrepareLeagues()
{
    for (TLeague *league : TLeague::list) {
        league->CountTeams();
        league->RankPlayers();
        league->AssignSkillRanks();
        league->GenerateZonedPlayers();
        league->AddPlayersToTeam();
        league->UpdateRecentSuccess();
        league->UpdateTeamNeeds();
    }
}

}  // namespace

std::vector<std::string> ListScenarios()
{
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a missing scenario root yields an empty list instead of an exception.
    for (const auto &entry : std::filesystem::directory_iterator(ScenarioRoot(), ec)) {
        if (!entry.is_directory(ec))
            continue;
        const std::string name = entry.path().filename().string();
        if (FileExists(JoinPath(entry.path().string(), "Settings.csv")))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

int ReadScenarioYear(const std::string &folder, int fallback)
{
    SettingsReader settings;
    // No readable file or no year gives the fallback, with no warning added here.
    if (!settings.Load(ScenarioFilePath(folder, "Settings.csv")) || !settings.Value("year"))
        return fallback;
    const int year = settings.Number("year", 1, 9999);
    // Compares the number used with the text as written: 12000 cannot equal a year up to 9999, so
    // it is reported. A year written 02021 is reported too, as to_string gives no leading zero.
    if (std::to_string(year) != Trim(*settings.Value("year")))
        AddLoadWarning(ScenarioFileLabel(folder, "Settings.csv") + ": year " + BareValueText(*settings.Value("year")) +
                       " is no year from 1 to 9999; " + std::to_string(year) + " is used");
    return year;
}

namespace {
// A scenario that fails its check leaves nothing of itself behind.
void RefuseScenario(const std::string &problem)
{
    if (problem.empty())
        return;
    // The world is emptied before the message goes out. The steps after each check in
    // BuildNewWorld count on the check having passed.
    ClearAllData();
    CouldNotLoad(problem);
}

void BuildNewWorld(int custom, const NewGameOptions &options);
}  // namespace

void StartNewGame(int custom, const NewGameOptions &options)
{
    // Only a scenario build is wiped when a table fails. A custom game's leagues and clubs were in
    // the world before, and the error passes on without clearing them.
    if (custom != 0) {
        BuildNewWorld(custom, options);
        return;
    }
    try {
        BuildNewWorld(custom, options);
    } catch (const FatalLoadError &) {
        // A table that could not be read: no half-read world stays.
        ClearAllData();
        throw;
    }
}

namespace {
void BuildNewWorld(int custom, const NewGameOptions &options)
{
    // Two switches steer the build. A custom game skips the steps that clear and read states,
    // leagues, stadiums, clubs, promotions, playoffs and transaction windows. A scenario with
    // fictionalPlayers set reads all of these but leaves its player and coach tables unread, so
    // its people are generated.
    const bool scenario = custom == 0;
    const bool readPeople = scenario && !options.fictionalPlayers;
    currentDay = 1;
    if (scenario)
        ClearAllData();
    ResetRunningDraft();

    TFirstName::ClearItems();
    TFirstName::LoadData();
    TLastName::ClearItems();
    TLastName::LoadData();
    TCities::LoadData();
    if (scenario) {
        TState::LoadData("");
        TLeague::ClearItems();
        TLeague::LoadData();
    }
    TWeather::ClearItems();
    TWeather::LoadData("");
    TForecast::InitializeWeather();
    if (scenario) {
        TStadium::ClearItems();
        TStadium::LoadData();
        TTeam::ClearItems();
        // Clubs carry league and stadium ids and histories carry club ids, so each table follows
        // the ones it refers to.
        TTeam::LoadData(loaddirectory);
        TTeamHistory::LoadData(loaddirectory);
    }
    TTactic::ClearItems();
    TTactic::LoadItems();
    TTacticModifier::ClearItems();
    TTacticModifier::LoadItems();
    TTacticInfo::ClearItems();
    TTacticInfo::LoadItems();
    TInjury::LoadData();
    TFixture::ClearItems();
    if (scenario) {
        TPromotion::ClearItems();
        TPromotion::LoadData();
        TPlayoff::ClearItems();
        TPlayoff::LoadData();
        // The league editor offers every finals system, as after a load.
        LoadFinalsTemplates();
    }
    TArticle::ClearItems();
    TArticle::LoadData();
    // This check runs once leagues, clubs, promotions and playoffs are in, and before any player
    // is read.
    if (scenario)
        RefuseScenario(CheckScenarioStructure());

    // Cleared in every mode, as a custom game would otherwise keep the players of the world before
    // it.
    TPlayer::ClearItems();
    if (readPeople)
        ReadScenarioPlayers();
    CountTeamPlayers();
    TTeam::GenerateInitialFictionalPlayers();
    // The generated rookies join the counts the needs and the lists read.
    CountTeamPlayers();

    TCoach::ClearItems();
    // The people check waits until players and coaches are both read, and runs before the
    // fictional coaches join them.
    if (readPeople) {
        TCoach::LoadData();
        RefuseScenario(CheckScenarioPeople());
    }
    TTeam::CreateCoaches();
    TCoach::unemployedhumans.clear();
    TCoach::CreateFictionalCoaches();
    TTeam::UpdateTrainingValues();

    // The last two checks; past this point a scenario is no longer refused.
    if (scenario) {
        TTransactionWindow::ClearItems();
        TTransactionWindow::LoadData();
        RefuseScenario(CheckScenarioCalendar());
        RefuseScenario(CheckScenarioInPlayTables());
    }
    PrepareLeagues();
    // Salaries left open are priced on the league ladders just ranked.
    TPlayer::UpdateUnknownSalaries();
    TPlayer::RankUniversal();
    TPlayer::UpdateRoles();
    // Payrolls are summed after the open salaries got their price, or they would miss that pay.
    TTeam::CalculateTeamSalary();

    FE().UpdateLeaguePanels();
    FE().SetDateLabel(GetFullDateString(currentYear, currentDay, 1) + ", " + std::to_string(currentYear));
    FE().SelectCoachButton();
    // Comes last, so a build that ended in an exception never gets here.
    InstallAutosave();
}
}  // namespace

void AnnounceFantasyDraft(TTeam *userClub)
{
    // Without a club every top league re-drafts and says so in its news; a
    // coach with a club hears of his own league's draft in a pop-up.
    if (!userClub) {
        for (TLeague *league : TLeague::list) {
            if (league->level != 1)
                continue;
            // Day 3 still lies ahead, since a new world starts on day 1.
            league->fantasydraftday = 3;
            const auto article =
                TArticle::GetArticle("NEWS_LEAGUE_FANTASYDRAFT", nullptr, nullptr, nullptr, league, nullptr, nullptr);
            TNews::CreateNews(article[0], article[1], league->id, -1, -1, -1);
        }
        return;
    }
    TLeague *league = userClub->league;
    // A user's club outside any league has no draft to announce.
    if (!league)
        return;
    league->fantasydraftday = 3;
    const auto article =
        TArticle::GetArticle("NEWS_LEAGUE_FANTASYDRAFT", nullptr, nullptr, nullptr, league, nullptr, nullptr);
    // Addressed to the club's head coach by id, or -1 when the club has none.
    TNews::CreateNews(article[0], article[1], -1, -1, -1, userClub->headcoach ? userClub->headcoach->id : -1, 1);
}

std::string BeginNewGame(const NewGameOptions &options)
{
    // Cleared first, because reading the year can already add a warning. loaddirectory and
    // currentYear must be set before StartNewGame, which builds from them.
    ClearLoadWarnings();
    gamename = options.gameName;
    loaddirectory = options.scenario;
    currentYear = ReadScenarioYear(options.scenario, currentYear);
    StartNewGame(0, options);
    // Clubs can only be looked up once the world is built, so a wrong id leaves a complete world
    // without the user's coach.
    if (!options.startUnemployed && !TTeam::FindById(options.clubId))
        return "There is no club with id " + std::to_string(options.clubId) + " in the scenario " + options.scenario +
               ".";
    // The coach is placed before the draft news, which is chosen by activeUserTeam.
    TCoach::CreateCoachNewGame(options);
    if (options.fantasyDraft)
        AnnounceFantasyDraft(activeUserTeam);
    return "";
}
