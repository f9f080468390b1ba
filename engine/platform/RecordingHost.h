// A host activity for tests and the scenario runner: offers the methods it is told to, answers text
// methods with set texts, and records every call it receives in order.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/HostBridge.h"

namespace engine {

class RecordingHost {
public:
    // Offers each named "()V" method on the class through the host bridge.
    explicit RecordingHost(const std::vector<std::string>& voidMethods = {},
                           const std::string& classPath = HostBridge::kActivityClass);
    // Withdraws everything it offered.
    ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    void offerVoid(const std::string& name);
    // A "()Ljava/lang/String;" method that answers `answer`.
    void offerText(const std::string& name, const std::string& answer);
    void withdraw(const std::string& name);

    // The names of the methods called, in order.
    const std::vector<std::string>& calls() const { return _calls; }
    void clear() { _calls.clear(); }

private:
    std::string _classPath;
    std::vector<std::string> _offered;
    std::vector<std::string> _calls;
};

}  // namespace engine
