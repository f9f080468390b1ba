// Easing curves: functions from progress t (0 to 1) to eased progress, 0 at 0 and 1 at 1.
#pragma once

namespace engine {
namespace tween {

constexpr double DEFAULT_BACK_OVERSHOOT = 1.70158;
constexpr double DEFAULT_ELASTIC_PERIOD = 0.3;

// t to the power rate, and its mirror images. Progress below 0 counts as 0.
double rateIn(double t, double rate);
double rateOut(double t, double rate);
double rateInOut(double t, double rate);

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);

// Backs away by up to about 10% (for the default overshoot) before heading for the end.
double backIn(double t, double overshoot = DEFAULT_BACK_OVERSHOOT);
// Overshoots the end by up to about 10% and comes back.
double backOut(double t, double overshoot = DEFAULT_BACK_OVERSHOOT);
double backInOut(double t, double overshoot = DEFAULT_BACK_OVERSHOOT);

// A spring: oscillations of the given period (in units of the duration) dying out towards the end.
double elasticIn(double t, double period = DEFAULT_ELASTIC_PERIOD);
double elasticOut(double t, double period = DEFAULT_ELASTIC_PERIOD);
double elasticInOut(double t, double period = DEFAULT_ELASTIC_PERIOD);

}  // namespace tween
}  // namespace engine
