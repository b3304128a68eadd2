/*
 * Instantiates the log-line registry once; units including the header link to it.
 */
#include "world/records/transaction_log.h"

TTransactionLog::TTransactionLog() = default;
TTransactionLog::~TTransactionLog() = default;
template class Registry<TTransactionLog>;
