// Each climate's forecasts for today and the next three days, drawn from its
// seasonal figures blended week by week through the year.
#include <algorithm>
#include <cmath>

#include "common/random.h"
#include "world/records/weather.h"
#include "world/records/game_state.h"

namespace {
enum WeatherCode { kSunny = 0, kCloudy = 1, kRainy = 2, kStormy = 3, kSnowing = 4 };

// One thirteenth: a season is thirteen weeks.
constexpr float kWeekShare = 0.07692308f;

int Blend(const std::array<int, 4> &figure, int season, int next, float a, float b)
{
    const float v = static_cast<float>(static_cast<int>(static_cast<float>(figure[season]) * a)) +
                    static_cast<float>(figure[next]) * b;
    return static_cast<int>(v);
}
}  // namespace

TForecast *TForecast::GenerateWeather(const TWeather *climate, int daysAhead)
{
    // The weather year starts on day 264 (the first day of spring).
    const int d = currentDay - 263 > 0 ? currentDay - 263 : currentDay + 102;
    const int week = d / 7;
    const int w = ((week % 13) + 13) % 13;
    int season = d > 363 ? 3 : week / 13;
    season = std::clamp(season, 0, 3);  // a day outside the year stays in range
    const int next = (season + 1) % 4;
    const float a = static_cast<float>(13 - w) * kWeekShare;
    const float b = static_cast<float>(w) * kWeekShare;
    const int typical = Blend(climate->seasonmax, season, next, a, b);
    const int spread = Blend(climate->seasonvar, season, next, a, b);
    const int rain = Blend(climate->seasonrain, season, next, a, b);

    TForecast *f = New();
    f->temperature = Rand(typical - spread, typical + spread);
    const int r = Rand(0, 100);
    f->weather = kSunny;
    if (r <= rain + 24)
        f->weather = kCloudy;
    if (r < rain) {
        if (static_cast<float>(r) < static_cast<float>(rain) * 0.5f)
            f->weather = f->temperature < 0 ? kSnowing : kStormy;
        else
            f->weather = kRainy;
    }
    f->location = climate->id;
    f->daysuntil = daysAhead;
    for (TForecast *prev : list)
        if (prev != f && prev->location == f->location && prev->daysuntil == daysAhead - 1)
            f->pitchcondition = prev->pitchcondition;
    return f;
}

void TForecast::InitializeWeather()
{
    for (TWeather *climate : TWeather::list)
        for (int n = 0; n <= 3; ++n)
            GenerateWeather(climate, n);
}

void TForecast::UpdateWeather()
{
    for (TForecast *f : list) {
        --f->daysuntil;
        if (f->daysuntil < 0)
            f->Destroy();
    }
    for (TWeather *climate : TWeather::list)
        GenerateWeather(climate, 3);
}
