// The layout root of a house: loads the house's main layout and keeps it for the house's mediator.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class GameMain : public engine::Layer {
public:
    static GameMain* gameMainInstance;

    static GameMain* create();
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    // The main layout's file, alignment and scale rule of a house; false for a house without one.
    static bool mainLayoutOf(int house, const char** file, const char** alignment, int* scaleRule);

    const char* getKindName() const override { return "GameMain"; }

    engine::Node* _mainLayoutNode = nullptr;
};
