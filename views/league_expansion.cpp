// What the expansion panel offers when the league editor opens it.
#include "views/league_updaters.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/team.h"

ExpansionClub ProposeExpansionClub(const TLeague &league)
{
    for (int i = 0; i < 50; ++i) {
        const TCities *city = TCities::GetCity(i, league.geography);
        if (!city) break;
        if (city->city.empty()) continue;
        bool taken = false;
        for (const TTeam *t : TTeam::list) taken = taken || t->name == city->city;
        if (!taken) return {city->city, "Stars", city->city, city->state};
    }
    return {"Marloby", "Stars", "Melbourne", "VIC"};
}

std::string ExpansionInfoText(const TLeague &league)
{
    if (league.seasonstatus != 4)
        return "If created, this team will be added to the league following the conclusion of the season.";
    // The same rule as the club's making: the text never promises otherwise.
    if (league.TakesExpansionClubNow())
        return "If created, this team will be added to the league immediately. Warning: Draft picks will be "
               "re-created from scratch!";
    return "If created, this team will be added to the league following the conclusion of the next season.";
}
