/*
 * Defines the window registry's members here, matching the header's extern declaration.
 */
#include "world/records/transaction_window.h"

TTransactionWindow::TTransactionWindow() = default;
TTransactionWindow::~TTransactionWindow() = default;
template class Registry<TTransactionWindow>;
