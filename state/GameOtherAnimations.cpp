// The table of frame animations the activities play.
#include "engine/actions/Animation.h"
#include "state/GameOther.h"
#include "state/GuideHand.h"

namespace {

constexpr const char* kSmoke1 = "yanwu1_game.png";
constexpr const char* kSmoke2 = "yanwu2_game.png";
constexpr const char* kSmoke3 = "yanwu3_game.png";

// One row of the table: the pictures in playing order, the seconds each one stays, how often the
// run repeats, and the value passed to setRestoreOriginalFrame.
struct FrameAnimation {
    std::vector<const char*> frames;
    float delay;
    unsigned loops;
    bool restoreFirstFrame;
};

const std::vector<FrameAnimation>& frameAnimations() {
    // Callers pick a row by its position, 0 to 10, so add new rows at the end; inserting one in
    // between would change what existing indexes play. Rows 1 and 2 share the same smoke pictures
    // in opposite order.
    static const std::vector<FrameAnimation> table = {
        {{"_niezi_guanka4.png", "niezi_guanka4.png"}, 0.1f, 1, false},
        {{kSmoke3, kSmoke2, kSmoke1}, 0.1f, 1, false},
        {{kSmoke1, kSmoke2, kSmoke3}, 0.13f, 1, false},
        {{kOpenHandPicture, kPressedHandPicture}, 0.3f, 2, false},
        {{"huomiao1_lazhu.png", "huomiao2_lazhu.png", "huomiao3_lazhu.png", "huomiao4_lazhu.png"}, 0.3f, 1, false},
        {{"yanwu1.png", "yanwu2.png", "yanwu3.png", "yanwu4.png", "yanwu5.png", "yanwu6.png"}, 0.2f, 1, true},
        {{"watu1_migong.png", "watu2_migong.png", "watu3_migong.png"}, 0.5f, 1, false},
        {{"wangzilian1_1_2.png", "wangzilian1_1_3.png", "wangzilian1_1_1.png"}, 0.1f, 1, true},
        {{"wangzilian1_2_2.png", "wangzilian1_2_3.png", "wangzilian1_2_1.png"}, 0.1f, 1, true},
        {{"wangzilian2_2.png", "wangzilian2_3.png", "wangzilian2_1.png"}, 0.1f, 1, true},
        {{"gongzhulian1_1_2.png", "gongzhulian1_1_3.png", "gongzhulian1_1_1.png"}, 0.1f, 1, true},
    };
    return table;
}

constexpr float kEmptyAnimationDelay = 0.3f;

}  // namespace

// An index outside the table gives an animation without frames rather than null, so callers can
// use the result unchecked.
engine::Animation* GameOther::createAnimation(int index) {
    engine::Animation* animation = engine::Animation::create();
    const auto& table = frameAnimations();
    if (index < 0 || index >= static_cast<int>(table.size())) {
        animation->setDelayPerUnit(kEmptyAnimationDelay);
        return animation;
    }
    const FrameAnimation& row = table[static_cast<size_t>(index)];
    for (const char* frame : row.frames) {
        animation->addSpriteFrameWithFile(frame);
    }
    animation->setDelayPerUnit(row.delay);
    // Playing time is frames times delay times loops: row 3, the guide hand, shows 2 pictures for
    // 0.3 seconds twice, 1.2 seconds in all.
    animation->setLoops(row.loops);
    animation->setRestoreOriginalFrame(row.restoreFirstFrame);
    return animation;
}
