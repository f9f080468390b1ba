#include "app/GameBGLayer.h"

#include "app/GameReaderManager.h"
#include "engine/base/ResetRegistry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/Director.h"

houseType GameBGLayer::_houseIndex = houseNone;
GameBGLayer* GameBGLayer::gameBGLayer = nullptr;

namespace {

struct Background {
    houseType house;
    const char* file;
    int scaleRule;
};

constexpr int kWidthRule = 2;
constexpr int kHeightRule = 3;

constexpr Background kBackgrounds[] = {
    {houseLogo, "null.csb", kWidthRule},
    {houseStreet, "null.csb", kWidthRule},
    {houseStreetReturn, "null.csb", kWidthRule},
    {houseDressUp, "bg_dressup.csb", kWidthRule},
    {houseSilhouette, "bg_jianying.csb", kHeightRule},
    {houseTangram, "bg_pintu.csb", kHeightRule},
    {houseFindItems, "bg_zhaowupin.csb", kHeightRule},
    {houseCorset, "bg_shuyao.csb", kHeightRule},
    {houseCorsetDecor, "bg_shuyao.csb", kHeightRule},
    {houseSlicing, "bg_qiesongzi.csb", kHeightRule},
    {houseArchery, "bg_danvwu.csb", kHeightRule},
    {houseTable, "bg_canzhuo.csb", kHeightRule},
    {houseMaze, "bg_migong.csb", kHeightRule},
    {houseSpa, "bg_spa.csb", kHeightRule},
    {houseDwarfs, "bg1_airen.csb", kHeightRule},
    {houseDwarfsAgain, "bg1_airen.csb", kHeightRule},
    {houseDwarfDecor, "bg2_airen.csb", kHeightRule},
    {houseKiss, "bg_kiss.csb", kHeightRule},
    {houseAlbum, "bg_xiangce.csb", kHeightRule},
};

const bool kResetRegistered = [] {
    engine::ResetRegistry::add("GameBGLayer", [] {
        GameBGLayer::_houseIndex = houseNone;
        GameBGLayer::gameBGLayer = nullptr;
    });
    return true;
}();

}  // namespace

bool GameBGLayer::backgroundFor(houseType house, std::string& file, int& scaleRule) {
    for (const Background& row : kBackgrounds) {
        if (row.house == house) {
            file = row.file;
            scaleRule = row.scaleRule;
            return true;
        }
    }
    return false;
}

GameBGLayer* GameBGLayer::create(houseType house) {
    _houseIndex = house;
    return create();
}

GameBGLayer* GameBGLayer::create() { return engine::createAutoreleased<GameBGLayer>(); }

GameBGLayer::~GameBGLayer() {
    if (gameBGLayer == this) {
        gameBGLayer = nullptr;
    }
}

bool GameBGLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    std::string file;
    int scaleRule = 0;
    if (backgroundFor(_houseIndex, file, scaleRule)) {
        engine::Node* root = GameReaderManager::getNodeReaderFile(file, "center", scaleRule);
        addChild(root, 0, kTagBackground);
        if (_houseIndex == houseSlicing) {
            addFireflies(root);
        } else if (_houseIndex == houseArchery) {
            addGlows(root);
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
