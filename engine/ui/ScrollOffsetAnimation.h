// Moves a scroll view's content to an offset over a duration, easing out.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Vec2.h"

namespace engine {

class ScrollView;

class ScrollOffsetAnimation : public Action {
public:
    // Runs on the scroll view's container; the view is told of every step.
    static ScrollOffsetAnimation* create(ScrollView* view, const Vec2& target, double duration);
    bool init(ScrollView* view, const Vec2& target, double duration);

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return _elapsed >= _duration - kTolerance; }
    double step(double dt) override;

private:
    static constexpr double kTolerance = 1e-6;
    ScrollView* _view = nullptr;
    Vec2 _from;
    Vec2 _to;
    double _duration = 0;
    double _elapsed = 0;
};

}  // namespace engine
