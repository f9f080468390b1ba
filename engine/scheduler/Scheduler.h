// Timers and per-frame updates on the game clock, keyed by target and name.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();
    // Times within this much of their moment count as come.
    static constexpr double TOLERANCE = 1e-6;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires first after delay, then every interval; repeat more times after the first
    // (REPEAT_FOREVER for no end). Interval 0 means every frame. Scheduling an existing
    // target/key again replaces its interval, repeat and delay.
    void schedule(Callback callback, const void* target, double interval, unsigned repeat, double delay, bool paused,
                  const std::string& key);
    void scheduleOnce(Callback callback, const void* target, double delay, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Per-frame update; lower priority values run first, equal ones in order of scheduling.
    void scheduleUpdate(Callback callback, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);
    bool hasUpdate(const void* target) const;

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Opens a frame once the game clock has moved on to it. A timer scheduled from then until
    // the end of this frame's update counts from this frame's time: the frame's own pass
    // advances it by 0, not by the frame's interval.
    void beginFrame();
    // Advances every timer and update by dt seconds and closes the frame (opening one first
    // when beginFrame was not called).
    void update(double dt);
    double getElapsed() const { return _elapsed; }
    // Multiplies dt for everything this scheduler drives.
    void setTimeScale(double scale) { _timeScale = scale; }
    double getTimeScale() const { return _timeScale; }

private:
    struct Timer;
    struct UpdateEntry;

    Timer* findTimer(const std::string& key, const void* target) const;
    void runTimers(double dt);
    void runUpdates(double dt);
    void purgeRemoved();
    bool isPausedTarget(const void* target) const;

    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<std::unique_ptr<UpdateEntry>> _updates;
    std::vector<const void*> _pausedTargets;
    uint64_t _nextOrder = 0;
    // Counts the frames opened; a timer remembers the frame in which it was scheduled.
    uint64_t _frame = 0;
    bool _frameOpen = false;
    double _elapsed = 0;
    double _timeScale = 1;
    int _updating = 0;
};

}  // namespace engine
