// The cores the game plays its matches on are those it may run on, not the
// machine's: a program started on fewer cores starts no more threads than it
// has cores.
#include "common/parallel_jobs.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <thread>

TEST(UsableCores, FollowTheCoresTheProgramMayRunOn)
{
    cpu_set_t before;
    CPU_ZERO(&before);
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(UsableCores(), CPU_COUNT(&before));
    EXPECT_LE(UsableCores(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));

    // Only the first core allowed now: one is usable.
    int first = 0;
    while (!CPU_ISSET(first, &before))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int usable = UsableCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(usable, 1);
}
