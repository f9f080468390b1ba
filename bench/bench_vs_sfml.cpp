// Our renderer against SFML's on the same scenes, off screen at 1024 x 768 on the same llvmpipe.
// Each renderer runs on a thread of its own (each thread has its own current context: EGL
// surfaceless for ours, GLX for SFML's); the two take turns, so the machine's load hits both alike.
// Prints one line per scene: "scene=NAME ours_ms=A sfml_ms=B ratio=A/B" (best of the repetitions,
// milliseconds per finished frame). Exits non-zero only when something cannot be set up.
#include <GLES2/gl2.h>

#include <SFML/Graphics.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// A page holds 4 x 2 regions of 128 x 128.
constexpr int kRegion = 128;
constexpr int kPageColumns = 4;
constexpr int kPageRows = 2;
constexpr int kPageWide = kRegion * kPageColumns;
constexpr int kPageHigh = kRegion * kPageRows;

// One picture page in straight alpha: a soft disc per region, transparent corners.
struct Page {
    int wide = 0;
    int high = 0;
    std::vector<uint8_t> rgba;
};

// `wide` and `high` should be whole multiples of kRegion, at most four regions across, for each
// region to hold a full disc with its own number.
Page makePage(int wide, int high, int seed) {
    Page page{wide, high, std::vector<uint8_t>(static_cast<size_t>(wide) * high * 4)};
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
            int region = (y / kRegion) * kPageColumns + x / kRegion;
            float dx = static_cast<float>(x % kRegion) - 63.5f, dy = static_cast<float>(y % kRegion) - 63.5f;
            // The distance inside a circle of radius 64 about the region's middle; 63.5 is the
            // midpoint of pixels 0 to 127. Alpha climbs from 0 to 1 over 6 pixels: at distance 61
            // the edge is 3, alpha 0.5, stored as 128. Corners lie about 90 away, so they clamp to
            // 0.
            float edge = 64.0f - std::sqrt(dx * dx + dy * dy);
            float alpha = std::clamp(edge / 6.0f, 0.0f, 1.0f);
            uint8_t* p = &page.rgba[(static_cast<size_t>(y) * wide + x) * 4];
            // Stays between 40 and 239 and differs by region and page: region 5 with seed 1 gives
            // 320 % 200 = 120, stored as 160. Colour is written even where alpha is 0.
            p[0] = static_cast<uint8_t>(40 + (region * 50 + seed * 70) % 200);
            p[1] = static_cast<uint8_t>((x * 3 + seed * 40) % 256);
            p[2] = static_cast<uint8_t>((y * 2 + region * 30) % 256);
            p[3] = static_cast<uint8_t>(alpha * 255.0f + 0.5f);
        }
    }
    return page;
}

std::vector<uint8_t> premultiplied(const Page& page) {
    std::vector<uint8_t> out = page.rgba;
    for (size_t i = 0; i < out.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c)
            out[i + c] = static_cast<uint8_t>((out[i + c] * out[i + 3] + 127) / 255);
    }
    return out;
}

// One sprite of a scene, the same for both renderers. x, y from the top left; rect in the page.
struct SpritePlacement {
    // An index into BenchScene::pages.
    int page;
    int rectX, rectY, rectW, rectH;
    // x and y place the middle of the sprite, rotation is in degrees, and scale applies to both
    // axes.
    float x, y, rotation, scale;
    uint8_t opacity;
};

struct BenchScene {
    std::string name;
    std::vector<Page> pages;
    std::vector<SpritePlacement> sprites;
};

// A linear congruential generator; unsigned overflow wraps by definition, so the sequence is the
// same on every machine. The low 8 bits are dropped because they repeat soonest in such
// generators. Results are below 2^24.
uint32_t nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// count sprites of 64-128 px scattered over the frame, a third turned, most with alpha; regions
// per page 1 (the whole picture) or 8, the pages in runs of count / pages sprites (one per layer).
BenchScene makeScene(const std::string& name, int count, int pages, int regionsPerPage) {
    BenchScene scene{name, {}, {}};
    for (int p = 0; p < pages; ++p) {
        // regionsPerPage may be 1 to 8; a page holds no more than eight regions.
        scene.pages.push_back(regionsPerPage == 1 ? makePage(kRegion, kRegion, p) : makePage(kPageWide, kPageHigh, p));
    }
    // A fixed start makes each run draw the same scene. As the calls below do not depend on the
    // page layout, the two 500-sprite scenes have identical positions, turns and sizes and differ
    // only in the pages and rectangles they use. Adding or reordering calls changes the scenes.
    uint32_t state = 12345;
    for (int i = 0; i < count; ++i) {
        SpritePlacement s{};
        // With 2000 sprites and 4 pages, sprite 499 gives 1996 / 2000 = 0 and sprite 500 gives 1,
        // so the page changes only three times in drawing order.
        s.page = i * pages / count;
        int region = static_cast<int>(nextRandom(state) % static_cast<uint32_t>(regionsPerPage));
        // Region 6 is column 2, row 1, so its rectangle starts at (256, 128).
        s.rectX = (region % kPageColumns) * kRegion;
        s.rectY = (region / kPageColumns) * kRegion;
        s.rectW = s.rectH = kRegion;
        s.x = static_cast<float>(nextRandom(state) % kWidth);
        s.y = static_cast<float>(nextRandom(state) % kHeight);
        s.rotation = i % 3 == 0 ? static_cast<float>(nextRandom(state) % 360) : 0.0f;
        // From 0.50 to 1.00 in steps of 0.01, which makes the 128-pixel region 64 to 128 pixels
        // wide.
        s.scale = 0.5f + static_cast<float>(nextRandom(state) % 51) / 100.0f;
        s.opacity = i % 4 == 0 ? 160 : 255;
        scene.sprites.push_back(s);
    }
    return scene;
}

double nowSeconds() {
    // The steady clock never jumps back when the system time is set, so differences are true
    // durations.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string rendererString() {
    // GL answers only for the context current on the calling thread, and gives null when there is
    // none.
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return text ? text : "";
}

// Runs jobs one at a time on a thread of its own; run() waits for the job to finish.
class Worker {
public:
    Worker() : _thread([this] { loop(); }) {}
    ~Worker() {
        // An empty job is the signal to stop. run() returns once the loop has taken it, and only
        // then is the thread joined.
        run(nullptr);
        _thread.join();
    }
    // Because this blocks until the job is done, jobs may capture the caller's locals by
    // reference, and the mutex makes their results visible to the caller afterwards. Call it from
    // one thread at a time, and never from inside a job of the same worker: that would wait for
    // itself forever.
    void run(std::function<void()> job) {
        std::unique_lock<std::mutex> lock(_mutex);
        _job = std::move(job);
        _pending = true;
        _wake.notify_all();
        // One condition variable carries both messages, work waiting and work done, so each side
        // checks `_pending` again when it wakes.
        _wake.wait(lock, [this] { return !_pending; });
    }

private:
    void loop() {
        for (;;) {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _pending; });
            std::function<void()> job = std::move(_job);
            // The job runs without the mutex; it has been moved to a local, so nothing shared is
            // in use meanwhile.
            lock.unlock();
            if (job)
                job();
            lock.lock();
            // Cleared even for the empty job and before the return below, or the destructor's
            // run() would never wake.
            _pending = false;
            _wake.notify_all();
            if (!job)
                return;
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::function<void()> _job;
    bool _pending = false;
    // Must stay the last member: the thread starts using the others as soon as it is constructed.
    std::thread _thread;
};

// Our renderer: Sprite nodes under a Scene, drawn with GLRenderer::drawScene into its frame target.
class OursRenderer {
public:
    // Call this and the other GL-using methods on the same thread, since the context is current
    // only there. On failure `error` holds the reason.
    bool setUp(std::string* error) {
        _context = engine::OffscreenContext::create(error);
        _renderer = _context ? engine::GLRenderer::create(_context.get(), error) : nullptr;
        if (!_renderer)
            return false;
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setWinSize(engine::Size(kWidth, kHeight));
        _rendererName = rendererString();
        return true;
    }
    void load(const BenchScene& layout) {
        // The old scene is dropped before the textures its sprites draw from.
        _scene.reset();
        _textures.clear();
        for (const Page& page : layout.pages) {
            auto* texture = new engine::Texture2D();
            texture->initWithData(premultiplied(page).data(), page.wide, page.high, true);
            _textures.emplace_back(texture);
            // The RefPtr took a reference of its own, so giving up the one from `new` leaves the
            // vector as the owner.
            texture->release();
        }
        _scene = engine::RefPtr<engine::Scene>(engine::Scene::create());
        for (const SpritePlacement& s : layout.sprites) {
            engine::Rect rect(static_cast<float>(s.rectX), static_cast<float>(s.rectY), static_cast<float>(s.rectW),
                              static_cast<float>(s.rectH));
            engine::Sprite* sprite =
                engine::Sprite::createWithTexture(_textures[static_cast<size_t>(s.page)].get(), rect);
            // The engine measures y from the bottom, the layout from the top: a y of 100 becomes
            // 668.
            sprite->setPosition(s.x, static_cast<float>(kHeight) - s.y);
            sprite->setRotation(s.rotation);
            sprite->setScale(s.scale);
            sprite->setOpacity(s.opacity);
            _scene->addChild(sprite);
        }
        engine::AutoreleasePool::getInstance().clear();
        // An untimed frame, so first-use costs such as texture uploads stay out of the
        // measurements.
        frames(1);
    }
    // Seconds for count frames, each finished on the GPU.
    double frames(int count) {
        double start = nowSeconds();
        for (int i = 0; i < count; ++i) {
            _renderer->drawScene(_scene.get());
            glFinish();
        }
        return nowSeconds() - start;
    }
    uint32_t drawCalls() const { return _renderer->getFrameStats().drawCalls; }
    const std::string& name() const { return _rendererName; }
    // The context goes last, because freeing textures and the renderer's own GL objects needs it.
    void tearDown() {
        _scene.reset();
        _textures.clear();
        engine::Director::getInstance()->reset();
        _renderer.reset();
        _context.reset();
    }

private:
    std::unique_ptr<engine::OffscreenContext> _context;
    std::unique_ptr<engine::GLRenderer> _renderer;
    std::vector<engine::RefPtr<engine::Texture2D>> _textures;
    engine::RefPtr<engine::Scene> _scene;
    std::string _rendererName;
};

// SFML the way an SFML program draws sprites: an sf::Sprite per draw into an sf::RenderTexture,
// bilinear textures (setSmooth), straight alpha with its default alpha blending.
class SfmlRenderer {
public:
    bool setUp(std::string* error) {
        if (!_target.create(kWidth, kHeight)) {
            *error = "sf::RenderTexture::create failed";
            return false;
        }
        // Makes the target's context current on this thread, so that the driver name read next is
        // SFML's.
        _target.setActive(true);
        _rendererName = rendererString();
        return true;
    }
    bool load(const BenchScene& layout, std::string* error) {
        // Sprites first: an sf::Sprite holds only a pointer to its texture.
        _sprites.clear();
        _textures.clear();
        for (const Page& page : layout.pages) {
            auto texture = std::make_unique<sf::Texture>();
            if (!texture->create(static_cast<unsigned>(page.wide), static_cast<unsigned>(page.high))) {
                *error = "sf::Texture::create failed";
                return false;
            }
            texture->update(page.rgba.data());
            // SFML textures are unfiltered by default; this turns on bilinear sampling.
            texture->setSmooth(true);
            _textures.push_back(std::move(texture));
        }
        for (const SpritePlacement& s : layout.sprites) {
            sf::Sprite sprite(*_textures[static_cast<size_t>(s.page)], sf::IntRect(s.rectX, s.rectY, s.rectW, s.rectH));
            // SFML places and turns a sprite about its origin, the top left corner by default.
            // Moving it to the middle makes x and y mean the same for both renderers; y already
            // runs downwards here, so it needs no flip.
            sprite.setOrigin(static_cast<float>(s.rectW) / 2, static_cast<float>(s.rectH) / 2);
            sprite.setPosition(s.x, s.y);
            sprite.setRotation(s.rotation);
            sprite.setScale(s.scale, s.scale);
            // White leaves the colours alone, so only the alpha is scaled by the opacity.
            sprite.setColor(sf::Color(255, 255, 255, s.opacity));
            _sprites.push_back(sprite);
        }
        frames(1);
        return true;
    }
    double frames(int count) {
        double start = nowSeconds();
        for (int i = 0; i < count; ++i) {
            _target.clear(sf::Color::Black);
            for (const sf::Sprite& sprite : _sprites)
                _target.draw(sprite);
            _target.display();
            glFinish();
        }
        return nowSeconds() - start;
    }
    const std::string& name() const { return _rendererName; }
    void tearDown() {
        _sprites.clear();
        _textures.clear();
        // `_target` is destroyed later on the main thread, so its context must first be let go by
        // this one; a context can be current on only one thread at a time.
        _target.setActive(false);
    }

private:
    sf::RenderTexture _target;
    // Held by pointer so that a texture's address stays put while the vector grows; the sprites
    // depend on it.
    std::vector<std::unique_ptr<sf::Texture>> _textures;
    std::vector<sf::Sprite> _sprites;
    std::string _rendererName;
};

int argValue(int argc, char** argv, const std::string& flag, int fallback) {
    // Stops one short of the end, so a flag with no value after it is ignored and the fallback is
    // used. The first match wins, and zero, negative or non-numeric values become 1, which also
    // keeps the division by the frame count valid.
    for (int i = 1; i + 1 < argc; ++i) {
        if (flag == argv[i])
            return std::max(1, std::atoi(argv[i + 1]));
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int frameCount = argValue(argc, argv, "--frames", 20);
    const int repetitions = argValue(argc, argv, "--reps", 7);
    // llvmpipe reads its number of drawing threads from this variable; it is printed because the
    // timings depend on it.
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("lp_num_threads=%s frames=%d reps=%d\n", threads ? threads : "unset", frameCount, repetitions);

    Worker oursThread, sfmlThread;
    OursRenderer ours;
    SfmlRenderer sfml;
    std::string oursError, sfmlError;
    bool oursReady = false, sfmlReady = false;
    oursThread.run([&] { oursReady = ours.setUp(&oursError); });
    sfmlThread.run([&] { sfmlReady = sfml.setUp(&sfmlError); });
    if (!oursReady || !sfmlReady) {
        std::fprintf(stderr, "bench_vs_sfml: cannot set up: %s\n", (oursReady ? sfmlError : oursError).c_str());
        return 1;
    }
    std::printf("ours_gl_renderer=%s\nsfml_gl_renderer=%s\n", ours.name().c_str(), sfml.name().c_str());
    // With different drivers the ratio would compare the drivers and not the renderers.
    if (ours.name() != sfml.name()) {
        std::fprintf(stderr, "bench_vs_sfml: the two renderers run on different GL drivers\n");
        return 1;
    }

    // The first scene repeats one whole picture, the second picks regions from one larger page,
    // and the third adds page changes and four times the sprites.
    const BenchScene scenes[] = {makeScene("one_texture_500", 500, 1, 1), makeScene("page_regions_500", 500, 1, 8),
                                 makeScene("four_pages_2000", 2000, 4, 8)};
    int status = 0;
    for (const BenchScene& scene : scenes) {
        bool loaded = true;
        oursThread.run([&] { ours.load(scene); });
        sfmlThread.run([&] { loaded = sfml.load(scene, &sfmlError); });
        if (!loaded) {
            std::fprintf(stderr, "bench_vs_sfml: cannot set up %s: %s\n", scene.name.c_str(), sfmlError.c_str());
            status = 1;
            // Leaves the loop but not main, so both renderers are still torn down below.
            break;
        }
        double oursBest = 1e9, sfmlBest = 1e9;
        // Other load on the machine can only add time, so the smallest of the repetitions is the
        // closest to the true cost.
        for (int rep = 0; rep < repetitions; ++rep) {
            double seconds = 0;
            oursThread.run([&] { seconds = ours.frames(frameCount); });
            oursBest = std::min(oursBest, seconds);
            sfmlThread.run([&] { seconds = sfml.frames(frameCount); });
            sfmlBest = std::min(sfmlBest, seconds);
        }
        // Seconds for a whole batch become milliseconds a frame: 0.2 s for 20 frames is 10 ms. A
        // ratio below 1 means that ours is faster.
        double oursMs = oursBest * 1000 / frameCount, sfmlMs = sfmlBest * 1000 / frameCount;
        std::printf("scene=%s ours_ms=%.3f sfml_ms=%.3f ratio=%.3f\n", scene.name.c_str(), oursMs, sfmlMs,
                    oursMs / sfmlMs);
        // Shows each result at once, even when the output goes to a pipe.
        std::fflush(stdout);
    }
    // Each teardown runs on the thread that owns the context, before the workers end with main.
    oursThread.run([&] { ours.tearDown(); });
    sfmlThread.run([&] { sfml.tearDown(); });
    return status;
}
