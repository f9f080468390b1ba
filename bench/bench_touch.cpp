// Cost of an activity's touch-began hit test on a full page (goal: well under 0.1 ms a touch).
#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "mediators/ButtonMediator.h"

namespace {

class BenchActivity : public ButtonMediator {
public:
    static BenchActivity* create() { return engine::createAutoreleased<BenchActivity>(); }
};

// "page" with the given panels of 40 items each, laid out on a grid.
engine::Node* fullPage(int panels) {
    engine::Node* layout = engine::Node::create();
    engine::Node* page = engine::Node::create();
    page->setName("page");
    layout->addChild(page);
    for (int p = 0; p < panels; ++p) {
        engine::Node* panel = engine::Node::create();
        page->addChild(panel);
        for (int i = 0; i < 40; ++i) {
            engine::Sprite* item = engine::Sprite::create();
            item->setContentSize(engine::Size(40, 40));
            item->setPosition(30.f + 60 * (i % 16), 30.f + 60 * (i / 16) + 200 * p);
            item->setName("item");
            panel->addChild(item);
        }
    }
    return layout;
}

}  // namespace

// A touch on nothing walks every item of every panel before it gives up: the worst case.
static void BM_TouchBeganOnNothing(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    BenchActivity* activity = BenchActivity::create();
    engine::Node* layout = fullPage(static_cast<int>(state.range(0)));
    activity->setReaderUINode(layout);
    scene->addChild(layout);
    scene->addChild(activity);
    director->mainLoop();
    engine::Touch* touch = new engine::Touch();
    touch->setTouchInfo(0, engine::Vec2(1010, 760));
    for (auto _ : state) {
        benchmark::DoNotOptimize(activity->onTouchBegan(touch, nullptr));
    }
    touch->release();
    engine::AutoreleasePool::getInstance().clear();
    director->reset();
}
BENCHMARK(BM_TouchBeganOnNothing)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
