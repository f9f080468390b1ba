/*
 * Tracks a finger's locations: the first report fills all three, so its delta is zero; later ones
 * shift current into previous.
 */
#include "engine/events/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& location) {
    _id = id;
    if (!_started) {
        _startLocation = location;
        _previousLocation = location;
        _started = true;
    } else {
        _previousLocation = _location;
    }
    _location = location;
}

}  // namespace engine
