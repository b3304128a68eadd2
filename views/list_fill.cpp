/*
 * Refills the views' lists in steps that tolerate a screen that is not built: a list is looked up
 * and emptied, rows go in and are coloured, and a missing gadget travels through these calls as a
 * null pointer they ignore. The remaining functions turn a player's numbers into the salary or
 * text a row shows.
 */
#include "views/list_fill.h"

#include "career/export/almanac_html.h"
#include "common/lookup_tables.h"
#include "common/text.h"
#include "shell/layout.h"
#include "world/records/contract.h"
#include "world/records/player.h"

namespace views {

ifsoGUI_MCListBox *EmptyList(std::string_view name, int k)
{
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(name, k);
    if (list)
        list->RemoveAllRows();
    return list;
}

ifsoGUI_MCListBox *EmptyListIn(std::string_view name, std::string_view panel)
{
    const int k = shell::IndexIn(name, panel);
    return k < 0 ? nullptr : EmptyList(name, k);
}

void AddRow(ifsoGUI_MCListBox *list, const std::vector<std::string> &cells)
{
    if (list)
        list->AddRowWithData(cells, -1);
}

void SetRowColour(ifsoGUI_MCListBox *list, int red, int green, int blue)
{
    // Only the newest row can be coloured, so the call must come straight after its AddRow.
    if (list && list->NumRows > 0)
        list->SetRowBackgroundColor(list->NumRows - 1, red, green, blue);
}

void AddHeadingRow(ifsoGUI_MCListBox *list, const std::vector<std::string> &cells)
{
    AddRow(list, cells);
    SetRowColour(list, 200, 200, 255);
}

std::string DisposalAverageText(int kicks, int handballs, int games)
{
    return almanac::DisposalAverage(kicks, handballs, games);
}

int ContractYearSalary(const TPlayer &p, int year)
{
    const TContractStructure *structure = p.contractstructure;
    // With three salary entries, years 1 and 2 read the structure, while year 0 and year 3 give
    // p.salary.
    if (year <= 0 || !structure || year >= static_cast<int>(structure->salary.size()))
        return p.salary;
    const int amount = structure->salary[static_cast<size_t>(year)];
    return amount > 0 ? amount : p.salary;
}

std::string PositionsText(int position, int position2)
{
    auto abbr = [](int p) {
        return p >= 0 && p < static_cast<int>(positionAbbreviations.size())
                   ? std::string(positionAbbreviations[static_cast<size_t>(p)])
                   : std::string();
    };
    // Trimming drops the joining space when one position has no abbreviation.
    return TrimSpaces(abbr(position) + " " + abbr(position2));
}

}  // namespace views
