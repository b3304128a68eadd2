/*
 * Compiles the registry of charges once, for every unit including the header.
 */
#include "world/records/tribunal.h"

TTribunal::TTribunal() = default;
TTribunal::~TTribunal() = default;
template class Registry<TTribunal>;
