#include "games/physics/SliceDigits.h"

#include <algorithm>

#include "state/CommonAssets.h"

namespace {
// The ending of the clock and counter digit pictures.
constexpr const char* kClockDigitEnding = "_daojishizhong.png";
std::string digitPicture(const char* stem, int digit) { return "shuzi" + std::to_string(digit) + stem; }
}  // namespace

int shownValue(int value) { return std::clamp(value, 0, 99); }

std::string counterTensPicture(int value) {
    const int tens = shownValue(value) / 10;
    return tens == 0 ? kClearPicture : digitPicture(kClockDigitEnding, tens);
}

// Thirty to thirty-nine show as thirty; forties and up show their own ones.
std::string counterOnesPicture(int value) {
    const int shown = shownValue(value);
    return digitPicture(kClockDigitEnding, shown / 10 == 3 ? 0 : shown % 10);
}

std::string resultDigitPicture(int digit) { return digitPicture("_qiesongzi.png", digit); }
