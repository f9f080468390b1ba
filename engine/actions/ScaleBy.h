// Multiplies the target's scale by given x and y factors over the duration.
#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(double duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(double duration, float factorX, float factorY);
    bool init(double duration, float factorX, float factorY);

    ScaleBy* clone() const override;
    // Divides by the factors; null when a factor is zero.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    float _factorX = 1, _factorY = 1;
};

}  // namespace engine
