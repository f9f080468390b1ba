// The director: window size, the game clock, the running scene and the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/events/Event.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/FrameCost.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class Touch;

class Director {
public:
    static Director* getInstance();

    // Window size in pixels; points and pixels are the same in this engine.
    void setWinSize(const Size& size) { _winSize = size; }
    const Size& getWinSize() const { return _winSize; }
    Size getVisibleSize() const { return _winSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // Pixels per point: always 1 here.
    float getContentScaleFactor() const { return 1.0f; }

    void setAnimationInterval(double seconds) { _interval = seconds; }
    double getAnimationInterval() const { return _interval; }
    void setDisplayStats(bool show) { _displayStats = show; }
    bool isDisplayStats() const { return _displayStats; }

    // The scene takes effect at the start of the next frame, like every change of scene.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }

    // Stops and restarts the frame loop, for background and foreground.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    // One frame: input, actions, timers and updates, drawing, autorelease pool.
    // Does nothing while the loop is stopped.
    void mainLoop();
    // The game clock in seconds and the number of frames run.
    double getTime() const { return _time; }
    uint64_t getTotalFrames() const { return _frames; }

    // Input is queued by hosts and delivered at the start of the next frame.
    void queueTouch(EventTouch::EventCode code, const Vec2& location);
    void queueKey(KeyCode key, bool pressed);
    size_t getQueuedInputCount() const { return _input.size(); }

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // The renderer draws the running scene each frame; none means drawing is off.
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    // Called after the scene is drawn (hosts draw their overlays there).
    void setAfterDrawHook(std::function<void()> hook) { _afterDraw = std::move(hook); }
    // Records each frame where no renderer draws it: visits the scene and builds its draw list as
    // a renderer would, without becoming the renderer pictures draw with. For frame figures of
    // runs that draw nothing.
    void setFrameRecorder(Renderer* recorder) { _frameRecorder = recorder; }
    // Called at the end of each frame with what it cost.
    void setFrameEndHook(std::function<void(const FrameCost&)> hook) { _frameEnd = std::move(hook); }
    // Marks the frame running now as a loading frame (a house built under the loading curtain):
    // frame figures report it apart.
    void markLoadingFrame() { _loadingFrame = true; }

    // Ends the running scene and clears every timer, action, listener, cache and static,
    // so a fresh engine can start in the same process.
    void reset();

private:
    Director();
    struct InputEvent {
        bool isKey;
        EventTouch::EventCode code;
        Vec2 location;
        KeyCode key;
        bool pressed;
    };

    void setNextScene();
    void deliverInput();
    void deliverTouch(const InputEvent& input);
    // The frame's own work: the clock, input, actions, timers and updates, then the drawing.
    RenderStats runFrame();
    // Draws or records the running scene; returns the figures of that drawing (zero when none).
    RenderStats drawScene();

    Size _winSize{1024, 768};
    double _interval = 1.0 / 60.0;
    bool _displayStats = false;
    bool _animating = true;
    double _time = 0;
    uint64_t _frames = 0;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    Renderer* _renderer = nullptr;
    Renderer* _frameRecorder = nullptr;
    std::function<void()> _afterDraw;
    std::function<void(const FrameCost&)> _frameEnd;
    bool _loadingFrame = false;
    std::vector<InputEvent> _input;
    Touch* _touch = nullptr;
    int _nextTouchId = 0;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
};

}  // namespace engine
