#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// The program-wide generator: Park-Miller minimal standard (48271).
// Rand(a, b) draws uniformly from min(a, b) to max(a, b), both included.
int Rand(int a, int b);
void SeedRand(uint32_t seed);        // seed 0 is a fixed point and is mapped to 1
uint32_t GetRandState();

// The engine's 15-bit generator (0 to 32767): the classic 214013 / 2531011
// congruential generator taking bits 16 to 30. It starts seeded with 1.
int CRand();
void SeedCRand(uint32_t seed);
uint32_t GetCRandState();

constexpr int CRAND_MAX = 32767;

// Test hook: queued values are handed out, in order, by the next calls
// instead of drawing (Rand returns the value as queued, whatever its bounds;
// CRand likewise). The generators' states do not move while a queue serves.
// The game never queues anything.
void ScriptRand(std::initializer_list<int> values);
void ScriptCRand(std::initializer_list<int> values);
void ClearRandScripts();
size_t ScriptedRandLeft();
size_t ScriptedCRandLeft();
