// The layout root of a house: loads the house's main layout and keeps it for the house's mediator.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

struct LayoutFile;

class GameMain : public engine::Layer {
public:
    static GameMain* gameMainInstance;

    static GameMain* create();
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    // The main layout of a house (from its record); null for a house without one.
    static const LayoutFile* mainLayoutOf(int house);

    const char* getKindName() const override { return "GameMain"; }

    engine::Node* _mainLayoutNode = nullptr;
};
