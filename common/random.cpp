#include "common/random.h"

namespace {
constexpr uint64_t kModulus = 2147483647u;  // 2^31 - 1
uint32_t parkMillerState = 1;
uint32_t lcgState = 1;
}

void SeedRand(uint32_t seed)
{
    seed %= kModulus;
    parkMillerState = seed == 0 ? 1 : seed;
}

uint32_t GetRandState() { return parkMillerState; }

int Rand(int a, int b)
{
    parkMillerState = static_cast<uint32_t>((uint64_t{48271} * parkMillerState) % kModulus);
    const int64_t lo = a < b ? a : b;
    const int64_t hi = a < b ? b : a;
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>((parkMillerState - 1) % span));
}

void SeedCRand(uint32_t seed) { lcgState = seed; }

uint32_t GetCRandState() { return lcgState; }

int CRand()
{
    lcgState = lcgState * 214013u + 2531011u;
    return static_cast<int>((lcgState >> 16) & 0x7fff);
}
