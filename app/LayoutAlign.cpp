/*
 * Turns a layout's written alignment into its enum value by scanning a fixed list. The match is
 * exact and case-sensitive, so "Center" falls through to keep.
 */
#include "app/LayoutAlign.h"

LayoutAlign layoutAlignNamed(const std::string& name) {
    static const struct {
        const char* name;
        LayoutAlign align;
    } kNames[] = {
        {"center", LayoutAlign::center},
        {"bottom", LayoutAlign::bottom},
        {"bottom_left", LayoutAlign::bottomLeft},
        {"bottom_right", LayoutAlign::bottomRight},
        {"right_center", LayoutAlign::rightCenter},
        {"left_center", LayoutAlign::leftCenter},
    };
    for (const auto& entry : kNames) {
        if (name == entry.name) {
            return entry.align;
        }
    }
    return LayoutAlign::keep;
}
