// The six tray and six food categories of the table house, their pictures and how variants wrap.
#pragma once

#include <string>

namespace tablecategory {

constexpr int kCount = 6;
constexpr int kTablecloth = 0;
constexpr int kNapkin = 1;
constexpr int kFruit = 0;
constexpr int kJuice = 1;
constexpr int kPudding = 2;

// The names in table order: "zhuobu" ... "chazi" and "shiwu" ... "tangguo".
const char* trayName(int category);
const char* foodName(int category);
// Whether a desk category keeps its plate graphic as variant 0 (fruit and pudding).
bool hasPlate(int category);
// Whether a desk piece is such a plate graphic, by its node name.
bool isPlateGraphic(const std::string& nodeName);
// The variant after `variant` in the tray or the food phase.
int nextVariant(bool foodPhase, int category, int variant);
// The picture laid on the table for a tray variant ("beizi3.png" for variant 2 of the cups).
std::string trayPicture(int category, int variant);
// The picture put on a plate for a food variant (fruit and pudding count their plate as 0).
std::string foodPicture(int category, int variant);

}  // namespace tablecategory
