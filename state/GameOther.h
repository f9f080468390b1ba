// Static helpers every screen shares: window scales, hit tests, guides, effects and small node operations.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {
class Animation;
class Image;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

class SpineNode;

class GameOther {
public:
    GameOther() = delete;

    static float bgVolume;
    static float _volume;
    static std::vector<engine::Sprite*> starVector;
    static engine::Node* listTouchingNode;
    static std::map<engine::Node*, engine::RefPtr<engine::SpriteFrame>> listSpriteFrameMap;
    static engine::Sprite* arrowSprite;

    // The grey of greyed-out items.
    static constexpr engine::Color3B kGray{166, 166, 166};

    // Window scales against the design screen (engine::kDesignSize).
    static float getWindowSmallScale();
    static float getWindowBigScale();
    static float getWindwoWidthScale();
    static float getWindwoHeightScale();
    // Products of the x and y scales of the node and all its ancestors.
    static engine::Vec2 getNodeToParentScale(engine::Node* node);

    // Hit tests; p is in world coordinates, edges count as inside.
    static bool getIsClickNode(engine::Node* node, const engine::Vec2& p, bool noChecks = false,
                               bool worldScaled = false);
    static bool getIsClickRectNode(engine::Node* node, const engine::Vec2& p, int a, bool noChecks = false);
    static bool getIsClickButtonMediatorNode(engine::Node* node, const engine::Vec2& p);
    static bool getIsChildClickNode(engine::Node* node, const engine::Vec2& p, bool noChecks = false);
    static bool getIsSkeletonNode(SpineNode* skeleton, engine::Node* node, const engine::Vec2& p,
                                  bool anchored = false);
    static bool getIsSkeletonRectNode(SpineNode* skeleton, const engine::Vec2& p, int a);
    static bool getIsSlotNode(SpineNode* skeleton, const std::string& slot, const engine::Vec2& p);
    // The visibility and opacity checks the hit tests apply.
    static bool isTouchable(engine::Node* node);

    // Guides and effects.
    static void clickHandFunc(engine::Node* parent, engine::Node* target, float fx, float fy, bool flag);
    static void removeClickHandFunc(engine::Node* parent);
    static void arrowRemoveFunc();
    static void anniuEffect1(engine::Node* node);
    static engine::Node* create_particle(engine::Node* parent, const std::string& file, const engine::Vec2& position,
                                         float scale, const std::string& sound);
    static SpineNode* create_skeleton(engine::Node* parent, const std::string& name, const std::string& animation,
                                      const engine::Vec2& position, bool loop);
    static void show_result(engine::Node* parent, int result);
    static void starEffect(engine::Node* node, float x);
    static void clearEffect();
    static void nodeEaseMoveInOrOut(engine::Node* node, bool fromLeft, bool moveIn, float delay, float width);
    static engine::Animation* createAnimation(int index);

    // Small node operations.
    static void changeGRAYNodeToWhite(engine::Node* node);
    static void setGray(engine::Node* node);
    static bool isGray(engine::Node* node);
    static engine::Sprite* cloneSprite(engine::Sprite* sprite);
    static engine::Image* createImageFromSprite(engine::Sprite* sprite);
    static std::string getPlatformPlist(const std::string& name);
    static float to_float(const std::string& text);
    static void replacementParts(SpineNode* spineNode, const std::string& part, const std::vector<std::string>& list);
    static bool isRewardLock(engine::Node* node);
    static void clearlistTouchingNode();
    // Asks the host to switch the view to single touch.
    static void setPointSingle();

    // Start values again, for a fresh app in the same process.
    static void reset();
};
