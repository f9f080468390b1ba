#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    for (Entry& e : _entries) {
        e.action->release();
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    action->retain();
    if (paused) {
        pauseTarget(target);
    }
    _entries.push_back({action, target, false});
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    for (Entry& e : _entries) e.removed = true;
    purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Entry& e : _entries) {
        if (e.target == target)
            e.removed = true;
    }
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target),
                         _pausedTargets.end());
    purge();
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : _entries) {
        if (e.action == action && !e.removed) {
            e.removed = true;
            break;
        }
    }
    purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& e : _entries) {
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            e.removed = true;
            break;
        }
    }
    purge();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (Entry& e : _entries) {
        if (e.target == target && e.action->getTag() == tag)
            e.removed = true;
    }
    purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : _entries) {
        if (!e.removed && e.target == target && e.action->getTag() == tag)
            return e.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [target](const Entry& e) {
        return !e.removed && e.target == target;
    }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (!isTargetPaused(target))
        _pausedTargets.push_back(target);
}

void ActionManager::resumeTarget(Node* target) {
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target),
                         _pausedTargets.end());
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return std::find(_pausedTargets.begin(), _pausedTargets.end(), target) != _pausedTargets.end();
}

void ActionManager::update(double dt) {
    ++_updating;
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry e = _entries[i];
        if (e.removed || isTargetPaused(e.target))
            continue;
        e.action->retain();
        e.action->step(dt);
        if (e.action->isDone() && !_entries[i].removed) {
            _entries[i].removed = true;
            e.action->stop();
        }
        e.action->release();
    }
    --_updating;
    purge();
}

void ActionManager::purge() {
    if (_updating > 0)
        return;
    std::vector<Entry> kept;
    std::vector<Action*> dropped;
    for (Entry& e : _entries) {
        if (e.removed)
            dropped.push_back(e.action);
        else
            kept.push_back(e);
    }
    _entries.swap(kept);
    for (Action* a : dropped) a->release();
}

}  // namespace engine
