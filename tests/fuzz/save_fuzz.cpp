// libFuzzer entry: the save file reader (check, build, link, save again).
#include "tests/fuzz/save_reader_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::FeedSaveReader(data, size);
    return 0;
}
