#pragma once
// A new game from a scratch copy of a scenario (the tests' small "tiny" or
// the shipped "2020") after an edit of its tables, and what its refusal
// must say.
#include "common/builtin_files.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/scratch_data_folder.h"
#include "tests/support/seeded_new_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// "" when the game started, else its refusal. `prefix` and `tag` name the
// scratch folder.
inline std::string StartEditedScenario(const std::string &prefix, const std::string &tag, const std::string &scenario,
                                       const std::function<void(const std::filesystem::path &)> &edit)
{
    const std::filesystem::path from = scenario == "tiny" ? kFixtures / "tiny"
                                                          : std::filesystem::path(KALLENDRA_SOURCE_DIR) / "GameMedia/Data/2020";
    RegisterGameBuiltinFiles();
    const std::filesystem::path root = MakeScratchDataFolder(prefix, tag, scenario, from);
    edit(root / scenario);
    const std::string refusal = StartSeededNewGame(scenario);
    RemoveScratchDataFolder(root);
    ResetToProgramStart();
    return refusal;
}

// The game started when `says` is empty; else it was refused with each part
// of `says`, in order.
inline void ExpectRefusalSays(const std::string &refusal, const std::vector<std::string> &says)
{
    if (says.empty()) {
        EXPECT_EQ(refusal, "");
        return;
    }
    ASSERT_EQ(refusal.rfind("Could not load ", 0), 0u) << refusal;
    size_t at = 0;
    for (const std::string &part : says) {
        const size_t found = refusal.find(part, at);
        ASSERT_NE(found, std::string::npos) << "\"" << part << "\" in: " << refusal;
        at = found + part.size();
    }
}
