#pragma once

#include <future>
#include <thread>

#include "platform/objects/Engine.h"
#include "platform/objects/Time.h"

// Blocking work on a thread of its own, polled from the main thread. Dropping the task abandons the work, so it holds
// up neither a frame nor the exit; the work must therefore own all that it touches.
template <class T>
class WorkerTask {
public:
    template <class Work>
    explicit WorkerTask(Work work) {
        std::packaged_task<T()> task(std::move(work));
        result = task.get_future();
        worker = std::thread(std::move(task));
        if (!isolated) worker.detach();
    }

    // An isolated run leaves no thread behind it, since one still ending as the process exits can bring down the
    // leak checker. Its work is local and quick.
    ~WorkerTask() {
        if (worker.joinable()) worker.join();
    }

    WorkerTask(const WorkerTask&) = delete;
    WorkerTask& operator=(const WorkerTask&) = delete;

    // An isolated run must come out the same every time, so there the work takes exactly one frame.
    bool Done() {
        if (!isolated) return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (Time::Frame() == startFrame) return false;
        if (worker.joinable()) worker.join();
        return true;
    }

    // The result, or the exception that the work threw. Once, after Done.
    T Take() { return result.get(); }

private:
    const bool isolated = Engine::Options().isolated;
    std::future<T> result;
    std::thread worker;
    int64_t startFrame = Time::Frame();
};
