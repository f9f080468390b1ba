// Small helpers for the skeleton tests: fixture files and loading skeleton text.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace skeletontest {

inline std::string fixturePath(const std::string& name) {
    return std::string(TULA_TEST_FIXTURES) + "/skeletons/" + name;
}

inline std::string readFixture(const std::string& name) {
    std::ifstream file(fixturePath(name));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Loads skeleton JSON text with no atlas at scale 1; fails the test when it does not load.
inline engine::SkeletonData* load(const std::string& json, engine::Atlas* atlas = nullptr, float scale = 1) {
    std::string error;
    engine::SkeletonData* data = engine::SkeletonJson::readText(json, atlas, scale, &error);
    EXPECT_EQ(error, "");
    return data;
}

}  // namespace skeletontest
