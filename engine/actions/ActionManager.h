// Runs the actions of every node, once per frame, before timers and updates.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Targets are stepped in the order they got their first action, and each target's actions in
// the order they were started. An action counts from the game time at which it was started:
// one started during a frame (from input, or a callback) is stepped by 0 in that frame's update
// if it comes to it at all (actions started during the update itself wait for the next frame).
// Stopping anything (even the running action, or its target) from inside an action is safe:
// a stopped action is detached at once and released after the frame's update.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on target; paused pauses the target as well.
    // An action that is already running is left alone.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    // Also forgets the target's paused state; nodes call it when they die.
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // The first action with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Opens a frame once the game clock has moved on to it: actions started from then until the
    // end of this frame's update count from this frame's time.
    void beginFrame();
    // Steps every action of targets that are not paused by dt (by 0 those started in this
    // frame); actions that finish are stopped and released. Closes the frame, opening one
    // first when beginFrame was not called.
    void update(double dt);

private:
    struct TargetActions;

    TargetActions* find(const Node* target) const;
    TargetActions* findOrAdd(Node* target);
    // Detaches the action in slot index; its release waits until no update is running.
    void detach(TargetActions& record, size_t index);
    void stepTarget(TargetActions& record, double dt);
    // Drops empty slots and records, and releases detached actions, once no update runs.
    void purge();

    std::vector<std::unique_ptr<TargetActions>> _records;
    std::unordered_map<const Node*, TargetActions*> _byTarget;
    std::vector<Action*> _detached;
    size_t _running = 0;
    // Counts the frames opened; an action remembers the frame in which it was started.
    uint64_t _frame = 0;
    bool _frameOpen = false;
    int _updating = 0;
    bool _purging = false;
};

}  // namespace engine
