/*
 * Instantiates the climate and forecast registries; each extern declaration needs its own
 * definition here.
 */
#include "world/records/weather.h"

TWeather::TWeather() = default;
TWeather::~TWeather() = default;
TForecast::TForecast() = default;
TForecast::~TForecast() = default;
template class Registry<TWeather>;
template class Registry<TForecast>;
