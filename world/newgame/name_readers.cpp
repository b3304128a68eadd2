// The five name and place tables of the data folder, and their pickers.
#include <algorithm>
#include <climits>

#include "common/frontend.h"
#include "common/load_warnings.h"
#include "common/random.h"
#include "common/table.h"
#include "common/text.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/records/name_tables.h"

namespace {
// A row whose name field is blank names nobody: it is left out, as a
// person given it would have no name.
bool HasName(const TableRow &row, size_t i, const char *what)
{
    if (!Trim(row.Text(i)).empty())
        return true;
    RefuseRow(row, std::string("the ") + what + " is empty");
    return false;
}

// Why a table the generated people draw from names nobody: it holds no row,
// or only rows without a name (the first of them is named).
std::string NoNameIn(const Table &table, size_t i, const std::string &label, const std::string &what)
{
    for (const TableRow &row : table.rows)
        if (Trim(row.Text(i)).empty())
            return label + ", line " + std::to_string(row.Line()) + ": the " + what +
                   " is empty, and there is no other " + what;
    return label + ": there is no " + what;
}
}  // namespace

// ---- first names -------------------------------------------------------

void TFirstName::LoadData()
{
    const std::string label = DataFileLabel("First.csv");
    const Table table = ReadDataTable("First.csv", false, "name data: " + label);
    // Every generated player and coach draws a name from it: a man's, or in
    // a women's league a woman's, and a child either. Checked before the
    // table is taken, so a refused one leaves the names as they were.
    int named[2] = {0, 0};
    for (const TableRow &row : table.rows)
        if (!Trim(row.Text(1)).empty() && (row.Int(0) == 0 || row.Int(0) == 1))
            ++named[row.Int(0)];
    if (named[0] + named[1] == 0)
        CouldNotLoad("name data: " + NoNameIn(table, 1, label, "first name"));
    LoadTable(table);
    // A world of one gender's leagues plays with one gender's names, and
    // careers were saved with such tables: taken, and the player is told who
    // will go without a first name.
    for (const int gender : {0, 1})
        if (named[gender] == 0) {
            const std::string warning = label + ": there is no first name of gender " + std::to_string(gender) +
                                        (gender == 0 ? " (men); the men of a men's league and the players' sons"
                                                     : " (women); the women of a women's league and the players' "
                                                       "daughters") +
                                        " will have no first name";
            AddLoadWarning(warning);
            FE().Message(warning);
        }
}

void TFirstName::LoadTable(const Table &table)
{
    // Only the rows go; the counts are reset by ClearItems.
    const TableSourceScope source(table, "First.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows) {
        if (!HasName(row, 1, "first name"))
            continue;
        TFirstName *name = New();
        name->gender = row.Int(0);  // any other gender is kept and never drawn
        name->firstname = row.Text(1);
    }
    CountNames();
}

void TFirstName::CountNames()
{
    for (TFirstName *name : list) {
        if (name->gender == 0)
            ++malenames;
        else if (name->gender == 1)
            ++femalenames;
    }
}

std::string TFirstName::GetName(int gender)
{
    int k = 0;
    if (gender == 0)
        k = Rand(1, malenames);
    else if (gender == 1)
        k = Rand(1, femalenames);
    int count = 0;
    for (TFirstName *name : list) {
        if (name->gender == gender && ++count == k)
            return name->firstname;
    }
    return std::string();
}

// ---- last names --------------------------------------------------------

void TLastName::LoadData()
{
    const Table table = ReadDataTable("Last.csv", false);
    if (std::none_of(table.rows.begin(), table.rows.end(),
                     [](const TableRow &row) { return !Trim(row.Text(0)).empty(); }))
        CouldNotLoad(NoNameIn(table, 0, DataFileLabel("Last.csv"), "last name"));
    LoadTable(table);
}

void TLastName::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "Last.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows)
        if (HasName(row, 0, "last name"))
            New()->lastname = row.Text(0);
}

std::string TLastName::GetName()
{
    const int count = static_cast<int>(list.Count());
    if (count == 0)
        return std::string();
    const TLastName *name = list.At(static_cast<size_t>(Rand(1, count) - 1));
    return name ? name->lastname : std::string();
}

// ---- nicknames ---------------------------------------------------------

void TNickname::LoadData()
{
    const Table table = ReadDataTable("Nicknames.csv");
    LoadTable(table);
}

void TNickname::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "Nicknames.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows) {
        if (!HasName(row, 0, "nickname"))
            continue;
        TNickname *nick = New();
        nick->nickname = row.Text(0);
        nick->randint = Rand(0, 1000);
    }
    // A shuffled order, drawn once: clubs made later take the names in turn.
    list.Sort([](const TNickname *a, const TNickname *b) {
        return a->randint < b->randint ? -1 : (a->randint > b->randint ? 1 : 0);
    });
}

std::string TNickname::GetNickname()
{
    ++nickctr;
    int position = 0;
    for (TNickname *nick : list) {
        if (++position == nickctr)
            return nick->nickname;
    }
    // Every name handed out: start the same order again.
    nickctr = 0;
    return "Artichokes";
}

// ---- cities ------------------------------------------------------------

int TCities::Compare(const TCities *other) const
{
    if (this == other)
        return 0;
    const int byCountry = country.compare(other->country);
    if (byCountry != 0)
        return byCountry < 0 ? -1 : 1;
    if (size_sort == 1)
        return size > other->size ? -1 : (size < other->size ? 1 : 0);
    // Shuffles the cities of a country a little, keeping the countries apart.
    if (city < other->city)
        return Rand(-1, 1);
    return 0;
}

void TCities::LoadData()
{
    const Table table = ReadDataTable("Cities.csv");
    LoadTable(table);
}

void TCities::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "Cities.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows) {
        if (!HasName(row, 0, "city"))
            continue;
        TCities *c = New();
        c->city = row.Text(0);
        c->country = row.Text(1);
        c->region = row.Text(2);
        c->state = row.Text(3);
        c->size = BoundedNumber(row, 4, 0, kMaxCount, "size");
    }
    const auto cmp = [](const TCities *a, const TCities *b) { return a->Compare(b); };
    size_sort = 1;
    list.Sort(cmp);
    size_sort = 0;
    list.Sort(cmp);
}

TCities *TCities::GetCity(int n, const std::string &country)
{
    if (list.Empty())
        return nullptr;
    int count = 0;
    TCities *firstOfCountry = nullptr;
    TCities *lastWalked = nullptr;
    for (TCities *c : list) {
        lastWalked = c;
        if (country.empty() || c->country == country) {
            if (++count == n)
                return c;
        }
        if (!firstOfCountry && c->country == country)
            firstOfCountry = c;
    }
    if (firstOfCountry)
        return firstOfCountry;
    return country.empty() ? lastWalked : list.Front();
}

// ---- states ------------------------------------------------------------

void TState::LoadData(const std::string &folder)
{
    list.ClearItems();
    domesticweight = 0;
    // Optional: without the table every draw gives "None".
    const Table table =
        ReadTable(folder.empty() ? DataFilePath("States.csv") : ScenarioFilePath(folder, "States.csv"), true);
    if (!table.opened)
        return;
    const TableSourceScope source(folder.empty() ? DataFileLabel("States.csv")
                                                 : ScenarioFileLabel(folder, "States.csv"));
    for (const TableRow &row : table.rows)
        CreateState(row);
}

void TState::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "States.csv");
    list.ClearItems();
    domesticweight = 0;
    for (const TableRow &row : table.rows)
        CreateState(row);
}

TState *TState::CreateState(const TableRow &row)
{
    // The abbreviation is what a player's home state becomes.
    if (!HasName(row, 1, "abbreviation"))
        return nullptr;
    TState *s = New();
    s->name = row.Text(0);
    s->abbr = row.Text(1);
    s->weight = BoundedNumber(row, 2, 0, kMaxCount, "weight");
    // Only 1 marks a state of the home country; any other value is a
    // foreign state, kept as the table gives it.
    s->domestic = TableNumber(row, 3);
    if (s->domestic == 1) {
        // A silly weight in the table must not overflow the total.
        const long long total = static_cast<long long>(domesticweight) + s->weight;
        domesticweight = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
    }
    return s;
}

std::string TState::GetRandomState(int domesticOnly)
{
    if (list.Empty())
        return "None";
    // Only domestic draws are asked for; any other argument draws the same way.
    (void)domesticOnly;
    const int k = Rand(1, domesticweight);
    long long sum = 0;
    for (TState *s : list) {
        if (s->domestic != 1)
            continue;
        sum += s->weight;
        if (sum >= k)
            return s->abbr;
    }
    return "None";
}
