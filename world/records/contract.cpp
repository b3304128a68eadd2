/*
 * Instantiates the registries of pending offers and agreed salary schedules, once for the whole
 * program.
 */
#include "world/records/contract.h"

TContract::TContract() = default;
TContract::~TContract() = default;
TContractStructure::TContractStructure() = default;
TContractStructure::~TContractStructure() = default;
template class Registry<TContract>;
template class Registry<TContractStructure>;
