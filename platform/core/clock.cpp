/*
 * Measures elapsed time on the steady clock, which changes to the system time do not move, and
 * puts threads to sleep.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <thread>

namespace platform {

int64_t Millisecs()
{
    using Clock = std::chrono::steady_clock;
    // Initialised once even when threads race here, so all callers share one origin.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

void Delay(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
