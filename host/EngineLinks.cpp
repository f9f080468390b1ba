/*
 * Joins the host's activity to the engine's singletons. The game's calls reach the activity by
 * method name through handlers registered on the bridge, and the activity's callbacks go back to
 * the game through the same bridge. Those handlers hold a reference to the activity, so
 * disconnectHostActivity() has to run before the activity is destroyed. The rest passes folders
 * and settings on to the engine's file lookup and settings store.
 */
#include "host/EngineLinks.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"
#include "host/HostActivity.h"

namespace host {

namespace {

constexpr const char* kTextMethod = "getSDPictures";

engine::HostBridge* bridge() { return engine::HostBridge::getInstance(); }

// The handler copies the name but refers to the activity. The one method that returns text needs
// its own kind of offer, since a void handler has no way to give a result back.
void offer(HostActivity& activity, const std::string& name) {
    const char* activityClass = engine::HostBridge::kActivityClass;
    if (name == kTextMethod) {
        bridge()->offerTextMethod(activityClass, name, [&activity, name] { return activity.callString(name); });
    } else {
        bridge()->offerVoidMethod(activityClass, name, [&activity, name] { activity.callVoid(name); });
    }
}

}  // namespace

void configureFiles(const std::string& assetsDir, const std::string& dataDir) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!assetsDir.empty()) {
        files.setAssetRoot(assetsDir);
    }
    files.setWritablePath(dataDir.empty() ? engine::FileUtils::defaultWritablePath() : dataDir);
    // Purged last, so entries cached under the earlier folders are dropped once the new ones are
    // set.
    files.purgeCachedEntries();
}

// The bridge traces each delivery and hands it to the game.
void connectHostActivity(HostActivity& activity) {
    for (const std::string& name : HostActivity::methodNames()) {
        if (activity.isOffered(name)) {
            offer(activity, name);
        }
    }
    HostActivity::Callbacks callbacks;
    callbacks.cacheRewardDone = [](bool done, int count) { bridge()->deliverCacheRewardDone(done, count); };
    callbacks.cbclose = [] { bridge()->deliverCbclose(); };
    callbacks.admobclose = [] { bridge()->deliverAdmobclose(); };
    activity.setCallbacks(std::move(callbacks));
}

void disconnectHostActivity(const HostActivity& activity) {
    // Goes by name alone and ignores the offered flag, so a method already switched off is
    // withdrawn again.
    for (const auto& entry : activity.offers()) {
        bridge()->withdrawMethod(engine::HostBridge::kActivityClass, entry.first);
    }
}

void setMethodOffered(HostActivity& activity, const std::string& name, bool offered) {
    activity.setOffered(name, offered);
    if (offered) {
        offer(activity, name);
    } else {
        bridge()->withdrawMethod(engine::HostBridge::kActivityClass, name);
    }
}

void storeSetting(const std::string& key, const std::string& value) {
    engine::UserDefault::getInstance()->importValue(key, value);
}

std::optional<std::string> readSetting(const std::string& key) {
    std::string text;
    // The return value tells a missing key from a stored empty text, which comes back as an empty
    // string and not as nullopt.
    if (!engine::UserDefault::getInstance()->getValueText(key, text)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace host
