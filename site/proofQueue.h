#pragma once
// The proofs of uploaded levels run here, on a few threads of their own
// with a bounded queue, so that however many uploads come in, the threads
// that serve pages are never taken and memory stays bounded: a job that
// finds the queue full is refused at once (the client gets 503).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

constexpr const char* PROOF_THREAD_NAME = "brinko-proof";

struct ProofQueue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    size_t capacity = 0; // jobs waiting, beside those running
    bool stopping = false;
    std::vector<std::thread> workers;
};

// Starts `threads` workers and a queue of `capacity` waiting jobs.
void startProofQueue(ProofQueue* queue, int threads, int capacity);

// Queues a job; false when the queue is full or stopping (the job is dropped).
bool submitProof(ProofQueue* queue, std::function<void()> job);

// Lets the running jobs finish, drops the waiting ones, joins the workers.
void stopProofQueue(ProofQueue* queue);
