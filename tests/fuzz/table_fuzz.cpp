// libFuzzer entry: every table reader of the data and scenario folders.
#include "tests/fuzz/table_readers_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::FeedTableReaders(data, size);
    return 0;
}
