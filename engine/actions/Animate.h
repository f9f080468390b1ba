// Runs a frame animation on a sprite: each picture in turn, for its time, over every loop.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    bool init(Animation* animation);

    Animation* getAnimation() const { return _animation; }
    // The index of the frame now shown, -1 before the first.
    int getCurrentFrameIndex() const { return _currentFrame; }

    Animate* clone() const override;
    // The same pictures in the opposite order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void updateTime(double time) override;
    void update(float t) override;

private:
    int frameIndexAt(double loopTime) const;
    void showFrame(int index);

    Animation* _animation = nullptr;
    // Start time of each frame within one loop.
    std::vector<double> _frameStarts;
    SpriteFrame* _originalFrame = nullptr;
    int _currentFrame = -1;
    int _currentLoop = -1;
};

}  // namespace engine
