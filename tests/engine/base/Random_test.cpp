/*
 * Checks that the shared generator repeats its sequence for a seed, follows the 48-bit recurrence
 * and keeps to its ranges. The tests share one instance, so each seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"

using namespace engine;

TEST(Random, SameSeedSameSequence) {
    Random& r = Random::getInstance();
    r.seed(42);
    std::vector<double> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(r.nextReal());
    r.seed(42);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.nextReal(), first[i]);
}

TEST(Random, MatchesThe48BitRecurrence) {
    // srand48(0) gives state 0x330E; the first draw is (a * state + c) mod 2^48 / 2^48.
    Random& r = Random::getInstance();
    r.seed(0);
    // The product needs fewer than 64 bits, so nothing is lost before the mask takes it mod 2^48;
    // the draw is about 0.1708.
    uint64_t expected = (0x5DEECE66DULL * 0x330EULL + 0xB) & ((1ULL << 48) - 1);
    EXPECT_DOUBLE_EQ(r.nextReal(), static_cast<double>(expected) / static_cast<double>(1ULL << 48));
}

TEST(Random, RangesAreClosedForIntsAndHalfOpenForReals) {
    Random& r = Random::getInstance();
    r.seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.nextInt(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
        double d = r.nextReal(1, 2);
        ASSERT_GE(d, 1);
        ASSERT_LT(d, 2);
    }
    // All five whole numbers from -2 to 2 came up, both ends included.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.nextInt(3, 3), 3);
    // Bounds in the wrong order still give a number between them.
    int swapped = r.nextInt(5, 1);
    EXPECT_GE(swapped, 1);
    EXPECT_LE(swapped, 5);
}
