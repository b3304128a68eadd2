// libFuzzer entry: "Settings/Settings.txt" as start-up reads it.
#include "tests/fuzz/settings_txt_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::FeedSettingsTxt(data, size);
    return 0;
}
