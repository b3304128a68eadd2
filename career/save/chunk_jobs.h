#pragma once
// The big sections of a save are formatted, and read back, in chunks on a few
// threads. Each chunk is one job; what a job makes is handed on in chunk order
// on the calling thread, so the file and the world come out the same for any
// number of threads.
#include <cstddef>
#include <functional>

namespace save {

// The threads a save or a load may use (the caller's among them).
int ChunkThreads();

// Runs job(k) once for each chunk k below `count`, on up to ChunkThreads()
// threads, and inOrder(k) on the calling thread for k = 0, 1, ... as soon as
// chunk k is done. An exception from a job stops the chunks not yet started
// and is thrown again here once every thread has stopped.
void RunChunks(size_t count, const std::function<void(size_t)> &job,
               const std::function<void(size_t)> &inOrder = nullptr);

}  // namespace save
