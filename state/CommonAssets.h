// Asset names several houses share.
#pragma once

// These are plain pointers, so compare them by text, not with ==. Being inline, each constant is
// one object shared by every source file that includes the header.
inline constexpr const char* kAlertLayout = "alert.csb";
inline constexpr const char* kAnimalwalkSound = "animalwalk.mp3";
inline constexpr const char* kButtonEffect = "button.plist";
inline constexpr const char* kButtonclothesSound = "buttonclothes.mp3";
inline constexpr const char* kButtonupSound = "buttonup.mp3";
// A different file from kButtonupSound; GameOther::anniuEffect1 plays this one with its press
// effect.
inline constexpr const char* kButtonup1Sound = "buttonup1.mp3";
inline constexpr const char* kCameraSound = "camera.mp3";
inline constexpr const char* kCorrectSound = "correct.mp3";
inline constexpr const char* kCorrect01Effect = "correct01.plist";
inline constexpr const char* kFallingscrapEffect = "fallingscrap.plist";
inline constexpr const char* kFirespreadEffect = "firespread.plist";
inline constexpr const char* kFireworkEffect = "firework.plist";
inline constexpr const char* kLiftbuttonSound = "liftbutton.mp3";
inline constexpr const char* kNaqiwupinSound = "naqiwupin.mp3";
inline constexpr const char* kEmptyLayout = "null.csb";
inline constexpr const char* kPraise1Sound = "praise1.mp3";
inline constexpr const char* kPraise2Sound = "praise2.mp3";
inline constexpr const char* kPraise3Sound = "praise3.mp3";
inline constexpr const char* kPraise4Sound = "praise4.mp3";
inline constexpr const char* kRisingheartEffect = "risingheart.plist";
inline constexpr const char* kTiedongxiSound = "tiedongxi.mp3";
inline constexpr const char* kZhaowupinUiLayout = "zhaowupin_ui.csb";
inline constexpr const char* kClearPicture = "touming.png";
// Like its neighbours, a bare file name without a folder, so finding the file is left to whatever
// loads it.
inline constexpr const char* kJumpSound = "jump.mp3";
// The badge on a reward-locked item.
inline constexpr const char* kRewardBadgePicture = "getfree.png";
