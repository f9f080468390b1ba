// Costs of the resource services: layout parsing, texture-cache hits, PNG decoding.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {
// A layout of `count` nodes: groups of sprites under plain nodes, every field a layout uses.
std::string layoutOf(int count) {
    // Valid for a `count` of 1 or more; a `count` of 1 gives a root with no children.
    std::string children;
    // Starts at 1 because the root object counts as a node too.
    int made = 1;
    for (int group = 0; made < count; ++group) {
        std::string sprites;
        // The `+ 1` keeps room for the group node itself, which is counted after its sprites. For
        // 300, `made` runs 1, 11, ... 291; the last group then takes only 8 sprites, reaching 299,
        // and its own node makes 300.
        for (int i = 0; i < 9 && made + 1 < count; ++i, ++made) {
            if (!sprites.empty())
                sprites += ",";
            // Pictures are named by the place in the group, so the whole layout shares nine names,
            // bench0.png to bench8.png, while names and tags differ for each sprite.
            sprites += "{\"kind\":\"sprite\",\"name\":\"item" + std::to_string(made) +
                       "\",\"tag\":" + std::to_string(made) + ",\"picture\":\"bench" + std::to_string(i) +
                       ".png\",\"position\":[" + std::to_string(made % 1024) +
                       ",300],\"anchor\":[0.5,0.5],\"scaleX\":0.8,\"scaleY\":0.8,\"rotation\":15,"
                       "\"opacity\":200,\"colour\":[255,240,200],\"userInt\":3,\"userText\":\"x\"}";
        }
        if (!children.empty())
            children += ",";
        children += "{\"kind\":\"node\",\"name\":\"group" + std::to_string(group) +
                    "\",\"position\":[10,20],\"size\":[100,100],\"children\":[" + sprites + "]}";
        ++made;
    }
    return "{\"version\":1,\"name\":\"Scene\",\"children\":[" + children + "]}";
}

// Counts the node itself plus its whole subtree by recursion, so a leaf gives 1. The node must not
// be null.
int countNodes(const Node* node) {
    int count = 1;
    for (const Node* child : node->getChildren())
        count += countNodes(child);
    return count;
}

void paintTestPicture(Image& image, int side) {
    image.init(side, side);
    std::vector<uint8_t>& px = image.data();
    // Four bytes a pixel. Columns and rows wrap at 256 in the cast: with side 512, pixel 1000 is
    // column 488, row 1, and is stored as 232, 1, 223 with alpha 188. Alpha is 128, 188 or 248,
    // never fully opaque, so premultiplying always has work to do.
    for (size_t i = 0; i < px.size(); i += 4) {
        size_t pixel = i / 4;
        px[i] = static_cast<uint8_t>(pixel % side);
        px[i + 1] = static_cast<uint8_t>(pixel / side);
        px[i + 2] = static_cast<uint8_t>((pixel * 7) % 251);
        px[i + 3] = static_cast<uint8_t>(128 + (pixel % 3) * 60);
    }
}
}  // namespace

// Goal: under 1 ms for 300 nodes (pictures already in the texture cache).
static void BM_ParseLayout300Nodes(benchmark::State& state) {
    FileUtils::getInstance().setAssetRoot("/nonexistent-bench-pack");
    std::string text = layoutOf(300);
    std::string error;
    // One parse outside the timing proves that the text gives all 300 nodes, and whatever it puts
    // in the texture cache is there before the first timed pass.
    Node* root = LayoutReader::createNodeFromText(text, error);
    if (!root || countNodes(root) != 300)
        state.SkipWithError("the layout does not hold 300 nodes");
    AutoreleasePool::getInstance().clear();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayoutReader::createNodeFromText(text, error));
        // Emptied within the timed loop, so trees do not pile up between passes and the figure
        // includes letting each one go.
        AutoreleasePool::getInstance().clear();
    }
    TextureCache::getInstance()->removeAllTextures();
    AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_ParseLayout300Nodes)->Unit(benchmark::kMicrosecond);

// Goal: under 1 us.
static void BM_TextureCacheHit(benchmark::State& state) {
    TextureCache* cache = TextureCache::getInstance();
    for (int i = 0; i < 500; ++i)
        cache->addImage("picture" + std::to_string(i) + ".png");
    // Built once, so that the timed loop does not pay for making the string.
    const std::string name = "picture250.png";
    for (auto _ : state)
        benchmark::DoNotOptimize(cache->addImage(name));
    cache->removeAllTextures();
    AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_TextureCacheHit);

static void BM_DecodePng512(benchmark::State& state) {
    std::vector<uint8_t> bytes;
    std::string error;
    Image picture;
    paintTestPicture(picture, 512);
    PngCodec::encode(picture, bytes, error);
    for (auto _ : state) {
        // A fresh image each pass, so decoding cannot reuse the pixel buffer of the pass before.
        Image image;
        benchmark::DoNotOptimize(PngCodec::decode(bytes.data(), bytes.size(), image, error));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodePng512)->Unit(benchmark::kMillisecond);

// A picture file to a texture through the cache, as a house's pictures load: read, decode,
// premultiply, and the texture's pixels; arg: the side in pixels.
static void BM_LoadTexture(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::string folder = "/tmp/tulagala-bench-resources";
    const std::string name = "bench_load" + std::to_string(side) + ".png";
    std::filesystem::create_directories(folder);
    Image picture;
    paintTestPicture(picture, side);
    std::string error;
    if (!picture.saveToFile(folder + "/" + name, &error))
        state.SkipWithError(error.c_str());
    // The cache is given only the bare file name, so the root must point at the folder just
    // written.
    FileUtils::getInstance().setAssetRoot(folder);
    TextureCache* cache = TextureCache::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache->addImage(name));
        // Without this the second pass would find the texture in the cache and measure a hit, as
        // BM_TextureCacheHit does, not a load.
        cache->removeTextureForKey(name);
        AutoreleasePool::getInstance().clear();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadTexture)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
