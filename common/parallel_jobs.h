#pragma once
// Independent jobs run on a few threads, with what they make handed on in job
// order on the calling thread, so the outcome is the same for any number of
// threads.
#include <cstddef>
#include <functional>

// Runs job(k) once for each k below `count`, on up to `threads` threads (the
// caller's among them; fewer when no more can be started), and inOrder(k) on
// the calling thread for k = 0, 1, ... as soon as job k is done. An exception
// from a job stops the jobs not yet started and is thrown again here once
// every thread has stopped.
void RunJobs(size_t count, int threads, const std::function<void(size_t)> &job,
             const std::function<void(size_t)> &inOrder = nullptr);

// The cores this program may run on: those the system lets it use (a
// program started on two of the machine's cores gets two), at least one.
int UsableCores();
