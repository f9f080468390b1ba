/*
 * Builds the photo panel when it enters the scene, takes the picture as part of that, and passes
 * button taps on to PrintScreenManager. onEnter() hides the ad banner and calls onRun(), which
 * adds the shade, the frame, the picture and the buttons; onExit() brings the banner back. The
 * static isAlbum is shared with the manager, which reads it while taking the picture, so it must
 * be set before the panel is added to a scene. It stays set until onExit() clears it.
 */
#include "app/PrintScreen.h"

#include "app/ADManager.h"
#include "app/GameScene.h"
#include "app/HouseActivity.h"
#include "app/HouseTable.h"
#include "app/PrintScreenManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "state/GameOther.h"

bool PrintScreen::isAlbum = false;

namespace {

constexpr const char* kFramePicture = "jiepingkuang2.png";
constexpr const char* kAreaPicture = "quyu_jiepingkuang.png";
constexpr const char* kCloseButtonPicture = "guanbi.png";
constexpr const char* kEmailButtonPicture = "fenxiang_jiepingkuang.png";
constexpr const char* kShareButtonPicture = "youjian_jiepingkuang.png";
constexpr const char* kSaveButtonPicture = "xiangce_jiepingkuang.png";

constexpr double kShadeFade = 0.5;
constexpr uint8_t kShadeOpacity = 122;
constexpr float kPictureScale = 0.8f;
constexpr double kCloseDuration = 0.4;

const engine::Size& winSize() { return engine::Director::getInstance()->getWinSize(); }
// Positions are written in design units and multiplied by these scales: with a width scale of 1.5,
// x = 512.5 lands at 768.75. Buttons take the single small() scale, so they keep their
// proportions.
float wx() { return GameOther::getWindwoWidthScale(); }
float hy() { return GameOther::getWindwoHeightScale(); }
float small() { return GameOther::getWindowSmallScale(); }

}  // namespace

PrintScreen* PrintScreen::create() { return engine::createAutoreleased<PrintScreen>(); }

void PrintScreen::preloadPictures() {
    // A picture newly used by onRun() belongs in this list too, or its decoding falls into the
    // first photo.
    for (const char* picture : {kFramePicture, kAreaPicture, kCloseButtonPicture, kEmailButtonPicture,
                                kShareButtonPicture, kSaveButtonPicture, PrintScreenManager::kWatermarkPicture}) {
        engine::TextureCache::getInstance()->addImage(picture);
    }
}

PrintScreen* PrintScreen::openForAlbum() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The tag allows one panel at a time. The check comes before isAlbum is touched, so a refused
    // call leaves an open panel's mode as it was.
    if (!scene || scene->getChildByTag(GameScene::kTagScreenshot)) {
        return nullptr;
    }
    isAlbum = true;
    PrintScreen* panel = create();
    panel->setTag(GameScene::kTagScreenshot);
    scene->addChild(panel);
    return panel;
}

void PrintScreen::onEnter() {
    GameMediator::onEnter();
    ADManager::hideBanner();
    onRun();
}

void PrintScreen::onExit() {
    // The album now holds this picture, so the manager must let go of it, or the next ordinary
    // photo would be drawn over it. An ordinary picture stays with the manager and is reused.
    if (isAlbum) {
        PrintScreenManager::getInstance()->forgetRenderTexture();
    } else {
        ADManager::showPhotoPanelInterstitial();
    }
    ADManager::showBanner();
    isAlbum = false;
    GameMediator::onExit();
}

engine::Sprite* PrintScreen::addPicture(const char* file, float x, float y) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setPosition(engine::Vec2(x, y));
    addChild(sprite);
    return sprite;
}

void PrintScreen::onRun() {
    engine::LayerColor* shade =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), winSize().width, winSize().height);
    shade->setName("noclick");
    addChild(shade);
    shade->runAction(engine::FadeTo::create(kShadeFade, kShadeOpacity));

    _frame = addPicture(kFramePicture, 517 * wx(), 379 * hy());
    _frame->setScale(wx(), hy());
    engine::Sprite* area = addPicture(kAreaPicture, 512 * small(), 404 * hy());
    area->setScale(wx(), hy());

    // Half the scaled height of a button, by which the picture is raised above the window's
    // centre: a height of 100 at scale 0.5 lifts it by 25.
    const float buttonLift = engine::Sprite::create(kShareButtonPicture)->getContentSize().height * small() / 2;
    if (engine::RenderTexture* picture = PrintScreenManager::getInstance()->printScreen()) {
        // Ordinary photos reuse one render texture, which may still hang in an earlier panel, and
        // a node can have only one parent.
        if (picture->getParent()) {
            picture->removeFromParent();
        }
        picture->setScale(kPictureScale);
        picture->setPosition(engine::Vec2(winSize().width / 2, winSize().height / 2 + buttonLift));
        addChild(picture);
    }

    // The content size ignores scaling, so it is multiplied by the frame's own scales to find the
    // visible top right corner for the close button.
    const engine::Size frame(_frame->getContentSize().width * wx(), _frame->getContentSize().height * hy());
    _close = addPicture(kCloseButtonPicture, _frame->getPositionX() + frame.width / 2 - 15 * wx(),
                        _frame->getPositionY() + frame.height / 2);
    _close->setScale(small());
    _emailButton = addPicture(kEmailButtonPicture, 184.5f * wx(), 76 * hy());
    _shareButton = addPicture(kShareButtonPicture, 512.5f * wx(), 75 * hy());
    _saveButton = addPicture(kSaveButtonPicture, 849.5f * wx(), 75 * hy());
    for (engine::Sprite* button : {_emailButton, _shareButton, _saveButton}) {
        button->setScale(small());
    }
    setName("printScreen");
}

// Every touch is the panel's; the house below gets none while it is up.
bool PrintScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    PrintScreenManager* manager = PrintScreenManager::getInstance();
    if (GameOther::getIsClickNode(_close, p)) {
        // closePanel() starts an action on this button, so further taps during the closing do not
        // close the panel twice.
        if (_close->getNumberOfRunningActions() == 0) {
            closePanel();
        }
    } else if (GameOther::getIsClickNode(_shareButton, p)) {
        manager->sharePrintScreen();
    } else if (GameOther::getIsClickNode(_saveButton, p)) {
        manager->savePrintScreen();
    } else if (GameOther::getIsClickNode(_emailButton, p)) {
        manager->sendEmailPrintScreen();
    }
    return true;
}

void PrintScreen::closePanel() {
    _close->setScale(0.9f * small());
    _close->runAction(engine::ScaleTo::create(kCloseDuration, small()));
    // The activity is told at the press, before the panel is gone. isAlbum still holds here
    // because onExit() runs only after the delay below.
    if (isAlbum && HouseTable::recordOf(GameScene::_houseIndex).toldOfPhotoPanel) {
        if (HouseActivity* activity = HouseActivity::running()) {
            activity->photoPanelClosed();
        }
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDuration), engine::RemoveSelf::create()));
}
