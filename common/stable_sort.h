#pragma once
#include <cstddef>
#include <vector>

// Our own stable merge sort. The comparison returns negative, 0 or positive
// (ascending in its sense). It must tolerate random and asymmetric
// comparisons: whatever the comparison answers, every element stays in the
// result exactly once and the sort ends.
template <class T, class Cmp>
void StableMergeSort(std::vector<T> &items, Cmp cmp)
{
    const size_t n = items.size();
    if (n < 2)
        return;
    std::vector<T> buffer(n);
    // Bottom-up: runs of width 1, 2, 4, ... merged from items into buffer and back.
    std::vector<T> *from = &items;
    std::vector<T> *to = &buffer;
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = lo + width < n ? lo + width : n;
            const size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                // Take from the right run only when it is strictly smaller: stability.
                if (cmp((*from)[j], (*from)[i]) < 0)
                    (*to)[k++] = (*from)[j++];
                else
                    (*to)[k++] = (*from)[i++];
            }
            while (i < mid)
                (*to)[k++] = (*from)[i++];
            while (j < hi)
                (*to)[k++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    if (from != &items)
        items.swap(buffer);
}
