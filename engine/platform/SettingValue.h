// One value of the settings store: a flag, a whole number, a decimal or a text.
#pragma once

#include "engine/base/ScalarValue.h"

namespace engine {

using SettingValue = ScalarValue;

}  // namespace engine
