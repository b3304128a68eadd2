// libFuzzer entry: a whole new game from a fuzzed scenario folder, advanced a
// few days.
#include "tests/fuzz/scenario_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::FeedScenario(data, size);
    return 0;
}
