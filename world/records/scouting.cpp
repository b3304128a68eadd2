/*
 * Compiles the report and shortlist registries once, matching the header's extern template
 * declarations.
 */
#include "world/records/scouting.h"

TScoutingReport::TScoutingReport() = default;
TScoutingReport::~TScoutingReport() = default;
TShortlist::TShortlist() = default;
TShortlist::~TShortlist() = default;
template class Registry<TScoutingReport>;
template class Registry<TShortlist>;
