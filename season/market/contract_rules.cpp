/*
 * Answers the market's questions about minimum pay, kinds of offer, cap room and the opening of
 * free agency, and writes to no record itself. The two CapRoom functions subtract the payroll
 * totals stored on the club, while OfferCapRoom counts the payroll afresh, so their answers can
 * differ within a day. Room is worked out in 64 bits and may be negative, which callers must
 * expect.
 */
#include "season/market/contract_rules.h"

#include <algorithm>

#include "season/market/cap_room.h"
#include "world/records/contract.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

int LeagueMinimumSalary(const TLeague *league)
{
    if (!league)
        return 1;
    // The largest of the three wins: 60, 80 and 1 give 80, and two zeros give 1.
    return std::max({league->salaryrank[7], league->minimumsalary, 1});
}

bool IsFreeAgentOffer(const TContract *offer)
{
    return offer->userOffered == 0 && !(offer->player && offer->player->team && offer->player->team == offer->team);
}

bool IsUsersOwnOffer(const TContract *offer)
{
    return offer->userOffered == 1 && offer->team && offer->team->usercontrolled != 0;
}

bool InLastYearAt(const TPlayer &player, const TTeam &club) { return player.team == &club && player.contract == 1; }

namespace {
long long Cap(const TTeam &club) { return club.league ? club.league->salarycap : 0; }
}  // namespace

long long CapRoomThisYear(const TTeam &club) { return Cap(club) - club.salary; }

long long CapRoomNextYear(const TTeam &club) { return Cap(club) - club.salarynextyear; }

OfferRoom OfferCapRoom(const TPlayer &player, const TTeam &club)
{
    const PayrollNow payroll = CountPayrollNow(club);
    const long long thisYear = Cap(club) - payroll.thisYear;
    const long long nextYear = Cap(club) - payroll.nextYear;
    // With a cap of 10000 and payrolls of 9000 now and 9400 next year, the rooms are 1000 and 600,
    // so 600 is returned with the flag set. Equal rooms leave it unset, except for an extension.
    if (InLastYearAt(player, club) || nextYear < thisYear)
        return {nextYear, true};
    return {thisYear, false};
}

int SeniorListSize(const TTeam *club) { return club->players - club->rookies; }

int FreeAgencyOpeningState(const TLeague *league, int day)
{
    // A draft day past the year's end is a day that never comes: that year
    // holds no national draft either.
    const int draft = league->draftday;
    if (draft <= 0 || draft > DaysInYear(currentYear))
        return 1;
    // On the draft day itself neither comparison holds, so the state is 1.
    const bool beforeDraft = day < draft || (day > draft && draft < league->startweek);
    return beforeDraft ? 3 : 1;
}
