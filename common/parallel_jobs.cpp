/*
 * Spreads numbered jobs over helper threads and the calling thread, which all draw their next
 * index from one shared counter. The caller alternates between running a job and handing on the
 * finished jobs that come next in order. The first exception, from a job or from inOrder, is kept,
 * stops further draws and is rethrown after the joins.
 */
#include "common/parallel_jobs.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

void RunJobs(size_t count, int threads, const std::function<void(size_t)> &job,
             const std::function<void(size_t)> &inOrder)
{
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<char> done(count, 0);  // guarded by mutex
    std::exception_ptr failure;         // guarded by mutex
    std::atomic<bool> stop{false};

    // Takes one job; false when none is left.
    const auto workOne = [&]() {
        if (stop.load(std::memory_order_relaxed))
            return false;
        // The counter may pass count, by at most one for each thread, since a thread stops at its
        // first such index.
        const size_t k = next.fetch_add(1);
        if (k >= count)
            return false;
        try {
            job(k);
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!failure)
                failure = std::current_exception();
            stop = true;
        }
        {
            // Set under the mutex, so the caller cannot miss the change between testing done and
            // going to sleep.
            std::lock_guard lock(mutex);
            done[k] = 1;
        }
        finished.notify_all();
        return true;
    };

    // With 8 threads and 3 jobs this is 3, the caller and two helpers; zero or negative threads
    // count as one.
    const size_t wanted = std::min<size_t>(static_cast<size_t>(std::max(threads, 1)), count);
    std::vector<std::thread> helpers;
    helpers.reserve(wanted);
    for (size_t t = 1; t < wanted; ++t) {
        try {
            helpers.emplace_back([&] {
                while (workOne()) {
                }
            });
        } catch (const std::system_error &) {
            break;  // no thread to be had: the ones there are do the work
        }
    }

    // The calling thread works too, handing on finished jobs in order
    // between its own.
    size_t handed = 0;
    const auto handOn = [&](bool wait) {
        while (handed < count) {
            {
                std::unique_lock lock(mutex);
                if (failure)
                    return;
                if (!done[handed]) {
                    if (!wait)
                        return;
                    finished.wait(lock, [&] { return done[handed] || failure; });
                    if (failure)
                        return;
                }
            }
            // The mutex is released by now, so helpers can mark jobs done while inOrder runs.
            if (inOrder)
                inOrder(handed);
            ++handed;
        }
    };
    try {
        while (workOne())
            handOn(false);
        // No index is left to draw, but helpers may still be busy, so this pass waits for them.
        handOn(true);
    } catch (...) {
        // An exception from inOrder must not leave before the joins: destroying a joinable
        // std::thread terminates the program.
        std::lock_guard lock(mutex);
        if (!failure)
            failure = std::current_exception();
        stop = true;
    }
    for (std::thread &t : helpers)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

int UsableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return CPU_COUNT(&allowed);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}
