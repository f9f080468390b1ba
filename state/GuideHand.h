// The guide hand every house shows: its two pictures, the ripple of its press and their tags.
#pragma once

// The hand's node name (both pictures carry it) and its pictures, open and pressed.
inline constexpr const char* kGuideHandName = "handClick_1";
inline constexpr const char* kOpenHandPicture = "handClick_1.png";
inline constexpr const char* kPressedHandPicture = "handClick_2.png";
// The water ripple under a press.
inline constexpr const char* kHandRipple = "shuibowen.plist";

// The tags of the hand's nodes under their parent.
inline constexpr int kTagOpenHand = 1003;
inline constexpr int kTagPressedHand = 1004;
inline constexpr int kTagRipple = 1005;
