/*
 * Keeps one record of actions per target, in a list that gives the stepping order and a map for
 * lookup, and steps them once per update. Removal has two stages: detach empties the slot and
 * stops the action at once, while purge closes the gaps, drops idle records and releases the
 * actions, but only when no update is running. So an action may add or remove others while it is
 * being stepped without shifting the slots or records the loops stand on.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/DebugCheck.h"

namespace engine {

// One target's actions. Slots of detached actions hold null until the next purge.
struct ActionManager::TargetActions {
    Node* target = nullptr;
    std::vector<Action*> actions;
    // Number of slots that are not null.
    size_t live = 0;
    bool paused = false;
    // Set when the target was forgotten while an update was running.
    bool forgotten = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    purge();
}

ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

ActionManager::TargetActions* ActionManager::findOrAdd(Node* target) {
    if (TargetActions* record = find(target)) {
        return record;
    }
    // Each record has its own allocation, so pointers held by the map or a running step survive
    // growth of the list.
    _records.push_back(std::make_unique<TargetActions>());
    TargetActions* record = _records.back().get();
    record->target = target;
    _byTarget.emplace(target, record);
    return record;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!checkUsage(action != nullptr, "ActionManager::addAction: the action is null") ||
        !checkUsage(target != nullptr, "ActionManager::addAction: the target is null") ||
        !checkUsage(!action->_scheduled, "ActionManager::addAction: the action is already running; run a clone")) {
        return;
    }
    TargetActions* record = findOrAdd(target);
    // A false argument never resumes a target that is already paused.
    if (paused) {
        record->paused = true;
    }
    // Balanced by the release in purge.
    action->retain();
    action->_scheduled = true;
    action->_startedInFrame = _frame;
    record->actions.push_back(action);
    ++record->live;
    ++_running;
    action->startWithTarget(target);
}

void ActionManager::detach(TargetActions& record, size_t index) {
    Action* action = record.actions[index];
    record.actions[index] = nullptr;
    --record.live;
    --_running;
    action->_scheduled = false;
    _detached.push_back(action);
    // Runs last because it is overridable code: the slot is already empty and the action
    // unscheduled, so a nested removal cannot detach it twice.
    action->stop();
}

// Paused targets stay paused, since purge keeps their records even when empty.
void ActionManager::removeAllActions() {
    for (auto& record : _records) {
        for (size_t i = 0; i < record->actions.size(); ++i) {
            if (record->actions[i])
                detach(*record, i);
        }
    }
    purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetActions* record = find(target);
    if (!record) {
        return;
    }
    for (size_t i = 0; i < record->actions.size(); ++i) {
        if (record->actions[i])
            detach(*record, i);
    }
    // The node may be dying: forget it now, so a new node at the same address starts afresh.
    record->forgotten = true;
    record->paused = false;
    // Only the lookup entry goes now; during an update the record itself stays, so stepTarget can
    // still read forgotten and stop.
    _byTarget.erase(target);
    purge();
}

void ActionManager::removeAction(Action* action) {
    // Only addAction sets _scheduled, so a part driven by a composite is ignored here.
    if (!action || !action->_scheduled) {
        return;
    }
    TargetActions* record = find(action->getOriginalTarget());
    if (!record) {
        return;
    }
    auto it = std::find(record->actions.begin(), record->actions.end(), action);
    if (it != record->actions.end()) {
        detach(*record, static_cast<size_t>(it - record->actions.begin()));
    }
    purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetActions* record = find(target);
    if (!record) {
        return;
    }
    for (size_t i = 0; i < record->actions.size(); ++i) {
        if (record->actions[i] && record->actions[i]->getTag() == tag) {
            detach(*record, i);
            break;
        }
    }
    purge();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    TargetActions* record = find(target);
    if (!record) {
        return;
    }
    for (size_t i = 0; i < record->actions.size(); ++i) {
        if (record->actions[i] && record->actions[i]->getTag() == tag)
            detach(*record, i);
    }
    purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const TargetActions* record = find(target)) {
        for (Action* action : record->actions) {
            if (action && action->getTag() == tag)
                return action;
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetActions* record = find(target);
    // The slot count would be too high during an update, when emptied slots are still in place.
    return record ? record->live : 0;
}

size_t ActionManager::getNumberOfRunningActions() const { return _running; }

void ActionManager::pauseTarget(Node* target) {
    if (target) {
        // Creates a record if needed, so actions added later to this target also wait.
        findOrAdd(target)->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* record = find(target)) {
        record->paused = false;
    }
    purge();
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetActions* record = find(target);
    return record && record->paused;
}

void ActionManager::stepTarget(TargetActions& record, double dt) {
    // Actions added while stepping wait for the next frame.
    size_t count = record.actions.size();
    // The flags are tested again on each pass because an action may pause or forget its own
    // target.
    for (size_t i = 0; i < count && !record.paused && !record.forgotten; ++i) {
        Action* action = record.actions[i];
        if (!action) {
            continue;
        }
        // An action started during this frame counts from this frame's time.
        action->step(action->_startedInFrame == _frame ? 0 : dt);
        // The step may have emptied this slot; the pointer is still valid because releases wait
        // for purge.
        if (record.actions[i] == action && action->isDone()) {
            detach(record, i);
        }
    }
}

void ActionManager::beginFrame() {
    // If this makes the frame 8, an action added before the update ends is stepped by 0; one added
    // afterwards also carries 8, but meets frame 9 and gets the full dt.
    ++_frame;
    _frameOpen = true;
}

void ActionManager::update(double dt) {
    if (!_frameOpen) {
        beginFrame();
    }
    ++_updating;
    // Targets first added during this update lie beyond this count and wait for the next one.
    size_t count = _records.size();
    for (size_t i = 0; i < count; ++i) {
        TargetActions* record = _records[i].get();
        if (!record->paused && !record->forgotten && record->live > 0) {
            stepTarget(*record, dt);
        }
    }
    // Must come before purge, which returns early while the counter is above zero.
    --_updating;
    _frameOpen = false;
    purge();
}

void ActionManager::purge() {
    if (_updating > 0 || _purging) {
        return;
    }
    _purging = true;
    for (auto& record : _records) {
        auto& actions = record->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    }
    auto unused = [this](const std::unique_ptr<TargetActions>& record) {
        // Its map entry is already gone, and erasing by address could remove the entry of a newer
        // record.
        if (record->forgotten)
            return true;
        if (record->live > 0 || record->paused)
            return false;
        _byTarget.erase(record->target);
        return true;
    };
    _records.erase(std::remove_if(_records.begin(), _records.end(), unused), _records.end());
    // Releasing may destroy nodes that stop more actions: take the list first.
    while (!_detached.empty()) {
        std::vector<Action*> released;
        released.swap(_detached);
        for (Action* action : released)
            action->release();
    }
    _purging = false;
}

}  // namespace engine
