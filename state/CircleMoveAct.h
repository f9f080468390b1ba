// Turns a node about a centre while its distance to the centre grows or shrinks a step each frame.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

class CircleMoveAct : public engine::ActionInterval {
public:
    static CircleMoveAct* create(float duration, const engine::Vec2& centre, float scaleStep, float angle);
    bool initWithDuration(float duration, const engine::Vec2& centre, float scaleStep, float angle);
    CircleMoveAct* clone() const override;
    void startWithTarget(engine::Node* target) override;
    // Once per frame; the progress is not used: the motion follows the frame count.
    void update(float t) override;

private:
    float _duration = 0;
    engine::Vec2 _centre;
    float scaleStep = 0;
    float _radiusScale = 1;
    float _angle = 0;
    float _angleStep = 0;
    int _frameCount = 0;
    engine::Vec2 _startPosition;
};
