/*
 * Drives one almanac export: it creates the folder, sorts the records once, then hands that
 * SortedRecords to the index, league and club page writers. A folder that cannot be made ends the
 * export early, with ok still false.
 */
#include "career/export/almanac.h"

#include "career/export/almanac_pages.h"
#include "common/paths.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/fwd.h"

AlmanacResult ExportAlmanac()
{
    AlmanacResult result;
    result.folder = savelocation + "Almanac/" + almanac::SafeName();
    if (!MakeDirectories(result.folder)) {
        result.message = "The almanac could not be written to " + result.folder;
        return result;
    }
    const almanac::SortedRecords records = almanac::SortRecords();
    bool ok = almanac::WriteIndexPage(result.folder, records);
    // The page call stands left of "&& ok", so after one failure the remaining pages are still
    // written while the failure sticks in the result.
    for (const TLeague *league : TLeague::list)
        ok = almanac::WriteLeaguePages(result.folder, records, *league) && ok;
    for (const TTeam *club : records.clubs)
        ok = almanac::WriteClubPage(result.folder, records, *club) && ok;
    result.ok = ok;
    result.message = ok ? "Exported to " + result.folder : "The almanac could not be written to " + result.folder;
    return result;
}
