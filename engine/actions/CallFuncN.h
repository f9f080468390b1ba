// Calls a function with the target node at its moment.
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    // The function may stop this action, other actions, or remove the target.
    void update(float t) override;

private:
    std::function<void(Node*)> _function;
};

}  // namespace engine
