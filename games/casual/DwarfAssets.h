// The dwarf houses' asset names used in more than one place.
#pragma once

inline constexpr const char* kAirenfinish1Sound = "airenfinish1.mp3";
inline constexpr const char* kAirenfinish2Sound = "airenfinish2.mp3";
inline constexpr const char* kAirenfinish3Sound = "airenfinish3.mp3";
