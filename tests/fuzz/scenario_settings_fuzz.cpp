// libFuzzer entry: the reader of a scenario's "Settings.csv".
#include "tests/fuzz/reader_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::FeedScenarioSettings(data, size);
    return 0;
}
