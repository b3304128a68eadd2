// A short seeded fuzz run of "Settings/Settings.txt" as start-up reads it.
#include <gtest/gtest.h>

#include "tests/fuzz/seeded_run.h"
#include "tests/fuzz/settings_txt_input.h"

TEST(SettingsTxtFuzz, EveryValueStaysInItsBoundsAndWritesBackTheSame)
{
    ASSERT_FALSE(fuzzing::CorpusOf("settings_txt_fuzz").empty());
    fuzzing::SeededRun("settings_txt_fuzz", 1000, 28, fuzzing::FeedSettingsTxt);
}
