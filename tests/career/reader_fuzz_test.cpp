// Short seeded fuzz runs of the scenario readers and of a whole new game from
// a fuzzed scenario folder (ASan and UBSan watch them in the test build).
#include <gtest/gtest.h>

#include "career/clear_all.h"
#include "tests/fuzz/reader_inputs.h"
#include "tests/fuzz/scenario_input.h"
#include "tests/fuzz/seeded_run.h"

TEST(ReaderFuzz, TransactionWindowsOverAYear)
{
    ASSERT_FALSE(fuzzing::CorpusOf("transactions_fuzz").empty());
    fuzzing::SeededRun("transactions_fuzz", 400, 28, fuzzing::FeedTransactions);
    ResetToProgramStart();
}

TEST(ReaderFuzz, FixtureFilesAndTheFinalsDates)
{
    ASSERT_FALSE(fuzzing::CorpusOf("fixtures_fuzz").empty());
    fuzzing::SeededRun("fixtures_fuzz", 400, 28, fuzzing::FeedFixtures);
    ResetToProgramStart();
}

TEST(ReaderFuzz, ScenarioSettingsYear)
{
    ASSERT_FALSE(fuzzing::CorpusOf("scenario_settings_fuzz").empty());
    fuzzing::SeededRun("scenario_settings_fuzz", 400, 28, fuzzing::FeedScenarioSettings);
}

TEST(ReaderFuzz, WholeNewGamesFromMutatedScenarioFolders)
{
    // A seed of the corpus is the tiny world itself, in the input's form.
    const std::vector<std::string> corpus = fuzzing::CorpusOf("scenario_fuzz");
    ASSERT_NE(std::find(corpus.begin(), corpus.end(), fuzzing::TinyScenarioInput(0)), corpus.end());
    fuzzing::SeededRun("scenario_fuzz", 20, 28, fuzzing::FeedScenario);
}
