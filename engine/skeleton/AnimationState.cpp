/*
 * Keeps one playing entry per track, with later entries chained behind it through _next and the
 * entries it fades out chained through _mixingFrom. An update moves the tracks forward, collects
 * events and loop ends, and promotes queued entries whose delay has passed; apply then poses a
 * skeleton from the resulting times without changing them. Notices go to _pending first, and drain
 * runs the listeners once the tracks are consistent again. Code that queues notices must therefore
 * be followed by a drain, as the public calls here do.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

// Loop ends and queue starts within this much of their moment count as come, as timers do.
constexpr double kTolerance = 1e-6;
// More tracks than any figure uses; a higher index is refused rather than allocated.
constexpr int kMaxTracks = 64;
// A very long step over a very short loop reports at most this many loop ends.
constexpr double kMaxLoopNotices = 1000;

// The duration must be above 0. With a duration of 2, a time of 3.9999995 already counts as 2
// loops, so rounding in the steps does not push a loop end into the next update.
double loopsDone(double time, double duration) { return std::floor((time + kTolerance) / duration); }

}  // namespace

// Null data is replaced here because the lookups by name use _data without a check.
AnimationState::AnimationState(SkeletonData* data) : _data(data ? data : SkeletonData::create()) {}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    return setAnimation(track, _data->findAnimation(name), loop);
}

TrackEntry* AnimationState::setAnimation(int track, const SkeletonAnimation* animation, bool loop) {
    if (!animation || track < 0 || track >= kMaxTracks) {
        return nullptr;
    }
    EntryPtr entry = std::make_shared<TrackEntry>(*animation, track, loop);
    EntryPtr& slot = trackSlot(track);
    if (slot) {
        slot->_next = nullptr;  // the queue goes with what it followed
    }
    setCurrent(track, entry);
    // Runs after the track holds the new entry, since a listener may call back into this object.
    drain();
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return addAnimation(track, _data->findAnimation(name), loop, delay);
}

TrackEntry* AnimationState::addAnimation(int track, const SkeletonAnimation* animation, bool loop, float delay) {
    if (!animation || track < 0 || track >= kMaxTracks) {
        return nullptr;
    }
    EntryPtr entry = std::make_shared<TrackEntry>(*animation, track, loop);
    EntryPtr& slot = trackSlot(track);
    // With nothing to follow, the entry becomes current and its START is told now, while
    // advanceTrack waits out the delay before its time moves.
    if (!slot) {
        entry->_delay = std::max(delay, 0.0f);
        setCurrent(track, entry);
        drain();
        return entry.get();
    }
    TrackEntry* last = slot.get();
    while (last->_next) {
        last = last->_next.get();
    }
    // Turns a delay counted from the end into one counted from the start of the last entry. For a
    // loop of 2 seconds at time 4.5, two loops are done, so the next end is 6; delay 0 with a mix
    // of 0.2 gives 5.8, and the fade finishes right at the loop end.
    if (delay <= 0) {
        double duration = last->_animation->getDuration();
        double end = duration;
        if (last->_loop && duration > 0) {
            end = duration * (loopsDone(last->_trackTime, duration) + 1);
        }
        delay = static_cast<float>(std::max(0.0, end + delay - _mixes.getMix(last->_animation, animation)));
    }
    entry->_delay = delay;
    last->_next = entry;
    return entry.get();
}

TrackEntry* AnimationState::getCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) {
        return nullptr;
    }
    return _tracks[track].get();
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size() || !_tracks[track]) {
        return;
    }
    // The track is emptied before listeners run, so one that sets a new animation on END is not
    // undone by this call.
    EntryPtr entry = std::move(_tracks[track]);
    _tracks[track] = nullptr;
    endChain(entry);
    drain();
}

void AnimationState::clearTracks() {
    for (size_t track = 0; track < _tracks.size(); ++track) {
        if (EntryPtr entry = std::move(_tracks[track])) {
            _tracks[track] = nullptr;
            endChain(entry);
        }
    }
    drain();
}

bool AnimationState::setMix(const std::string& from, const std::string& to, float duration) {
    const SkeletonAnimation* fromAnimation = _data->findAnimation(from);
    const SkeletonAnimation* toAnimation = _data->findAnimation(to);
    if (!fromAnimation || !toAnimation) {
        return false;
    }
    _mixes.setMix(fromAnimation, toAnimation, duration);
    return true;
}

AnimationState::EntryPtr& AnimationState::trackSlot(int track) {
    if (static_cast<size_t>(track) >= _tracks.size()) {
        _tracks.resize(track + 1);
    }
    return _tracks[track];
}

// Makes the entry current and settles what happens to the old one: it fades out, hands its own
// fade on, or ends. It only queues notices, so callers must drain.
void AnimationState::setCurrent(int track, const EntryPtr& entry) {
    // A copy, not a reference: it keeps the old entry alive after its slot is overwritten.
    EntryPtr old = trackSlot(track);
    _tracks[track] = entry;
    if (old) {
        old->_next = nullptr;
        // _trackLast stays negative until advanceTrack first moves the entry, so this tells
        // whether it was ever advanced. An entry that was not has no pose worth fading from.
        bool played = old->_trackLast >= 0;
        float mix = played ? _mixes.getMix(old->_animation, entry->_animation) : 0;
        if (mix > 0) {
            entry->_mixDuration = mix;
            entry->_mixTime = 0;
            // The old entry keeps its own _mixingFrom, so interrupted fades form a chain. Its END
            // waits until advanceMixing finishes this fade.
            entry->_mixingFrom = old;
        } else if (!played && old->_mixingFrom) {
            // Replaced before it was ever shown: the new entry takes over its fade.
            entry->_mixingFrom = std::move(old->_mixingFrom);
            entry->_mixDuration = old->_mixDuration;
            entry->_mixTime = old->_mixTime;
            // Just the skipped entry ends; what it was fading from goes on fading under the new
            // one, from the same point.
            endEntry(old);
        } else {
            endChain(old);
        }
    }
    queue(Notice::START, entry);
}

void AnimationState::update(float dt) {
    double delta = static_cast<double>(dt) * _timeScale;
    for (size_t track = 0; track < _tracks.size(); ++track) {
        advanceTrack(static_cast<int>(track), delta);
    }
    // Listeners run after all tracks have moved, so they cannot change _tracks during the loop
    // above.
    drain();
}

void AnimationState::advanceTrack(int track, double delta) {
    EntryPtr entry = _tracks[track];
    if (!entry) {
        return;
    }
    // Fades run on the state's time, not the entry's own time scale, and go on even while the
    // entry waits for its delay.
    advanceMixing(*entry, delta);
    double entryDelta = delta * entry->_timeScale;
    if (entry->_delay > 0) {
        entry->_delay -= static_cast<float>(entryDelta);
        if (entry->_delay > kTolerance) {
            return;
        }
        // Time left over after the delay is played at once: a delay of 0.1 and a step of 0.25 move
        // the entry by 0.15.
        entryDelta = std::max(0.0f, -entry->_delay);
        entry->_delay = 0;
    }
    // Must be read before _trackLast is overwritten on the next line, which marks the entry as
    // played.
    bool first = entry->_trackLast < 0;
    entry->_trackLast = entry->_trackTime;
    entry->_trackTime += entryDelta;
    queueEvents(entry, first);
    queueLoopNotices(entry, first);
    // Queued entries start once this one has played for their delay.
    while (entry->_next && entry->_trackTime + kTolerance >= entry->_next->_delay) {
        EntryPtr next = entry->_next;
        // The overshoot carries over, so timing does not depend on the step size: with a delay of
        // 1 and the old entry at 1.25, the next starts at 0.25. The loop then checks that entry's
        // own queue, so a long step can pass several entries.
        next->_trackTime = std::max(0.0, entry->_trackTime - next->_delay);
        next->_delay = 0;
        entry->_next = nullptr;
        setCurrent(track, next);
        entry = next;
    }
}

// Moves the fading entries, oldest first, without queueing their events or loop ends; such an
// entry only reports its END.
void AnimationState::advanceMixing(TrackEntry& entry, double delta) {
    TrackEntry* from = entry._mixingFrom.get();
    if (!from) {
        return;
    }
    advanceMixing(*from, delta);
    from->_trackLast = from->_trackTime;
    from->_trackTime += delta * from->_timeScale;
    entry._mixTime += static_cast<float>(delta);
    if (entry._mixTime >= entry._mixDuration) {
        EntryPtr finished = std::move(entry._mixingFrom);
        entry._mixingFrom = nullptr;
        // Once the fade is complete the older entries behind it no longer show either, so the
        // whole chain ends.
        endChain(finished);
    }
}

void AnimationState::queueLoopNotices(const EntryPtr& entry, bool first) {
    double duration = entry->_animation->getDuration();
    // Without a length there is no loop end to cross: a looping entry completes on each update, a
    // single one on its first.
    if (duration <= 0) {
        if (entry->_loop || first) {
            queue(Notice::COMPLETE, entry);
        }
        return;
    }
    double last = std::max(0.0, entry->_trackLast), now = entry->_trackTime;
    if (!entry->_loop) {
        // The tolerance is on both sides so the end is told once: with a duration of 1, reaching
        // 0.9999995 completes, and the next step, starting there, does not.
        if (last + kTolerance < duration && now + kTolerance >= duration) {
            queue(Notice::COMPLETE, entry);
        }
        return;
    }
    // With a duration of 0.5, a step from 0.4 to 1.6 goes from 0 to 3 loops done and gives three
    // notices.
    double ends = std::min(loopsDone(now, duration) - loopsDone(last, duration), kMaxLoopNotices);
    for (double i = 0; i < ends; ++i) {
        queue(Notice::COMPLETE, entry);
    }
}

void AnimationState::queueEvents(const EntryPtr& entry, bool first) {
    const EventTimeline* timeline = entry->_animation->getEventTimeline();
    double duration = entry->_animation->getDuration();
    if (!timeline || duration <= 0) {
        return;
    }
    std::vector<SkeletonEvent> fired;
    double last = entry->_trackLast, now = entry->_trackTime;
    if (!entry->_loop) {
        // A first step starts at -1 so that an event keyed at time 0 lies inside the range.
        float from = first ? -1.0f : static_cast<float>(std::min(last, duration));
        timeline->collect(from, static_cast<float>(std::min(now, duration)), fired);
    } else {
        double lastLoop = std::floor(last / duration), nowLoop = std::floor(now / duration);
        float from = first ? -1.0f : static_cast<float>(last - lastLoop * duration);
        float to = static_cast<float>(now - nowLoop * duration);
        if (lastLoop == nowLoop) {
            timeline->collect(from, to, fired);
        } else {
            // The step crossed a loop end, so it is split: with a duration of 2, going from 1.8 to
            // 2.3 collects 1.8 to 2 and then the start up to 0.3.
            timeline->collect(from, static_cast<float>(duration), fired);
            timeline->collect(-1.0f, to, fired);
        }
    }
    for (const SkeletonEvent& event : fired) {
        queue(Notice::EVENT, entry, event);
    }
}

void AnimationState::endEntry(const EntryPtr& entry) {
    // An entry can be reached by more than one path, and this flag keeps its END to a single
    // notice.
    if (entry->_ended) {
        return;
    }
    entry->_ended = true;
    queue(Notice::END, entry);
}

// Ends the entry and then those it was fading from, newest to oldest. Links are cut on the way, so
// no entry keeps another alive.
void AnimationState::endChain(EntryPtr entry) {
    while (entry) {
        endEntry(entry);
        entry->_next = nullptr;
        EntryPtr older = std::move(entry->_mixingFrom);
        entry->_mixingFrom = nullptr;
        entry = std::move(older);
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Poses are rebuilt from setup each time, so nothing from the previous frame remains in the
    // bones; higher tracks are applied over lower ones.
    skeleton.setBonesToSetupPose();
    skeleton.clearDeforms();
    for (const EntryPtr& entry : _tracks) {
        if (entry) {
            applyEntry(skeleton, *entry);
        }
    }
}

namespace {

// Share of the incoming entry, from 0 to 1: 0.1 seconds into a fade of 0.4 gives 0.25. Without a
// fade it is 1.
float mixOf(const TrackEntry& entry) {
    if (!entry.getMixingFrom() || entry.getMixDuration() <= 0) {
        return 1;
    }
    return std::min(1.0f, entry.getMixTime() / entry.getMixDuration());
}

void applyFadingOut(Skeleton& skeleton, const TrackEntry& from, const TrackEntry& to) {
    // The oldest entry goes first, so each newer one is laid over the result.
    if (const TrackEntry* older = from.getMixingFrom()) {
        applyFadingOut(skeleton, *older, from);
    }
    from.getAnimation().applyFadingOut(skeleton, static_cast<float>(from.getTrackTime()), from.isLoop(),
                                       to.getAnimation(), mixOf(to));
}

}  // namespace

void AnimationState::applyEntry(Skeleton& skeleton, const TrackEntry& entry) const {
    if (const TrackEntry* from = entry.getMixingFrom()) {
        applyFadingOut(skeleton, *from, entry);
    }
    if (entry._delay > 0) {
        return;  // not playing yet
    }
    entry._animation->apply(skeleton, static_cast<float>(entry._trackTime), entry._loop, mixOf(entry) * entry._alpha);
}

void AnimationState::queue(Notice notice, const EntryPtr& entry, const SkeletonEvent& event) {
    // The notice shares ownership, so an entry already off its track still exists when its
    // listener is called.
    _pending.push_back({notice, entry, event});
}

namespace {

// Calls a copy, so a listener may replace itself.
template <typename Listener, typename... Args>
void notify(const Listener& listener, Args&&... args) {
    if (listener) {
        Listener call = listener;
        call(args...);
    }
}

}  // namespace

const TrackEntryListener& AnimationState::listenerOf(const TrackEntry& entry, Notice notice) {
    switch (notice) {
        case Notice::START:
            return entry._onStart;
        case Notice::COMPLETE:
            return entry._onComplete;
        // This stands for END; drain handles EVENT itself because its listeners take the event as
        // well.
        default:
            return entry._onEnd;
    }
}

// Listeners may set or queue animations; what they cause is told in the same pass.
void AnimationState::drain() {
    // A listener that sets an animation gets here again. The nested call returns, and the outer
    // loop tells the added notices in order.
    if (_draining) {
        return;
    }
    _draining = true;
    for (size_t i = 0; i < _pending.size(); ++i) {
        // Copied because a listener may append to _pending, which can move its elements; the size
        // is read anew each round for the same reason.
        Pending pending = _pending[i];
        TrackEntry* entry = pending.entry.get();
        if (pending.notice == Notice::EVENT) {
            notify(entry->_onEvent, entry, pending.event);
            notify(_onEvent, entry, pending.event);
            continue;
        }
        notify(listenerOf(*entry, pending.notice), entry);
        notify(pending.notice == Notice::START      ? _onStart
               : pending.notice == Notice::COMPLETE ? _onComplete
                                                    : _onEnd,
               entry);
    }
    _pending.clear();
    _draining = false;
}

}  // namespace engine
