// Moves the target by an offset. Moves running side by side add up.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(double duration, const Vec2& delta);
    bool init(double duration, const Vec2& delta);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Sets the position, keeping what other actions moved the target by since the last frame.
    void moveTarget(Vec2 position);

    Vec2 _delta;
    Vec2 _start;
    Vec2 _end;
    Vec2 _previous;
};

}  // namespace engine
