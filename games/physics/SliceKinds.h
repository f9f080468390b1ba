// Niba (mud), Songguo1 to Songguo3 (pine cones) and Naozhong (alarm clock): the slicing game's kinds.
// The five sliceable kinds of the slicing game, each built from its picture and body-definition file.
#pragma once

class b2World;
class PolygonSprite;

// Builds one kind: its body at the window centre in world, its sprite at scale; null (with a log
// line) when its files cannot make a body.
PolygonSprite* loadSliceKind(b2World* world, float scale, const char* stem, int type);

// A kind's `initWithWorld`, from the kind's stem and type.
template <class Kind>
class SliceKind {
public:
    static PolygonSprite* initWithWorld(b2World* world, float scale) {
        return loadSliceKind(world, scale, Kind::kStem, Kind::kType);
    }
};

// Mud: cutting it splashes the screen.
class Niba : public SliceKind<Niba> {
public:
    static constexpr const char* kStem = "niba_qiesongzi";
    static constexpr int kType = 1;
};

// A pine cone without nuts.
class Songguo1 : public SliceKind<Songguo1> {
public:
    static constexpr const char* kStem = "songguo1_qiesongzi";
    static constexpr int kType = 2;
};

// A pine cone with one nut.
class Songguo2 : public SliceKind<Songguo2> {
public:
    static constexpr const char* kStem = "songguo2_qiesongzi";
    static constexpr int kType = 3;
};

// A pine cone with two nuts.
class Songguo3 : public SliceKind<Songguo3> {
public:
    static constexpr const char* kStem = "songguo3_qiesongzi";
    static constexpr int kType = 4;
};

// An alarm clock: cutting it adds playing time.
class Naozhong : public SliceKind<Naozhong> {
public:
    static constexpr const char* kStem = "naozhong_qiesongzi";
    static constexpr int kType = 5;
};
