#pragma once
// Small helpers the views share to refill a list: the list of a name on a
// given screen, emptied, and a heading row.
#include <string>
#include <string_view>
#include <vector>

#include "shell/gadgets/mclistbox.h"

class TPlayer;

namespace views {

// The emptied list of the name (its k-th gadget, or the one inside `panel`
// when given); null when the screen is not built.
ifsoGUI_MCListBox *EmptyList(std::string_view name, int k = 0);
ifsoGUI_MCListBox *EmptyListIn(std::string_view name, std::string_view panel);
void AddRow(ifsoGUI_MCListBox *list, const std::vector<std::string> &cells);
// A row whose background is (200, 200, 255), the texts in the given columns.
void AddHeadingRow(ifsoGUI_MCListBox *list, const std::vector<std::string> &cells);
void SetRowColour(ifsoGUI_MCListBox *list, int red, int green, int blue);  // the last row's

// (kicks + handballs) / games in single precision with nine significant
// digits, cut to 5 characters above 10, else 4: "9.52", "23.45", "10.0";
// "0.00" with no games.
std::string DisposalAverageText(int kicks, int handballs, int games);
// The salary of a player's contract `year` years from now, in thousands.
// This year's is the salary he is paid, as every list shows it; a later year
// his contract's structure leaves unknown (0 or less) keeps that salary, as
// the turn of the contract year does.
int ContractYearSalary(const TPlayer &p, int year);
// The player's two positions, "HB" or "HB C".
std::string PositionsText(int position, int position2);

}  // namespace views
