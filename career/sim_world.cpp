/*
 * Fills the global record lists from one scenario folder, then turns the ids in each club's record
 * into links to the loaded records. The club lookup searches those same lists, so it needs a load
 * first.
 */
#include "career/sim_world.h"

#include "common/frontend.h"
#include "common/text.h"
#include "match/engine/season_calls.h"
#include "world/records/tactic.h"
#include "world/records/injury.h"
#include "career/clear_all.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

bool LoadScenarioForMatch(const std::string &folder, std::string &error)
{
    try {
        ClearAllData();
        loaddirectory = folder;
        TLeague::LoadData();
        TStadium::LoadData();
        TTeam::LoadData(folder);
        TPlayer::LoadData(folder);
        TInjury::LoadData();
        TTactic::LoadItems();
        TTacticModifier::LoadItems();
        TTacticInfo::LoadItems();
    } catch (const FatalLoadError &e) {
        // Tables read before the failure stay loaded, and no club has been linked yet.
        error = e.what();
        return false;
    }
    for (TTeam *club : TTeam::list) {
        // No break here: if ids repeat, the last match wins.
        for (TLeague *l : TLeague::list)
            if (l->id == club->leagueid)
                club->SetLeague(l);
        for (TStadium *s : TStadium::list)
            if (s->id == club->stadiumid)
                club->SetStadium(s);
        for (TTactic *t : TTactic::list) {
            // Id and situation must both match: with tacticvalues[0] at 7, tactic 7 is set only if
            // its situation is 2.
            if (t->id == club->tacticvalues[0] && t->situation == 2)
                club->SetKickInOffense(t);
            if (t->id == club->tacticvalues[1] && t->situation == 3)
                club->SetKickInDefense(t);
        }
        club->SetTactic(TTactic::GetTactic(1));
        club->AddPlayersToTeam();
        SelectSideForMatch(club, 1);
    }
    return true;
}

TTeam *FindClubForMatch(const std::string &name)
{
    // List order decides: an earlier club's name beats a later club's abbreviation.
    for (TTeam *club : TTeam::list)
        if (EqualsNoCase(club->abbr, name) || EqualsNoCase(club->shortname, name) || EqualsNoCase(club->name, name))
            return club;
    return nullptr;
}
