// The maze's asset names used in more than one place.
#pragma once

inline constexpr const char* kBiaopanZhinanzhenPicture = "biaopan_zhinanzhen.png";
inline constexpr const char* kZhenZhinanzhenPicture = "zhen_zhinanzhen.png";
inline constexpr const char* kGuang1LeidaPicture = "guang1_leida.png";
inline constexpr const char* kRadarSound = "radar.mp3";
