// The level bar's arithmetic: a level's threshold and the bar's fill, safe for any stored values.
#pragma once

#include <string>
#include <vector>

namespace street {

// The hearts needed to leave a level; 0 for the top level, a level outside the table or a
// threshold that is not positive.
int levelThreshold(const std::vector<int>& thresholds, int level);
// exp × 100 / threshold in whole numbers, wide enough for any experience; 0 without a threshold.
float levelPercent(int exp, int threshold);
// The picture of a level's number ("n3_level.png").
std::string levelPicture(int level);
// Experience after some hearts, kept within 0 and the int range.
int addExperience(int exp, int hearts);

}  // namespace street
