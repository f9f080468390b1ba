// The photo panel and its pictures: what a picture shows, the album list, the hand-over to the host
// and the interstitial after the panel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ADManager.h"
#include "app/GameScene.h"
#include "app/HouseActivity.h"
#include "app/MenuLayer.h"
#include "app/PrintScreen.h"
#include "app/PrintScreenManager.h"
#include "engine/platform/HostBridge.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SharedOffscreenRenderer.h"
#include "engine/scene/Sprite.h"
#include "mediators/ButtonMediator.h"
#include "state/GameData.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while clang answers through __has_feature. The second test is
// nested because a preprocessor without __has_feature could not parse the call in the same
// condition.
#define TULA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TULA_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// An activity that counts the closed photo panels it is told of.
class PanelProbe : public ButtonMediator, public HouseActivity {
public:
    static PanelProbe* create() { return engine::createAutoreleased<PanelProbe>(); }
    void photoPanelClosed() override { ++closed; }
    // Raised once per call, so a panel reported twice shows as 2.
    int closed = 0;
};

// Drives the photo panel as a player would: opens it on the running scene, taps its buttons by
// picture name, and reads the results from the recorded host calls and the trace.
class PrintScreenTest : public testsupport::AppFixture {
protected:
    void TearDown() override {
        // A static that outlives the test; left true, it would make the next test's pictures go to
        // the album.
        PrintScreen::isAlbum = false;
        AppFixture::TearDown();
    }

    // The panel hangs on the running scene and not on the house's host, so lookups for it start
    // here.
    engine::Scene* running() const { return director->getRunningScene(); }
    // The panel as the menu's photo button opens it (album mode for an activity's camera).
    PrintScreen* openPanel(bool album) {
        PrintScreen* panel = nullptr;
        if (album) {
            panel = PrintScreen::openForAlbum();
        } else {
            panel = PrintScreen::create();
            // The tag by which panelButton() and closePanel() find the panel again.
            panel->setTag(GameScene::kTagScreenshot);
            running()->addChild(panel);
        }
        frames(1);
        return panel;
    }
    // Looks through the panel's direct children alone and returns the first sprite whose image
    // name contains the text, so a folder in front of the name does not matter. Null when no panel
    // is up or no picture matches.
    engine::Node* panelButton(const char* picture) const {
        engine::Node* panel = running()->getChildByTag(GameScene::kTagScreenshot);
        if (!panel) {
            return nullptr;
        }
        for (engine::Node* child : panel->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getImageName().find(picture) != std::string::npos) {
                return sprite;
            }
        }
        return nullptr;
    }
    void press(const char* picture) {
        engine::Node* button = panelButton(picture);
        // Ends just press() on failure, so the test continues and its later checks fail as well.
        ASSERT_NE(button, nullptr) << picture;
        tap(centreOf(button));
    }
    void closePanel() {
        press("guanbi.png");
        // The panel must have left the scene within this half second; tests that open another
        // panel straight afterwards rely on that.
        wait(0.5);
        ASSERT_EQ(running()->getChildByTag(GameScene::kTagScreenshot), nullptr);
    }
    // Counts exact method names since the last clear() of the host's record.
    size_t hostCalls(const std::string& name) const {
        size_t count = 0;
        for (const std::string& call : hostActivity.calls()) {
            count += call == name ? 1 : 0;
        }
        return count;
    }
    std::vector<std::string> fileLines() const { return testsupport::linesStarting(trace.untimed(), "file "); }

    // Files go to a folder of the test's own, which lets a test count everything that was written
    // there.
    testsupport::TempDir pictures;
};

// Straight RGB distance of two pixels.
int distance(const engine::Color4B& a, const engine::Color4B& b) {
    // Sums the three channel gaps, so the range is 0 to 765, and ignores alpha. Gold (255, 215, 0)
    // against (200, 200, 30) gives 55 + 15 + 30 = 100.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Two windows are used: one in the layout's own 4:3 shape and one that is wider, where the
// horizontal and vertical scales differ.
TEST_F(PrintScreenTest, ThePictureLeavesTheMenuBarOutAndHasTheWatermarkBottomRight) {
    for (const engine::Size window : {engine::Size(1024, 768), engine::Size(800, 480)}) {
        SCOPED_TRACE(window.width);
        startAt(houseAlbum, window.width, window.height);
        // A point on the toggle's orange disc, below its white bars (the background may be as pale).
        const engine::Size toggleSize = MenuLayer::XMenuSprite->getContentSize();
        const engine::Rect toggleBox = MenuLayer::XMenuSprite->getNodeToWorldTransform().apply(
            engine::Rect(0, 0, toggleSize.width, toggleSize.height));
        // Goes 30 % of the toggle's height down from its centre; y grows upwards in world space,
        // hence the minus.
        const engine::Vec2 toggle(toggleBox.getMidX(), toggleBox.getMidY() - toggleBox.size.height * 0.3f);
        engine::RenderTexture* withMenu =
            engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
        withMenu->beginWithClear(0, 0, 0, 0);
        // Draws the host with its menu as the reference; the picture under test is compared with
        // this one pixel by pixel.
        withMenu->drawNode(host());
        withMenu->end();
        engine::Image* before = withMenu->newImage();

        engine::Image* picture = PrintScreenManager::getInstance()->printScreen()->newImage();
        const int tx = static_cast<int>(toggle.x);
        // Nodes count y from the bottom and images from the top, so the height is turned round.
        const int ty = static_cast<int>(window.height - toggle.y);
        EXPECT_GT(distance(before->getPixel(tx, ty), picture->getPixel(tx, ty)), 60) << "the menu is in the picture";
        // The menu is left out of the picture but must still be visible in the house afterwards.
        EXPECT_TRUE(host()->getChildByTag(GameScene::kTagMenu)->isVisible());

        // "logo.png" is gold; its bottom-right corner sits 10 background pixels in from the corner.
        const float s = std::min(window.width / 1024, window.height / 768);
        // A point inside the logo, 100 by 35 logo pixels in from its corner. The margin follows
        // each axis's own scale. At 1024 by 768 the point is (914, 723); at 800 by 480 it is 800 -
        // 7.8 - 62.5 = 729 and 480 - 6.25 - 21.9 = 451.
        const int lx = static_cast<int>(window.width - window.width / 1024 * 10 - 100 * s);
        const int ly = static_cast<int>(window.height - window.height / 768 * 10 - 35 * s);
        EXPECT_LT(distance(picture->getPixel(lx, ly), engine::Color4B(255, 215, 0, 255)), 120);
        // The same pixel must also differ from the reference, or a background close to gold would
        // pass for the logo.
        EXPECT_GT(distance(before->getPixel(lx, ly), picture->getPixel(lx, ly)), 60);
        app.reset();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
}

TEST_F(PrintScreenTest, TheAlbumKeepsTheSixNewestPicturesNewestFirst) {
    startAt(houseArchery);
    // Makes printScreen() put every new picture into the album instead of reusing one.
    PrintScreen::isAlbum = true;
    // The test holds a reference to each picture, so the dropped one can still be examined.
    std::vector<engine::RefPtr<engine::RenderTexture>> taken;
    for (int i = 0; i < 7; ++i) {
        taken.emplace_back(PrintScreenManager::getInstance()->printScreen());
    }
    const auto& album = GameData::getInstance()->albumPictureVector;
    ASSERT_EQ(album.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // Seven are taken and six stay: album[0] is taken[6], album[5] is taken[1], and taken[0]
        // has dropped out.
        EXPECT_EQ(album[i].get(), taken[6 - i].get()) << i;
    }
    frames(1);
    EXPECT_EQ(taken[0]->getReferenceCount(), 1u) << "the oldest is released: only the test holds it";
    // One reference is the test's and the other the album's.
    EXPECT_EQ(taken[1]->getReferenceCount(), 2u);
}

// Resident memory of this process in bytes, from /proc/self/statm.
long long residentBytes() {
    // The first number in statm is the whole address space and the second the resident part, both
    // in pages. Both must be read to reach the second. If the file cannot be read the result is 0.
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The album holds six: once it is full, a new picture must cost nothing more (the fault cost about
// 1 GB here). Each picture's
// window-sized buffers, freed and made again between the panel's other allocations, used to leave
// holes the heap never gave back (several megabytes a photo).
TEST_F(PrintScreenTest, TwoHundredAlbumPhotosKeepMemoryFlatAfterTheSixth) {
#if TULA_ADDRESS_SANITIZER
    // Its allocator keeps freed blocks in a quarantine and its regions resident (38 MB here after
    // 192 photos, quarantine purged); the normal and clang trees measure the game's own heap.
    GTEST_SKIP() << "resident memory is not the game's under AddressSanitizer";
#endif
    startAt(houseArchery);
    // Each photo goes through the real panel, opened and closed again, so the panel's own
    // allocations between pictures are part of the measurement.
    auto takePhotos = [this](int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_NE(openPanel(true), nullptr);
            closePanel();
        }
    };
    // Two more than the album holds: the baseline is taken when pictures are already being
    // replaced, not while the album is still filling.
    takePhotos(static_cast<int>(PrintScreenManager::kAlbumSize) + 2);
    const long long full = residentBytes();
    takePhotos(192);
    // Four bytes per pixel make 3 MiB a picture. The limit is 30 MiB for 192 photos, whereas
    // keeping each of them would cost 576 MiB.
    const long long picture = 1024 * 768 * 4;
    EXPECT_LT(residentBytes() - full, 10 * picture) << "grew by " << (residentBytes() - full) / 1024 << " KiB";
    EXPECT_EQ(GameData::getInstance()->albumPictureVector.size(), PrintScreenManager::kAlbumSize);
}

TEST_F(PrintScreenTest, AMenuPanelReusesItsPictureAndKeepsItOutOfTheAlbum) {
    startAt(houseArchery);
    engine::RenderTexture* first = PrintScreenManager::getInstance()->printScreen();
    // With isAlbum false the second photo is drawn into the first one's texture, so the same
    // pointer comes back.
    EXPECT_EQ(PrintScreenManager::getInstance()->printScreen(), first);
    for (const auto& entry : GameData::getInstance()->albumPictureVector) {
        // An album with no entries passes as well as one with empty slots.
        EXPECT_EQ(entry.get(), nullptr);
    }
}

// A menu panel's picture keeps its GL side from photo to photo, and album pictures, each a
// window-sized colour picture of its own, share one depth-stencil buffer.
TEST_F(PrintScreenTest, PhotosReuseTheirTargetAndShareOneDepthStencilBuffer) {
    startAt(houseArchery, 640, 400);
    engine::GLRenderer* renderer = engine::sharedOffscreenRenderer();
    ASSERT_NE(renderer, nullptr);
    // The renderer is shared beyond this test, so the count is compared with what was there before
    // and not with zero.
    const size_t buffersBefore = renderer->getSharedDepthStencilCount();
    engine::RenderTexture* menuPicture = PrintScreenManager::getInstance()->printScreen();
    const uint32_t framebuffer = menuPicture->getTarget()->getFramebuffer();
    // Zero is GL's default framebuffer; the picture must have one of its own for the comparison
    // below to mean something.
    ASSERT_NE(framebuffer, 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PrintScreenManager::getInstance()->printScreen(), menuPicture);
        EXPECT_EQ(menuPicture->getTarget()->getFramebuffer(), framebuffer) << "made again for photo " << i;
    }
    PrintScreen::isAlbum = true;
    for (int i = 0; i < 3; ++i) {
        PrintScreenManager::getInstance()->printScreen();
    }
    // One more buffer in total: the menu's picture and the three album pictures all use the same
    // one.
    EXPECT_EQ(renderer->getSharedDepthStencilCount(), buffersBefore + 1);
}

TEST_F(PrintScreenTest, EachButtonAsksTheHostForWhatItsLabelSaysAfterPointFour) {
    // Saving needs a path first, and the picture is written there before the host method is
    // called.
    hostActivity.offerText("getSDPictures", pictures.path() + "/shot.png");
    for (const char* name : {"savePrintScreen", "sharePrintScreen", "sendEmailPrintScreen"}) {
        hostActivity.offerVoid(name);
    }
    startAt(houseArchery);
    openPanel(false);
    const struct {
        const char* picture;
        const char* method;
    } buttons[] = {{"xiangce_jiepingkuang.png", "savePrintScreen"},
                   {"youjian_jiepingkuang.png", "sharePrintScreen"},
                   {"fenxiang_jiepingkuang.png", "sendEmailPrintScreen"}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.picture);
        // Cleared before each press so that the counts belong to this button alone.
        hostActivity.clear();
        press(button.picture);
        // The host is due 0.4 s after the press; the checks fall at 0.3 s and 0.45 s.
        wait(0.3);
        EXPECT_EQ(hostCalls(button.method), 0u) << "called before 0.4 s";
        wait(0.15);
        EXPECT_EQ(hostCalls(button.method), 1u);
        // The first button also asks for the path, which makes two calls; the later ones find the
        // picture already saved. Comparing the pointers is enough, as literals with different
        // texts have different addresses.
        EXPECT_EQ(hostActivity.calls().size(), button.method == buttons[0].method ? 2u : 1u) << "one method only";
    }
}

TEST_F(PrintScreenTest, SaveThenShareWritesOneFileAndCallsTheHostTwice) {
    const std::string path = pictures.path() + "/shot.png";
    hostActivity.offerText("getSDPictures", path);
    hostActivity.offerVoid("savePrintScreen");
    hostActivity.offerVoid("sharePrintScreen");
    startAt(houseArchery);
    openPanel(false);
    trace.clear();
    press("xiangce_jiepingkuang.png");
    // Pressed while the first button's 0.4 s are still running: the second request must join the
    // pending save and not start another.
    press("youjian_jiepingkuang.png");
    wait(0.5);
    // The whole list is compared, so a second write to the same path would fail too.
    EXPECT_EQ(fileLines(), std::vector<std::string>{"file " + path});
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(hostCalls("savePrintScreen"), 1u);
    EXPECT_EQ(hostCalls("sharePrintScreen"), 1u);
    EXPECT_EQ(hostCalls("getSDPictures"), 1u);
}

// The picture is encoded and written in the background; when the host is called the file is a whole
// PNG of the window under its own name, and the trace has "file PATH" right after the path was asked.
TEST_F(PrintScreenTest, TheFileIsWholeWhenTheHostIsCalled) {
    const std::string path = pictures.path() + "/shot.png";
    hostActivity.offerText("getSDPictures", path);
    // Filled in inside the host's method, because the state of the file matters at the moment of
    // the call and not after the wait.
    struct Seen {
        bool decoded = false;
        int width = 0;
        size_t filesInFolder = 0;
    } seen;
    // Registered on the bridge itself, since the test needs its own code to run in the call. It
    // captures locals by reference, so it has to be withdrawn before the test ends.
    engine::HostBridge::getInstance()->offerVoidMethod(engine::HostBridge::kActivityClass, "savePrintScreen", [&] {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file into memory; a file that is missing gives an empty vector.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Image image;
        seen.decoded = image.initWithImageData(bytes.data(), bytes.size());
        seen.width = image.getWidth();
        // Counts everything in the folder: a leftover beside the finished picture would make 2.
        for (const auto& entry : std::filesystem::directory_iterator(pictures.path())) {
            (void)entry;
            ++seen.filesInFolder;
        }
    });
    // Four times the pixels of a 1024 by 768 window, so encoding takes longer and a call made too
    // early is more likely to show.
    startAt(houseAlbum, 2048, 1536);
    openPanel(false);
    trace.clear();
    press("xiangce_jiepingkuang.png");
    wait(0.5);
    // Comes before the checks: from here nothing can call into this function's locals any more.
    engine::HostBridge::getInstance()->withdrawMethod(engine::HostBridge::kActivityClass, "savePrintScreen");
    EXPECT_TRUE(seen.decoded) << "the host was called before the file was whole";
    EXPECT_EQ(seen.width, 2048);
    EXPECT_EQ(seen.filesInFolder, 1u) << "a temporary file was still there";
    std::vector<std::string> order;
    for (const std::string& line : trace.untimed()) {
        // Keeps just the three lines whose order matters; others in between are let through.
        if (line == "host getSDPictures" || line == "file " + path || line == "host savePrintScreen") {
            order.push_back(line);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"host getSDPictures", "file " + path, "host savePrintScreen"}));
}

TEST_F(PrintScreenTest, APictureNotWrittenIsTriedAgainAndTheHostIsStillCalled) {
    const std::string good = pictures.path() + "/shot.png";
    // Two ways for the save to fail: nobody answers the request for a path, or the path lies in a
    // folder that does not exist.
    const struct {
        const char* why;
        bool offerPath;
        std::string firstPath;
    } cases[] = {{"no getSDPictures", false, ""},
                 {"a path that cannot be written", true, pictures.path() + "/no/such/folder/shot.png"}};
    hostActivity.offerVoid("savePrintScreen");
    hostActivity.offerVoid("sharePrintScreen");
    startAt(houseArchery);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The case before left a good path on offer, which would let this one's first save
        // succeed.
        hostActivity.withdraw("getSDPictures");
        if (c.offerPath) {
            hostActivity.offerText("getSDPictures", c.firstPath);
        }
        openPanel(false);
        trace.clear();
        hostActivity.clear();
        press("xiangce_jiepingkuang.png");
        wait(0.5);
        EXPECT_TRUE(fileLines().empty());
        // The failed save does not hold the call back, and nothing was logged as written.
        EXPECT_EQ(hostCalls("savePrintScreen"), 1u);
        // Stays false after a failure, so the next button tries to save again instead of relying
        // on a file that is not there.
        EXPECT_FALSE(PrintScreenManager::getInstance()->_isSaved);

        hostActivity.withdraw("getSDPictures");
        // The second press on the same panel gets a path that works, and the picture is written
        // then.
        hostActivity.offerText("getSDPictures", good);
        press("youjian_jiepingkuang.png");
        wait(0.5);
        EXPECT_EQ(fileLines(), std::vector<std::string>{"file " + good});
        EXPECT_EQ(hostCalls("sharePrintScreen"), 1u);
        // Removed so that the next case starts with an empty folder.
        std::filesystem::remove(good);
        closePanel();
    }
}

TEST_F(PrintScreenTest, TheMenuPanelsCloseShowsAnInterstitialAndAnAlbumPanelsDoesNot) {
    startAt(houseArchery);
    for (const bool album : {false, true}) {
        SCOPED_TRACE(album);
        openPanel(album);
        // Opening the panel hides the banner, and that must be the last thing the host hears.
        EXPECT_EQ(hostActivity.calls().back(), "hideAdmobJNI");
        hostActivity.clear();
        closePanel();
        EXPECT_EQ(hostCalls("showChartBoostJNI"), album ? 0u : 1u);
        // The banner comes back exactly once, at the bottom or at the top; the sum accepts either
        // place but not both.
        EXPECT_EQ(hostCalls("showAdmobJNIBottom") + hostCalls("showAdmobJNITop"), 1u);
        // Closing puts the mode back, so a later panel from the menu does not count as the
        // album's.
        EXPECT_FALSE(PrintScreen::isAlbum);
    }
}

TEST_F(PrintScreenTest, WhileThePanelIsUpTheHouseGetsNoTouchAndTheBackKeyDoesNothing) {
    startAt(houseArchery);
    wait(2.5);
    openPanel(false);
    engine::Node* panel = running()->getChildByTag(GameScene::kTagScreenshot);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getName(), "printScreen");
    hostActivity.clear();
    pressKey(engine::KeyCode::KEY_BACK);
    wait(0.5);
    // The host gets no showMessage for the back key while the panel is up.
    EXPECT_EQ(hostCalls("showMessage"), 0u);
    EXPECT_EQ(GameScene::_houseIndex, houseArchery);
    tap(centreOf(MenuLayer::XMenuSprite));
    // The time the menu needs to open elsewhere in these tests, so a tap that got through would
    // show by now.
    wait(1.1);
    EXPECT_FALSE(host()->_menuLayer->isOpen());
}

// The photo panel's interstitial closing leaves the child in the house; an activity's own moves on.
TEST_F(PrintScreenTest, ThePhotoPanelsInterstitialClosedStaysInTheHouse) {
    for (const houseType house : {houseSlicing, houseMaze, houseKiss, houseAlbum}) {
        SCOPED_TRACE(house);
        startAt(house);
        openPanel(false);
        closePanel();
        // Reports the interstitial as closed. The same call comes for each interstitial, so the
        // shell must remember that the photo panel showed this one.
        ADManager::cbclose();
        wait(2);
        EXPECT_EQ(GameScene::_houseIndex, house);

        // Shown without a panel this time: the same closing call now has to lead on to another
        // house.
        ADManager::showCBInterstial();
        ADManager::cbclose();
        wait(2);
        EXPECT_NE(GameScene::_houseIndex, house);
        // The house has moved on, so the app and the director are started afresh before the next
        // one.
        app.reset();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
}

// The corset decoration hears of its own camera's panel closing; other panels and houses tell nobody.
TEST_F(PrintScreenTest, TheCorsetDecorationIsToldWhenItsCamerasPanelCloses) {
    // Both conditions count: the right house with the menu's panel tells nobody, and neither does
    // an album panel in another house.
    const struct {
        houseType house;
        bool album;
        int told;
    } cases[] = {{houseCorsetDecor, true, 1}, {houseCorsetDecor, false, 0}, {houseArchery, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.house);
        director->reset();
        startAt(c.house);
        // The real activity goes first, so that the probe is the one found under the tag.
        host()->removeChildByTag(GameScene::kTagMediator);
        PanelProbe* probe = PanelProbe::create();
        host()->addChild(probe, 0, GameScene::kTagMediator);
        openPanel(c.album);
        closePanel();
        EXPECT_EQ(probe->closed, c.told);
    }
}

}  // namespace
