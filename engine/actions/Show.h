// Shows the target.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Adds no fields to its base; reverse() returns the base type because the opposite is a Hide.
class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }

    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
