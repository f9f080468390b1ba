#include "host/EngineLinks.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/NativeCallbacks.h"
#include "engine/platform/UserDefault.h"
#include "host/HostActivity.h"

namespace host {

namespace {
// The one method that answers with text; every other method of the activity is "()V".
constexpr const char* kPicturePathMethod = "getSDPictures";

void offerOnBridge(HostActivity& activity, const std::string& name) {
    auto* bridge = engine::HostBridge::getInstance();
    if (name == kPicturePathMethod) {
        bridge->offerTextMethod(engine::HostBridge::kActivityClass, name,
                                [&activity, name] { return activity.callString(name); });
    } else {
        bridge->offerVoidMethod(engine::HostBridge::kActivityClass, name,
                                [&activity, name] { activity.callVoid(name); });
    }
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

// The activity's callbacks go through the exported native functions, as a phone host's would.
void connectHostActivity(HostActivity& activity) {
    HostActivity::Callbacks callbacks;
    callbacks.cacheRewardDone = [](bool done, int count) {
        Java_org_tulagala_game_AppActivity_cacheRewardDone(nullptr, nullptr, done ? 1 : 0, count);
    };
    callbacks.cbclose = [] { Java_org_tulagala_game_AppActivity_cbclose(nullptr, nullptr); };
    callbacks.admobclose = [] { Java_org_tulagala_game_AppActivity_admobclose(nullptr, nullptr); };
    activity.setCallbacks(std::move(callbacks));
    for (const std::string& name : HostActivity::methodNames()) {
        if (activity.isOffered(name)) {
            offerOnBridge(activity, name);
        }
    }
}

void disconnectHostActivity() { engine::HostBridge::getInstance()->withdrawAllMethods(); }

void setMethodOffered(HostActivity& activity, const std::string& name, bool offered) {
    activity.setOffered(name, offered);
    if (offered) {
        offerOnBridge(activity, name);
    } else {
        engine::HostBridge::getInstance()->withdrawMethod(engine::HostBridge::kActivityClass, name);
    }
}

void storeSetting(const std::string& key, const std::string& value) {
    engine::UserDefault::getInstance()->importValue(key, value);
}

std::optional<std::string> readSetting(const std::string& key) {
    std::string text;
    if (!engine::UserDefault::getInstance()->getValueText(key, text)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace host
