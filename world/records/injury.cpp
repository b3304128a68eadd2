/*
 * Supplies the injury registry's code, which the header declares extern.
 */
#include "world/records/injury.h"

TInjury::TInjury() = default;
TInjury::~TInjury() = default;
template class Registry<TInjury>;
