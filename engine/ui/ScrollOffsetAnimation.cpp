#include "engine/ui/ScrollOffsetAnimation.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollOffsetAnimation* ScrollOffsetAnimation::create(ScrollView* view, const Vec2& target, double duration) {
    return createAutoreleased<ScrollOffsetAnimation>(view, target, duration);
}

bool ScrollOffsetAnimation::init(ScrollView* view, const Vec2& target, double duration) {
    _view = view;
    _to = target;
    _duration = std::max(0.0, duration);
    return view != nullptr;
}

Action* ScrollOffsetAnimation::clone() const {
    return create(_view, _to, _duration);
}

void ScrollOffsetAnimation::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _from = target->getPosition();
    _elapsed = 0;
}

double ScrollOffsetAnimation::step(double dt) {
    _elapsed += dt;
    double t = _duration <= 0 ? 1.0 : std::min(1.0, _elapsed / _duration);
    if (_elapsed >= _duration - kTolerance) {
        t = 1.0;
    }
    // Ease out: fast at first, settling on the target.
    double eased = 1.0 - (1.0 - t) * (1.0 - t);
    Vec2 offset = _from + (_to - _from) * static_cast<float>(eased);
    _view->applyContentOffset(offset);
    return std::max(0.0, _elapsed - _duration);
}

}  // namespace engine
