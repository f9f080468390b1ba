// The archery house's asset names used in more than one place.
#pragma once

inline constexpr const char* kPhotoTailEffect = "photoTail.plist";
inline constexpr const char* kWitchhitSound = "witchhit.mp3";
inline constexpr const char* kWitchlaughSound = "witchlaugh.mp3";
