#pragma once
#include <cstdint>

namespace platform {

// Milliseconds from a fixed point (the first call), monotonic.
int64_t Millisecs();
// Sleeps the calling thread; 0 or less returns at once.
void Delay(int milliseconds);

}  // namespace platform
