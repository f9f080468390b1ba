// Reads the <properties> of any Tiled element into a dict, typed as the file declares them.
#pragma once

#include <pugixml.hpp>

#include "engine/plist/PlistValue.h"

namespace engine {

// int gives integers, float reals, bool booleans, class a dict of its members, list an array;
// string, color, file and object stay text. Always a dict, empty when there are none.
PlistValue readTMXProperties(const pugi::xml_node& owner);

}  // namespace engine
