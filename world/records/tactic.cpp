/*
 * Instantiates the registries of formations, overrides and help texts, which the header's extern
 * declarations keep other files from repeating.
 */
#include "world/records/tactic.h"

TTactic::TTactic() = default;
TTactic::~TTactic() = default;
TTacticModifier::TTacticModifier() = default;
TTacticModifier::~TTacticModifier() = default;
TTacticInfo::TTacticInfo() = default;
TTacticInfo::~TTacticInfo() = default;
template class Registry<TTactic>;
template class Registry<TTacticModifier>;
template class Registry<TTacticInfo>;
