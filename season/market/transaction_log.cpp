#include "season/market/transaction_log.h"

TTransactionLog *TTransactionLog::New()
{
    if (loader == 1) {
        // The save reader asks for one appended line at a time.
        loader = 0;
        return list.Create();
    }
    return list.CreateFirst();
}
