/*
 * Instantiates the child registry once, for the header's extern declaration.
 */
#include "world/records/child.h"

TChild::TChild() = default;
TChild::~TChild() = default;
template class Registry<TChild>;
