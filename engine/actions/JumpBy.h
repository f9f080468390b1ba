// Moves the target by an offset in a number of parabolic hops of a given height.
#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

class JumpBy : public MoveBy {
public:
    static JumpBy* create(double duration, const Vec2& delta, float height, int jumps);
    bool init(double duration, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void update(float t) override;

    float getHeight() const { return _height; }
    int getJumps() const { return _jumps; }

protected:
    float _height = 0;
    int _jumps = 1;
};

}  // namespace engine
