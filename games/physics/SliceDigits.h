// The two-digit pictures of the slicing game's clock, nut counter and result.
#pragma once

#include <string>

// The tens picture for a value shown on the clock or counter ("touming.png" for none), and its ones
// (0 for any value in the thirties).
std::string counterTensPicture(int value);
std::string counterOnesPicture(int value);
// The result dialog's digit picture.
std::string resultDigitPicture(int digit);
// The value the two digits can show: 0 to 99.
int shownValue(int value);
