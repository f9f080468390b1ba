// What a sprite of the slicing game is: one of the five thrown kinds, or a piece of an earlier cut.
#pragma once

enum class SliceKind { piece, mud, emptyCone, oneNutCone, twoNutCone, clock };
