// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace numbrix {

// Runs jobs one at a time, in the order they were posted, on a thread of its
// own (started with the first job). Built on the standard library's threads
// and locks so that ThreadSanitizer sees every hand-over: Qt's thread pool
// hands jobs over through locks that an uninstrumented Qt hides from it.
class SerialWorker {
public:
    SerialWorker() = default;
    // Runs the jobs still queued, then ends the thread.
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(std::function<void()> job);

    // Returns once every job posted so far has finished. Not from a job.
    void waitUntilIdle();

private:
    void run();

    std::mutex mutex_;  // guards the fields below
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace numbrix
