// kallendra-sim: the headless driver of the game library for tests and benchmarks.
#include "common/builtin_files.h"
#include "common/frontend.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
void PrintHelp()
{
    std::printf(
        "Usage: kallendra-sim [options]\n"
        "  --version        print the version and exit\n"
        "  --help           print this help and exit\n");
}
}

int main(int argc, char **argv)
{
    RegisterGameBuiltinFiles();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version") {
            std::printf("kallendra-sim %s\n", KALLENDRA_VERSION);
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        std::fprintf(stderr, "kallendra-sim: unknown option '%s' (try --help)\n", arg.c_str());
        return 2;
    }
    PrintHelp();
    return 0;
}
