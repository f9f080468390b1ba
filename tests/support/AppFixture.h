// The whole app started at one house, with the trace captured: for behaviour tests of the shell.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "engine/base/Trace.h"
#include "engine/events/Event.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TraceLines.h"

namespace testsupport {

class AppFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        keepSettingsIn(dataDir.path());
    }
    void TearDown() override {
        app.reset();
        EngineFixture::TearDown();
        keepSettingsIn(engine::FileUtils::defaultWritablePath());
    }
    // The settings file of the test's own data folder, never the user's.
    static void keepSettingsIn(const std::string& folder) {
        engine::FileUtils::getInstance().setWritablePath(folder);
        engine::UserDefault::getInstance()->setFilePath(folder + "/settings.json");
    }

    // Starts the app at a house on a window of the given size; the scene host is built at once.
    void startAt(houseType house, float width = 1024, float height = 768) {
        director->setWinSize(engine::Size(width, height));
        app = std::make_unique<AppDelegate>();
        app->setRandomSeed(11);
        app->setStartHouse(house);
        app->applicationDidFinishLaunching();
        frames(1);
    }

    GameScene* host() const { return GameScene::gameScene; }
    // Advances the game by whole frames, as the scenario runner's `wait` does.
    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
    // Waits until the house's story card (which takes every touch while it is up) has gone.
    void passStoryCard() {
        if (host()->getChildByTag(GameScene::kTagStoryCard))
            wait(9.1);
    }

    void pressKey(engine::KeyCode code) {
        director->queueKey(code, true);
        director->queueKey(code, false);
        frames(1);
    }

    // A finger down and up at a window point, one frame apart.
    void tap(const engine::Vec2& point) {
        director->queueTouch(engine::EventTouch::EventCode::BEGAN, point);
        frames(1);
        director->queueTouch(engine::EventTouch::EventCode::ENDED, point);
        frames(1);
    }
    // The centre of a node's box in world space.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->getWorldBoundingBox();
        return engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    }

    // Game time of the first trace line that reads exactly `untimed`; -1 when there is none.
    double timeOf(const std::string& untimed) const { return timeOfFirstEqual(trace.lines(), untimed); }
    // How many trace lines read exactly `untimed`.
    size_t countOf(const std::string& untimed) const { return countEqual(trace.untimed(), untimed); }

    TempDir dataDir;
    // A host that offers every method the game calls.
    engine::RecordingHost hostActivity{{"showAdmobJNITop", "showAdmobJNIBottom", "hideAdmobJNI",
                                        "showAdmobInterstitialAdJNI", "showChartBoostJNI", "showCBRewardJNI",
                                        "showMessage", "setPointSingle"}};
    std::unique_ptr<AppDelegate> app;
    engine::TraceCapture trace;
};

}  // namespace testsupport
