/*
 * Empties the climate list and its count together, as ReturnRandomWeather draws by count.
 */
#include "world/records/weather.h"

void TWeather::ClearItems()
{
    list.ClearItems();
    count = 0;
}
