// The modal photo panel: the picture just taken, with close, share, e-mail and save buttons.
#pragma once

#include "app/GameMediator.h"

namespace engine {
class Sprite;
}

class PrintScreen : public GameMediator {
public:
    // Set by an activity's own camera before it opens the panel: the picture goes into the album.
    static bool isAlbum;

    static PrintScreen* create();
    // Decodes the panel's pictures and the watermark into the texture cache, so that the frame of
    // the first photo does not (start-up calls it, before the first frame).
    static void preloadPictures();
    // What an activity's camera does: an album panel (tag 1115) on the running scene.
    static PrintScreen* openForAlbum();

    void onEnter() override;
    void onExit() override;
    void onRun();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    const char* getKindName() const override { return "PrintScreen"; }

private:
    engine::Sprite* addPicture(const char* file, float x, float y);
    void closePanel();

    engine::Sprite* _frame = nullptr;
    engine::Sprite* _close = nullptr;
    // The three buttons: "fenxiang_jiepingkuang.png", "youjian_jiepingkuang.png", "xiangce_jiepingkuang.png".
    engine::Sprite* _emailButton = nullptr;
    engine::Sprite* _shareButton = nullptr;
    engine::Sprite* _saveButton = nullptr;
};
