// The engine's one random source: a 48-bit linear congruential generator (the drand48 family).
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static Random& getInstance();

    // Seeds like srand48: the seed's low 32 bits become the high bits of the state.
    void seed(int64_t seedValue);
    // Uniform in [0, 1).
    double nextReal();
    // Uniform in [min, max).
    double nextReal(double min, double max);
    // Uniform integer with both ends included; min > max swaps them.
    int nextInt(int min, int max);
    uint64_t state() const { return _state; }

private:
    uint64_t _state = 0x1234ABCD330EULL;
};

// Shorthands used all over the game.
inline int randomInt(int min, int max) { return Random::getInstance().nextInt(min, max); }
inline double randomReal(double min, double max) { return Random::getInstance().nextReal(min, max); }
inline double random01() { return Random::getInstance().nextReal(); }

}  // namespace engine
