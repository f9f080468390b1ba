// The touch behaviour of one list icon: taps, presses and drag-outs handed to its list.
#pragma once

#include <string>

#include "mediators/ListIconMediator.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class UI_List;

class GameListIconMediator : public ListIconMediator {
public:
    // User values of the icon sprite: being touched, released.
    static constexpr int kTouching = 1119;
    static constexpr int kReleased = 1120;
    // The action a touched icon may run.
    static constexpr int kTagTouchAction = 1121;

    static GameListIconMediator* create();
    // A cell for a position: create, addFileName, the position; its badges join the list type's vector.
    static GameListIconMediator* initSprite(int position, engine::Sprite* sprite, const std::string& badge,
                                            const std::string& backImage, const std::string& shadowImage,
                                            bool dressList = false);

    // From the list's table view.
    void onCellTouchBegan(engine::Touch* touch);
    void onCellTouchEnded(engine::Touch* touch);
    void onClick(bool dragOut, bool moved);
    void onBeginTouch(engine::Touch* touch);
    void onMoveTouch(engine::Touch* touch);
    void onEndTouch(engine::Touch* touch);
    // The touch ended without a tap or drag-out after the row moved: the icon is let go.
    void releaseTouch();
    // Gives the icon back its remembered picture, marks it released and clears the touching node.
    void setSpriteRecoverTexture();

    virtual int getnum() const { return num; }
    virtual void setnum(int value) { num = value; }
    virtual bool getisvertical() const { return isvertical; }
    virtual void setisvertical(bool value) { isvertical = value; }
    virtual UI_List* getparentNode() const { return parentNode; }
    virtual void setparentNode(UI_List* list) { parentNode = list; }

    const char* getKindName() const override { return "GameListIconMediator"; }

private:
    bool isTouchingIcon() const;

    int num = 0;
    bool isvertical = false;
    UI_List* parentNode = nullptr;
};
