// The corset houses' asset names and picture endings used in more than one place.
#pragma once

inline constexpr const char* kCorsetPictureEnding = "_shuyao.png";
inline constexpr const char* kLacePictureEnding = "_zhuangshi_shudai.png";
inline constexpr const char* kDaiDuanShuyaoPicture = "dai_duan_shuyao.png";
