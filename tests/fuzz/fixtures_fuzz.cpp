// libFuzzer entry: the reader of "Fixtures_<league>_<year>.csv" and the finals dates.
#include "tests/fuzz/reader_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::FeedFixtures(data, size);
    return 0;
}
