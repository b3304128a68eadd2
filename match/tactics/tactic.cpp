/*
 * Finds a formation by scanning in list order, which decides between equal situations.
 */
#include "world/records/tactic.h"

TTactic *TTactic::GetTactic(int situation)
{
    for (TTactic *t : list)
        if (t->situation == situation)
            return t;
    return nullptr;
}
