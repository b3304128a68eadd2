/*
 * Defines the constructors of the name, city and state tables and instantiates their registries
 * once for all users of the header.
 */
#include "world/records/name_tables.h"

TFirstName::TFirstName() = default;
TFirstName::~TFirstName() = default;
TLastName::TLastName() = default;
TLastName::~TLastName() = default;
TNickname::TNickname() = default;
TNickname::~TNickname() = default;
TCities::TCities() = default;
TCities::~TCities() = default;
TState::TState() = default;
TState::~TState() = default;
template class Registry<TFirstName>;
template class Registry<TLastName>;
template class Registry<TNickname>;
template class Registry<TCities>;
template class Registry<TState>;

// Hides the base's version; clearing through list directly would leave both counts standing.
void TFirstName::ClearItems()
{
    list.ClearItems();
    malenames = 0;
    femalenames = 0;
}
