// "Weather.csv": one climate per row, with its four seasons' figures.
#include "common/random.h"
#include "common/table.h"
#include "world/records/weather.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"

void TWeather::LoadData(const std::string &folder)
{
    Table table;
    if (!folder.empty())
        table = ReadTable(ScenarioFilePath(folder, "Weather.csv"), true);
    if (!table.opened)
        table = ReadTable(DataFilePath("Weather.csv"), true);
    if (!table.opened)
        CouldNotLoad(ScenarioFileLabel(folder, "Weather.csv"));
    LoadTable(table);
}

void TWeather::LoadTable(const Table &table)
{
    // The count belongs to the rows: a second read starts it again.
    ClearItems();
    for (const TableRow &row : table.rows)
        CreateWeatherFromFile(row);
}

TWeather *TWeather::CreateWeatherFromFile(const TableRow &row)
{
    TWeather *w = New();
    w->id = TableNumber(row, 0);
    w->name = row.Text(1);
    for (size_t season = 0; season < 4; ++season) {
        w->seasonmax[season] = TableNumber(row, 2 + season * 3);
        w->seasonvar[season] = TableNumber(row, 3 + season * 3);
        w->seasonrain[season] = TableNumber(row, 4 + season * 3);
    }
    ++count;
    return w;
}

TWeather *TWeather::ReturnRandomWeather()
{
    if (count <= 0)
        return nullptr;
    return list.At(static_cast<size_t>(Rand(1, count) - 1));
}
