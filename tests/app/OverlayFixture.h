// A house started at the scene host, with its story card and popups at hand, and taps on them.
#pragma once

#include <vector>

#include "app/UI_alert.h"
#include "app/UI_chahua.h"
#include "support/AppFixture.h"

namespace apptest {

using engine::EventTouch;
using engine::Vec2;

class OverlayTest : public testsupport::AppFixture {
protected:
    void tap(const Vec2& at) {
        director->queueTouch(EventTouch::EventCode::BEGAN, at);
        director->queueTouch(EventTouch::EventCode::ENDED, at);
        frames(1);
    }
    Vec2 centreOf(engine::Node* node) const {
        const engine::Rect box = node->getWorldBoundingBox();
        return Vec2(box.getMidX(), box.getMidY());
    }
    UI_chahua* card() const { return dynamic_cast<UI_chahua*>(host()->getChildByTag(GameScene::kTagStoryCard)); }
    // A popup of a type on the scene host, with a counter of touches that reach the house below.
    UI_alert* openPopup(int type) {
        UI_alert::type = type;
        UI_alert* popup = UI_alert::create();
        host()->addChild(popup, UI_alert::kChainedZOrder);
        return popup;
    }
    std::vector<UI_alert*> popups() const {
        std::vector<UI_alert*> found;
        for (engine::Node* child : host()->getChildren()) {
            if (auto* popup = dynamic_cast<UI_alert*>(child))
                found.push_back(popup);
        }
        return found;
    }
};

}  // namespace apptest
