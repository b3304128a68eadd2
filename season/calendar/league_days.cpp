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

// A draft of the day; false when it stops at a human pick.
bool RunDraft(TLeague *l, int draftType, bool addPlayers)
{
    l->InitializeDraft(draftType);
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

}  // namespace

void TLeague::StartSeason()
{
    seasonstatus = 2;
    ResetTeams();
    ResetFixtures();
    ResetPlayoffs();
    CountTeams();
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
            GeneratePreseason(this, startweek - 2);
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
    CreateDraftPicks();
    RankPlayers();
    AssignSkillRanks();
    CreateNewsNotification(2, 1);
    ClearFinalsText();
    TPlayer::RankUniversal();
    TPlayer::UpdateRoles();
}

bool TLeague::RunCalendarDay(int day)
{
    if (playoffseedweek == day) {
        seasonstatus = 3;
        RankTeams();
        SetDraftPositions();
        SeedPlayoffs();
        GetLeadingGoalscorer();
        SortFixtures();
    }
    if (playoffseedweek - 28 == day || (playoffseedweek <= 27 && playoffseedweek + 337 == day))
        NotifyDelistingsAndRetirements();
    if (startweek == day)
        StartSeason();
    if (offseasonstartdate == day)
        StartOffseason();
    if (offseasonstartdate + 1 == day)
        GetTeamBestAndFairest();
    if (contractresetdate == day + 21)
        SendLeagueNotice("NEWS_LEAGUE_CONTRACT_EXPIRY_THREE_WEEKS");
    if (contractresetdate == day) {
        SendLeagueNotice("NEWS_LEAGUE_CONTRACT_EXPIRY");
        PromoteRookies();
        RetirePlayers();
        ResetContracts();
        UpdateTeamNeeds();
        TContract::UpdateContracts(id);
        DelistExcessPlayers();
        ResetCoachingContracts();
        AddPlayersToTeam();
    }
    if (fantasydraftday - 1 == day)
        CreateFantasyDraftPicks();
    if (fantasydraftday == day && !RunDraft(this, 5, false))
        return false;
    if (draftday == day && !RunDraft(this, 1, true))
        return false;
    if (rookiedraftday == day && !RunDraft(this, 2, true))
        return false;
    if (midseasondraftday == day + 1) {
        RankTeams();
        SetDraftPositions();
        CreateMidSeasonDraftPicks();
    }
    if (midseasondraftday == day + 7)
        CreateNewsNotification(12, midseasondraftday);
    if (midseasondraftday == day) {
        CreateNewsNotification(11, 1);
        if (!RunDraft(this, 4, true))
            return false;
    }
    if (freeagencyperiod == 2)
        OpenFreeAgency(this, day);
    if (freeagencyperiod == 1 || freeagencyperiod == 3)
        UpdateTeamNeeds();
    if (restrictedfreeagency == 1) {
        UpdateTeamNeeds();
        DeclareInterestInPlayers(1);
    }
    if (tradeperiod == 1) {
        TTrade::sorttype = 5;
        UpdateTeamNeeds();
        TTrade::SortList();
        TTrade::UpdateTrades(this);
    }
    if (zoningperiod == 2) {
        SendLeagueNotice("NEWS_LEAGUE_ZONING_START", false);
        GenerateZonedPlayers();
        AddZonedPlayersToList();
        zoningperiod = 1;
    }
    if (seasonstatus == 2 && GetWeekday(currentYear, day) == Tuesday)
        ConductTribunal();
    return true;
}
