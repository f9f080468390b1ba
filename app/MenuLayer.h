// The menu bar: a toggle that opens home, sound, restart and photo buttons, and the optional next button.
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Sprite;
class Touch;
}  // namespace engine

struct HouseChange;

class MenuLayer : public engine::Layer {
public:
    static engine::Sprite* XMenuSprite;
    static engine::Sprite* _XMenuSprite;
    static engine::Sprite* homeMenuSprite;
    static engine::Sprite* soundMenuSprite;
    static engine::Sprite* refreshMenuSprite;
    static engine::Sprite* photoMenuSprite;
    static engine::Sprite* backMenuSprite;
    static engine::Sprite* _backMenuSprite;

    static MenuLayer* create();
    MenuLayer();
    bool init() override;
    void onExit() override;

    // Builds the buttons on the first call without a touch; afterwards handles one touch.
    // Returns whether the menu used the touch.
    bool menuButton(engine::Touch* touch, bool close, bool nextButton, bool backButton);
    void closeMenu();
    void setBackMenuShowOrHide(bool show);
    // The next button pops in as it is: shown at scale 0, it sparkles 2 s later and grows back.
    static void popInNextButton();
    // The menu takes touches again.
    void unlock() { _isLocked = false; }
    void _backMenuFunc(engine::Node* button);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    bool isOpen() const { return homeMenuSprite != nullptr; }
    bool isLocked() const { return _isLocked; }

    const char* getKindName() const override { return "MenuLayer"; }

    engine::Size _winSize;
    bool _isLocked = false;
    bool _isLowered = false;

private:
    void buildButtons(bool nextButton);
    bool touchOpenMenu(const engine::Vec2& p);
    bool touchClosedMenu(const engine::Vec2& p);
    void openMenu();
    void closeMenuWith(bool withSound);
    engine::Sprite* addOpenButton(const char* image, const engine::Vec2& offset);
    void onHome();
    void onSound();
    void onRestart();
    void onPhoto();
    void nextButtonByHouse();
    void leadToWhenDone(const HouseChange& change);
    void pressNextButtonEffect(engine::Sprite* button);
};
