#pragma once
#include <string>

#include "common/registry.h"

class TMatchPlayer;

// One disposal of the diagnostic log (filled only while debugMode is 1).
class TDisposalLog {
public:
    int league = 0;
    int x = 0, y = 0;
    int stadx = 0, stady = 0;
    int pl_id = 0;
    int pl_tm = 0;
    int qtr = 0;
    int time = 0;
    int disposalType = 0;  // 1 kick, 2 handball

    static thread_local Registry<TDisposalLog> list;  // per thread: collected on one

    static TDisposalLog *AddEntry(const TMatchPlayer *disposer, int disposalType);
    static void ClearItems();
    // Writes "Almanac/<game>_disposal_log.csv" under the save location; false
    // when the file could not be written.
    static bool PrintStats(const std::string &saveLocation, const std::string &gameName);
};

// Empties the logs of the running match: the movement, score and commentary
// logs at every match start, the disposal log unless it is being collected.
void ClearMatchLogs();

extern template class Registry<TDisposalLog>;
