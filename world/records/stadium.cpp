#include "world/records/stadium.h"

TStadium::TStadium() = default;
TStadium::~TStadium() = default;
template class Registry<TStadium>;
