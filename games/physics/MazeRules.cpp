/*
 * Turns maze positions, distances and times into plain values: a velocity, a radar display, the
 * next chest result and a rating. The functions store nothing between calls, so the caller keeps
 * the last chest result and passes it back in.
 */
#include "games/physics/MazeRules.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "games/physics/MazeAssets.h"

namespace maze {

engine::Vec2 clampSteer(const engine::Vec2& offset) {
    return engine::Vec2(std::clamp(offset.x, -kSteerLimit, kSteerLimit),
                        std::clamp(offset.y, -kSteerLimit, kSteerLimit));
}

// An offset of (300, 64) is clamped to (200, 64) and gives about (3.9, 1.25) m/s.
engine::Vec2 steerVelocity(const engine::Vec2& finger, const engine::Vec2& animal) {
    const engine::Vec2 v = clampSteer(finger - animal);
    return engine::Vec2(v.x / kSteerDivisor, v.y / kSteerDivisor);
}

// Upper bounds are exclusive: a distance of exactly 60 gives tag 1, not 0.
RadarLevel radarLevel(float distance) {
    if (distance < kFindDistance) {
        return {"guang5_leida.png", 0.1f, 0};
    }
    if (distance < 200) {
        return {"guang4_leida.png", 0.4f, 1};
    }
    if (distance < 400) {
        return {"guang3_leida.png", 0.8f, 2};
    }
    if (distance < 600) {
        return {"guang2_leida.png", 1.2f, 3};
    }
    return {kGuang1LeidaPicture, 1.6f, 4};
}

int nextChestResult(int last) { return last < 0 ? engine::randomInt(0, 1) : 1 - last; }

int ratingForSeconds(int seconds) {
    if (seconds <= 120) {
        return 0;
    }
    return seconds <= 300 ? 1 : 2;
}

}  // namespace maze
