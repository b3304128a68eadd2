// A league's calendar events of the day, in the order the day runs them:
// finals seeding, season start, offseason start, contract reset, drafts and
// the open windows.
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "season/calendar/autosave_hook.h"
#include "season/market/contract_rules.h"
#include "season/calendar/season_calls.h"
#include "world/records/trade.h"
#include "world/records/coach.h"
#include "world/records/contract.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace {

bool HasNegativeRound(int leagueId)
{
    for (const TFixture *f : TFixture::list)
        if (f->league == leagueId && f->isDeleted == 0 && f->round_bye < 0)
            return true;
    return false;
}

void GeneratePreseason(TLeague *l, int startDay)
{
    TFixture::GenerateFixtureList(l->teams, l->id, l->preseasongames, startDay, 0, kPreseasonGame);
}

void SortFixtures()
{
    TFixture::sortby = 0;
    TFixture::SortList();
}

// The league's games of this season as they stand.
std::vector<TFixture *> SeasonGamesOf(int leagueId)
{
    std::vector<TFixture *> games;
    for (TFixture *f : TFixture::list)
        if (f->league == leagueId && f->isDeleted == 0 && f->year == currentYear)
            games.push_back(f);
    return games;
}

// A table written from the game's own list holds its preseason under rounds
// from 1, so the preseason is drawn beside it: a drawn game the table already
// gives (the same day, clubs, kind and round) would be played twice. The
// table's game stays and the drawn one goes; so does a game the bye rules
// moved onto another.
void DropGamesGivenTwice(int leagueId, const std::vector<TFixture *> &tableGames)
{
    using Game = std::tuple<int, int, int, int, int>;
    const auto key = [](const TFixture *f) { return Game{f->week, f->home, f->away, f->playoff, f->round_bye}; };
    const std::set<const TFixture *> fromTable(tableGames.begin(), tableGames.end());
    std::vector<TFixture *> season = SeasonGamesOf(leagueId);
    // The table's games first, in their order, then the drawn ones.
    std::stable_partition(season.begin(), season.end(), [&](const TFixture *f) { return fromTable.count(f) != 0; });
    std::set<Game> given;
    for (TFixture *f : season)
        if (!given.insert(key(f)).second)
            f->Destroy();
}

// A draft of the day; false when it stops at a human pick.
// `notice`: the league notice that tells the human clubs of the draft, sent
// once the draft's picks and pool are ready (0 none).
bool RunDraft(TLeague *l, int draftType, bool addPlayers, int notice = 0)
{
    l->InitializeDraft(draftType);
    if (notice > 0)
        l->CreateNewsNotification(notice, 1);
    if (l->ConductDraft(draftType) == 1)
        return false;
    if (addPlayers)
        l->AddPlayersToTeam();
    return true;
}

void OpenFreeAgency(TLeague *l, int day)
{
    l->freeagencyperiod = FreeAgencyOpeningState(l, day);
    l->SendLeagueNotice("NEWS_LEAGUE_FREE_AGENCY_START");
    l->UpdateTeamNeeds();
    TLeague::UpdatePlayerDeclaration();
}

// The day's steps up to its fantasy draft; false when that draft stops at a
// human pick.
bool RunDayBeforeDrafts(TLeague *l, int day)
{
    if (l->playoffseedweek == day) {
        l->seasonstatus = 3;
        l->RankTeams();
        l->SetDraftPositions();
        l->SeedPlayoffs();
        l->GetLeadingGoalscorer();
        SortFixtures();
    }
    if (l->playoffseedweek - 28 == day || (l->playoffseedweek <= 27 && l->playoffseedweek + 337 == day))
        l->NotifyDelistingsAndRetirements();
    if (l->startweek == day)
        l->StartSeason();
    if (l->offseasonstartdate == day)
        l->StartOffseason();
    if (l->offseasonstartdate + 1 == day)
        l->GetTeamBestAndFairest();
    if (l->contractresetdate == day + 21)
        l->SendLeagueNotice("NEWS_LEAGUE_CONTRACT_EXPIRY_THREE_WEEKS");
    if (l->contractresetdate == day) {
        l->SendLeagueNotice("NEWS_LEAGUE_CONTRACT_EXPIRY");
        l->PromoteRookies();
        l->RetirePlayers();
        l->ResetContracts();
        l->UpdateTeamNeeds();
        TContract::UpdateContracts(l->id);
        l->DelistExcessPlayers();
        l->ResetCoachingContracts();
        l->AddPlayersToTeam();
    }
    if (l->fantasydraftday - 1 == day)
        l->CreateFantasyDraftPicks();
    return l->fantasydraftday != day || RunDraft(l, 5, false);
}

// The day's open windows, after its drafts.
void RunDayAfterDrafts(TLeague *l, int day)
{
    if (l->freeagencyperiod == 2)
        OpenFreeAgency(l, day);
    if (l->freeagencyperiod == 1 || l->freeagencyperiod == 3)
        l->UpdateTeamNeeds();
    if (l->restrictedfreeagency == 1) {
        l->UpdateTeamNeeds();
        l->DeclareInterestInPlayers(1);
    }
    if (l->tradeperiod == 1) {
        TTrade::sorttype = 5;
        l->UpdateTeamNeeds();
        TTrade::SortList();
        TTrade::UpdateTrades(l);
    }
    if (l->zoningperiod == 2) {
        l->SendLeagueNotice("NEWS_LEAGUE_ZONING_START", false);
        l->GenerateZonedPlayers();
        l->AddZonedPlayersToList();
        l->zoningperiod = 1;
    }
    if (l->seasonstatus == 2 && GetWeekday(currentYear, day) == Tuesday)
        l->ConductTribunal();
}

}  // namespace

void TLeague::StartSeason()
{
    seasonstatus = 2;
    ResetTeams();
    ResetFixtures();
    ResetPlayoffs();
    CountTeams();
    FitFinalsToClubs();
    SetSeason();
    ActivateTeams();
    TFixture::Purge(id);

    if (TFixture::LoadData(std::to_string(id), currentYear) == 0) {
        GeneratePreseason(this, startweek - 1);
        TFixture::GenerateFixtureList(teams, id, games, startweek - 1, preseasongames, kHomeAndAwayGame);
        TFixture::AssignTeams(nullptr);
        SortFixtures();
        AssignSecondaryStadiums();
        StadiumClashCheck();
    } else {
        TFixture::AssignTeams(nullptr);
        if (!HasNegativeRound(id)) {
            const std::vector<TFixture *> tableGames = SeasonGamesOf(id);
            GeneratePreseason(this, startweek - 2);
            DropGamesGivenTwice(id, tableGames);
            TFixture::AssignTeams(nullptr);
            SortFixtures();
        }
    }

    CalculatePlayoffSeedDate();
    CalculateGrandFinalDate();
    CalculateTransactions();
    AddPlayersToTeam();
    RankPlayers();
    AssignSkillRanks();
    RankSalaries();
    UpdateZonedPlayers();
    GenerateZonedPlayers();
    UpdateSquadNumbers();
    CreateNewsNotification(1, 1);
    TPlayer::UpdateRoles();
    TTeam::UpdateTrainingValues();
    UpdateLeadershipGroups();
    UpdateTeamNeeds();
}

void TLeague::StartOffseason()
{
    if (autoSave == 5)
        RunAutosave();
    GetBestAndFairest();
    if (level == 1)
        GetRisingStar();
    GetBest22();
    seasonstatus = 4;
    AssignWoodenSpoon();
    UpdateTeamHistory();
    UpdateRecentSuccess();
    UpdateTeamVariables();
    UpdateExpansionTeams();
    CountTeams();
    RenumberDraftOrder();  // a club joined or left
    CreateDraftPicks();
    RankPlayers();
    AssignSkillRanks();
    CreateNewsNotification(2, 1);
    ClearFinalsText();
    TPlayer::RankUniversal();
    TPlayer::UpdateRoles();
}

bool TLeague::RunCalendarDay(int day, int from, int *resumeStep)
{
    // A day stopped at a human pick goes on after its draft once the draft is
    // over: from the start, the steps before it would run twice; not at all,
    // the rest of the day would be lost.
    const auto stopAt = [resumeStep](int step) {
        if (resumeStep)
            *resumeStep = step;
        return false;
    };
    if (from == kDayAfterNationalDraft || from == kDayAfterRookieDraft || from == kDayAfterMidseasonDraft)
        AddPlayersToTeam();  // the finished draft's own last step
    if (from == kDayFromTheStart && !RunDayBeforeDrafts(this, day))
        return stopAt(kDayAfterFantasyDraft);
    if (from <= kDayAfterFantasyDraft && draftday == day && !RunDraft(this, 1, true))
        return stopAt(kDayAfterNationalDraft);
    if (from <= kDayAfterNationalDraft && rookiedraftday == day && !RunDraft(this, 2, true))
        return stopAt(kDayAfterRookieDraft);
    if (from <= kDayAfterRookieDraft) {
        if (midseasondraftday == day + 1)
            PrepareMidseasonDraft();
        if (midseasondraftday == day + 7)
            CreateNewsNotification(12, midseasondraftday);
        if (midseasondraftday == day && !RunDraft(this, 4, true, 11))
            return stopAt(kDayAfterMidseasonDraft);
    }
    RunDayAfterDrafts(this, day);
    return true;
}
