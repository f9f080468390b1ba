/*
 * Reuses ScaleTo's interpolation, but works out the end scale from the target's scale at each
 * start.
 */
#include "engine/actions/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(double duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

// startWithTarget overwrites the end scale set here.
bool ScaleBy::init(double duration, float factorX, float factorY) {
    _factorX = factorX;
    _factorY = factorY;
    return ScaleTo::init(duration, factorX, factorY);
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _factorX, _factorY); }

ScaleBy* ScaleBy::reverse() const {
    if (_factorX == 0 || _factorY == 0) {
        return nullptr;
    }
    return create(_duration, 1 / _factorX, 1 / _factorY);
}

// The base must read the start scale first: 2 with factor 1.5 ends at 3.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

}  // namespace engine
