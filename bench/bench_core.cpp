// Frame costs of the engine core: touch dispatch and world transforms.
#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
// Returns the scene after it has been handed to the director, so callers can add nodes and run
// frames at once. The reset comes first because the director is shared by the benchmarks in this
// process.
Scene* freshScene() {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    return scene;
}
}  // namespace

// One touch (began + ended) offered to 1,000 node listeners, none of which claims it.
static void BM_TouchOver1000Listeners(benchmark::State& state) {
    Scene* scene = freshScene();
    Director* director = Director::getInstance();
    for (int i = 0; i < 1000; ++i) {
        Node* node = Node::create();
        // The second argument cycles through 0 to 6: node 7 gets 0 again after node 6 got 6, so
        // the values do not follow the order of adding.
        scene->addChild(node, i % 7);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return false; };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    // One frame outside the timed loop, so first-frame work on the new nodes and listeners stays
    // out of the figure.
    director->mainLoop();
    for (auto _ : state) {
        // Both events are queued before the single frame, so an iteration is one frame handling a
        // whole touch.
        director->queueTouch(EventTouch::EventCode::BEGAN, Vec2(5, 5));
        director->queueTouch(EventTouch::EventCode::ENDED, Vec2(5, 5));
        director->mainLoop();
    }
    director->reset();
}
BENCHMARK(BM_TouchOver1000Listeners)->Unit(benchmark::kMicrosecond);

// World transforms of a 10,000-node tree (100 branches of 100 leaves) after every node moved.
static void BM_WorldTransforms10000(benchmark::State& state) {
    Scene* scene = freshScene();
    std::vector<Node*> nodes;
    for (int i = 0; i < 100; ++i) {
        Node* branch = Node::create();
        scene->addChild(branch);
        nodes.push_back(branch);
        // 99 leaves plus their branch make 100 nodes, so 100 branches give the 10,000 entries of
        // the list.
        for (int j = 0; j < 99; ++j) {
            Node* leaf = Node::create();
            leaf->setContentSize(Size(10, 10));
            branch->addChild(leaf);
            nodes.push_back(leaf);
        }
    }
    float x = 0;
    for (auto _ : state) {
        // A new value each time keeps every position and rotation changing, so no transform from
        // the previous pass can be reused.
        x += 1;
        for (Node* n : nodes) {
            n->setPosition(x, 1);
            n->setRotation(x);
        }
        scene->visit(nullptr, AffineTransform::IDENTITY, 255);
        benchmark::ClobberMemory();
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_WorldTransforms10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
