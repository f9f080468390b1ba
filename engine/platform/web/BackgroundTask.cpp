// The browser build has no threads: the work runs at once, on the caller's thread.
#include "engine/platform/BackgroundTask.h"

namespace engine {

struct BackgroundTask::Runner {};

BackgroundTask::BackgroundTask(std::function<void()> work) { work(); }

BackgroundTask::~BackgroundTask() = default;

void BackgroundTask::wait() {}

bool BackgroundTask::runsApart() { return false; }

}  // namespace engine
