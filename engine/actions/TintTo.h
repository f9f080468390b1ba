// Changes the target's colour to a value, ending exactly there.
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(double duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(double duration, const Color3B& color);
    bool init(double duration, const Color3B& color);

    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    // Each channel rounded to the nearest step and kept within 0 to 255.
    void update(float t) override;

protected:
    Color3B _from;
    Color3B _to;
};

}  // namespace engine
