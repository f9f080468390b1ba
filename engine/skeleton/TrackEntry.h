// One animation playing, waiting or fading out on a track of an animation state.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/EventData.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

class TrackEntry;
using TrackEntryListener = std::function<void(TrackEntry* entry)>;
using TrackEventListener = std::function<void(TrackEntry* entry, const SkeletonEvent& event)>;

class TrackEntry {
public:
    TrackEntry(const SkeletonAnimation& animation, int trackIndex, bool loop)
        : _animation(&animation), _trackIndex(trackIndex), _loop(loop) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const SkeletonAnimation& getAnimation() const { return *_animation; }
    const std::string& getAnimationName() const { return _animation->getName(); }
    int getTrackIndex() const { return _trackIndex; }
    bool isLoop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    // Seconds since the entry started playing (not counting its delay).
    double getTrackTime() const { return _trackTime; }
    void setTrackTime(double time) { _trackTime = time; }
    // The time inside the animation: wrapped when looping, held at the end otherwise.
    float getAnimationTime() const { return _animation->localTime(static_cast<float>(_trackTime), _loop); }
    // While queued: seconds after the previous entry started at which this one starts.
    // While current: seconds left before it starts playing.
    float getDelay() const { return _delay; }
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    float getAlpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = alpha; }
    // Cross-fade from the entry this one replaced; set when it becomes current.
    float getMixDuration() const { return _mixDuration; }
    void setMixDuration(float duration) { _mixDuration = duration > 0 ? duration : 0; }
    float getMixTime() const { return _mixTime; }
    TrackEntry* getMixingFrom() const { return _mixingFrom.get(); }
    TrackEntry* getNext() const { return _next.get(); }
    // A non-looping entry past its end (it holds its last pose).
    bool isComplete() const { return !_loop && _trackTime >= _animation->getDuration(); }

    void setStartListener(TrackEntryListener listener) { _onStart = std::move(listener); }
    void setCompleteListener(TrackEntryListener listener) { _onComplete = std::move(listener); }
    void setEndListener(TrackEntryListener listener) { _onEnd = std::move(listener); }
    void setEventListener(TrackEventListener listener) { _onEvent = std::move(listener); }

private:
    friend class AnimationState;

    const SkeletonAnimation* _animation;
    int _trackIndex;
    bool _loop;
    double _trackTime = 0;
    double _trackLast = -1;  // before the first update
    float _delay = 0;
    float _timeScale = 1;
    float _alpha = 1;
    float _mixDuration = 0;
    float _mixTime = 0;
    bool _ended = false;
    std::shared_ptr<TrackEntry> _mixingFrom;
    std::shared_ptr<TrackEntry> _next;
    TrackEntryListener _onStart, _onComplete, _onEnd;
    TrackEventListener _onEvent;
};

}  // namespace engine
