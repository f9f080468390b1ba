// Runs actions side by side; the spawn lasts as long as the longest of them.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null entries are skipped, so a trailing nullptr is harmless.
    template <typename... Rest>
    static Spawn* create(Action* first, Rest... rest) {
        return create(std::vector<Action*>{first, rest...});
    }
    static Spawn* create(const std::vector<Action*>& actions);
    static Spawn* createWithTwoActions(Action* first, Action* second) { return create({first, second}); }
    bool init(const std::vector<Action*>& actions);

    Spawn* clone() const override;
    // Every part reversed; null when a part has no reverse.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Shorter parts end at their own time; the longest follow the spawn's time as it is, so an
    // ease around the spawn may carry them past their end and back.
    void updateTime(double time) override;
    void update(float t) override;

private:
    std::vector<RefPtr<Action>> _actions;
    std::vector<bool> _ended;
};

}  // namespace engine
