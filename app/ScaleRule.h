// How a loaded layout is scaled from the design screen to the window.
#pragma once

enum class ScaleRule {
    smallScale,           // uniform, the smaller of the width and height scales (the whole design shows)
    bigScale,             // uniform, the larger of the two (the design covers the window)
    widthScale,           // uniform, window width / design width
    heightScale,          // uniform, window height / design height
    widthAndHeightScale,  // x by the width scale, y by the height scale
    none,                 // left as the reader made it
};

// The rule of a layout's written number: 0 to 4 in the order above; any other number scales nothing.
ScaleRule scaleRuleNumbered(int number);
