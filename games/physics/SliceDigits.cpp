#include "games/physics/SliceDigits.h"

#include <algorithm>

namespace {
std::string digitPicture(const char* stem, int digit) { return "shuzi" + std::to_string(digit) + stem; }
}  // namespace

int shownValue(int value) { return std::clamp(value, 0, 99); }

std::string counterTensPicture(int value) {
    const int tens = shownValue(value) / 10;
    return tens == 0 ? "touming.png" : digitPicture("_daojishizhong.png", tens);
}

// Thirty to thirty-nine show as thirty; forties and up show their own ones.
std::string counterOnesPicture(int value) {
    const int shown = shownValue(value);
    return digitPicture("_daojishizhong.png", shown / 10 == 3 ? 0 : shown % 10);
}

std::string resultDigitPicture(int digit) { return digitPicture("_qiesongzi.png", digit); }
