/*
 * Does the level bar's sums with clamping and wide integers, so that odd stored values still give
 * a usable result.
 */
#include "street/LevelBar.h"

#include <algorithm>
#include <limits>

#include "state/GameData.h"

namespace street {

int levelThreshold(const std::vector<int>& thresholds, int level) {
    if (level < 0 || level >= GameData::kTopLevel || level >= static_cast<int>(thresholds.size())) {
        return 0;
    }
    return std::max(0, thresholds[static_cast<size_t>(level)]);
}

float levelPercent(int exp, int threshold) {
    if (threshold <= 0) {
        return 0;
    }
    // The division drops the remainder: 50 of 120 gives 5000 / 120 = 41.
    return static_cast<float>(static_cast<long long>(exp) * 100 / threshold);
}

int addExperience(int exp, int hearts) {
    // Added as long long, since two large ints could overflow before the clamp.
    const long long sum = static_cast<long long>(exp) + hearts;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

std::string levelPicture(int level) { return "n" + std::to_string(level) + "_level.png"; }

}  // namespace street
