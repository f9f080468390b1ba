// A plain pair of floats: the point type of the polygons the slicing game draws and cuts.
#pragma once

struct Vector2d {
    float x = 0;
    float y = 0;
};
