// UI_chahua: the story card (chahua = illustration); its layout is "juqingka" (story card).
// The story card: drops in over a house, tells its story and starts the activity when it has gone.
#pragma once

#include "app/GameMediator.h"

class UI_chahua : public GameMediator {
public:
    static UI_chahua* create();
    bool init() override;

    void onEnter() override;
    virtual void onRun();
    void closeUI();
    void closeUpdate(float dt);
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool isCanClose() const { return _isCanClose; }
    engine::Node* getCardNode() const { return _cardNode; }
    const char* getKindName() const override { return "UI_chahua"; }

private:
    void showHousePanel();
    engine::Vec2 aboveTopEdge() const;

    bool _isCanClose = false;
    engine::Node* _cardNode = nullptr;
};
