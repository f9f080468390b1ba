// Source and destination blend factors, with the GL enum values.
#pragma once

namespace engine {

// Pairs the factor for the incoming colour with the factor for the colour already drawn; blending
// adds the two products. The presets are declared inside and defined after the struct, since the
// type is incomplete within its own body.
struct BlendFunc {
    unsigned src;
    unsigned dst;

    static constexpr unsigned ZERO = 0;
    static constexpr unsigned ONE = 1;
    static constexpr unsigned SRC_ALPHA = 0x0302;
    static constexpr unsigned ONE_MINUS_SRC_ALPHA = 0x0303;
    static constexpr unsigned DST_ALPHA = 0x0304;
    static constexpr unsigned ONE_MINUS_DST_ALPHA = 0x0305;
    static constexpr unsigned SRC_COLOR = 0x0300;
    static constexpr unsigned ONE_MINUS_SRC_COLOR = 0x0301;
    static constexpr unsigned DST_COLOR = 0x0306;
    static constexpr unsigned ONE_MINUS_DST_COLOR = 0x0307;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

inline constexpr BlendFunc BlendFunc::DISABLE{ONE, ZERO};
// The colour already contains its alpha, so the source factor is ONE; SRC_ALPHA would multiply it
// in twice and darken soft edges.
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{ONE, ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{SRC_ALPHA, ONE_MINUS_SRC_ALPHA};
// Keeps the destination in full, so overlapping drawings only get brighter.
inline constexpr BlendFunc BlendFunc::ADDITIVE{SRC_ALPHA, ONE};

}  // namespace engine
