// Frame cost of a skeleton: a 40-bone, 30-slot figure updated, posed and listed for drawing.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/AutoreleasePool.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawList.h"
#include "engine/skeleton/SkeletonJson.h"

using namespace engine;

namespace {

constexpr int kBones = 40;
constexpr int kSlots = 30;

// A tree of bones (each hangs from the one three before it), every bone animated by Bezier
// rotate, translate and scale keys; slots alternate regions and 4-vertex meshes weighted to two
// bones, and every third slot has colour keys.
std::string figureJson() {
    using Json = nlohmann::json;
    Json root;
    root["skeleton"] = {{"spine", "3.8.99"}};
    Json bones = Json::array({{{"name", "b0"}}});
    Json boneTimelines = Json::object();
    for (int i = 1; i < kBones; ++i) {
        std::string name = "b" + std::to_string(i);
        bones.push_back(
            {{"name", name}, {"parent", "b" + std::to_string(std::max(0, i - 3))}, {"x", 12}, {"rotation", 7 * i}});
        boneTimelines[name] = {
            {"rotate",
             Json::array(
                 {{{"angle", 0}, {"curve", 0.25}, {"c3", 0.75}}, {{"time", 0.5}, {"angle", 20}}, {{"time", 1}}})},
            {"translate", Json::array({{{"x", 0}}, {{"time", 0.5}, {"x", 3}, {"y", 2}}, {{"time", 1}}})},
            {"scale", Json::array({{{"x", 1}}, {{"time", 0.5}, {"x", 1.1}, {"y", 0.9}}, {{"time", 1}}})}};
    }
    Json slots = Json::array(), attachments = Json::object(), slotTimelines = Json::object();
    for (int i = 0; i < kSlots; ++i) {
        std::string name = "s" + std::to_string(i), bone = "b" + std::to_string(i + 5);
        slots.push_back({{"name", name}, {"bone", bone}, {"attachment", name}});
        if (i % 2 == 0) {
            attachments[name][name] = {{"x", 5}, {"rotation", 10}, {"width", 20}, {"height", 30}};
        } else {
            int other = i + 4;
            attachments[name][name] = {
                {"type", "mesh"},
                {"uvs", {0, 0, 1, 0, 1, 1, 0, 1}},
                {"triangles", {0, 1, 2, 2, 3, 0}},
                {"vertices", {2, i + 5, 0,  0,  0.5, other, 0,  0,  0.5, 2, i + 5, 10, 0,  0.5, other, 10, 0,  0.5,
                              2, i + 5, 10, 10, 0.5, other, 10, 10, 0.5, 2, i + 5, 0,  10, 0.5, other, 0,  10, 0.5}}};
        }
        if (i % 3 == 0) {
            slotTimelines[name]["color"] = Json::array({{{"color", "ffffffff"}}, {{"time", 1}, {"color", "ff8080c0"}}});
        }
    }
    root["bones"] = bones;
    root["slots"] = slots;
    root["skins"] = Json::array({{{"name", "default"}, {"attachments", attachments}}});
    root["animations"]["idle"] = {{"bones", boneTimelines}, {"slots", slotTimelines}};
    return root.dump();
}

struct Figure {
    Figure() : data(SkeletonJson::readText(figureJson(), nullptr, 1)), skeleton(data.get()), state(data.get()) {
        state.setAnimation(0, "idle", true);
    }
    void frame() {
        state.update(1.0f / 60);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
    }
    RefPtr<SkeletonData> data;
    Skeleton skeleton;
    AnimationState state;
};

}  // namespace

// Advancing the state, applying every timeline and computing every bone's world transform.
static void BM_SkeletonUpdateAndPose(benchmark::State& state) {
    Figure figure;
    AutoreleasePool::getInstance().clear();
    for (auto _ : state) {
        figure.frame();
        benchmark::DoNotOptimize(figure.skeleton.getBones().back().worldX);
    }
}
BENCHMARK(BM_SkeletonUpdateAndPose)->Unit(benchmark::kMicrosecond);

// The same frame plus the world vertices, texture coordinates and colours handed to the renderer.
static void BM_SkeletonUpdatePoseAndDrawList(benchmark::State& state) {
    Figure figure;
    SkeletonDrawList list;
    AutoreleasePool::getInstance().clear();
    for (auto _ : state) {
        figure.frame();
        list.build(figure.skeleton);
        benchmark::DoNotOptimize(list.positions().data());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_SkeletonUpdatePoseAndDrawList)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
