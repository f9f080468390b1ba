// Makes the target blink a number of times: each blink hides it for the first half of its share of
// the time and shows it for the second. At the end the target's visibility is what it was at the start.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(double duration, int blinks);
    bool init(double duration, int blinks);

    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    // Stopped early, the target keeps the visibility it had at that moment.
    void update(float t) override;

private:
    int _blinks = 1;
    bool _wasVisible = true;
};

}  // namespace engine
