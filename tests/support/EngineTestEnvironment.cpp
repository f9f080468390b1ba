// Linked into every test program: once all tests have run, the engine is reset, so objects still
// waiting in the autorelease pool or held by caches are released before the leak check.
#include <gtest/gtest.h>

#include "engine/platform/Director.h"

namespace {

class EngineTestEnvironment : public ::testing::Environment {
public:
    void TearDown() override { engine::Director::getInstance()->reset(); }
};

const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new EngineTestEnvironment());

}  // namespace
