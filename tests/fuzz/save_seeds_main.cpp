// Writes the save fuzz target's seeds into the folder given: the tiny world
// on the eve of its season (the fuzz run plays its first days). A world
// later in the season is twice the size and the fuzzer moves at half the pace.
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
    for (const fuzzing::SaveSeed &seed : fuzzing::MakeSaveSeeds(KALLENDRA_SOURCE_DIR, folder, 28)) {
        TextWriter out((folder / seed.name).string());
        out.Write(seed.text);
        written += out.Close() ? 1 : 0;
    }
    std::printf("%d save seeds in %s\n", written, folder.c_str());
    return written == 3 ? 0 : 1;
}
