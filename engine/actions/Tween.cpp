/*
 * Maps progress from 0 to 1 onto eased progress with power, sine, back and elastic curves. The
 * in-out curves join two half-size pieces at t = 0.5. Power curves clamp their input, elastic ones
 * return the clamped value at and beyond the ends, and sine and back curves take t as it comes.
 */
#include "engine/actions/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace tween {

namespace {
constexpr double PI = 3.14159265358979323846;

double clamped(double t) { return std::clamp(t, 0.0, 1.0); }

// A sine wave of the period, shifted so that it crosses zero at t = 0.
double wave(double t, double period) { return std::sin((t - period / 4) * 2 * PI / period); }
}  // namespace

// Clamping keeps negative bases away from pow, which gives NaN for them with fractional rates.
double rateIn(double t, double rate) { return std::pow(clamped(t), rate); }

double rateOut(double t, double rate) { return std::pow(clamped(t), 1 / rate); }

// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double rateInOut(double t, double rate) {
    double u = clamped(t) * 2;
    return u < 1 ? 0.5 * std::pow(u, rate) : 1 - 0.5 * std::pow(2 - u, rate);
}

double sineIn(double t) { return 1 - std::cos(t * PI / 2); }

double sineOut(double t) { return std::sin(t * PI / 2); }

double sineInOut(double t) { return 0.5 * (1 - std::cos(t * PI)); }

// Dips below 0 first: with overshoot 2, t = 0.5 gives -0.125.
double backIn(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// Mirrors backIn, so overshoot 2 gives 1.125 at t = 0.5.
double backOut(double t, double overshoot) {
    double u = t - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

double backInOut(double t, double overshoot) {
    double o = overshoot * 1.525;
    double u = t * 2;
    if (u < 1) {
        return 0.5 * u * u * ((o + 1) * u - o);
    }
    u -= 2;
    return 0.5 * (u * u * ((o + 1) * u + o) + 2);
}

double elasticIn(double t, double period) {
    // Near 0 the formula can still be about 2^-10 away from 0, so the ends are returned directly.
    if (t <= 0 || t >= 1) {
        return clamped(t);
    }
    double u = t - 1;
    return -std::pow(2, 10 * u) * wave(u, period);
}

double elasticOut(double t, double period) {
    if (t <= 0 || t >= 1) {
        return clamped(t);
    }
    return std::pow(2, -10 * t) * wave(t, period) + 1;
}

double elasticInOut(double t, double period) {
    if (t <= 0 || t >= 1) {
        return clamped(t);
    }
    // Both pieces give 0.5 at u = 0, where the wave is -1, so the curve has no jump.
    double u = t * 2 - 1;
    if (u < 0) {
        return -0.5 * std::pow(2, 10 * u) * wave(u, period);
    }
    return 0.5 * std::pow(2, -10 * u) * wave(u, period) + 1;
}

}  // namespace tween
}  // namespace engine
