// Writes the save fuzz target's seeds into the folder given: the tiny world
// on the eve of its first round (the fuzz run plays the round) and in the
// middle of its season (statistics, news and logs to read).
#include <cstdio>
#include <filesystem>

#include "tests/fuzz/save_seeds.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    int written = 0;
    for (int days : {28, 70}) {
        for (const fuzzing::SaveSeed &seed :
             fuzzing::MakeSaveSeeds(std::string(KALLENDRA_SOURCE_DIR) + "/tests/fixtures", folder, days)) {
            TextWriter out((folder / seed.name).string());
            out.Write(seed.text);
            written += out.Close() ? 1 : 0;
        }
    }
    std::printf("%d save seeds in %s\n", written, folder.c_str());
    return written == 6 ? 0 : 1;
}
