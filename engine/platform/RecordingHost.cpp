/*
 * Offers methods to the HostBridge singleton whose handlers append their name to _calls, so the
 * game's calls can be read back in order. The handlers hold this, so the destructor withdraws each
 * name in _offered before the object goes away.
 */
#include "engine/platform/RecordingHost.h"

#include <algorithm>

namespace engine {

RecordingHost::RecordingHost(const std::vector<std::string>& voidMethods, const std::string& classPath)
    : _classPath(classPath) {
    for (const std::string& name : voidMethods)
        offerVoid(name);
}

RecordingHost::~RecordingHost() {
    for (const std::string& name : _offered)
        HostBridge::getInstance()->withdrawMethod(_classPath, name);
}

void RecordingHost::offerVoid(const std::string& name) {
    HostBridge::getInstance()->offerVoidMethod(_classPath, name, [this, name] { _calls.push_back(name); });
    _offered.push_back(name);
}

void RecordingHost::offerText(const std::string& name, const std::string& answer) {
    HostBridge::getInstance()->offerTextMethod(_classPath, name, [this, name, answer] {
        _calls.push_back(name);
        return answer;
    });
    _offered.push_back(name);
}

void RecordingHost::withdraw(const std::string& name) {
    HostBridge::getInstance()->withdrawMethod(_classPath, name);
    // Drops every entry for the name, as offering it twice lists it twice.
    _offered.erase(std::remove(_offered.begin(), _offered.end(), name), _offered.end());
}

}  // namespace engine
