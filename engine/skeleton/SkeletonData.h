// Everything a skeleton file describes: bones, slots, skins, events and animations, shared by instances.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Atlas.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/EventData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SlotData.h"

namespace engine {

class SkeletonData : public Ref {
public:
    static SkeletonData* create() { return createAutoreleased<SkeletonData>(); }
    bool init() { return true; }

    std::vector<BoneData>& getBones() { return _bones; }
    const std::vector<BoneData>& getBones() const { return _bones; }
    std::vector<SlotData>& getSlots() { return _slots; }
    const std::vector<SlotData>& getSlots() const { return _slots; }
    std::vector<std::unique_ptr<Skin>>& getSkins() { return _skins; }
    const std::vector<std::unique_ptr<Skin>>& getSkins() const { return _skins; }
    std::vector<std::unique_ptr<EventData>>& getEvents() { return _events; }
    std::vector<std::unique_ptr<SkeletonAnimation>>& getAnimations() { return _animations; }
    const std::vector<std::unique_ptr<SkeletonAnimation>>& getAnimations() const { return _animations; }

    // Lookups by name; -1 or null when there is none.
    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    Skin* findSkin(const std::string& name) const;
    const EventData* findEvent(const std::string& name) const;
    const SkeletonAnimation* findAnimation(const std::string& name) const;
    // The skin named "default", holding what belongs to no other skin.
    Skin* getDefaultSkin() const { return findSkin("default"); }

    bool isEmpty() const { return _bones.empty(); }
    // Setup-pose box from the file's metadata, and the editor version ("3.8.99").
    float x = 0, y = 0, width = 0, height = 0;
    std::string version;
    std::string hash;

    // Keeps the atlas alive while attachments point into it.
    void setAtlas(Atlas* atlas) { _atlas.reset(atlas); }
    Atlas* getAtlas() const { return _atlas.get(); }

private:
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<std::unique_ptr<Skin>> _skins;
    std::vector<std::unique_ptr<EventData>> _events;
    std::vector<std::unique_ptr<SkeletonAnimation>> _animations;
    RefPtr<Atlas> _atlas;
};

}  // namespace engine
