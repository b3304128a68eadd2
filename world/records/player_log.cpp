/*
 * Gives the log's registry the single instantiation its header declares extern.
 */
#include "world/records/player_log.h"

TPlayerLog::TPlayerLog() = default;
TPlayerLog::~TPlayerLog() = default;
template class Registry<TPlayerLog>;
