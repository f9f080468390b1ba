/*
 * Keeps a callable and runs it with the target when updated.
 */
#include "engine/actions/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAutoreleased<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    _function = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const { return create(_function); }

CallFuncN* CallFuncN::reverse() const { return clone(); }

void CallFuncN::update(float) {
    if (!_function) {
        return;
    }
    retain();
    // The call may release this action or its function, so the retain and the local copy keep both
    // alive until it returns.
    std::function<void(Node*)> function = _function;
    function(_target);
    release();
}

}  // namespace engine
