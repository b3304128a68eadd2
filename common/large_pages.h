#pragma once
// A hint to the system that a big stretch of memory is best backed by large
// pages: its first use then costs a fault every 2 MB instead of every 4 KB.
// Where the system keeps no large pages nothing changes.
#include <cstddef>

void AdviseLargePages(void *memory, size_t bytes);
