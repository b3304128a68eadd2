#pragma once
// The offer rows of the contract page: one salary box a year with its step
// buttons, the running total, and the offer they make.
#include <string>

inline constexpr int kSalaryRows = 9;

// Rows 1 to `years` shown (label, box, step buttons), the others hidden.
void ShowSalaryRows(int years);
// Once an offer is sent: the years box, its caption, the offer button and
// every row's label and box hidden; the step buttons stay as they were.
void PutAwayOfferRows();
// The summary line states the offer the user's club has pending with the
// active player, as it was sent (its years and yearly salaries).
void ShowOfferMade();
// The same, and that the offer sent is not changed (a step pressed after it).
void SayTheOfferIsSent();
// The years chosen in the years box (1 to 9).
int SelectedContractYears();
// The total and average of the first `years` rows, or which row holds more
// than a salary can be.
void UpdateContractCurrentOffer(int years);
// A step button of a row (1 to 9): the row's salary in thousands moved by
// `change`, never below $1,000 nor above the salary bound. A row put away
// once its offer was sent is not changed: the summary says so.
void StepSalaryRow(int row, int change);
// Offers the active player the contract the shown rows make, for the user's
// club. "" when the offer was made; otherwise why it was not (a salary box
// beyond money, or no club). The league office's own checks (cap, list,
// window, minimum) answer the offer in the daily round, with their news.
std::string OfferShownContract();
