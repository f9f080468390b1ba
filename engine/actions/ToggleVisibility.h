// Flips the target's visibility.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Holds no state of its own, so two updates in a row leave the target's visibility as it was.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }

    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
