// UI_moban: the activity template (moban = template).
// The empty template activity: the shape every activity follows (its own onRun, the instance, six hooks).
#pragma once

#include "mediators/ButtonMediator.h"

class UI_moban : public ButtonMediator {
public:
    static UI_moban* create();
    void onEnter() override;
    void onExit() override;
    void onRun();

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void onVirtualDropBegin(engine::Touch* touch) override;
    void onVirtualDropMove(engine::Touch* touch) override;
    void onVirtualDropEnd(engine::Touch* touch) override;

    const char* getKindName() const override { return "UI_moban"; }
};
