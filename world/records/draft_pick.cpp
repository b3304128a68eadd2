/*
 * Instantiates the draft pick registry once; the header's extern declaration relies on it.
 */
#include "world/records/draft_pick.h"

TDraftPick::TDraftPick() = default;
TDraftPick::~TDraftPick() = default;
template class Registry<TDraftPick>;
