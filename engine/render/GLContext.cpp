/*
 * Tracks in one static pointer which context was bound last, skips binding it again and clears the
 * pointer on destruction.
 */
#include "engine/render/GLContext.h"

namespace engine {

GLContext* GLContext::_current = nullptr;

GLContext::~GLContext() { forgetCurrent(); }

bool GLContext::makeCurrent() {
    if (_current == this) {
        return true;
    }
    if (!bind()) {
        return false;
    }
    _current = this;
    return true;
}

void GLContext::forgetCurrent() {
    if (_current == this) {
        _current = nullptr;
    }
}

}  // namespace engine
