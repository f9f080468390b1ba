// Removes the target from its parent; with cleanup, its actions and timers stop as well.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);

    RemoveSelf* clone() const override;
    // The target may be destroyed here; nothing touches it afterwards.
    void update(float t) override;

private:
    bool _cleanup = true;
};

}  // namespace engine
