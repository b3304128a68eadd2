#include "world/records/injury.h"

void TInjury::ClearItems()
{
    list.ClearItems();
    allinjuries = {};
    ingameinjuries = {};
    // The per-body-part counts are built from the same rows as the weights;
    // kept across a re-read they would double and skew every injury draw.
    bodypartcount = {};
}
