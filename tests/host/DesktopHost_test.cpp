// The desktop mode in a real window on a virtual X display: the title, a click, the stand-ins, F12,
// a resize, full screen, leaving.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/GameScene.h"
#include "engine/base/Trace.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "host/DataDir.h"
#include "host/DesktopHost.h"
#include "host/desktop/WindowContext.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// SDL's session-bus link and the X11 GL driver keep a few allocations for the process's life,
// which the leak checker cannot tell from ours; it looks away while the window lives.
using SystemLibraryLeaks = __lsan::ScopedDisabler;
#else
struct SystemLibraryLeaks {
    SystemLibraryLeaks() {}
};
#endif

namespace {

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        std::string candidate = dir + "/" + name;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    return "";
}

// An X server of its own for the test, on the display number it picks.
// The servers of tests running side by side are started one at a time: an X server that loses the
// race for a display number removes the winner's socket on its way out, and the winner's next
// client then finds no server.
class VirtualDisplay {
public:
    bool start(const std::string& program) {
        _lock = open("/tmp/tulagala-virtual-display.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        if (_lock >= 0) {
            flock(_lock, LOCK_EX);
        }
        int fds[2];
        if (pipe(fds) != 0) {
            return false;
        }
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            // -noreset: the server does not reset when its last client leaves, so a test that opens a
            // second window right after closing one does not meet a server in the middle of a reset.
            execl(program.c_str(), program.c_str(), "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "640x480x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes the number, then a newline; closing the pipe before the newline kills it.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (_pid < 0 || number.empty()) {
            return false;
        }
        _display = ":" + number;
        return true;
    }
    ~VirtualDisplay() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
        if (_lock >= 0) {
            close(_lock);
        }
    }
    const std::string& name() const { return _display; }

private:
    pid_t _pid = -1;
    int _lock = -1;
    std::string _display;
};

struct TouchLog {
    std::vector<engine::Vec2> began;
    int ended = 0;
    int cancelled = 0;
    std::vector<int> keysReleased;
};

void listenToTouches(TouchLog* log) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [log](engine::Touch* touch, engine::Event*) {
        log->began.push_back(touch->getLocation());
        return true;
    };
    listener->onTouchEnded = [log](engine::Touch*, engine::Event*) { ++log->ended; };
    listener->onTouchCancelled = [log](engine::Touch*, engine::Event*) { ++log->cancelled; };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [log](engine::KeyCode code, engine::Event*) {
        log->keysReleased.push_back(static_cast<int>(code));
    };
    // Asked before every node of the game, which may claim and swallow the touch itself.
    listener->setSwallowTouches(false);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(listener, -1);
    dispatcher->addEventListenerWithFixedPriority(keys, -1);
}

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

void click(host::DesktopHost& desktop, int x, int y) {
    pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    desktop.step();
    pushMouse(SDL_MOUSEBUTTONUP, x, y);
    desktop.step();
}

// Where a button of the overlay is, in window pixels (y from the top).
SDL_Point windowPointOf(const host::HostOverlay& overlay, host::HostOverlay::Button button, int height) {
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < 640; x += 2) {
            if (overlay.buttonAt(engine::Vec2(static_cast<float>(x), static_cast<float>(y))) == button) {
                return SDL_Point{x + 3, height - (y + 3)};
            }
        }
    }
    return SDL_Point{-1, -1};
}

// Starts a virtual X display and points SDL at it; false when Xvfb is missing or would not start.
bool useVirtualDisplay(VirtualDisplay& display, std::string* why) {
    std::string xvfb = findProgram("Xvfb");
    if (xvfb.empty()) {
        *why = "Xvfb is not installed (apt-get install xvfb): the desktop window is not tested here";
        return false;
    }
    if (!display.start(xvfb)) {
        *why = "Xvfb did not start";
        return false;
    }
    setenv("DISPLAY", display.name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}

TEST(DesktopHost, UnderXvfbAClickReachesTheGameAndF12WritesTheGamesFrame) {
    VirtualDisplay display;
    std::string why;
    if (!useVirtualDisplay(display, &why)) {
        GTEST_SKIP() << why;
    }

    host::TemporaryDir data;
    host::HostOptions options;
    options.size = engine::Size(320, 240);
    options.ads = true;
    std::string error;
    {
        // The window's life, start to end; the overlay and the game are leak-checked headless.
        SystemLibraryLeaks ignored;
        host::DesktopHost desktop(options, data.path());
        ASSERT_TRUE(desktop.open(&error)) << error;
        desktop.step();
        TouchLog touches;
        listenToTouches(&touches);
        desktop.activity().callVoid("showAdmobJNIBottom");
        desktop.step();

        // A click in the game is a touch at the same place, y from the bottom.
        click(desktop, 100, 40);
        ASSERT_EQ(touches.began.size(), 1u);
        EXPECT_FLOAT_EQ(touches.began[0].x, 100.5f);
        EXPECT_FLOAT_EQ(touches.began[0].y, 199.5f);
        EXPECT_EQ(touches.ended, 1);
        // The banner strip takes its own clicks.
        click(desktop, 100, 236);
        EXPECT_EQ(touches.began.size(), 1u);

        pushKey(SDL_KEYDOWN, SDLK_F12);
        pushKey(SDL_KEYUP, SDLK_F12);
        desktop.step();
        ASSERT_EQ(desktop.getSnapshots().size(), 1u);
        std::string picture = desktop.getSnapshots()[0];
        EXPECT_EQ(std::filesystem::path(picture).parent_path(), std::filesystem::path(data.path()) / "pictures");
        engine::Image image;
        ASSERT_TRUE(image.initWithImageFile(picture, &error)) << error;
        ASSERT_EQ(image.getWidth(), 320);
        ASSERT_EQ(image.getHeight(), 240);
        // The game's frame, the logo's splash over the window: sky, sun and grass where the splash
        // picture has them; the banner strip over the grass is the host's, not in the picture.
        engine::Image splash;
        ASSERT_TRUE(splash.initWithImageFile("Default.png", &error)) << error;
        const SDL_Point spots[] = {{16, 8}, {237, 62}, {40, 230}, {300, 236}};
        for (const SDL_Point& spot : spots) {
            engine::Color4B shown = image.getPixel(spot.x, spot.y);
            engine::Color4B expected = splash.getPixel(spot.x * 1024 / 320, spot.y * 768 / 240);
            EXPECT_NEAR(shown.r, expected.r, 12) << spot.x << "," << spot.y;
            EXPECT_NEAR(shown.g, expected.g, 12) << spot.x << "," << spot.y;
            EXPECT_NEAR(shown.b, expected.b, 12) << spot.x << "," << spot.y;
            EXPECT_EQ(shown.a, 255);
        }

        // Minimising is the background, restoring the foreground.
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        desktop.step();
        EXPECT_TRUE(desktop.session().isInBackground());
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        desktop.step();
        EXPECT_FALSE(desktop.session().isInBackground());

        // Escape is the game's back key, unless a panel is up: then it closes the panel.
        pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        pushKey(SDL_KEYUP, SDLK_ESCAPE);
        desktop.step();
        EXPECT_EQ(touches.keysReleased, std::vector<int>{6});
        desktop.activity().callVoid("showMessage");
        desktop.step();
        pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
        pushKey(SDL_KEYUP, SDLK_BACKSPACE);
        desktop.step();
        EXPECT_EQ(desktop.activity().getPanel(), host::HostActivity::Panel::NONE);
        EXPECT_EQ(touches.keysReleased.size(), 1u);

        // A second of play, then the exit dialog's "leave" ends the loop.
        for (int i = 0; i < 50; ++i) {
            desktop.step();
        }
        desktop.activity().callVoid("showMessage");
        desktop.step();
        SDL_Point leave = windowPointOf(desktop.overlay(), host::HostOverlay::Button::LEAVE, 240);
        ASSERT_GE(leave.x, 0);
        pushMouse(SDL_MOUSEBUTTONDOWN, leave.x, leave.y);
        EXPECT_TRUE(desktop.step());
        pushMouse(SDL_MOUSEBUTTONUP, leave.x, leave.y);
        EXPECT_FALSE(desktop.step());
        EXPECT_EQ(touches.began.size(), 1u);
    }
}

// What the desktop showed and traced while the dress-up asked for its banner and interstitial.
struct DressUpRun {
    bool bannerEverShown = false;
    bool panelEverShown = false;
    bool overlayEverDrawn = false;
    bool topClickReachedTheGame = false;
    std::vector<std::string> trace;
};

DressUpRun playTheDressUp(bool ads) {
    DressUpRun result;
    host::TemporaryDir data;
    host::HostOptions options;
    options.size = engine::Size(320, 240);
    options.house = 5;
    options.ads = ads;
    engine::TraceCapture trace;
    std::string error;
    {
        SystemLibraryLeaks ignored;
        host::DesktopHost desktop(options, data.path());
        if (!desktop.open(&error)) {
            ADD_FAILURE() << error;
            return result;
        }
        // The banner and the interstitial come 1.8 s after the house is built; then a little more.
        for (int frame = 0; frame < 130; ++frame) {
            desktop.step();
            result.bannerEverShown |= desktop.activity().getBanner() != host::HostActivity::Banner::NONE;
            result.panelEverShown |= desktop.activity().getPanel() != host::HostActivity::Panel::NONE;
            result.overlayEverDrawn |= !desktop.overlay().getRoot()->getChildren().empty();
        }
        // The child closes a panel that is up.
        if (desktop.activity().getPanel() != host::HostActivity::Panel::NONE) {
            SDL_Point close = windowPointOf(desktop.overlay(), host::HostOverlay::Button::CLOSE, 240);
            click(desktop, close.x, close.y);
        }
        result.trace = trace.lines();
        // Where the top banner strip would be, a click belongs to the game unless the strip is there.
        TouchLog touches;
        listenToTouches(&touches);
        click(desktop, 160, 3);
        result.topClickReachedTheGame = touches.began.size() == 1;
    }
    return result;
}

// The trace's lines without their times, in order of text.
std::vector<std::string> sortedUntimed(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        result.push_back(line.substr(line.find(' ') + 1));
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::vector<std::string> adLines(const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.find("host show") != std::string::npos || line.find("callback") != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(DesktopHost, ByDefaultNoAdvertIsDrawnAndTheDressUpsInterstitialClosesAtOnce) {
    VirtualDisplay display;
    std::string why;
    if (!useVirtualDisplay(display, &why)) {
        GTEST_SKIP() << why;
    }
    DressUpRun plain = playTheDressUp(false);
    EXPECT_FALSE(plain.bannerEverShown);
    EXPECT_FALSE(plain.panelEverShown);
    EXPECT_FALSE(plain.overlayEverDrawn);
    EXPECT_TRUE(plain.topClickReachedTheGame);
    // Asked for at 1.8 s, closed on the next frame.
    EXPECT_EQ(adLines(plain.trace),
              (std::vector<std::string>{"1.800 host showAdmobJNITop", "1.800 host showAdmobInterstitialAdJNI",
                                        "1.817 callback admobclose"}));

    // With --ads the stand-ins show and the interstitial waits for its close button.
    DressUpRun ads = playTheDressUp(true);
    EXPECT_TRUE(ads.bannerEverShown);
    EXPECT_TRUE(ads.panelEverShown);
    EXPECT_TRUE(ads.overlayEverDrawn);
    EXPECT_FALSE(ads.topClickReachedTheGame) << "the banner strip takes the click";
    std::vector<std::string> adsLines = adLines(ads.trace);
    ASSERT_EQ(adsLines.size(), 3u);
    EXPECT_EQ(adsLines[0], "1.800 host showAdmobJNITop");
    EXPECT_EQ(adsLines[1], "1.800 host showAdmobInterstitialAdJNI");
    EXPECT_EQ(adsLines[2].substr(adsLines[2].find(' ')), " callback admobclose") << "sent by the close, later";
    // Apart from the callback's time the trace is the same either way.
    EXPECT_EQ(sortedUntimed(plain.trace), sortedUntimed(ads.trace));
}

// What a program printed, or empty when it could not run.
std::string outputOf(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
            out += buffer.data();
        }
        pclose(pipe);
    }
    return out;
}

unsigned long xWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
}

// Steps the host until the condition holds; false after two seconds of frames.
template <class Condition>
bool stepUntil(host::DesktopHost& desktop, Condition condition) {
    for (int frame = 0; frame < 120; ++frame) {
        if (condition()) {
            return true;
        }
        desktop.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

size_t houseLinesIn(const std::vector<std::string>& lines, const std::string& house) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.substr(line.find(' ') + 1) == "house " + house; });
}

TEST(DesktopHost, TheWindowIsTitledWithTheGamesName) {
    VirtualDisplay display;
    std::string why;
    if (!useVirtualDisplay(display, &why)) {
        GTEST_SKIP() << why;
    }
    host::TemporaryDir data;
    host::HostOptions options;
    options.size = engine::Size(320, 240);
    std::string error;
    SystemLibraryLeaks ignored;
    host::DesktopHost desktop(options, data.path());
    ASSERT_TRUE(desktop.open(&error)) << error;
    desktop.step();
    EXPECT_STREQ(SDL_GetWindowTitle(desktop.window().getWindow()), "Tula Gala");
    // As the X server has it, for the task bar and the window list.
    if (findProgram("xprop").empty()) {
        GTEST_SKIP() << "xprop is not installed (apt-get install x11-utils): the title is not read from X";
    }
    unsigned long id = xWindowOf(desktop.window().getWindow());
    ASSERT_NE(id, 0u);
    std::string name = outputOf("xprop -display " + display.name() + " -id " + std::to_string(id) + " WM_NAME 2>&1");
    EXPECT_EQ(name, "WM_NAME(STRING) = \"Tula Gala\"\n");
}

TEST(DesktopHost, AResizeLaysTheHouseOutForTheNewShapeAndKeepsPlaying) {
    VirtualDisplay display;
    std::string why;
    if (!useVirtualDisplay(display, &why)) {
        GTEST_SKIP() << why;
    }
    host::TemporaryDir data;
    host::HostOptions options;
    options.size = engine::Size(320, 240);
    options.house = 23;
    engine::TraceCapture trace;
    std::string error;
    SystemLibraryLeaks ignored;
    host::DesktopHost desktop(options, data.path());
    ASSERT_TRUE(desktop.open(&error)) << error;
    for (int frame = 0; frame < 30; ++frame) {
        desktop.step();
    }
    ASSERT_EQ(houseLinesIn(trace.lines(), "23"), 1u);

    // Wider and lower, as a phone turned on its side.
    auto* director = engine::Director::getInstance();
    SDL_SetWindowSize(desktop.window().getWindow(), 480, 260);
    ASSERT_TRUE(stepUntil(desktop, [&] { return director->getWinSize() == engine::Size(480, 260); }))
        << director->getWinSize().width << "x" << director->getWinSize().height;
    // The same house, built again for the new window, after the quick black flash.
    ASSERT_TRUE(stepUntil(desktop, [&] { return houseLinesIn(trace.lines(), "23") == 2; }));
    EXPECT_EQ(desktop.session().houseIndex(), 23);
    EXPECT_FALSE(desktop.session().isHouseRebuildWaiting());
    // Houses with a lowered menu bar lower it by a share of the new height.
    EXPECT_FLOAT_EQ(GameScene::menuOffY, -260.0f * 120.0f / 1024.0f);
    for (int frame = 0; frame < 60; ++frame) {
        desktop.step();
    }

    // The frame draws at the new size, the table's layout centred in it.
    pushKey(SDL_KEYDOWN, SDLK_F12);
    pushKey(SDL_KEYUP, SDLK_F12);
    desktop.step();
    ASSERT_EQ(desktop.getSnapshots().size(), 1u);
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(desktop.getSnapshots()[0], &error)) << error;
    EXPECT_EQ(image.getWidth(), 480);
    EXPECT_EQ(image.getHeight(), 260);
    engine::Node* layout = desktop.session().sceneHost()->getChildByTag(1112);
    ASSERT_NE(layout, nullptr);
    ASSERT_FALSE(layout->getChildren().empty());
    engine::Node* root = layout->getChildren().front();
    EXPECT_FLOAT_EQ(root->getPosition().x, 240.0f);
    EXPECT_FLOAT_EQ(root->getScaleX(), 260.0f / 768.0f);
    int lit = 0;
    for (int y = 0; y < 260; y += 10) {
        for (int x = 0; x < 480; x += 10) {
            engine::Color4B pixel = image.getPixel(x, y);
            lit += pixel.r + pixel.g + pixel.b > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 48 * 26 / 2) << "the frame is mostly dark";

    // A click lands where it is in the new window.
    TouchLog touches;
    listenToTouches(&touches);
    click(desktop, 400, 50);
    ASSERT_EQ(touches.began.size(), 1u);
    EXPECT_FLOAT_EQ(touches.began[0].x, 400.5f);
    EXPECT_FLOAT_EQ(touches.began[0].y, 209.5f);

    // Many sizes in a row, as a drag of the window's edge gives them, and a tiny one: no crash, one
    // house at a time, and the last size wins.
    for (int w : {500, 520, 560, 600, 320, 640}) {
        SDL_SetWindowSize(desktop.window().getWindow(), w, 300);
        desktop.step();
    }
    ASSERT_TRUE(stepUntil(desktop, [&] { return director->getWinSize() == engine::Size(640, 300); }));
    for (int frame = 0; frame < 60; ++frame) {
        desktop.step();
    }
    EXPECT_EQ(desktop.session().houseIndex(), 23);
    EXPECT_EQ(desktop.session().sceneHost()->getChildByTag(1112)->getChildren().front()->getPosition().x, 320.0f);
}

// A window manager on the virtual display, for what only one does (full screen); false without.
class WindowManager {
public:
    bool start(const std::string& display) {
        std::string program = findProgram("openbox");
        if (program.empty() || findProgram("xprop").empty()) {
            return false;
        }
        _pid = fork();
        if (_pid == 0) {
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            execl(program.c_str(), program.c_str(), "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 200 && _pid > 0; ++i) {
            std::string check = outputOf("xprop -display " + display + " -root _NET_SUPPORTING_WM_CHECK 2>&1");
            if (check.find("window id") != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }
    ~WindowManager() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }

private:
    pid_t _pid = -1;
};

TEST(DesktopHost, F11TogglesFullScreenAndTheGameFillsTheScreen) {
    VirtualDisplay display;
    std::string why;
    if (!useVirtualDisplay(display, &why)) {
        GTEST_SKIP() << why;
    }
    WindowManager manager;
    if (!manager.start(display.name())) {
        GTEST_SKIP() << "openbox and xprop are needed (apt-get install openbox x11-utils): full screen is the "
                        "window manager's";
    }
    host::TemporaryDir data;
    host::HostOptions options;
    options.size = engine::Size(320, 240);
    std::string error;
    SystemLibraryLeaks ignored;
    host::DesktopHost desktop(options, data.path());
    ASSERT_TRUE(desktop.open(&error)) << error;
    auto* director = engine::Director::getInstance();
    const engine::Size screen(640, 480);

    pushKey(SDL_KEYDOWN, SDLK_F11);
    pushKey(SDL_KEYUP, SDLK_F11);
    ASSERT_TRUE(stepUntil(desktop, [&] { return director->getWinSize() == screen; }))
        << director->getWinSize().width << "x" << director->getWinSize().height;
    EXPECT_TRUE(desktop.window().isFullscreen());

    pushKey(SDL_KEYDOWN, SDLK_F11);
    pushKey(SDL_KEYUP, SDLK_F11);
    ASSERT_TRUE(stepUntil(desktop, [&] { return director->getWinSize() == engine::Size(320, 240); }))
        << director->getWinSize().width << "x" << director->getWinSize().height;
    EXPECT_FALSE(desktop.window().isFullscreen());
}

TEST(DesktopHost, FullscreenOptionStartsFullScreen) {
    VirtualDisplay display;
    std::string why;
    if (!useVirtualDisplay(display, &why)) {
        GTEST_SKIP() << why;
    }
    WindowManager manager;
    if (!manager.start(display.name())) {
        GTEST_SKIP() << "openbox and xprop are needed (apt-get install openbox x11-utils)";
    }
    host::TemporaryDir data;
    host::HostOptions options;
    options.fullscreen = true;
    std::string error;
    SystemLibraryLeaks ignored;
    host::DesktopHost desktop(options, data.path());
    ASSERT_TRUE(desktop.open(&error)) << error;
    auto* director = engine::Director::getInstance();
    EXPECT_TRUE(stepUntil(desktop, [&] { return director->getWinSize() == engine::Size(640, 480); }))
        << director->getWinSize().width << "x" << director->getWinSize().height;
    EXPECT_TRUE(desktop.window().isFullscreen());
}

}  // namespace
