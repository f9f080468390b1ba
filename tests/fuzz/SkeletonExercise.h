// Shared by the skeleton fuzz targets: poses and plays everything a loaded figure holds.
#pragma once

#include <cstddef>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawList.h"

namespace fuzzsupport {

// Needs a non-null figure. The returned sum depends on what was read, so a caller that stores it
// in a volatile keeps the work from being optimised away.
inline size_t exerciseSkeleton(engine::SkeletonData* data) {
    engine::Skeleton skeleton(data);
    engine::AnimationState state(data);
    engine::SkeletonDrawList list;
    size_t sink = 0;
    state.setDefaultMix(0.1f);
    state.setCompleteListener([&](engine::TrackEntry* entry) { sink += entry->getAnimationName().size(); });
    // Each skin is put on in turn and the last one stays on for the animations.
    for (const auto& skin : data->getSkins()) {
        skeleton.setSkin(skin.get());
    }
    int track = 0;
    for (const auto& animation : data->getAnimations()) {
        // Animations alternate between tracks 0 and 1, and numbers 0, 3, 6 and so on loop. Each is
        // also queued behind itself with a negative delay.
        state.setAnimation(track % 2, animation.get(), track % 3 == 0);
        state.addAnimation(track % 2, animation.get(), false, -0.05f);
        for (int frame = 0; frame < 4; ++frame) {
            state.update(0.3f);
            state.apply(skeleton);
            skeleton.updateWorldTransform();
        }
        ++track;
    }
    skeleton.setFlipX(true);
    // The world transforms are computed again after the flip, before the bounds and the draw list
    // are read.
    skeleton.updateWorldTransform();
    engine::Rect bounds = skeleton.getBounds();
    list.build(skeleton);
    sink += list.items().size() + list.indices().size();
    if (skeleton.findSlotAt(bounds.getMidX(), bounds.getMidY())) {
        ++sink;
    }
    return sink;
}

}  // namespace fuzzsupport
