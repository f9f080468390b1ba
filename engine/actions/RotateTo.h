// Turns the target to an angle in degrees the short way round, ending exactly at that angle.
#pragma once

#include "engine/actions/RotateBy.h"

namespace engine {

class RotateTo : public RotateBy {
public:
    static RotateTo* create(double duration, float degrees);
    bool init(double duration, float degrees);

    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    float _destination = 0;
};

}  // namespace engine
