// "Stadiums.csv" and the grounds made for clubs that have none.
#include <algorithm>
#include <unordered_set>

#include "common/random.h"
#include "common/table.h"
#include "world/records/weather.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/newgame/value_bounds.h"
#include "world/records/game_state.h"
#include "world/records/stadium.h"

namespace {
// CreateStadium picks from these two arrays with fixed draws, 0 to 6 and 0 to 2; a name added here
// is not drawn until its bound is raised as well.
const char *const kGroundSuffixes[] = {"Football Ground", "Oval", "Stadium", "Arena", "Park", "Fields", "Reserve"};
const char *const kPlaceholderCities[] = {"ZEB", "Marloby Software", "Tarrowin"};

int HighestGroundId()
{
    int highest = 0;
    bool any = false;
    for (TStadium *s : TStadium::list) {
        highest = any ? std::max(highest, s->id) : s->id;
        any = true;
    }
    return any ? highest : 0;
}
}  // namespace

void TStadium::LoadData()
{
    // Cleared before the file is opened, since a missing file returns before LoadTable and the
    // grounds of an earlier load would otherwise stay.
    list.ClearItems();
    // Optional: a club without a listed ground gets a generated one.
    Table table = ReadTable(ScenarioFilePath(loaddirectory, "Stadiums.csv"), true);
    if (!table.opened)
        return;
    table.source = ScenarioFileLabel(loaddirectory, "Stadiums.csv");
    LoadTable(table);
}

void TStadium::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "Stadiums.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows)
        CreateStadiumFromFile(row);
}

TStadium *TStadium::CreateStadiumFromFile(const std::string &line) { return CreateStadiumFromFile(RowFromLine(line)); }

TStadium *TStadium::CreateStadiumFromFile(const TableRow &row)
{
    if (!NumberInRange(row, 0, 0, kTableNumberLimit, "id"))
        return nullptr;
    TStadium *s = New();
    s->id = TableNumber(row, 0);
    s->name = row.Text(1);
    s->city = row.Text(2);
    s->state = row.Text(3);
    s->generic = BoundedNumber(row, 4, 0, 1, "generic");
    s->capacity = BoundedNumber(row, 5, kCapacity, "capacity");
    // Read without bounds at first, so that a 0, which asks for a drawn size, can be told from a
    // figure to be held to the limits below.
    s->height = TableNumber(row, 6);
    s->width = TableNumber(row, 7);
    s->weather = BoundedNumber(row, 8, 0, kMaxId, "weather");
    s->roof = BoundedNumber(row, 9, 0, 1, "roof");
    // A ground of 0 gets a drawn size; any other is one the match can be played on.
    if (s->height == 0)
        s->height = Rand(149, 170);
    else
        s->height = BoundValue(row, s->height, kGroundLength, "height");
    if (s->width == 0)
        s->width = Rand(128, 150);
    else
        s->width = BoundValue(row, s->width, kGroundWidth, "width");
    return s;
}

// Gives an id that no listed ground has. Normally it is the highest plus step, so 41 with a step
// of 2 gives 43, and an empty list gives 2. Past kTableNumberLimit it is the lowest free id from 1
// up.
int TStadium::NewGroundId(int step)
{
    // Added as long long, since an id near the top of int would overflow.
    const long long next = list.Empty() ? step : static_cast<long long>(HighestGroundId()) + step;
    if (next <= kTableNumberLimit)
        return static_cast<int>(next);
    std::unordered_set<int> taken;
    for (const TStadium *s : list)
        taken.insert(s->id);
    int id = 1;
    while (taken.count(id))
        ++id;
    return id;
}

int TStadium::CreateStadium(const std::string &cityName)
{
    // Ids of generated grounds step by two past the highest one.
    const int newId = NewGroundId(2);
    // Made after the id is worked out, as New() puts the ground in the list that NewGroundId
    // searches.
    TStadium *s = New();
    s->id = newId;
    const std::string city = cityName.empty() ? kPlaceholderCities[Rand(0, 2)] : cityName;
    s->name = city + " " + kGroundSuffixes[Rand(0, 6)];
    s->capacity = 10000;
    s->height = Rand(148, 170);
    s->width = Rand(130, 150);
    s->weather = 1;
    // The last climate named like the city wins; with none the weather stays 1. A placeholder city
    // is looked up in the same way.
    for (TWeather *climate : TWeather::list)
        if (climate->name == city)
            s->weather = climate->id;
    s->roof = 0;
    return s->id;
}
