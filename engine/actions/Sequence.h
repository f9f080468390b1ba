// Runs actions one after the other; each one starts at the exact moment the one before ends.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped, so a trailing nullptr is harmless.
    template <typename... Rest>
    static Sequence* create(Action* first, Rest... rest) {
        return create(std::vector<Action*>{first, rest...});
    }
    static Sequence* create(const std::vector<Action*>& actions);
    static Sequence* createWithTwoActions(Action* first, Action* second) { return create({first, second}); }
    bool init(const std::vector<Action*>& actions);

    Sequence* clone() const override;
    // The parts reversed, in reverse order; null when a part has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void updateTime(double time) override;
    void update(float t) override;

    size_t getActionCount() const { return _actions.size(); }
    Action* getActionAt(size_t index) const { return _actions[index].get(); }

private:
    std::vector<RefPtr<Action>> _actions;
    std::vector<double> _starts;
    size_t _current = 0;
    bool _currentStarted = false;
};

}  // namespace engine
