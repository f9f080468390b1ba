// Keyframes of one to four values over time, with linear, stepped or Bezier segments between keys.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class CurveFrames {
public:
    explicit CurveFrames(int channels) : _channels(channels) {}

    int getChannels() const { return _channels; }
    int getFrameCount() const { return static_cast<int>(_times.size()); }
    float getTime(int frame) const { return _times[frame]; }
    float getValue(int frame, int channel) const { return _values[frame * _channels + channel]; }
    float getFirstTime() const { return _times.empty() ? 0 : _times.front(); }
    float getLastTime() const { return _times.empty() ? 0 : _times.back(); }

    // Keys must come in time order; an earlier time is moved up to the previous key's.
    void addFrame(float time, const float* values);
    // The segment from this frame to the next holds the frame's values.
    void setStepped(int frame);
    // A Bezier segment for one value, control points in seconds and the value's own units.
    void setBezier(int frame, int channel, float cx1, float cy1, float cx2, float cy2);
    // The same with control points normalised to 0..1 over the segment's time and value change.
    void setNormalizedBezier(int frame, int channel, float cx1, float cy1, float cx2, float cy2);

    // The values at time (the first key's before it, the last key's after it).
    void sample(float time, float* out) const;
    // The last frame whose time is not after time; -1 before the first key.
    int findFrame(float time) const;

private:
    enum class Kind : uint8_t { LINEAR, STEPPED, BEZIER };
    float bezierValue(int frame, int channel, float time) const;

    int _channels;
    std::vector<float> _times;
    std::vector<float> _values;
    std::vector<Kind> _kinds;
    // Per frame and channel: cx1, cy1, cx2, cy2.
    std::vector<float> _bezier;
};

}  // namespace engine
