// Calls a function at its moment.
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);

    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    // The function may stop this action, other actions, or remove the target.
    void update(float t) override;

private:
    std::function<void()> _function;
};

}  // namespace engine
