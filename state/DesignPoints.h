// Points of the design screen (engine::kDesignSize) that many layouts share.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/layout/DesignSize.h"

inline constexpr engine::Vec2 kDesignCentre(engine::kDesignSize.width / 2, engine::kDesignSize.height / 2);
