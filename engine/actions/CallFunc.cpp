#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) { return createAutoreleased<CallFunc>(std::move(function)); }

bool CallFunc::init(std::function<void()> function) {
    _function = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const { return create(_function); }

CallFunc* CallFunc::reverse() const { return clone(); }

void CallFunc::update(float) {
    if (!_function) {
        return;
    }
    // Whatever the function releases, this action and its function live until it returns.
    retain();
    std::function<void()> function = _function;
    function();
    release();
}

}  // namespace engine
