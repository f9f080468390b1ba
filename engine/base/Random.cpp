/*
 * Steps a 48-bit state and derives real and integer numbers from it, so equal seeds and equal call
 * orders repeat the same sequence.
 */
#include "engine/base/Random.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xBULL;
constexpr uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

Random& Random::getInstance() {
    static Random random;
    return random;
}

void Random::seed(int64_t seedValue) {
    // Seed 1 gives the state 0x1330E.
    _state = ((static_cast<uint64_t>(seedValue) & 0xFFFFFFFFULL) << 16 | 0x330EULL) & kMask;
}

double Random::nextReal() {
    _state = (kMultiplier * _state + kIncrement) & kMask;
    return std::ldexp(static_cast<double>(_state), -48);
}

double Random::nextReal(double min, double max) { return min + (max - min) * nextReal(); }

int Random::nextInt(int min, int max) {
    if (min > max) {
        std::swap(min, max);
    }
    // Computed in double so that a wide range cannot overflow int. The added 1 makes max
    // reachable: for 1 to 6 the span is 6.
    double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    int value = static_cast<int>(std::floor(static_cast<double>(min) + nextReal() * span));
    return value > max ? max : value;
}

}  // namespace engine
