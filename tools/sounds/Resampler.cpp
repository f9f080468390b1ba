/*
 * Computes each output sample afresh as a weighted sum of the input samples around its position,
 * the weights being a sinc shaped by a window. resample turns the two rates into a step through
 * the input and a cutoff, and valueAt does the sum for one position. No state is carried between
 * samples.
 */
#include "tools/sounds/Resampler.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {
constexpr double kPi = 3.141592653589793;
constexpr int kTaps = 16;  // input samples on each side of an output sample

double sinc(double x) { return x == 0 ? 1.0 : std::sin(kPi * x) / (kPi * x); }

// Blackman window over -1 .. 1.
double window(double x) { return 0.42 + 0.5 * std::cos(kPi * x) + 0.08 * std::cos(2 * kPi * x); }

float valueAt(const std::vector<float>& samples, double position, double cutoff) {
    const long centre = static_cast<long>(std::floor(position));
    // Going down in rate widens the filter: at cutoff 0.5 it reaches 32 input samples each way
    // instead of 16.
    const double reach = kTaps / cutoff;
    // Clamped to the input, so samples beyond either end count as silence.
    const long first = std::max(0L, centre - static_cast<long>(reach));
    const long last = std::min(static_cast<long>(samples.size()) - 1, centre + static_cast<long>(reach) + 1);
    double sum = 0;
    for (long k = first; k <= last; ++k) {
        const double distance = position - static_cast<double>(k);
        // The factor cutoff offsets the wider sum, keeping the loudness about the same.
        if (std::abs(distance) < reach)
            sum += samples[static_cast<size_t>(k)] * cutoff * sinc(cutoff * distance) * window(distance / reach);
    }
    return static_cast<float>(sum);
}
}  // namespace

std::vector<float> resample(const std::vector<float>& samples, int fromRate, int toRate) {
    if (fromRate == toRate || samples.empty() || fromRate <= 0 || toRate <= 0)
        return samples;
    // Input samples per output sample: 44100 to 22050 gives step 2, cutoff 0.5 and half as many
    // samples; 22050 to 44100 gives step 0.5, cutoff 1 and twice as many.
    const double step = static_cast<double>(fromRate) / toRate;
    const double cutoff = std::min(1.0, 1.0 / step);
    const size_t count = static_cast<size_t>(std::llround(static_cast<double>(samples.size()) / step));
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i)
        out[i] = valueAt(samples, static_cast<double>(i) * step, cutoff);
    return out;
}

}  // namespace sounds
