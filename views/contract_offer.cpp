/*
 * Turns the salary boxes of the offer rows into figures in thousands of dollars, and those into an
 * offer to the active player. A step rewrites one box and then has the running total worked out
 * again for the chosen years. Sending reads the boxes afresh, year by year, and stops at the first
 * that is not a salary, so no offer goes out on part of the rows.
 */
#include "views/contract_offer.h"

#include <vector>

#include "common/money.h"
#include "kit/kit.h"
#include "season/market/user_offers.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "views/money_box.h"
#include "world/records/game_state.h"
#include "world/records/fwd.h"

namespace {
// Rows count from 1, the gadgets from 0.
ifsoGUI_TextBox *SalaryBox(int row) { return shell::GadgetAs<ifsoGUI_TextBox>("txtContractYear", row - 1); }
}  // namespace

int SelectedContractYears()
{
    auto *years = shell::GadgetAs<ifsoGUI_Combobox>("cmbContractYears");
    const int n = years && years->SelectedIndex >= 0 ? years->GetSelectedData() : 1;
    // Held to 1 to 9, so the callers can use it as a row count.
    return n < 1 ? 1 : n > kSalaryRows ? kSalaryRows : n;
}

void StepSalaryRow(int row, int change)
{
    ifsoGUI_TextBox *box = row >= 1 && row <= kSalaryRows ? SalaryBox(row) : nullptr;
    if (!box) return;
    // A row put away (not among the years, or its offer sent) is not an offer
    // being made.
    if (!box->Visible) {
        SayTheOfferIsSent();
        return;
    }
    long long dollars = 0;
    // Dollars are cut to whole thousands, 45,500 to 45. Text that gives no number counts as the
    // upper bound.
    const long long k = ExtractNumber(box->GetText(), dollars) ? dollars / 1000 : kMaxSalaryThousands;
    long long next = k + change;
    // Stepping 6 down by 10 gives 1, not -4.
    if (change < 0 && next <= 0) next = 1;
    if (next > kMaxSalaryThousands) next = kMaxSalaryThousands;
    box->SetText(FormatMoney(static_cast<int>(next)));
    UpdateContractCurrentOffer(SelectedContractYears());
}

std::string OfferShownContract()
{
    TPlayer *p = activePlayer;
    TTeam *club = activeUserTeam;
    if (!p || !club) return "There is no club to make the offer.";
    const int years = SelectedContractYears();
    std::vector<int> yearly;
    for (int i = 1; i <= years; ++i) {
        const ifsoGUI_TextBox *box = SalaryBox(i);
        int thousands = 0;
        std::string message;
        // A missing box is read as empty text.
        if (!ReadSalaryBox(box ? box->GetText() : std::string(), thousands, message))
            return "Year " + std::to_string(i) + ": " + message + " No offer was made.";
        yearly.push_back(thousands);
    }
    // The answer's own reason is passed on when the offer is refused.
    const OfferAnswer answer = SendContractOffer(p, club, yearly);
    return answer.refusal == OfferRefusal::None ? std::string() : answer.reason;
}
