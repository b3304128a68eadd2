/*
 * Draws integers from two separate generators, each keeping its state per thread. Values queued in
 * a script are served first and leave that state alone; the queues are shared by the whole
 * program.
 */
#include "common/random.h"

#include <deque>

namespace {
constexpr uint64_t kModulus = 2147483647u;  // 2^31 - 1
// Each thread draws from its own pair: a match played on a worker thread has
// generators of its own, seeded before it starts.
constinit thread_local uint32_t parkMillerState = 1;
constinit thread_local uint32_t lcgState = 1;
std::deque<int> randScript;
std::deque<int> crandScript;

// The queue must not be empty; both callers test that first.
int Next(std::deque<int> &q)
{
    const int v = q.front();
    q.pop_front();
    return v;
}
}

void SeedRand(uint32_t seed)
{
    // A multiple of the modulus also reduces to 0, from which multiplication would never escape.
    seed %= kModulus;
    parkMillerState = seed == 0 ? 1 : seed;
}

uint32_t GetRandState() { return parkMillerState; }

int Rand(int a, int b)
{
    if (!randScript.empty()) [[unlikely]]
        return Next(randScript);
    parkMillerState = static_cast<uint32_t>((uint64_t{48271} * parkMillerState) % kModulus);
    const int64_t lo = a < b ? a : b;
    const int64_t hi = a < b ? b : a;
    // Counted in 64 bits, because the full int range holds 2^32 values.
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    // The state is never 0, hence the minus 1: after SeedRand(1), Rand(1, 100) gives 1 + 48270 %
    // 100 = 71.
    return static_cast<int>(lo + static_cast<int64_t>((parkMillerState - 1) % span));
}

void SeedCRand(uint32_t seed) { lcgState = seed; }

uint32_t GetCRandState() { return lcgState; }

int CRand()
{
    if (!crandScript.empty()) [[unlikely]]
        return Next(crandScript);
    // Unsigned overflow wraps modulo 2^32 as intended; state 1 becomes 2745024, which yields 41.
    lcgState = lcgState * 214013u + 2531011u;
    return static_cast<int>((lcgState >> 16) & 0x7fff);
}

void ScriptRand(std::initializer_list<int> values) { randScript.insert(randScript.end(), values); }
void ScriptCRand(std::initializer_list<int> values) { crandScript.insert(crandScript.end(), values); }
void ClearRandScripts()
{
    randScript.clear();
    crandScript.clear();
}
size_t ScriptedRandLeft() { return randScript.size(); }
size_t ScriptedCRandLeft() { return crandScript.size(); }
