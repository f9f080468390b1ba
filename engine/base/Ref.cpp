/*
 * Counts owners and deletes the object when the last one lets go; autorelease leaves the count
 * alone and passes one reference to the pool.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(_referenceCount > 0 && "Ref::retain on a dead object");
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0 && "Ref::release on a dead object");
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace engine
