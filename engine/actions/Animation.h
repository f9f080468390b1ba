// A frame animation: pictures in order, a delay per frame, a loop count, and whether the
// picture shown before it comes back at the end.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class AnimationFrame;
class SpriteFrame;

class Animation : public Ref {
public:
    // An empty animation; add frames afterwards.
    static Animation* create();
    // Every frame one delay long.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    ~Animation() override;
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    // A frame for a picture name, from the sprite-frame cache (a missing picture shows the stand-in).
    void addSpriteFrameWithFile(const std::string& fileName);
    void addSpriteFrame(SpriteFrame* frame);
    void addFrame(AnimationFrame* frame);
    const std::vector<AnimationFrame*>& getFrames() const { return _frames; }

    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float seconds);
    unsigned getLoops() const { return _loops; }
    void setLoops(unsigned loops) { _loops = loops; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

    float getTotalDelayUnits() const { return _totalDelayUnits; }
    // One loop, in seconds.
    double getLoopDuration() const { return static_cast<double>(_totalDelayUnits) * _delayPerUnit; }
    // Every loop, in seconds.
    double getDuration() const { return getLoopDuration() * _loops; }
    Animation* clone() const;

private:
    std::vector<AnimationFrame*> _frames;
    float _delayPerUnit = 0;
    float _totalDelayUnits = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

}  // namespace engine
