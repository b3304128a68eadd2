// "Weather.csv": one climate per row, with its four seasons' figures.
#include "common/random.h"
#include "common/table.h"
#include "world/records/weather.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/newgame/value_bounds.h"

void TWeather::LoadData(const std::string &folder)
{
    Table table;
    // A scenario's own file takes precedence; the general data file is read only if no folder was
    // given or its file did not open.
    if (!folder.empty()) {
        table = ReadTable(ScenarioFilePath(folder, "Weather.csv"), true);
        if (table.opened)
            table.source = ScenarioFileLabel(folder, "Weather.csv");
    }
    if (!table.opened)
        table = ReadTable(DataFilePath("Weather.csv"), true);
    if (!table.opened)
        CouldNotLoad(ScenarioFileLabel(folder, "Weather.csv"));
    // An empty source here means the scenario file was not used, so the rows are labelled as the
    // data folder's.
    if (table.source.empty())
        table.source = DataFileLabel("Weather.csv");
    LoadTable(table);
}

void TWeather::LoadTable(const Table &table)
{
    // The count belongs to the rows: a second read starts it again.
    const TableSourceScope source(table, "Weather.csv");
    ClearItems();
    for (const TableRow &row : table.rows)
        CreateWeatherFromFile(row);
}

TWeather *TWeather::CreateWeatherFromFile(const TableRow &row)
{
    TWeather *w = New();
    w->id = BoundedNumber(row, 0, 0, kMaxId, "id");
    w->name = row.Text(1);
    // Degrees Celsius and a chance of rain in percent.
    for (size_t season = 0; season < 4; ++season) {
        // Columns 0 and 1 are id and name, then each season has three: season 2 reads 8, 9 and 10,
        // and the last column is 13.
        w->seasonmax[season] = BoundedNumber(row, 2 + season * 3, kClimateHighest, "max");
        w->seasonvar[season] = BoundedNumber(row, 3 + season * 3, kClimateSpread, "var");
        w->seasonrain[season] = BoundedNumber(row, 4 + season * 3, 0, 100, "rain");
    }
    ++count;
    return w;
}

TWeather *TWeather::ReturnRandomWeather()
{
    if (count <= 0)
        return nullptr;
    // The draw is from 1, the index from 0: five climates give 1 to 5, hence 0 to 4. This relies
    // on count matching the list's length.
    return list.At(static_cast<size_t>(Rand(1, count) - 1));
}
