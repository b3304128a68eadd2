// libFuzzer entry: the reader of "Transactions.csv" and the windows of a year.
#include "tests/fuzz/reader_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::FeedTransactions(data, size);
    return 0;
}
