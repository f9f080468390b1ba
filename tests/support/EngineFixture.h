// A fresh engine per test: a running scene, the director's clock at zero, nothing left over after.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override { director->reset(); }

    // Runs n frames of the game loop.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            director->mainLoop();
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
};

}  // namespace testsupport
