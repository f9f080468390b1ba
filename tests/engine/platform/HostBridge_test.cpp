/*
 * Exercises both directions between the game and its host. Outward, the game calls a host method
 * by class, name and signature, and the bridge runs it if it was offered or traces it as missing.
 * Inward, the exported Java_ functions are called directly, as the host would, and must be traced
 * and passed to the handlers the game has set. A RecordingHost offers methods while it exists and
 * notes the calls that reach it. Offers and handlers live in the one shared bridge, so the fixture
 * clears both after each test.
 */
#include "engine/platform/HostBridge.h"

#include <gtest/gtest.h>

#include "engine/base/Trace.h"
#include "engine/platform/NativeCallbacks.h"
#include "engine/platform/RecordingHost.h"

using namespace engine;

class HostBridgeTest : public ::testing::Test {
protected:
    void TearDown() override {
        bridge->withdrawAllMethods();
        bridge->reset();
    }
    HostBridge* bridge = HostBridge::getInstance();
    const char* activity = HostBridge::kActivityClass;
};

TEST_F(HostBridgeTest, OfferedMethodsAreCalledAndMissingOnesSkipped) {
    RecordingHost host({"showAdmobJNIBottom", "hideAdmobJNI"});
    TraceCapture trace;
    EXPECT_TRUE(bridge->callStaticVoidMethod(activity, "showAdmobJNIBottom", "()V"));
    EXPECT_FALSE(bridge->callStaticVoidMethod(activity, "showChartBoostJNI", "()V"));
    // The class may be written with slashes or with dots, and the signature may be left out. The
    // next call shows that the class counts: the same method name under another class is missing.
    EXPECT_TRUE(bridge->callStaticVoidMethod("org/tulagala/game/AppActivity", "hideAdmobJNI"));
    EXPECT_FALSE(bridge->callStaticVoidMethod("org.other.Activity", "hideAdmobJNI"));
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"showAdmobJNIBottom", "hideAdmobJNI"}));
    EXPECT_EQ(trace.untimed(), (std::vector<std::string>{"host showAdmobJNIBottom", "host showChartBoostJNI missing",
                                                         "host hideAdmobJNI", "host hideAdmobJNI missing"}));
}

TEST_F(HostBridgeTest, TextMethodsAnswerAndAWrongSignatureIsMissing) {
    RecordingHost host({"savePrintScreen"});
    host.offerText("getSDPictures", "/data/pictures/1.png");
    TraceCapture trace;
    EXPECT_EQ(bridge->callStaticStringMethod(activity, "getSDPictures", "()Ljava/lang/String;"),
              "/data/pictures/1.png");
    // A method is found only by the kind of answer it was offered with. Here a void method is
    // asked for text and gives an empty string; next, a text method is called as void, and then a
    // void one with an argument it does not take.
    EXPECT_EQ(bridge->callStaticStringMethod(activity, "savePrintScreen"), "");
    EXPECT_FALSE(bridge->callStaticVoidMethod(activity, "getSDPictures", "()V"));
    EXPECT_FALSE(bridge->callStaticVoidMethod(activity, "savePrintScreen", "(I)V"));
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"getSDPictures"}));
    EXPECT_EQ(trace.texts("host"), (std::vector<std::string>{"getSDPictures", "savePrintScreen missing",
                                                             "getSDPictures missing", "savePrintScreen missing"}));
}

TEST_F(HostBridgeTest, AWithdrawnMethodIsMissingAndTheHostWithdrawsAllWhenItGoes) {
    {
        RecordingHost host({"setPointSingle", "showMessage"});
        host.withdraw("showMessage");
        EXPECT_TRUE(bridge->isOffered(activity, "setPointSingle", "()V"));
        EXPECT_FALSE(bridge->isOffered(activity, "showMessage", "()V"));
    }
    EXPECT_FALSE(bridge->isOffered(activity, "setPointSingle", "()V"));
}

TEST_F(HostBridgeTest, AMethodMayWithdrawItselfWhileCalled) {
    int calls = 0;
    bridge->offerVoidMethod(activity, "once", [&] {
        ++calls;
        // This removes the very function that is running, so the bridge has to keep it alive until
        // it returns. The second call then finds nothing and the count stays at 1.
        bridge->withdrawMethod(activity, "once");
    });
    bridge->callStaticVoidMethod(activity, "once");
    bridge->callStaticVoidMethod(activity, "once");
    EXPECT_EQ(calls, 1);
}

TEST_F(HostBridgeTest, NativeCallbacksReachTheGameAndAreTraced) {
    std::vector<std::string> got;
    // One handler, for admobclose, is left unset on purpose, to show that its callback is still
    // traced and otherwise does nothing.
    HostBridge::Callbacks callbacks;
    callbacks.cacheRewardDone = [&](bool done, int count) {
        got.push_back("reward " + std::to_string(done) + " " + std::to_string(count));
    };
    callbacks.cbclose = [&] { got.push_back("cbclose"); };
    callbacks.bannerCallback = [&] { got.push_back("banner"); };
    bridge->setCallbacks(callbacks);
    TraceCapture trace;
    // The null arguments stand where the Java side passes its environment and class. The number 1
    // reaches the handler as true, and the handler's text shows it as 1 again.
    Java_org_tulagala_game_AppActivity_cacheRewardDone(nullptr, nullptr, 1, 3);
    Java_org_tulagala_game_AppActivity_cacheRewardDone(nullptr, nullptr, 0, 0);
    Java_org_tulagala_game_AppActivity_cbclose(nullptr, nullptr);
    Java_org_tulagala_game_AppActivity_admobclose(nullptr, nullptr);  // no handler: traced only
    Java_org_tulagala_game_BannerManager_callback(nullptr, nullptr);
    EXPECT_EQ(got, (std::vector<std::string>{"reward 1 3", "reward 0 0", "cbclose", "banner"}));
    EXPECT_EQ(trace.texts("callback"), (std::vector<std::string>{"cacheRewardDone 1 3", "cacheRewardDone 0 0",
                                                                 "cbclose", "admobclose", "callback"}));
    // After the reset the callback finds no handler, so the list keeps its four entries.
    bridge->reset();
    Java_org_tulagala_game_AppActivity_cbclose(nullptr, nullptr);
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(HostBridgeTest, NativeNamesFollowTheClassPath) {
    EXPECT_EQ(HostBridge::nativeName(activity, "cbclose"), "Java_org_tulagala_game_AppActivity_cbclose");
    EXPECT_EQ(HostBridge::nativeName("org/tulagala/game/BannerManager", "callback"),
              "Java_org_tulagala_game_BannerManager_callback");
    // Separators in the class path become underscores, so an underscore already in a name is
    // written as _1 to stay distinct: x_y gives x_1y and do_it gives do_1it.
    EXPECT_EQ(HostBridge::nativeName("org.x_y.A", "do_it"), "Java_org_x_1y_A_do_1it");
}
