#include "career/save/chunk_jobs.h"

#include <algorithm>

#include "common/parallel_jobs.h"

namespace save {

int ChunkThreads()
{
    // At most four: the game shares the machine, and past four the file's
    // own reading and writing is most of what is left.
    static const int threads = std::clamp(UsableCores(), 1, 4);
    return threads;
}

void RunChunks(size_t count, const std::function<void(size_t)> &job, const std::function<void(size_t)> &inOrder)
{
    RunJobs(count, ChunkThreads(), job, inOrder);
}

}  // namespace save
