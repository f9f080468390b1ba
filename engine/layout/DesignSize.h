// The screen every layout is authored for, in points: window scales and layout alignments measure against it.
#pragma once

#include "engine/base/Size.h"

namespace engine {

constexpr Size kDesignSize{1024, 768};

}  // namespace engine
