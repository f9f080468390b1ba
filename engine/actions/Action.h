// The base of every action: something that changes a target node over time.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // Times closer than this count as equal, so sums of frame intervals land on their mark.
    static constexpr double TIME_TOLERANCE = 1e-6;

    // A fresh, autoreleased copy in its initial state.
    virtual Action* clone() const = 0;
    // An autoreleased action that plays this one backwards, or null where that makes no sense.
    virtual Action* reverse() const { return nullptr; }

    // Called when the action starts on a target.
    virtual void startWithTarget(Node* target);
    // Detaches the action from its target. It may run while the target is being destroyed,
    // so it never touches the target.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances by dt seconds of game time. Returns the part of dt the action did not use
    // (when it finished inside this step), so a sequence can hand it on.
    virtual double step(double dt) = 0;
    // Sets the state for progress t of the duration (0 at the start, 1 at the end; eases may
    // go beyond both).
    virtual void update(float t);
    // Sets the state at `time` seconds after the start. Composites drive their parts through
    // it, so time is split in double precision; by default it calls update with the progress.
    virtual void updateTime(double time);
    // Seconds the action lasts; 0 for instant actions, infinity for endless ones.
    virtual double getDuration() const { return 0; }

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    // Stopped actions have no target.
    bool isStopped() const { return _target == nullptr; }
    // Changes whenever the action starts or stops; composites compare it after every part they
    // run, since a part may stop (or even restart) the whole.
    unsigned getRunId() const { return _runId; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;

private:
    friend class ActionManager;
    unsigned _runId = 0;
    // The manager's frame in which the action was started.
    uint64_t _startedInFrame = 0;
    bool _scheduled = false;
};

}  // namespace engine
