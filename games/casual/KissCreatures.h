// The ten creatures around the kissing pair: their skeletons, parents, alarm signs and outcome sounds.
#pragma once

#include <array>

// How a creature answers the end of its animations.
enum class KissCreatureKind {
    disturber,   // warns, then catches or misses
    bush,        // a disturber whose catch or miss shows a rabbit or a hedgehog
    decoration,  // idles; its idle loops let the next warning be planned
    silent,      // idles, no listener of its own
};

struct KissCreature {
    const char* skeleton;
    const char* parent;
    KissCreatureKind kind;
};

// What one of the five disturbers shows and plays; a null sound plays nothing.
struct KissDisturber {
    int listIndex;
    const char* sign;
    const char* catchSound;
    float catchDelay;
    const char* missSound;
    float missDelay;
};

namespace kiss {

constexpr int kCreatureCount = 10;
constexpr int kDisturberCount = 5;
constexpr int kBushDisturber = 1;
constexpr int kDogListIndex = 2;

const std::array<KissCreature, kCreatureCount>& creatures();
const std::array<KissDisturber, kDisturberCount>& disturbers();

}  // namespace kiss
