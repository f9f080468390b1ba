// UI_alert: the popup (alert).
// The modal popup: a message with an OK button, or one of the maze's treasure, prop and hint panels.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class UI_alert : public engine::Layer {
public:
    enum Type { kTreasure = 0, kPropExplanation = 1, kMessage = 3, kFruitHint2 = 4, kFruitHint = 5 };
    // Where the scene host keeps the prop explanation that follows a treasure popup.
    static constexpr int kChainedZOrder = 20;

    // The kind the next create() builds; callers set it first.
    static int type;
    // The level a locked item opens at, shown by the next message popup beside its padlock; 0 shows
    // the padlock alone.
    static int lockLevel;

    static UI_alert* create();
    // A message popup for an item that opens at `level` (1 to 5), with the level-lock sound.
    static UI_alert* createLevelLock(int level);
    // The level in a level badge's picture name ("lv3_dressup.png" gives 3); 0 when it names none.
    static int levelOfBadge(const std::string& picture);
    bool init() override;
    void onExit() override;

    void pauseShowOrOut(bool show);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void update(float dt) override;
    void leida();

    int getType() const { return _type; }
    bool isTouchable() const { return _isTouchable; }
    engine::Node* getAlertNode() const { return _alertNode; }
    const char* getKindName() const override { return "UI_alert"; }

private:
    engine::Node* find(const char* name) const;
    void popIn(engine::Node* node);
    void popInLater(engine::Node* node, double delay);
    void showTreasure();
    void showPropExplanation();
    void circleCompass(engine::Node* compass);
    void decorate(const char* holder, const char* skeleton);
    void showMessage();
    void showLockLevel(engine::Node* dialog);
    void showFruitHint(const char* hint);
    void close();

    int _type = 0;
    int _lockLevel = 0;
    engine::Node* _alertNode = nullptr;
    bool _isTouchable = false;
    engine::Node* _needleNode = nullptr;
    engine::Node* _targetNode = nullptr;
};
