#include "season/market/scouting.h"

TScoutingReport *TScoutingReport::New()
{
    if (loader == 1) {
        // The save reader asks for one appended report at a time.
        loader = 0;
        return list.Create();
    }
    return list.CreateFirst();
}
