// One piece of work run away from the frame loop: on a thread of its own where the platform has
// threads, at once on the calling thread where it has none (the browser build). The work shares
// nothing with the game but what it was handed, and its owner reads what it made only after
// wait().
#pragma once

#include <functional>
#include <memory>

namespace engine {

class BackgroundTask {
public:
    // Starts the work.
    explicit BackgroundTask(std::function<void()> work);
    // Waits for the work.
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Returns once the work is done; at once when it was.
    void wait();
    // Whether the work runs on a thread of its own here.
    static bool runsApart();

private:
    struct Runner;
    std::unique_ptr<Runner> _runner;
};

}  // namespace engine
