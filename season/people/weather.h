#pragma once
#include "world/records/registered.h"

// A climate.
class TWeather : public Registered<TWeather> {
public:
    int id = 0;
    static inline int count = 0;  // climates read

    // Also forgets the count of climates.
    static void ClearItems();
};

// A climate's forecast 0 to 3 days ahead.
class TForecast : public Registered<TForecast> {
};
