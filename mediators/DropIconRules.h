// Which picture the drag icon of an item shows, how it tilts and how it grows, by the item's name.
#pragma once

#include <optional>
#include <string>

namespace DropIconRules {

enum class IconSource { itemTexture, picture, itemCopy };

struct IconChoice {
    IconSource source;
    std::string picture;  // for IconSource::picture
};

// The icon of an item, first match of the name table wins.
IconChoice iconFor(const std::string& name);
// The angle the icon turns to in 0.2 s, or none when it keeps the item's rotation.
std::optional<float> tiltFor(const std::string& name);
// Items that stay at their own size while carried and shrink back on the way home: all of them in a
// house whose record says so (dragKeepsSize), else the bottles.
bool keepsSize(const std::string& name, bool houseKeepsSize);

}  // namespace DropIconRules
