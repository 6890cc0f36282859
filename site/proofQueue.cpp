#include "proofQueue.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <latch>

namespace {

constexpr int PROOF_NICE = 10;

} // namespace

void startProofQueue(ProofQueue* queue, int threads, int capacity)
{
    queue->capacity = static_cast<size_t>(std::max(0, capacity));
    const int count = std::max(1, threads);
    // Returns once every worker is named and at its priority: the site
    // serves only then.
    std::latch started(count);
    for (int i = 0; i < count; ++i)
        queue->workers.emplace_back([queue, &started] {
            // Below the threads that serve pages, so that proofs take the
            // processor only when the pages leave it (a thread's own nice value on Linux).
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), PROOF_NICE);
            // Named, so that the keeper (top -H) and the tests can tell the provers.
            pthread_setname_np(pthread_self(), PROOF_THREAD_NAME);
            started.count_down();
            for (;;) {
                std::function<void()> job;
                {
                    std::unique_lock lock(queue->mutex);
                    queue->wake.wait(lock, [queue] { return queue->stopping || !queue->jobs.empty(); });
                    if (queue->stopping)
                        return;
                    job = std::move(queue->jobs.front());
                    queue->jobs.pop_front();
                }
                job();
            }
        });
    started.wait();
}

bool submitProof(ProofQueue* queue, std::function<void()> job)
{
    {
        std::lock_guard lock(queue->mutex);
        if (queue->stopping || queue->jobs.size() >= queue->capacity)
            return false;
        queue->jobs.push_back(std::move(job));
    }
    queue->wake.notify_one();
    return true;
}

void stopProofQueue(ProofQueue* queue)
{
    {
        std::lock_guard lock(queue->mutex);
        queue->stopping = true;
        queue->jobs.clear();
    }
    queue->wake.notify_all();
    for (std::thread& worker : queue->workers)
        worker.join();
    queue->workers.clear();
}
