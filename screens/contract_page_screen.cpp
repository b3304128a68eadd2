// The player screen's contract page: where the player stands, and the offer
// rows (years, one salary a year with its step buttons) for a human club.
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/combo_items.h"
#include "shell/generated_rows.h"
#include "screens/contract_actions.h"
#include "screens/screen.h"
#include "shell/list_columns.h"
#include "shell/scroll_holder.h"

#include <string>
#include <vector>

namespace shell {

namespace {
// Lays out the contract page and adds the parts made in a loop. The fixed rows give the status
// list, the action buttons and the offer panel; AfterBuild then fills the years combo and calls
// BuildSalaryRows, which makes a label, an amount box and four step buttons for each year. Boxes
// and buttons share their names across the years, so an "id" property holding the year number
// tells them apart. AfterBuild needs the gadgets of kRows to exist before it runs.
constexpr const char *kPage = "pgPlayerContract";

const GadgetRow kRows[] = {
    // kind          name                       parent              x    y    w        h        caption                  flags
    {Kind::Panel,    "pnlContractStatus",       kPage,              10,  10,  220,     300},
    {Kind::MCList,   "mclPlayerContractInfo",   "pnlContractStatus", 10, 10,  200,     280,     "",                      kNoFocusFrame | kNoBorder | kWhiteList},
    {Kind::Column,   "",                        "mclPlayerContractInfo", 0, 0, 124,    0,       "Stat"},
    {Kind::Column,   "",                        "mclPlayerContractInfo", 0, 0, 72,     0,       "Value"},
    {Kind::Panel,    "pnlContractAction",       kPage,              10,  320, 220,     200,     "",                      kHidden},
    {Kind::Button,   "btnCallAgent",            "pnlContractAction", 10, 10,  200,     24,      "Phone Player's Agent"},
    {Kind::Button,   "btnOfferContract",        "pnlContractAction", 10, 35,  200,     24,      "Offer Contract"},
    {Kind::Panel,    "pnlOfferContract",        kPage,              240, 10,  W(-294), H(-348), "",                      kHidden},
    {Kind::MLText,   "lblContractOfferInfo",    "pnlOfferContract", 10,  10,  W(-314), 85,      "",                      kReadOnly | kWordWrap | kDisabled | kNoBorder},
    {Kind::Label,    "lblContractYears",        "pnlOfferContract", 10,  100, 200,     24,      "Number of years:",      kHidden},
    {Kind::Combo,    "cmbContractYears",        "pnlOfferContract", 210, 100, 200,     24,      "",                      kHidden, nullptr, nullptr, nullptr, nullptr, 12},
    {Kind::MLText,   "lblContractCurrentOffer", "pnlOfferContract", 10,  360, W(-314), 24,      "",                      kReadOnly | kWordWrap | kDisabled | kNoBorder},
    {Kind::Button,   "btnOfferActualContract",  "pnlOfferContract", 10,  400, 400,     24,      "Offer Contract",        kHidden},
    {Kind::Panel,    "pnlAgentResponse",        kPage,              240, 10,  W(-284), H(-348), "",                      kHidden},
};

// The data number of each item is the length itself, so the selected data can be used as a count
// of years. The list ends at 9 to match kContractRows; change both together, or the choices and
// the salary rows no longer agree.
const ComboItem kYears[] = {
    {"cmbContractYears", "1 Year", 1},  {"cmbContractYears", "2 Years", 2}, {"cmbContractYears", "3 Years", 3},
    {"cmbContractYears", "4 Years", 4}, {"cmbContractYears", "5 Years", 5}, {"cmbContractYears", "6 Years", 6},
    {"cmbContractYears", "7 Years", 7}, {"cmbContractYears", "8 Years", 8}, {"cmbContractYears", "9 Years", 9},
};

// The four step buttons of a salary row: name, caption and place.
struct StepButton {
    const char *name;
    const char *caption;
    int x;
};
// Each x is the one before plus the 50 wide button, starting at 410 where the amount box (x 210,
// width 200) ends, so the four sit edge to edge.
const StepButton kSteps[] = {
    {"btnContractYearSubtract10000", "-$10k", 410},
    {"btnContractYearSubtract1000", "-$1k", 460},
    {"btnContractYearAdd1000", "+$1k", 510},
    {"btnContractYearAdd10000", "+10k", 560},
};

void BuildSalaryRows()
{
    std::vector<GadgetRow> rows;
    for (int i = 1; i <= kContractRows; ++i) {
        // Rows are 24 high and 25 apart: year 1 sits at 155, year 2 at 180 and year 9 at 155 + 25
        // * 8 = 355.
        const int y = 155 + 25 * (i - 1);
        rows.push_back(MadeRow(Kind::Label, "lblContractYear", "pnlOfferContract", 10, y, 200, 24,
                               "Year " + std::to_string(i) + " Salary: ", kHidden));
        rows.push_back(MadeRow(Kind::TextBox, "txtContractYear", "pnlOfferContract", 210, y, 200, 24, "0",
                               kGreyBox | kHidden));
        for (const StepButton &b : kSteps)
            rows.push_back(MadeRow(Kind::Button, b.name, "pnlOfferContract", b.x, y, 50, 24, b.caption, kHidden));
    }
    BuildLayout(rows);
    // One button per year carries each step name, so the id says which year it belongs to.
    // Numbering by position relies on GadgetsNamed giving them in the order built: index 0 gets id
    // 1, for year 1.
    for (const StepButton &b : kSteps) {
        const auto &buttons = GadgetsNamed(b.name);
        for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->SetProperty("id", std::to_string(i + 1));
    }
    const auto &boxes = GadgetsNamed("txtContractYear");
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetProperty("id", std::to_string(i + 1));
}

void AfterBuild()
{
    FillCombos(kYears);
    // The combo must be filled first, as this looks for an item by its data; 1 is "1 Year".
    if (auto *years = GadgetAs<ifsoGUI_Combobox>("cmbContractYears")) years->SetSelectedData(1);
    BuildSalaryRows();
    // Nine salary rows, the total and the button reach below a short page.
    ScrollWhenShort("pnlOfferContract");
}
}  // namespace

const ScreenDef &ContractPageScreen()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ScreenDef screen{kRows, ContractHandlers(), &AfterBuild};
    return screen;
}

}  // namespace shell
