/*
 * Builds the file names of digit pictures, clamping clock and counter values to two digits first.
 */
#include "games/physics/SliceDigits.h"

#include <algorithm>

namespace {
std::string digitPicture(const char* stem, int digit) { return "shuzi" + std::to_string(digit) + stem; }
}  // namespace

int shownValue(int value) { return std::clamp(value, 0, 99); }

std::string counterTensPicture(int value) {
    // A leading zero becomes touming.png: 7 gives that and a 7, while 123 is clamped to 99.
    const int tens = shownValue(value) / 10;
    return tens == 0 ? "touming.png" : digitPicture("_daojishizhong.png", tens);
}

std::string counterOnesPicture(int value) { return digitPicture("_daojishizhong.png", shownValue(value) % 10); }

std::string resultDigitPicture(int digit) { return digitPicture("_qiesongzi.png", digit); }
