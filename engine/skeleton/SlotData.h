// The setup state of one slot: its bone, tint, blend mode and the attachment it shows first.
#pragma once

#include <string>

#include "engine/base/Color.h"

namespace engine {

enum class SlotBlend { NORMAL, ADDITIVE, MULTIPLY, SCREEN };

struct SlotData {
    std::string name;
    int index = 0;
    int boneIndex = 0;
    Color4F color;
    bool hasDarkColor = false;
    Color4F darkColor{0, 0, 0, 1};
    std::string attachmentName;  // empty: the slot starts empty
    SlotBlend blend = SlotBlend::NORMAL;
};

}  // namespace engine
