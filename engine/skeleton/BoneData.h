// The setup pose of one bone, as the skeleton file describes it.
#pragma once

#include <string>

namespace engine {

// How much of its parent's transform a bone takes on.
enum class Inherit { NORMAL, ONLY_TRANSLATION, NO_ROTATION_OR_REFLECTION, NO_SCALE, NO_SCALE_OR_REFLECTION };

struct BoneData {
    std::string name;
    int index = 0;
    int parentIndex = -1;  // -1 for the root
    float length = 0;
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float shearX = 0, shearY = 0;
    Inherit inherit = Inherit::NORMAL;
    // Active only while a skin that lists the bone is set.
    bool skinRequired = false;
};

}  // namespace engine
