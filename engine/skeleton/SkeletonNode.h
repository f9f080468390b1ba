// A node that shows a skeleton: it owns a posable instance and its animation state, advances
// them on the game clock every frame while it runs, and draws the figure's attachments.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawList.h"

namespace engine {

class Atlas;
struct Vertex;

class SkeletonNode : public Node {
public:
    // From loaded data; null data gives an empty figure.
    static SkeletonNode* createWithData(SkeletonData* data);
    // From a skeleton JSON file with a loaded atlas or an atlas file; sizes and positions are
    // multiplied by scale. A missing or broken file gives an empty figure and a "missing" line.
    static SkeletonNode* createWithFile(const std::string& skeletonFile, Atlas* atlas, float scale = 1);
    static SkeletonNode* createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);
    SkeletonNode();
    ~SkeletonNode() override;
    using Node::init;
    bool init() override;
    bool init(SkeletonData* data);
    bool init(const std::string& skeletonFile, Atlas* atlas, float scale);
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    const char* getKindName() const override { return "SkeletonNode"; }

    Skeleton& getSkeleton() const { return *_skeleton; }
    AnimationState& getState() const { return *_state; }
    SkeletonData& getSkeletonData() const { return _skeleton->getData(); }

    // Animation, on the node's state ---------------------------------------------------------
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0) const { return _state->getCurrent(track); }
    void clearTrack(int track = 0);
    void clearTracks();
    // False when either name is unknown.
    bool setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration);
    void setDefaultMix(float duration) { _state->setDefaultMix(duration); }
    float getTimeScale() const { return _state->getTimeScale(); }
    void setTimeScale(float scale) { _state->setTimeScale(scale); }
    // Listeners for every entry of every track. They may remove this node from the scene.
    void setStartListener(TrackEntryListener listener) { _state->setStartListener(std::move(listener)); }
    void setCompleteListener(TrackEntryListener listener) { _state->setCompleteListener(std::move(listener)); }
    void setEndListener(TrackEntryListener listener) { _state->setEndListener(std::move(listener)); }
    void setEventListener(TrackEventListener listener) { _state->setEventListener(std::move(listener)); }

    // Pose, on the node's skeleton --------------------------------------------------------------
    Bone* findBone(const std::string& name) const { return _skeleton->findBone(name); }
    Slot* findSlot(const std::string& name) const { return _skeleton->findSlot(name); }
    // False when the data has no skin of that name.
    bool setSkin(const std::string& name) { return _skeleton->setSkin(name); }
    // The attachment of that key for the slot, from the current skin or the default skin.
    Attachment* getAttachment(const std::string& slotName, const std::string& key) const;
    // Shows that attachment in the slot; an empty key empties it.
    bool setAttachment(const std::string& slotName, const std::string& key) {
        return _skeleton->setAttachment(slotName, key);
    }
    void setToSetupPose() { _skeleton->setToSetupPose(); }
    void setBonesToSetupPose() { _skeleton->setBonesToSetupPose(); }
    void setSlotsToSetupPose() { _skeleton->setSlotsToSetupPose(); }
    void updateWorldTransform() { _skeleton->updateWorldTransform(); }

    bool isFlippedX() const { return _skeleton->isFlipX(); }
    bool isFlippedY() const { return _skeleton->isFlipY(); }
    // The pose follows at once.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    // Geometry ------------------------------------------------------------------------------------
    // The box of the visible attachments in the parent's space (a zero box at the node's
    // position when nothing shows).
    Rect getBoundingBox() const override;
    // A bone's origin in world space; false when there is no such bone.
    bool getBoneWorldPosition(const std::string& boneName, Vec2& out) const;
    // Whether the slot's attachment covers a point given in world space.
    bool slotContainsWorldPoint(const std::string& slotName, const Vec2& worldPoint) const;

    // Advances the animation state by dt, poses the skeleton and updates its world transforms.
    // update(0) poses without advancing time.
    void update(float dt) override;
    // The triangles of the current pose, in this node's space (see docs/skeleton.md).
    const SkeletonDrawList& getDrawList();
    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

private:
    void initWith(SkeletonData* data);
    void drawItem(Renderer* renderer, const AffineTransform& transform, const SkeletonDrawItem& item,
                  const Color4F& tint);

    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    SkeletonDrawList _drawList;
    std::vector<Vertex> _vertices;
};

}  // namespace engine
