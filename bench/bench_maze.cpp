// Costs of the maze: building a 64 x 48 map's tiles and wall circles, and one frame among 1,500 walls.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "games/physics/MapScene.h"

using namespace engine;

namespace {

// A room is four tiles wide between one-tile walls, as in the house's mazes.
constexpr int kPitch = 5;

// The maze without its house: entering runs no set-up, the benchmark builds what it measures.
class BareMaze : public MapScene {
public:
    static BareMaze* create() { return createAutoreleased<BareMaze>(); }
    void onEnter() override { ButtonMediator::onEnter(); }
};

// Walls round the edge and between the rooms, the first `limit` of them; one bornPoint tile.
std::string mazeMap(int width, int height, int limit, int& walls) {
    std::string csv;
    walls = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const bool wall = row == height - 1 || column == width - 1 || column % kPitch == 0 || row % kPitch == 0;
            const bool kept = wall && walls < limit;
            walls += kept ? 1 : 0;
            const char* gid = kept ? "1" : (row == 2 && column == 2 ? "2" : "0");
            csv += gid;
            csv += (row == height - 1 && column == width - 1) ? "" : ",";
        }
    }
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return "<map orientation=\"orthogonal\" width=\"" + w + "\" height=\"" + h +
           "\" tilewidth=\"16\" tileheight=\"16\">"
           "<tileset firstgid=\"1\" name=\"walls\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"2\" columns=\"2\">"
           "<image source=\"bench_maze_tiles.png\" width=\"32\" height=\"16\"/>"
           "<tile id=\"0\"><properties><property name=\"wall\" value=\"1\"/></properties></tile>"
           "<tile id=\"1\"><properties><property name=\"bornPoint\" value=\"1\"/></properties></tile>"
           "</tileset><layer name=\"walls\" width=\"" +
           w + "\" height=\"" + h + "\"><data encoding=\"csv\">" + csv + "</data></layer></map>";
}

void addBenchTexture() {
    std::vector<uint8_t> pixels(32 * 16 * 4, 255);
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), 32, 16, true);
    TextureCache::getInstance()->addTexture("bench_maze_tiles.png", texture);
    texture->release();
}

// A running maze layer with the map's walls, its animal steered towards the middle.
BareMaze* runningMaze(const std::string& xml) {
    Director* director = Director::getInstance();
    director->reset();
    director->setWinSize(Size(1024, 768));
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    BareMaze* maze = BareMaze::create();
    scene->addChild(maze);
    maze->initBox2d();
    TMXTiledMap* map = TMXTiledMap::createWithXML(xml, "");
    maze->addChild(map);
    maze->setTiledMap(map);
    maze->initMap();
    maze->initSprite();
    for (int frame = 0; frame < 216; ++frame) {
        director->mainLoop();
    }
    return maze;
}

void BM_BuildMazeMap(benchmark::State& state) {
    int walls = 0;
    const std::string xml = mazeMap(64, 48, 64 * 48, walls);
    addBenchTexture();
    for (auto _ : state) {
        BareMaze* maze = BareMaze::create();
        maze->initBox2d();
        TMXTiledMap* map = TMXTiledMap::createWithXML(xml, "");
        maze->addChild(map);
        maze->setTiledMap(map);
        maze->initMap();
        benchmark::DoNotOptimize(maze->getWallCount());
        AutoreleasePool::getInstance().clear();
    }
    state.counters["walls"] = walls;
}
BENCHMARK(BM_BuildMazeMap)->Unit(benchmark::kMillisecond);

void BM_MazeFrame(benchmark::State& state) {
    int walls = 0;
    const std::string xml = mazeMap(80, 60, 1500, walls);
    addBenchTexture();
    BareMaze* maze = runningMaze(xml);
    int frame = 0;
    for (auto _ : state) {
        // Back and forth across its room into the walls, so contacts come and go.
        const float vx = (frame++ / 30) % 2 == 0 ? 3.9f : -3.9f;
        maze->getAnimalBody()->SetLinearVelocity(b2Vec2(vx, 0.5f * vx));
        maze->update(1.0f / 60);
    }
    state.counters["walls"] = maze->getWallCount();
    state.counters["started"] = maze->isStarted() ? 1 : 0;
    Director::getInstance()->reset();
}
BENCHMARK(BM_MazeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
