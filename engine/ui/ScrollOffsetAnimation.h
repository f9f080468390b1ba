// Moves a scroll view's content to an offset over a duration, easing out.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class ScrollView;

class ScrollOffsetAnimation : public ActionInterval {
public:
    // Runs on the scroll view's container; the view is told of every step.
    static ScrollOffsetAnimation* create(ScrollView* view, const Vec2& target, double duration);
    bool init(ScrollView* view, const Vec2& target, double duration);

    ScrollOffsetAnimation* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScrollView* _view = nullptr;
    Vec2 _from;
    Vec2 _to;
};

}  // namespace engine
