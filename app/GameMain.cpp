#include "app/GameMain.h"

#include "app/GameReaderManager.h"
#include "app/GameScene.h"

GameMain* GameMain::gameMainInstance = nullptr;

namespace {

struct MainLayout {
    int house;
    const char* file;
    const char* alignment;
    int scaleRule;
};

constexpr MainLayout kMainLayouts[] = {
    {houseLogo, "null.csb", "bottom", 0},
    {houseDressUp, "dressup.csb", "center", 0},
    {houseStreet, "null.csb", "center", 0},
    {houseStreetReturn, "null.csb", "bottom", 3},
    {houseSilhouette, "jianying.csb", "center", 0},
    {houseTangram, "pintu.csb", "center", 0},
    {houseFindItems, "zhaowupin.csb", "center", 0},
    {houseCorset, "jishuyao.csb", "center", 0},
    {houseCorsetDecor, "zhuangshishuyao.csb", "center", 0},
    {houseSlicing, "null.csb", "center", 0},
    {houseArchery, "danvwu.csb", "center", 0},
    {houseTable, "canzhuo.csb", "center", 0},
    {houseMaze, "migong.csb", "center", 0},
    {houseSpa, "spa.csb", "bottom", 0},
    {houseDwarfs, "airen1.csb", "bottom", 0},
    {houseDwarfsAgain, "airen1.csb", "bottom", 0},
    {houseDwarfDecor, "airen2.csb", "bottom", 0},
    {houseKiss, "kiss.csb", "bottom", 0},
    {houseAlbum, "xiangce.csb", "bottom", 3},
};

}  // namespace

GameMain* GameMain::create() { return engine::createAutoreleased<GameMain>(); }

bool GameMain::mainLayoutOf(int house, const char** file, const char** alignment, int* scaleRule) {
    for (const MainLayout& layout : kMainLayouts) {
        if (layout.house == house) {
            *file = layout.file;
            *alignment = layout.alignment;
            *scaleRule = layout.scaleRule;
            return true;
        }
    }
    return false;
}

bool GameMain::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const char* file = nullptr;
    const char* alignment = nullptr;
    int scaleRule = 0;
    if (mainLayoutOf(GameScene::_houseIndex, &file, &alignment, &scaleRule)) {
        _mainLayoutNode = GameReaderManager::getNodeReaderFile(file, alignment, scaleRule);
        addChild(_mainLayoutNode);
    }
    gameMainInstance = this;
    return true;
}

bool GameMain::onTouchBegan(engine::Touch*, engine::Event*) { return false; }
