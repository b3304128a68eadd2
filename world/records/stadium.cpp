/*
 * Instantiates the ground registry and records that a ground was made.
 */
#include "world/records/stadium.h"

// The destructor leaves the flag alone, so it outlasts the ground.
TStadium::TStadium() { anyEverMade = true; }
TStadium::~TStadium() = default;
template class Registry<TStadium>;
