/*
 * Draws test scenes off screen, reads the pixels back as straight-alpha images and compares them
 * with stored pictures. The context is static and shared by the suites, while each test gets a new
 * renderer that the director points at. In a test, drawFrame runs one frame and passes the
 * renderer's target to readBack; the image then goes to at, near or matchesGolden. Images count
 * rows from the top and window points from the bottom, and at converts between the two.
 */
#include "tests/engine/render/RenderFixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "engine/render/PngCodec.h"
#include "engine/render/PngWriter.h"

namespace rendertest {

using namespace engine;

std::unique_ptr<OffscreenContext> RenderFixture::context;
std::string RenderFixture::contextError;

void RenderFixture::SetUpTestSuite() {
    if (!context) {
        context = OffscreenContext::create(&contextError);
    }
}

// The context is kept on purpose: the null check in SetUpTestSuite then reuses it for the next
// suite.
void RenderFixture::TearDownTestSuite() {}

void RenderFixture::SetUp() {
    EngineFixture::SetUp();
    ASSERT_TRUE(context) << "no EGL surfaceless context: " << contextError;
    std::string error;
    renderer = GLRenderer::create(context.get(), &error);
    ASSERT_TRUE(renderer) << error;
    director->setRenderer(renderer.get());
    setWindow(64, 48);
}

void RenderFixture::TearDown() {
    EngineFixture::TearDown();
    // Goes after the base teardown, because SetUp gave the director only the bare address of this
    // renderer.
    renderer.reset();
}

void RenderFixture::setWindow(int width, int height) {
    director->setWinSize(Size(static_cast<float>(width), static_cast<float>(height)));
}

RefPtr<Image> RenderFixture::drawFrame() {
    frames(1);
    return readBack(*renderer, renderer->getFrameTarget());
}

RefPtr<Image> newImage() {
    auto* image = new Image();
    RefPtr<Image> owned(image);
    // The RefPtr holds its own reference by now, so dropping the one from new leaves it the sole
    // owner.
    image->release();
    return owned;
}

RefPtr<Image> readBack(Renderer& renderer, RenderTarget* target) {
    RefPtr<Image> image = newImage();
    EXPECT_TRUE(renderer.readPixels(target, image.get()));
    // Pixels come back multiplied by alpha: half-clear red reads (128, 0, 0, 128) and becomes
    // (255, 0, 0, 128). The flag has to change together with the bytes.
    PngCodec::unpremultiply(image->data());
    image->setPremultipliedAlpha(false);
    return image;
}

// In a frame 48 high, y 0 reads row 47 and y 47 reads row 0.
Color4B RenderFixture::at(const Image& frame, int x, int y) { return frame.getPixel(x, frame.getHeight() - 1 - y); }

Texture2D* makeTexture(int width, int height, const std::function<Color4B(int, int)>& pixel, bool premultiplied) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color4B c = pixel(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    auto* texture = new Texture2D();
    // The flag only tells how to read the bytes; nothing is multiplied here, so pixel must return
    // colours already in that form.
    texture->initWithData(rgba.data(), width, height, premultiplied);
    texture->setFilter(Texture2D::Filter::NEAREST);
    texture->autorelease();
    return texture;
}

Texture2D* quadrantTexture() {
    return makeTexture(4, 4, [](int x, int y) {
        if (y < 2)
            return x < 2 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
        return x < 2 ? Color4B(0, 0, 255, 255) : Color4B(255, 255, 255, 255);
    });
}

bool near(const Color4B& a, const Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

::testing::AssertionResult matchesGolden(const Image& image, const std::string& name) {
    std::string path = std::string(TULA_TEST_FIXTURES) + "/render/" + name + ".png";
    // Only the variable's presence counts, so a value of 0 also rewrites the golden.
    if (std::getenv("TULA_UPDATE_GOLDENS")) {
        std::string error;
        if (!writePngFile(image, path, &error))
            return ::testing::AssertionFailure() << error;
        return ::testing::AssertionSuccess() << "wrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image golden;
    std::string error;
    if (!golden.initWithImageData(bytes.data(), bytes.size(), &error)) {
        return ::testing::AssertionFailure() << path << ": " << error;
    }
    if (golden.getWidth() != image.getWidth() || golden.getHeight() != image.getHeight()) {
        return ::testing::AssertionFailure() << name << ": size " << image.getWidth() << "x" << image.getHeight()
                                             << ", golden " << golden.getWidth() << "x" << golden.getHeight();
    }
    int differing = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            differing += near(image.getPixel(x, y), golden.getPixel(x, y), 4) ? 0 : 1;
        }
    }
    // Whole-number division: 64 x 48 allows 15 pixels, and a picture under 200 pixels allows none.
    int allowed = image.getWidth() * image.getHeight() / 200;
    if (differing > allowed) {
        std::string actual = "/tmp/" + name + ".actual.png";
        writePngFile(image, actual);
        return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ (allowed " << allowed
                                             << "); picture written to " << actual;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace rendertest

// The casts matter: a uint8_t channel would print as a character.
std::ostream& engine::operator<<(std::ostream& out, const Color4B& c) {
    return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
