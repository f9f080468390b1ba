/*
 * Loads the main layout of the house in GameScene::_houseIndex, which must be set before creation.
 * The layer then publishes itself in gameMainInstance, where GameScene picks up the layout node
 * for the mediator.
 */
#include "app/GameMain.h"

#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/HouseTable.h"

GameMain* GameMain::gameMainInstance = nullptr;

GameMain* GameMain::create() { return engine::createAutoreleased<GameMain>(); }

const LayoutFile* GameMain::mainLayoutOf(int house) {
    const LayoutFile& layout = HouseTable::recordOf(house).mainLayout;
    return layout.file ? &layout : nullptr;
}

bool GameMain::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Without a main layout, _mainLayoutNode stays null and the layer is still valid.
    if (const LayoutFile* layout = mainLayoutOf(GameScene::_houseIndex)) {
        _mainLayoutNode = GameReaderManager::getNodeReaderFile(layout->file, layout->align, layout->rule);
        addChild(_mainLayoutNode);
    }
    gameMainInstance = this;
    return true;
}

bool GameMain::onTouchBegan(engine::Touch*, engine::Event*) { return false; }
