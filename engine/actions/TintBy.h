// Changes the target's colour by per-channel amounts (the result kept within 0 to 255).
#pragma once

#include "engine/actions/TintTo.h"

namespace engine {

class TintBy : public TintTo {
public:
    static TintBy* create(double duration, int deltaRed, int deltaGreen, int deltaBlue);
    bool init(double duration, int deltaRed, int deltaGreen, int deltaBlue);

    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    int _deltaRed = 0, _deltaGreen = 0, _deltaBlue = 0;
};

}  // namespace engine
