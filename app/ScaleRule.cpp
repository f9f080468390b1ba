/*
 * Looks a rule up by its position in a table; the range is checked first, so -1 or 5 gives none.
 */
#include "app/ScaleRule.h"

ScaleRule scaleRuleNumbered(int number) {
    constexpr ScaleRule kRules[] = {ScaleRule::smallScale, ScaleRule::bigScale, ScaleRule::widthScale,
                                    ScaleRule::heightScale, ScaleRule::widthAndHeightScale};
    constexpr int kCount = static_cast<int>(sizeof(kRules) / sizeof(kRules[0]));
    return number >= 0 && number < kCount ? kRules[number] : ScaleRule::none;
}
