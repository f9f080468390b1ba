#include "host/EngineLinks.h"

#include <map>

#include "engine/base/ResetRegistry.h"
#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "host/HostActivity.h"

namespace host {

namespace {
// Until the engine's settings store is in this build, values live here for the run.
std::map<std::string, std::string>& pendingSettings() {
    static std::map<std::string, std::string> values;
    return values;
}
}  // namespace

void configureFiles(const std::string& assetsDir, const std::string& dataDir) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!assetsDir.empty()) {
        files.setAssetRoot(assetsDir);
    }
    files.setWritablePath(dataDir.empty() ? engine::FileUtils::defaultWritablePath() : dataDir);
    files.purgeCachedEntries();
}

void connectHostActivity(HostActivity& activity) {
    HostActivity::Callbacks callbacks;
    callbacks.cacheRewardDone = [](bool done, int count) {
        engine::Trace::emit("callback",
                            "cacheRewardDone " + std::to_string(done ? 1 : 0) + " " + std::to_string(count));
    };
    callbacks.cbclose = [] { engine::Trace::emit("callback", "cbclose"); };
    callbacks.admobclose = [] { engine::Trace::emit("callback", "admobclose"); };
    activity.setCallbacks(std::move(callbacks));
}

void disconnectHostActivity() {}

void setMethodOffered(HostActivity& activity, const std::string& name, bool offered) {
    activity.setOffered(name, offered);
}

void storeSetting(const std::string& key, const std::string& value) {
    pendingSettings()[key] = value;
}

std::optional<std::string> readSetting(const std::string& key) {
    auto it = pendingSettings().find(key);
    if (it == pendingSettings().end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace host
