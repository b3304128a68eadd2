// The entry of every window test program: the last argument, when given, is
// the folder the screenshots go to.
#include "window_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
        ShotFolder() = argv[argc - 1];
    const int result = RUN_ALL_TESTS();
    SDL_Quit();
    return result;
}
