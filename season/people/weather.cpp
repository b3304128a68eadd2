#include "season/people/weather.h"

void TWeather::ClearItems()
{
    list.ClearItems();
    count = 0;
}
