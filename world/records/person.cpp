/*
 * Instantiates the person registry once, as the header's extern declaration requires.
 */
#include "world/records/person.h"

TPerson::TPerson() = default;
TPerson::~TPerson() = default;
template class Registry<TPerson>;
