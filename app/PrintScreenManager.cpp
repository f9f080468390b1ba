#include "app/PrintScreenManager.h"

#include <algorithm>
#include <cstring>

#include "app/GameMediator.h"
#include "app/GameScene.h"
#include "app/HouseTable.h"
#include "app/PrintScreen.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/ResetRegistry.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "state/HostCall.h"

namespace {

PrintScreenManager* s_instance = nullptr;

// The variable exists for its initializer, which registers the reset handler during static
// initialization, before any caller needs the singleton.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("PrintScreenManager", [] { PrintScreenManager::destroyInstance(); });
    return true;
}();

constexpr int kWatermarkZ = 999;
constexpr float kWatermarkMargin = 10;

const engine::Size& winSize() { return engine::Director::getInstance()->getWinSize(); }

// Where the house's photo-hidden buttons live: the activity's layout node where the record says so
// and there is one, else the layout root.
engine::Node* buttonHolder(const PhotoHiddenButtons& buttons) {
    GameScene* host = GameScene::gameScene;
    if (!host) {
        return nullptr;
    }
    if (buttons.onActivityNode) {
        auto* mediator = dynamic_cast<GameMediator*>(host->getChildByTag(GameScene::kTagMediator));
        if (mediator && mediator->getReaderUINode()) {
            return mediator->getReaderUINode();
        }
    }
    return host->getChildByTag(GameScene::kTagLayoutRoot);
}

constexpr const char* kBackground = "print_bg.png";

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The size of "print_bg.png", read from its PNG header where it is a file of its own: decoding a
// window-sized picture only for its size cost the photo 10 ms and kept it in memory. Else (not a
// PNG file, or a damaged one) the size its sprite has, as before.
engine::Size backgroundSize() {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> bytes;
    if (engine::FileUtils::getInstance().readBytes(kBackground, bytes) && bytes.size() >= 24 &&
        std::equal(kSignature, kSignature + 8, bytes.begin()) && std::memcmp(&bytes[12], "IHDR", 4) == 0) {
        const uint32_t width = bigEndian32(&bytes[16]);
        const uint32_t height = bigEndian32(&bytes[20]);
        if (width > 0 && height > 0 && width <= engine::PngCodec::kMaxSide && height <= engine::PngCodec::kMaxSide) {
            return engine::Size(static_cast<float>(width), static_cast<float>(height));
        }
    }
    return engine::Sprite::create(kBackground)->getContentSize();
}

}  // namespace

PrintScreenManager* PrintScreenManager::getInstance() {
    if (!s_instance) {
        s_instance = new PrintScreenManager();
    }
    return s_instance;
}

PrintScreenManager::~PrintScreenManager() = default;

void PrintScreenManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

engine::RenderTexture* PrintScreenManager::printScreen() {
    _isSaved = false;
    if (PrintScreen::isAlbum || !_renderTexture) {
        _renderTexture = takeAlbumSpare();
        if (!_renderTexture) {
            _renderTexture.reset(
                engine::RenderTexture::create(static_cast<int>(winSize().width), static_cast<int>(winSize().height)));
        }
    }
    if (!_renderTexture) {
        engine::logText("printScreen: no picture of this window size");
        return nullptr;
    }
    hideForPicture();
    drawHouse();
    showAfterPicture();
    if (PrintScreen::isAlbum) {
        keepInAlbum();
    }
    return _renderTexture.get();
}

void PrintScreenManager::hideForPicture() {
    _hidden.clear();
    const PhotoHiddenButtons& buttons = HouseTable::recordOf(GameScene::_houseIndex).photoHidden;
    if (engine::Node* holder = buttonHolder(buttons)) {
        for (const char* name : buttons.names) {
            engine::Node* button = name ? holder->findDescendantByName(name) : nullptr;
            if (button && button->isVisible()) {
                button->setVisible(false);
                _hidden.push_back(button);
            }
        }
    }
}

void PrintScreenManager::showAfterPicture() {
    for (engine::Node* button : _hidden) {
        button->setVisible(true);
    }
    _hidden.clear();
}

// Only the scene host is drawn: panels on the running scene above it stay out of the picture.
void PrintScreenManager::drawHouse() {
    GameScene* host = GameScene::gameScene;
    // Clearing matters for a reused texture, which still holds the last picture. Without a host,
    // begin and end are still paired and the picture stays transparent.
    _renderTexture->beginWithClear(0, 0, 0, 0);
    if (host) {
        engine::Node* menu = host->getChildByTag(GameScene::kTagMenu);
        // The menu's earlier state is kept, so a menu that was hidden before the picture is still
        // hidden after it.
        const bool menuShown = menu && menu->isVisible();
        if (menu) {
            menu->setVisible(false);
        }
        engine::Node* watermark = createWatermark();
        // The watermark joins the host just for this drawing, at z 999 to lie over children with a
        // lower order, and comes off again after end().
        host->addChild(watermark, kWatermarkZ);
        _renderTexture->drawNode(host);
        _renderTexture->end();
        watermark->removeFromParent();
        if (menu) {
            menu->setVisible(menuShown);
        }
        return;
    }
    _renderTexture->end();
}

// "logo.png" in the bottom-right corner, kept 10 background pixels from the edges.
engine::Node* PrintScreenManager::createWatermark() const {
    const engine::Size background = backgroundSize();
    const float kx = background.width > 0 ? winSize().width / background.width : 1;
    const float ky = background.height > 0 ? winSize().height / background.height : 1;
    engine::Sprite* logo = engine::Sprite::create(kWatermarkPicture);
    logo->setAnchorPoint(engine::Vec2(1, 0));
    logo->setScale(GameOther::getWindowSmallScale());
    logo->setPosition(engine::Vec2(winSize().width - kx * kWatermarkMargin, ky * kWatermarkMargin));
    return logo;
}

// The oldest of a full album, when nothing but the album holds it or shows its texture (held by
// its target and its own sprite only) and it has the window's size:
// drawing the new picture into it spares freeing and making again two window-sized buffers a
// photo, which the heap could not give back.
engine::RefPtr<engine::RenderTexture> PrintScreenManager::takeAlbumSpare() {
    auto& album = GameData::getInstance()->albumPictureVector;
    if (!PrintScreen::isAlbum || album.size() < kAlbumSize || !album.back()) {
        return nullptr;
    }
    engine::RefPtr<engine::RenderTexture> oldest(dynamic_cast<engine::RenderTexture*>(album.back().get()));
    const unsigned kOwnTextureHolders = 2;
    if (!oldest || oldest->getReferenceCount() != 2 ||
        oldest->getTexture()->getReferenceCount() != kOwnTextureHolders ||
        oldest->getPixelsWide() != static_cast<int>(winSize().width) ||
        oldest->getPixelsHigh() != static_cast<int>(winSize().height)) {
        return nullptr;
    }
    album.pop_back();
    return oldest;
}

// Newest first; the oldest of six goes (and is released) when a seventh comes.
void PrintScreenManager::keepInAlbum() {
    auto& album = GameData::getInstance()->albumPictureVector;
    // Making room first keeps the list at six: a full album drops to five, then grows back with
    // the insert.
    if (album.size() >= kAlbumSize) {
        album.pop_back();
    }
    // The list's RefPtr holds its own reference, so the picture lives on after
    // forgetRenderTexture().
    album.insert(album.begin(), engine::RefPtr<engine::Node>(_renderTexture.get()));
}

void PrintScreenManager::savePrintScreen() {
    _saveType = kSave;
    beginSavePrintScreen();
}

void PrintScreenManager::sharePrintScreen() {
    _saveType = kShare;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    _saveType = kEmail;
    beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
    if (!_isSaved) {
        _isSaved = writePicture();
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        finishWritingPicture();
        savePrintScreening(_saveType);
        return;
    }
    // Each press calls the host for its own type, even when another press follows within 0.4 s.
    const int saveType = _saveType;
    scene->runAction(
        engine::Sequence::create(engine::DelayTime::create(kHostCallDelay), engine::CallFunc::create([saveType] {
                                     if (s_instance) {
                                         s_instance->finishWritingPicture();
                                         s_instance->savePrintScreening(saveType);
                                     }
                                 })));
}

void PrintScreenManager::finishWritingPicture() {
    if (!_pictureWrite) {
        return;
    }
    std::string error;
    if (!_pictureWrite->finish(&error)) {
        engine::log("printScreen: cannot write %s: %s", _pictureWrite->getPath().c_str(), error.c_str());
        _isSaved = false;
    }
    _pictureWrite.reset();
}

// True only when the picture is in the file the host named; a later press tries again otherwise.
bool PrintScreenManager::writePicture() {
    if (!_renderTexture) {
        engine::logText("printScreen: no picture to write");
        return false;
    }
    const std::string path = tula::callHostText("getSDPictures");
    if (path.empty()) {
        engine::logText("printScreen: the host gives no path for the picture");
        return false;
    }
    // A write still going (a picture saved just before) ends first: its failure must not reach this one.
    finishWritingPicture();
    std::string error;
    _pictureWrite = _renderTexture->saveToFileInBackground(path, &error);
    if (!_pictureWrite) {
        engine::log("printScreen: cannot write %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

void PrintScreenManager::savePrintScreening(int saveType) {
    switch (saveType) {
        case kSave:
            tula::callHostStatic("savePrintScreen");
            break;
        case kShare:
            tula::callHostStatic("sharePrintScreen");
            break;
        case kEmail:
            tula::callHostStatic("sendEmailPrintScreen");
            break;
        default:
            break;
    }
}
