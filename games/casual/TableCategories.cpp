/*
 * Maps a category and a variant number to a picture file name and steps variants round in a ring.
 * The two numbering schemes must agree: nextVariant decides which numbers occur, and the picture
 * functions turn them into file numbers.
 */
#include "games/casual/TableCategories.h"

namespace tablecategory {

namespace {

constexpr const char* kTrayNames[kCount] = {"zhuobu", "canjin", "panzi", "beizi", "daozi", "chazi"};
constexpr const char* kFoodNames[kCount] = {"shuiguo", "guozhi", "buding", "dangao", "cupcake", "tangguo"};
constexpr int kTrayVariants = 6;
constexpr int kFoodVariants = 5;

bool known(int category) { return category >= 0 && category < kCount; }

}  // namespace

const char* trayName(int category) { return known(category) ? kTrayNames[category] : ""; }

const char* foodName(int category) { return known(category) ? kFoodNames[category] : ""; }

bool hasPlate(int category) { return category == kFruit || category == kPudding; }

bool isPlateGraphic(const std::string& nodeName) {
    return nodeName.find("guopan") != std::string::npos || nodeName.find("budingpan") != std::string::npos;
}

int nextVariant(bool foodPhase, int category, int variant) {
    // Trays run 0 to 5 and wrap to 0, so "zhuobu6.png" is followed by "zhuobu1.png".
    if (!foodPhase) {
        return variant >= kTrayVariants - 1 ? 0 : variant + 1;
    }
    // Variant 0 is the plate here, so the ring is 1 to 5 and 5 goes back to 1, never to 0.
    if (hasPlate(category)) {
        return variant >= kFoodVariants ? 1 : variant + 1;
    }
    return variant >= kFoodVariants - 1 ? 0 : variant + 1;
}

std::string trayPicture(int category, int variant) {
    return std::string(trayName(category)) + std::to_string(variant + 1) + ".png";
}

std::string foodPicture(int category, int variant) {
    // Variant 3 gives "buding3.png" for pudding but "guozhi4.png" for juice.
    const int number = hasPlate(category) ? variant : variant + 1;
    return std::string(foodName(category)) + std::to_string(number) + ".png";
}

}  // namespace tablecategory
