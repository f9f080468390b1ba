/*
 * Runs the work on a std::thread; the destructor joins through wait(), because destroying a
 * joinable thread ends the program.
 */
#include "engine/platform/BackgroundTask.h"

#include <thread>

namespace engine {

struct BackgroundTask::Runner {
    std::thread thread;
};

BackgroundTask::BackgroundTask(std::function<void()> work) : _runner(std::make_unique<Runner>()) {
    _runner->thread = std::thread(std::move(work));
}

BackgroundTask::~BackgroundTask() { wait(); }

void BackgroundTask::wait() {
    // False after an earlier wait(), when join() would throw.
    if (_runner->thread.joinable()) {
        _runner->thread.join();
    }
}

bool BackgroundTask::runsApart() { return true; }

}  // namespace engine
