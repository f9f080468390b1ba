/*
 * Turns a layout file into a node fitted to the window: load, scale, then place. Placement depends
 * on the scale already set, so callers who apply the two steps themselves must keep that order.
 * The lookup helpers accept a null parent and answer null, so they can be chained.
 */
#include "app/GameReaderManager.h"

#include "app/GameReader.h"
#include "engine/layout/DesignSize.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "state/GameOther.h"

using engine::kDesignSize;

engine::Node* GameReaderManager::getNodeReaderFile(const std::string& file, LayoutAlign alignment,
                                                   ScaleRule scaleRule) {
    engine::Node* node = GameReader::getNodeFile(file);
    applyScaleRule(node, scaleRule);
    applyAlignment(node, alignment);
    return node;
}

engine::Node* GameReaderManager::getNodeReaderFile(const std::string& file, const std::string& alignment,
                                                   int scaleRule) {
    // Names and numbers are translated first, so both overloads share one path.
    return getNodeReaderFile(file, layoutAlignNamed(alignment), scaleRuleNumbered(scaleRule));
}

void GameReaderManager::applyScaleRule(engine::Node* node, ScaleRule scaleRule) {
    switch (scaleRule) {
        case ScaleRule::smallScale:
            node->setScale(GameOther::getWindowSmallScale());
            break;
        case ScaleRule::bigScale:
            node->setScale(GameOther::getWindowBigScale());
            break;
        case ScaleRule::widthScale:
            node->setScale(GameOther::getWindwoWidthScale());
            break;
        case ScaleRule::heightScale:
            node->setScale(GameOther::getWindwoHeightScale());
            break;
        case ScaleRule::widthAndHeightScale:
            // Each axis gets its own factor, so the layout may be stretched out of proportion.
            node->setScale(GameOther::getWindwoWidthScale(), GameOther::getWindwoHeightScale());
            break;
        case ScaleRule::none:
            break;
    }
}

// The corner and side alignments take the layout's origin at its bottom-left and its size as the design's.
void GameReaderManager::applyAlignment(engine::Node* node, LayoutAlign alignment) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The scaled design size is used, not the node's content size. With a design width of 1000, a
    // scale of 0.5 and a window 800 wide, width is 500 and a right-aligned layout starts at x =
    // 300.
    const float width = node->getScaleX() * kDesignSize.width;
    const float height = node->getScaleY() * kDesignSize.height;
    switch (alignment) {
        case LayoutAlign::center:
            // Here the position means the node's middle; the corner and side cases leave the
            // anchor as loaded.
            node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            node->setPosition(win.width * 0.5f, win.height * 0.5f);
            break;
        case LayoutAlign::bottom:
            node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            node->setPosition(win.width * 0.5f, height * 0.5f);
            break;
        case LayoutAlign::bottomLeft:
            node->setPosition(0, 0);
            break;
        case LayoutAlign::bottomRight:
            node->setPosition(win.width - width, 0);
            break;
        case LayoutAlign::rightCenter:
            // Half of the height left over goes below the layout; if the layout is taller than the
            // window, y turns negative and both ends overhang equally.
            node->setPosition(win.width - width, (win.height - height) * 0.5f);
            break;
        case LayoutAlign::leftCenter:
            node->setPosition(0, (win.height - height) * 0.5f);
            break;
        case LayoutAlign::keep:
            break;
    }
}

engine::Node* GameReaderManager::getNodeFromParent(engine::Node* parent, const std::string& name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

engine::Sprite* GameReaderManager::getSpriteFromParent(engine::Node* parent, const std::string& name) {
    // Null stands for a missing child as well as for a child that is not a sprite.
    return dynamic_cast<engine::Sprite*>(getNodeFromParent(parent, name));
}
