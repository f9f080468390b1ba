// The spa's asset names used in more than one place.
#pragma once

inline constexpr const char* kChuifengjiSound = "chuifengji.mp3";
inline constexpr const char* kPenshuiSound = "penshui.mp3";
inline constexpr const char* kSpaxitouSound = "spaxitou.mp3";
inline constexpr const char* kPaopaobaozha1Effect = "paopaobaozha1.plist";
