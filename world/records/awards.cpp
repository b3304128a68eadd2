/*
 * Instantiates the award registry once, for the header's extern template declaration.
 */
#include "world/records/awards.h"

TAwards::TAwards() = default;
TAwards::~TAwards() = default;
template class Registry<TAwards>;
