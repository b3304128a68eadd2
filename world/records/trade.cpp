/*
 * Emits the trade registry's code, which the header's extern template keeps other units from
 * instantiating.
 */
#include "world/records/trade.h"

TTrade::TTrade() = default;
TTrade::~TTrade() = default;
template class Registry<TTrade>;
