// The kiss game's asset names used in more than one place.
#pragma once

inline constexpr const char* kHeartfillSound = "heartfill.mp3";
inline constexpr const char* kKissingSound = "kissing.mp3";
inline constexpr const char* kKissdog1Sound = "kissdog1.mp3";
inline constexpr const char* kKissdongwu2Sound = "kissdongwu2.mp3";
inline constexpr const char* kKissdongwu3Sound = "kissdongwu3.mp3";
