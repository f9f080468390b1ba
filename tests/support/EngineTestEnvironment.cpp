// Linked into every test program: once all tests have run, the engine is reset, so objects still
// waiting in the autorelease pool or held by caches are released before the leak check. Mesa's
// shader cache is off for the tests and the programs they start: its writer thread, still busy at
// exit, has crashed the leak checker, and tests should not fill the user's cache. llvmpipe draws on
// the calling thread: with its worker threads up, the leak checker at exit has crashed reading a
// thread's dynamic TLS after a render-texture test had passed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/platform/Director.h"

namespace {

class EngineTestEnvironment : public ::testing::Environment {
public:
    void TearDown() override { engine::Director::getInstance()->reset(); }
};

const bool shaderCacheOff = setenv("MESA_SHADER_CACHE_DISABLE", "true", 0) == 0;
const bool drawOnTheCallingThread = setenv("LP_NUM_THREADS", "0", 0) == 0;

const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new EngineTestEnvironment());

}  // namespace
