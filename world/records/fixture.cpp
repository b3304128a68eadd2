/*
 * Holds the one instantiation of the fixture registry that other files link to.
 */
#include "world/records/fixture.h"

TFixture::TFixture() = default;
TFixture::~TFixture() = default;
template class Registry<TFixture>;
