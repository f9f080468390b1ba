// A cache entry of the paint layers: a picture kept under its file name.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

struct DrawImageIcon {
    std::string name;
    engine::RefPtr<engine::Image> image;
};
