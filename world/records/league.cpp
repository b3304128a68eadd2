/*
 * Emits the league registry's single explicit instantiation, as the header's extern expects.
 */
#include "world/records/league.h"

TLeague::TLeague() = default;
TLeague::~TLeague() = default;
template class Registry<TLeague>;
