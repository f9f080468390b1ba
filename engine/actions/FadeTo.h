// Changes the target's opacity to a value, ending exactly there.
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(double duration, uint8_t opacity);
    bool init(double duration, uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    // Rounded to the nearest step and kept within 0 to 255 (eases may overshoot).
    void update(float t) override;

    uint8_t getToOpacity() const { return _to; }

protected:
    uint8_t _from = 255;
    uint8_t _to = 255;
};

}  // namespace engine
