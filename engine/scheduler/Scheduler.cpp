/*
 * Runs per-frame updates and then timers for each step of the game clock. Both kinds live in lists
 * of separately allocated entries, and callbacks may schedule, unschedule or pause while a pass is
 * running. For that reason removal only sets a flag during a pass, new entries go to the end, and
 * update erases and sorts once the pass is over. Pausing a target is remembered apart from its
 * entries, so that whatever is scheduled for it later starts paused too.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer {
    Callback callback;
    const void* target = nullptr;
    std::string key;
    double interval = 0;
    double delay = 0;
    unsigned repeat = 0;
    // Firings so far; compared with repeat before it is raised, so the first firing is not counted
    // as a repeat.
    unsigned timesFired = 0;
    // Time gathered towards the next firing, not since the timer was scheduled.
    double elapsed = 0;
    uint64_t scheduledInFrame = 0;
    // True until the first firing, while delay rather than interval sets the wait.
    bool firstPending = true;
    bool removed = false;
    bool paused = false;
    uint64_t order = 0;
};

struct Scheduler::UpdateEntry {
    Callback callback;
    const void* target = nullptr;
    int priority = 0;
    uint64_t order = 0;
    bool removed = false;
    bool paused = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Skips removed timers, so a key unscheduled during a pass can be scheduled again at once and gets
// a fresh timer.
Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const auto& timer : _timers) {
        if (!timer->removed && timer->target == target && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::schedule(Callback callback, const void* target, double interval, unsigned repeat, double delay,
                         bool paused, const std::string& key) {
    Timer* timer = findTimer(key, target);
    if (!timer) {
        _timers.push_back(std::make_unique<Timer>());
        timer = _timers.back().get();
        timer->target = target;
        timer->key = key;
        timer->order = _nextOrder++;
        // Applies to new timers only: scheduling an existing key again leaves its paused state and
        // its place in the list as they were.
        timer->paused = paused || isPausedTarget(target);
    }
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0, interval);
    timer->delay = std::max(0.0, delay);
    timer->repeat = repeat;
    timer->timesFired = 0;
    timer->elapsed = 0;
    timer->scheduledInFrame = _frame;
    timer->firstPending = true;
}

void Scheduler::scheduleOnce(Callback callback, const void* target, double delay, const std::string& key) {
    // Repeat 0 makes the first firing the last, so the interval of 0 never comes into play.
    schedule(std::move(callback), target, 0, 0, delay, false, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = findTimer(key, target)) {
        timer->removed = true;
    }
    purgeRemoved();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Callback callback, const void* target, int priority, bool paused) {
    for (auto& entry : _updates) {
        if (!entry->removed && entry->target == target) {
            entry->callback = std::move(callback);
            entry->priority = priority;
            return;
        }
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->priority = priority;
    entry->order = _nextOrder++;
    entry->paused = paused || isPausedTarget(target);
    _updates.push_back(std::move(entry));
    // Sorting during a pass would move entries under runUpdates' index, running some twice and
    // others not at all. In that case update sorts at the end.
    if (_updating == 0) {
        std::stable_sort(_updates.begin(), _updates.end(), [](const auto& a, const auto& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
        });
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& entry : _updates) {
        if (entry->target == target) {
            entry->removed = true;
        }
    }
    purgeRemoved();
}

bool Scheduler::hasUpdate(const void* target) const {
    return std::any_of(_updates.begin(), _updates.end(),
                       [target](const auto& e) { return !e->removed && e->target == target; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& timer : _timers) {
        if (timer->target == target) {
            timer->removed = true;
        }
    }
    // Its purge also clears the timers marked above.
    unscheduleUpdate(target);
    // Forgets the pause as well, so a later object at the same address does not start paused.
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target), _pausedTargets.end());
}

void Scheduler::unscheduleAll() {
    for (auto& timer : _timers) {
        timer->removed = true;
    }
    for (auto& entry : _updates) {
        entry->removed = true;
    }
    _pausedTargets.clear();
    purgeRemoved();
}

bool Scheduler::isPausedTarget(const void* target) const {
    return std::find(_pausedTargets.begin(), _pausedTargets.end(), target) != _pausedTargets.end();
}

void Scheduler::pauseTarget(const void* target) {
    if (!isPausedTarget(target)) {
        _pausedTargets.push_back(target);
    }
    for (auto& timer : _timers) {
        if (timer->target == target)
            timer->paused = true;
    }
    for (auto& entry : _updates) {
        if (entry->target == target)
            entry->paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target), _pausedTargets.end());
    // Also wakes entries that were scheduled with paused set, not just those stopped by
    // pauseTarget.
    for (auto& timer : _timers) {
        if (timer->target == target)
            timer->paused = false;
    }
    for (auto& entry : _updates) {
        if (entry->target == target)
            entry->paused = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const { return isPausedTarget(target); }

void Scheduler::beginFrame() {
    ++_frame;
    _frameOpen = true;
}

void Scheduler::update(double dt) {
    if (!_frameOpen) {
        beginFrame();
    }
    dt *= _timeScale;
    _elapsed += dt;
    ++_updating;
    runUpdates(dt);
    runTimers(dt);
    --_updating;
    _frameOpen = false;
    // Has to follow the decrement of _updating, because purgeRemoved does nothing while a pass is
    // open.
    purgeRemoved();
    std::stable_sort(_updates.begin(), _updates.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
}

void Scheduler::runUpdates(double dt) {
    // Index loop: entries added during the pass wait for the next frame.
    size_t count = _updates.size();
    for (size_t i = 0; i < count; ++i) {
        // The entry is held by a unique_ptr, so this pointer stays good when a callback makes the
        // vector grow.
        UpdateEntry* entry = _updates[i].get();
        if (!entry->removed && !entry->paused) {
            // Calls a copy, because the callback may schedule its own target again and so
            // overwrite the stored function while it runs.
            Callback callback = entry->callback;
            callback(static_cast<float>(dt));
        }
    }
}

void Scheduler::runTimers(double dt) {
    size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* timer = _timers[i].get();
        if (timer->removed || timer->paused) {
            continue;
        }
        // A timer scheduled during this frame counts from this frame's time.
        timer->elapsed += timer->scheduledInFrame == _frame ? 0 : dt;
        // A timer fires at most once per frame when its interval is shorter than the frame,
        // and keeps the remainder so its rhythm does not drift.
        double threshold = timer->firstPending ? timer->delay : timer->interval;
        // With no delay, the first firing waits one full interval. With both at 0 the threshold
        // stays 0 and the timer fires in the next pass that reaches it.
        if (timer->firstPending && timer->delay == 0 && timer->interval > 0) {
            threshold = timer->interval;
        }
        if (timer->elapsed + TOLERANCE < threshold) {
            continue;
        }
        float passed = static_cast<float>(timer->firstPending ? timer->elapsed : timer->interval);
        // With interval 0.5, no delay and steps of 0.3, the timer fires at 0.6 keeping 0.1, then
        // two steps later at 0.7 keeping 0.2.
        timer->elapsed = std::max(0.0, timer->elapsed - threshold);
        // An every-frame timer has threshold 0 after its first firing, so without this reset its
        // elapsed time would grow without end.
        if (timer->interval == 0) {
            timer->elapsed = 0;
        }
        timer->firstPending = false;
        // With repeat 2, timesFired is 0, 1 and 2 at the three firings, and the third is the last.
        bool last = timer->repeat != REPEAT_FOREVER && timer->timesFired >= timer->repeat;
        ++timer->timesFired;
        // Marked before the call, so inside the callback the key already counts as free, and
        // scheduling it again makes a new timer that outlives this one.
        if (last) {
            timer->removed = true;
        }
        Callback callback = timer->callback;
        callback(passed);
    }
}

// Erasing waits until no pass is open, since the loops hold indices and raw pointers into these
// lists.
void Scheduler::purgeRemoved() {
    if (_updating > 0) {
        return;
    }
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->removed; }),
                  _timers.end());
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const auto& e) { return e->removed; }),
                   _updates.end());
}

}  // namespace engine
