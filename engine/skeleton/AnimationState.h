// Plays animations on tracks: set or queue them, cross-fade between them, and tell listeners
// when entries start, complete a loop or end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/skeleton/AnimationMixes.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

class Skeleton;

class AnimationState {
public:
    explicit AnimationState(SkeletonData* data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Plays the animation now, replacing what the track plays and what is queued on it; the
    // replaced entry fades out over the mix duration of the pair. Null when the data has no
    // animation of that name (the track is left as it is).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* setAnimation(int track, const SkeletonAnimation* animation, bool loop);
    // Queues the animation after the last entry of the track. A delay above 0 counts from the
    // start of that entry; 0 or less counts back from its end (its next loop end when it
    // loops), less the mix. On an empty track the animation starts after the delay.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* addAnimation(int track, const SkeletonAnimation* animation, bool loop, float delay);
    TrackEntry* getCurrent(int track) const;
    // One more than the highest track ever used; getCurrent is null for the empty ones.
    int getTrackCount() const { return static_cast<int>(_tracks.size()); }
    // Ends what the track plays and drops its queue.
    void clearTrack(int track);
    void clearTracks();

    // Advances every track by dt seconds (times the time scale) and tells the listeners.
    void update(float dt);
    // Poses the skeleton: bones and deforms start from the setup pose, then each track in order.
    void apply(Skeleton& skeleton) const;

    AnimationMixes& getMixes() { return _mixes; }
    // False when either name is unknown.
    bool setMix(const std::string& from, const std::string& to, float duration);
    void setDefaultMix(float duration) { _mixes.setDefaultMix(duration); }
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }

    // Listeners for every entry, called after the entry's own listener.
    void setStartListener(TrackEntryListener listener) { _onStart = std::move(listener); }
    void setCompleteListener(TrackEntryListener listener) { _onComplete = std::move(listener); }
    void setEndListener(TrackEntryListener listener) { _onEnd = std::move(listener); }
    void setEventListener(TrackEventListener listener) { _onEvent = std::move(listener); }

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;
    enum class Notice { START, COMPLETE, END, EVENT };
    struct Pending {
        Notice notice;
        EntryPtr entry;
        SkeletonEvent event;
    };

    EntryPtr& trackSlot(int track);
    void setCurrent(int track, const EntryPtr& entry);
    void advanceTrack(int track, double delta);
    void advanceMixing(TrackEntry& entry, double delta);
    void queueLoopNotices(const EntryPtr& entry, bool first);
    void queueEvents(const EntryPtr& entry, bool first);
    void endEntry(const EntryPtr& entry);
    void endChain(EntryPtr entry);
    void applyEntry(Skeleton& skeleton, const TrackEntry& entry) const;
    void queue(Notice notice, const EntryPtr& entry, const SkeletonEvent& event = {});
    void drain();
    static const TrackEntryListener& listenerOf(const TrackEntry& entry, Notice notice);

    RefPtr<SkeletonData> _data;
    AnimationMixes _mixes;
    std::vector<EntryPtr> _tracks;
    std::vector<Pending> _pending;
    bool _draining = false;
    float _timeScale = 1;
    TrackEntryListener _onStart, _onComplete, _onEnd;
    TrackEventListener _onEvent;
};

}  // namespace engine
