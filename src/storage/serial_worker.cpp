// SPDX-License-Identifier: MIT
#include "storage/serial_worker.h"

#include <utility>

namespace numbrix {

// Posting threads and one worker share a queue under mutex_: post() adds jobs and starts the
// thread, run() takes them off in order, and the destructor sets stopping_ and joins.
SerialWorker::~SerialWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SerialWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // Checked under the lock, so two simultaneous first posts cannot both start a thread.
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

void SerialWorker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // A running job has already left the queue, so an empty queue alone does not mean idle.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void SerialWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
        if (jobs_.empty()) {
            return;  // stopping, and nothing is left to do
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Running unlocked lets other threads, or the job itself, call post() meanwhile.
        lock.unlock();
        job();
        job = nullptr;  // its captures go before the job counts as finished
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) {
            idle_.notify_all();
        }
    }
}

}  // namespace numbrix
