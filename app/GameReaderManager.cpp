#include "app/GameReaderManager.h"

#include "app/GameReader.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "state/GameOther.h"

engine::Node* GameReaderManager::getNodeReaderFile(const std::string& file, const std::string& alignment,
                                                   int scaleRule) {
    engine::Node* node = GameReader::getNodeFile(file);
    applyScaleRule(node, scaleRule);
    applyAlignment(node, alignment);
    return node;
}

void GameReaderManager::applyScaleRule(engine::Node* node, int scaleRule) {
    switch (scaleRule) {
        case 0:
            node->setScale(GameOther::getWindowSmallScale());
            break;
        case 1:
            node->setScale(GameOther::getWindowBigScale());
            break;
        case 2:
            node->setScale(GameOther::getWindwoWidthScale());
            break;
        case 3:
            node->setScale(GameOther::getWindwoHeightScale());
            break;
        case 4:
            node->setScale(GameOther::getWindwoWidthScale(), GameOther::getWindwoHeightScale());
            break;
        default:
            break;
    }
}

void GameReaderManager::applyAlignment(engine::Node* node, const std::string& alignment) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    float sx = node->getScaleX();
    float sy = node->getScaleY();
    if (alignment == "center") {
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->setPosition(win.width * 0.5f, win.height * 0.5f);
    } else if (alignment == "bottom") {
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->setPosition(win.width * 0.5f, sy * 384);
    } else if (alignment == "bottom_left") {
        node->setPosition(0, 0);
    } else if (alignment == "bottom_right") {
        node->setPosition(win.width - sx * 1024, 0);
    } else if (alignment == "right_center") {
        node->setPosition(win.width - sx * 1024, (win.height - sy * 768) * 0.5f);
    } else if (alignment == "left_center") {
        node->setPosition(0, (win.height - sy * 768) * 0.5f);
    }
}

engine::Node* GameReaderManager::getNodeFromParent(engine::Node* parent, const std::string& name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

engine::Sprite* GameReaderManager::getSpriteFromParent(engine::Node* parent, const std::string& name) {
    return dynamic_cast<engine::Sprite*>(getNodeFromParent(parent, name));
}
