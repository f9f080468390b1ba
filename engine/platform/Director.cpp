/*
 * Drives the game one frame at a time. mainLoop() times runFrame(), which switches scene, advances
 * the clock, delivers queued input, updates actions and then the scheduler, and draws. Scenes and
 * input are requested at any time but held until a frame takes them up, except that the first
 * scene enters at once. The director holds its own reference to the running scene, the waiting
 * scene and the current touch, and must release each one.
 */
#include "engine/platform/Director.h"

#include <chrono>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/DebugCheck.h"
#include "engine/base/ResetRegistry.h"
#include "engine/base/Trace.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

Director* Director::getInstance() {
    static Director director;
    return &director;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()) {}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

// Keeps the last request: if A and then B are asked for before the next frame, A is released
// without ever entering. A null scene, or the one already waiting, changes nothing.
void Director::replaceScene(Scene* scene) {
    if (!checkUsage(scene != nullptr, "Director::replaceScene: the scene is null") || scene == _nextScene) {
        return;
    }
    scene->retain();
    if (_nextScene) {
        _nextScene->release();
    }
    _nextScene = scene;
    if (!_runningScene) {
        setNextScene();
    }
}

void Director::setNextScene() {
    if (!_nextScene) {
        return;
    }
    // The old scene is taken down completely before the new one enters, so the two are never
    // active together.
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
    }
    // The reference taken in replaceScene() passes to _runningScene. _nextScene is cleared before
    // onEnter(), so a scene that asks for another while entering has it queued for the next frame.
    _runningScene = _nextScene;
    _nextScene = nullptr;
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

void Director::queueTouch(EventTouch::EventCode code, const Vec2& location) {
    _input.push_back({false, code, location, KeyCode::KEY_NONE, false});
}

void Director::queueKey(KeyCode key, bool pressed) {
    _input.push_back({true, EventTouch::EventCode::BEGAN, Vec2(), key, pressed});
}

void Director::deliverTouch(const InputEvent& input) {
    if (input.code == EventTouch::EventCode::BEGAN) {
        if (_touch) {
            // Single touch: a new finger ends the unfinished one.
            _eventDispatcher->dispatchTouchEvent(EventTouch::EventCode::CANCELLED, _touch);
            _touch->release();
        }
        _touch = new Touch();
        _touch->setTouchInfo(_nextTouchId++, input.location);
        _eventDispatcher->dispatchTouchEvent(input.code, _touch);
        return;
    }
    // A move or an end with no touch under way is dropped, for example after reset().
    if (!_touch) {
        return;
    }
    _touch->setTouchInfo(_touch->getId(), input.location);
    _eventDispatcher->dispatchTouchEvent(input.code, _touch);
    if (input.code != EventTouch::EventCode::MOVED) {
        _touch->release();
        _touch = nullptr;
    }
}

void Director::deliverInput() {
    std::vector<InputEvent> pending;
    // Swapping the queue out first means input queued by a handler waits for the next frame and
    // cannot disturb this loop.
    pending.swap(_input);
    for (const InputEvent& input : pending) {
        if (input.isKey) {
            _eventDispatcher->dispatchKeyboardEvent(input.key, input.pressed);
        } else {
            deliverTouch(input);
        }
    }
}

RenderStats Director::drawScene() {
    // The recorder is used only when no renderer is set, so a frame is never drawn twice.
    Renderer* renderer = _renderer ? _renderer : _frameRecorder;
    if (!renderer || !_runningScene) {
        return RenderStats();
    }
    renderer->drawScene(_runningScene);
    return renderer->getFrameStats();
}

RenderStats Director::runFrame() {
    setNextScene();
    // The clock moves by the fixed interval, not by measured time: at 1/60, 60 frames make one
    // game second however long they took.
    _time += _interval;
    ++_frames;
    Trace::setTime(_time);
    // What input, actions and updates start from here on counts from this frame's time.
    _actionManager->beginFrame();
    _scheduler->beginFrame();
    deliverInput();
    _actionManager->update(_interval);
    _scheduler->update(_interval);
    return drawScene();
}

void Director::mainLoop() {
    if (!_animating) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    double executedBefore = executedDrawingSeconds();
    // Cleared before the frame runs, so only marks made during this frame count.
    _loadingFrame = false;
    FrameCost cost;
    cost.drawing = runFrame();
    Clock::duration spent = Clock::now() - start;
    double executed = executedDrawingSeconds() - executedBefore;
    // The host's hook (its overlay, presenting the frame) is not the game's cost.
    if (_afterDraw) {
        _afterDraw();
    }
    Clock::time_point poolStart = Clock::now();
    // Emptied after drawing and the hook, so autoreleased objects last through both. Its time is
    // added back: 10 ms of frame with 4 ms of executed drawing and 1 ms here gives 7 ms.
    AutoreleasePool::getInstance().clear();
    spent += Clock::now() - poolStart;
    cost.cpuSeconds = std::chrono::duration<double>(spent).count() - executed;
    cost.gameTime = _time;
    cost.loading = _loadingFrame;
    if (_frameEnd) {
        _frameEnd(cost);
    }
}

void Director::reset() {
    if (_nextScene) {
        _nextScene->release();
        _nextScene = nullptr;
    }
    // The scene leaves while the scheduler, actions and listeners are still in place, as its exit
    // calls may use them.
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    if (_touch) {
        _touch->release();
        _touch = nullptr;
    }
    _input.clear();
    AutoreleasePool::getInstance().clear();
    ResetRegistry::runAll();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    // A second pass, for objects autoreleased by the resets and removals since the first.
    AutoreleasePool::getInstance().clear();
    _time = 0;
    _frames = 0;
    _nextTouchId = 0;
    _animating = true;
    _interval = 1.0 / 60.0;
    _winSize = Size(1024, 768);
    _renderer = nullptr;
    _frameRecorder = nullptr;
    _afterDraw = nullptr;
    _frameEnd = nullptr;
    _loadingFrame = false;
    Trace::setTime(0);
}

}  // namespace engine
