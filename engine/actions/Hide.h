// Hides the target.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Carries no state of its own, so init() has nothing to set up and always returns true.
class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }

    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
