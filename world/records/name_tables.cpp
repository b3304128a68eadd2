#include "world/records/name_tables.h"

void TFirstName::ClearItems()
{
    list.ClearItems();
    malenames = 0;
    femalenames = 0;
}
