// Changes a sound's sample rate with a windowed-sinc filter (no aliasing when going down, no
// mirrored highs when going up).
#pragma once

#include <vector>

namespace sounds {

// The same samples at every run for the same input.
std::vector<float> resample(const std::vector<float>& samples, int fromRate, int toRate);

}  // namespace sounds
