#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>

struct Table;
class TableRow;

// A climate.
class TWeather : public Registered<TWeather> {
public:
    TWeather();
    ~TWeather();
    int id = 0;
    std::string name;
    // By season 0 to 3 (season 0 starts on day 264).
    std::array<int, 4> seasonmax{};   // typical temperature, degrees
    std::array<int, 4> seasonvar{};   // spread around it
    std::array<int, 4> seasonrain{};  // chance of rain, percent
    static inline int count = 0;  // climates read

    // Also forgets the count of climates.
    static void ClearItems();

    // ---- Climate table (season/people/weather_table.cpp) ----
    // "Weather.csv" of the data folder (of `folder` when given and present).
    static void LoadData(const std::string &folder);
    static void LoadTable(const Table &table);
    static TWeather *CreateWeatherFromFile(const TableRow &row);
    // Climate number Rand(1, count) in list order, or null.
    static TWeather *ReturnRandomWeather();
};

// A climate's forecast 0 to 3 days ahead.
class TForecast : public Registered<TForecast> {
public:
    TForecast();
    ~TForecast();
    int location = 0;   // the climate's id
    int daysuntil = 0;  // 0 today, up to 3
    int weather = 0;    // WeatherCode 0 to 4
    int temperature = 0;
    int pitchcondition = 0;

    // ---- Forecasts (season/people/forecasts.cpp) ----
    static TForecast *GenerateWeather(const TWeather *climate, int daysAhead);
    static void InitializeWeather();  // every climate, 0 to 3 days ahead
    static void UpdateWeather();      // the daily step
};

extern template class Registry<TWeather>;
extern template class Registry<TForecast>;
