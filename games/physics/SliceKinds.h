// Niba (mud), Songguo1 to Songguo3 (pine cones) and Naozhong (alarm clock): the slicing game's kinds.
// The five sliceable kinds of the slicing game, one row each: files, cut sound, nuts and effect.
#pragma once

#include <array>

#include "games/physics/SliceKind.h"

class b2World;
class PolygonSprite;

// What cutting a kind does after its sound.
enum class CutEffect { mudSplash, nuts, extraTime };

struct SliceKindRow {
    SliceKind kind;
    // The picture "STEM.png" and the body definition "STEM.plist".
    const char* stem;
    const char* cutSound;
    // Added to the nut counter when cut.
    int nuts;
    CutEffect effect;
};

inline constexpr const char* kConeCutSound = "cutcone.mp3";

// In throw order; a wave draws from the first kWaveKinds rows, so clocks never come in a wave.
inline constexpr std::array<SliceKindRow, 5> kSliceKinds{{
    {SliceKind::mud, "niba_qiesongzi", "cutmud.mp3", 0, CutEffect::mudSplash},
    {SliceKind::emptyCone, "songguo1_qiesongzi", kConeCutSound, 0, CutEffect::nuts},
    {SliceKind::oneNutCone, "songguo2_qiesongzi", kConeCutSound, 1, CutEffect::nuts},
    {SliceKind::twoNutCone, "songguo3_qiesongzi", kConeCutSound, 2, CutEffect::nuts},
    {SliceKind::clock, "naozhong_qiesongzi", "cutclock.mp3", 0, CutEffect::extraTime},
}};
inline constexpr int kWaveKinds = 4;

// The row of a thrown kind; null for a piece.
const SliceKindRow* sliceKindRow(SliceKind kind);

// Builds one kind: its body at the window centre in world, its sprite at scale; null (with a log
// line) when its files cannot make a body.
PolygonSprite* loadSliceKind(b2World* world, float scale, SliceKind kind);

// A kind's `initWithWorld`, under the kind's own name.
template <SliceKind Kind>
class SliceKindLoader {
public:
    static PolygonSprite* initWithWorld(b2World* world, float scale) { return loadSliceKind(world, scale, Kind); }
};

// Mud: cutting it splashes the screen.
using Niba = SliceKindLoader<SliceKind::mud>;
// Pine cones with no, one and two nuts.
using Songguo1 = SliceKindLoader<SliceKind::emptyCone>;
using Songguo2 = SliceKindLoader<SliceKind::oneNutCone>;
using Songguo3 = SliceKindLoader<SliceKind::twoNutCone>;
// An alarm clock: cutting it adds playing time.
using Naozhong = SliceKindLoader<SliceKind::clock>;
