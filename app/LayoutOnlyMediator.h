// The mediator of a house whose own activity is not built yet: it shows the layout and passes touches to the menu.
#pragma once

#include "mediators/GameMediator.h"

class LayoutOnlyMediator : public GameMediator {
public:
    static LayoutOnlyMediator* create();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    const char* getKindName() const override { return "LayoutOnlyMediator"; }
};
