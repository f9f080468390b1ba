// Costs of tile maps: reading a maze-sized TMX map, and building its layers of tile sprites.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Base64.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/TMXReader.h"
#include "engine/tilemap/TMXTiledMap.h"

using namespace engine;

namespace {

// The same 64 and 48 are written out as text in mazeMap, so a change here has to be made there
// too, or the layer data no longer fits the declared size.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// A layer's data as base64 of zlib: walls round the edge and every third column inside.
std::string zlibLayer(uint32_t gid) {
    std::vector<uint8_t> raw;
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            // This gives 1140 wall cells of 3072: two full rows of 64, and 22 columns in each of
            // the other 46 rows, since column 63 is both an edge and a multiple of three.
            bool wall = row == 0 || column == 0 || row == kHeight - 1 || column == kWidth - 1 || column % 3 == 0;
            uint32_t value = wall ? gid : 0;
            // TMX stores each cell as four bytes, lowest first, so gid 2 becomes 2, 0, 0, 0.
            for (int b = 0; b < 4; ++b)
                raw.push_back(static_cast<uint8_t>(value >> (8 * b)));
        }
    }
    // size goes in as the room available, the worst case for this input, and comes back from
    // compress as the length really written; the resize then cuts off the unused tail.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    return encodeBase64(packed);
}

// Layer l0 uses gid 1 and l1 gid 2, both within the tileset's 16 tiles. Tile ids count from 0 and
// firstgid is 1, so the wall property on id 0 belongs to the cells of l0 only.
std::string mazeMap() {
    std::string layers;
    for (int i = 0; i < 2; ++i) {
        layers += "<layer name=\"l" + std::to_string(i) +
                  "\" width=\"64\" height=\"48\">"
                  "<data encoding=\"base64\" compression=\"zlib\">" +
                  zlibLayer(1 + static_cast<uint32_t>(i)) + "</data></layer>";
    }
    return "<map orientation=\"orthogonal\" width=\"64\" height=\"48\" tilewidth=\"16\" tileheight=\"16\">"
           "<tileset firstgid=\"1\" name=\"walls\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"16\" columns=\"4\">"
           "<image source=\"bench_tiles.png\" width=\"64\" height=\"64\"/>"
           "<tile id=\"0\"><properties><property name=\"wall\" value=\"1\"/></properties></tile>"
           "</tileset>" +
           layers + "</map>";
}

void addBenchTexture() {
    std::vector<uint8_t> pixels(64 * 64 * 4, 255);
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), 64, 64, true);
    // The name must equal the image source in mazeMap, or the map would ask for a picture that was
    // not registered.
    TextureCache::getInstance()->addTexture("bench_tiles.png", texture);
    texture->release();
}

void BM_ReadMazeMap(benchmark::State& state) {
    const std::string xml = mazeMap();
    for (auto _ : state) {
        // A new map and report for each pass keep layers from adding up; making and destroying
        // them is timed as well.
        TMXMapInfo map;
        TMXReadReport report;
        std::string error;
        TMXReader::parse(xml, "", nullptr, map, report, error);
        benchmark::DoNotOptimize(map.layers.data());
    }
}
BENCHMARK(BM_ReadMazeMap)->Unit(benchmark::kMicrosecond);

void BM_BuildMazeMapNodes(benchmark::State& state) {
    const std::string xml = mazeMap();
    addBenchTexture();
    for (auto _ : state) {
        // The map is made from the XML text each time, so reading it is part of this figure, as is
        // freeing the nodes when the pool is cleared.
        TMXTiledMap* map = TMXTiledMap::createWithXML(xml, "");
        benchmark::DoNotOptimize(map);
        AutoreleasePool::getInstance().clear();
    }
}
BENCHMARK(BM_BuildMazeMapNodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
