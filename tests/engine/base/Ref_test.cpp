/*
 * Checks reference counts by counting living objects: the pool holds a new object until it is
 * cleared, and a retain or a RefPtr carries it past that.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

using namespace engine;

namespace {
struct Probe : Ref {
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init() { return true; }
};
int Probe::alive = 0;

struct Failing : Ref {
    bool init() { return false; }
};
}  // namespace

TEST(Ref, RetainReleaseAndAutorelease) {
    // Starts from an empty pool, so the later clear concerns only this test's object.
    AutoreleasePool::getInstance().clear();
    Probe* p = createAutoreleased<Probe>();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(p));
    p->retain();
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(Probe::alive, 1);
    // Creation gave one reference and retain a second; clearing the pool took one away.
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, FailedInitGivesNull) { EXPECT_EQ(createAutoreleased<Failing>(), nullptr); }

TEST(Ref, RefPtrKeepsAlive) {
    RefPtr<Probe> held;
    {
        Probe* p = createAutoreleased<Probe>();
        held = p;
        AutoreleasePool::getInstance().clear();
    }
    EXPECT_EQ(Probe::alive, 1);
    held.reset();
    EXPECT_EQ(Probe::alive, 0);
}
