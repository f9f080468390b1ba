/*
 * Stores keyframes in parallel arrays and interpolates between them. addFrame grows all the arrays
 * together, so one frame number indexes each of them. The Bezier setters need both ends of a
 * segment and so must follow the addFrame call for the next key; sample then finds the segment and
 * evaluates it.
 */
#include "engine/skeleton/CurveFrames.h"

#include <algorithm>

namespace engine {

void CurveFrames::addFrame(float time, const float* values) {
    if (!_times.empty()) {
        time = std::max(time, _times.back());
    }
    _times.push_back(time);
    _values.insert(_values.end(), values, values + _channels);
    _kinds.push_back(Kind::LINEAR);
    // Control points take up room even for linear segments, which keeps the offset computed from
    // frame and channel valid.
    _bezier.resize(_bezier.size() + 4 * static_cast<size_t>(_channels), 0.0f);
}

void CurveFrames::setStepped(int frame) {
    if (frame >= 0 && frame < getFrameCount()) {
        _kinds[frame] = Kind::STEPPED;
    }
}

void CurveFrames::setBezier(int frame, int channel, float cx1, float cy1, float cx2, float cy2) {
    // The last frame starts no segment, so a call made before the next key exists is ignored.
    if (frame < 0 || frame + 1 >= getFrameCount() || channel < 0 || channel >= _channels) {
        return;
    }
    // Control times outside the segment would make the curve go back in time.
    float t0 = _times[frame], t1 = _times[frame + 1];
    float* control = &_bezier[(static_cast<size_t>(frame) * _channels + channel) * 4];
    control[0] = std::clamp(cx1, t0, t1);
    control[1] = cy1;
    control[2] = std::clamp(cx2, t0, t1);
    control[3] = cy2;
    // The kind belongs to the whole frame: once one channel is Bezier, the others are evaluated
    // from their own control points too, which are zero until set.
    _kinds[frame] = Kind::BEZIER;
}

void CurveFrames::setNormalizedBezier(int frame, int channel, float cx1, float cy1, float cx2, float cy2) {
    if (frame < 0 || frame + 1 >= getFrameCount() || channel < 0 || channel >= _channels) {
        return;
    }
    // For keys at 1 s and 3 s with values 10 and 20, the point (0.25, 0.5) becomes 1.5 s and 15.
    float t0 = _times[frame], dt = _times[frame + 1] - t0;
    float v0 = getValue(frame, channel), dv = getValue(frame + 1, channel) - v0;
    setBezier(frame, channel, t0 + cx1 * dt, v0 + cy1 * dv, t0 + cx2 * dt, v0 + cy2 * dv);
}

int CurveFrames::findFrame(float time) const {
    auto it = std::upper_bound(_times.begin(), _times.end(), time);
    return static_cast<int>(it - _times.begin()) - 1;
}

void CurveFrames::sample(float time, float* out) const {
    if (_times.empty()) {
        std::fill(out, out + _channels, 0.0f);
        return;
    }
    // Before the first key findFrame gives -1; frame 0 is used instead, and the time check below
    // returns its values unblended.
    int frame = std::max(findFrame(time), 0);
    const float* from = &_values[static_cast<size_t>(frame) * _channels];
    bool last = frame + 1 >= getFrameCount();
    if (last || time <= _times[frame] || _kinds[frame] == Kind::STEPPED) {
        std::copy(from, from + _channels, out);
        return;
    }
    const float* to = from + _channels;
    float t0 = _times[frame], t1 = _times[frame + 1];
    float fraction = t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f;
    for (int channel = 0; channel < _channels; ++channel) {
        out[channel] = _kinds[frame] == Kind::BEZIER ? bezierValue(frame, channel, time)
                                                     : from[channel] + (to[channel] - from[channel]) * fraction;
    }
}

// Finds the curve parameter whose x is the time by bisection (x grows with the parameter,
// since the control times lie inside the segment), then evaluates y there.
float CurveFrames::bezierValue(int frame, int channel, float time) const {
    const float* control = &_bezier[(static_cast<size_t>(frame) * _channels + channel) * 4];
    float x0 = _times[frame], x1 = control[0], x2 = control[2], x3 = _times[frame + 1];
    float y0 = getValue(frame, channel), y1 = control[1], y2 = control[3], y3 = getValue(frame + 1, channel);
    auto cubic = [](float p0, float p1, float p2, float p3, float s) {
        float r = 1 - s;
        return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
    };
    // Eighteen halvings narrow the parameter to 1/262144 of its range, at a fixed cost per
    // channel.
    float low = 0, high = 1;
    for (int i = 0; i < 18; ++i) {
        float middle = (low + high) / 2;
        if (cubic(x0, x1, x2, x3, middle) < time) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return cubic(y0, y1, y2, y3, (low + high) / 2);
}

}  // namespace engine
