/*
 * Drives a scroll view's offset from where the content is at the start to a fixed target. Steps go
 * through the view's applyContentOffset and not straight to the node, so the view and its delegate
 * hear of them.
 */
#include "engine/ui/ScrollOffsetAnimation.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollOffsetAnimation* ScrollOffsetAnimation::create(ScrollView* view, const Vec2& target, double duration) {
    return createAutoreleased<ScrollOffsetAnimation>(view, target, duration);
}

bool ScrollOffsetAnimation::init(ScrollView* view, const Vec2& target, double duration) {
    _view = view;
    _to = target;
    return view != nullptr && initWithDuration(duration);
}

ScrollOffsetAnimation* ScrollOffsetAnimation::clone() const { return create(_view, _to, _duration); }

void ScrollOffsetAnimation::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start and not at creation, so content that moved in between does not jump.
    _from = target->getPosition();
}

void ScrollOffsetAnimation::update(float t) {
    // Ease out: fast at first, settling on the target.
    float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // At t = 0.5 eased is 0.75, and at t = 1 it is exactly 1, so the content ends on the target.
    _view->applyContentOffset(_from + (_to - _from) * eased);
}

}  // namespace engine
