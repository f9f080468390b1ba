/*
 * Builds the background of one house and lets the house's record animate it. The house travels
 * through the static _houseIndex because init takes no argument: create(house) sets it, and init
 * looks up the layout and the ambience under it. The finished layer then puts itself in
 * gameBGLayer.
 */
#include "app/GameBGLayer.h"

#include "app/GameReaderManager.h"
#include "app/HouseTable.h"
#include "engine/base/ResetRegistry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/Director.h"

houseType GameBGLayer::_houseIndex = houseNone;
GameBGLayer* GameBGLayer::gameBGLayer = nullptr;

namespace {

// The constant exists for its initialiser, which registers the reset while the program's statics
// are set up.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("GameBGLayer", [] {
        GameBGLayer::_houseIndex = houseNone;
        GameBGLayer::gameBGLayer = nullptr;
    });
    return true;
}();

}  // namespace

const LayoutFile* GameBGLayer::backgroundOf(houseType house) {
    const LayoutFile& background = HouseTable::recordOf(house).background;
    return background.file ? &background : nullptr;
}

GameBGLayer* GameBGLayer::create(houseType house) {
    _houseIndex = house;
    return create();
}

GameBGLayer* GameBGLayer::create() { return engine::createAutoreleased<GameBGLayer>(); }

GameBGLayer::~GameBGLayer() {
    // A newer layer may have registered itself already, and its pointer must survive the end of
    // this one.
    if (gameBGLayer == this) {
        gameBGLayer = nullptr;
    }
}

bool GameBGLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // A house without a background file still gets a layer, only an empty one. Its ambience is not
    // run, as there is no root to move.
    if (const LayoutFile* background = backgroundOf(_houseIndex)) {
        engine::Node* root =
            GameReaderManager::getNodeReaderFile(background->file, background->align, background->rule);
        addChild(root, 0, kTagBackground);
        if (auto ambience = HouseTable::recordOf(_houseIndex).ambience) {
            ambience(root);
        }
    }
    gameBGLayer = this;
    return true;
}

// Sees every touch without keeping it from the house's own listeners.
void GameBGLayer::onEnter() {
    engine::Layer::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool GameBGLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
