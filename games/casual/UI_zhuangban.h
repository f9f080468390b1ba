// UI_zhuangban: the dwarf decoration (zhuangban = dress up, adorn), house 27.
// The dwarf decoration: each dwarf in turn gets a head and another decoration dragged onto its marks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class SpineNode;

class UI_zhuangban : public ButtonMediator, public HouseActivity {
public:
    static constexpr int kDwarfCount = 7;
    static constexpr int kDecorationCount = 16;
    // The spot search draws at most this many spots before it takes the least crowded one.
    static constexpr int kMaxSpotDraws = 100;
    static constexpr float kDecorationScale = 0.7f;

    static UI_zhuangban* create();
    void onEnter() override;
    void onRun();

    void airenMoveInorOut(bool in, float delay);
    void newSprite();
    void update1(float dt);
    void randomPosition(int kind);
    void moveIn(float i);
    void getAirenPart();

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void onVirtualDropBegin(engine::Touch* touch) override;
    void onVirtualDropMove(engine::Touch* touch) override;
    void onVirtualDropEnd(engine::Touch* touch) override;
    void update(float dt) override;

    // The spot search over a frame at `centre` of `size`: free when `overlaps` of it is 0; after
    // kMaxSpotDraws draws, the first spot with the fewest overlaps.
    static engine::Vec2 findSpot(const engine::Vec2& centre, const engine::Size& size,
                                 const std::function<int(const engine::Vec2&)>& overlaps);

    // What tests read.
    int getDwarfNumber() const { return _dwarfNumber; }
    int getFittedCount() const { return _fittedCount; }
    SpineNode* getCurrentDwarf() const { return _currentDwarf; }
    const std::vector<engine::Sprite*>& getTargetMarks() const { return _targetMarks; }
    const std::vector<engine::Sprite*>& getDecorations() const { return _decorations; }
    const std::vector<int>& getHeadPool() const { return _headPool; }
    const std::vector<int>& getOtherPool() const { return _otherPool; }
    engine::Node* getFrameNode() const { return _frameNode; }

    const char* getKindName() const override { return "UI_zhuangban"; }

private:
    engine::Vec2 drawSpot() const;
    bool fitDrop(engine::Node* piece, const engine::Vec2& p);
    engine::Sprite* markFor(engine::Node* piece, const engine::Vec2& p) const;
    void fitOnMark(engine::Sprite* mark);
    void dwarfDone();
    void returnUnusedPieces();
    void showNextButton();
    void clearTurn();
    void addOrnament(const char* name, const engine::Vec2& position);
    engine::Vec2 slotBonePosition(int index) const;

    int _dwarfNumber = 1;
    int _fittedCount = 0;
    int _voiceIndex = 0;
    engine::Node* _frameNode = nullptr;
    SpineNode* _currentDwarf = nullptr;
    std::vector<std::string> _decorSlots;
    std::vector<std::string> _decorImages;
    std::vector<int> _headPool;
    std::vector<int> _otherPool;
    std::vector<engine::Sprite*> _targetMarks;
    std::vector<engine::Sprite*> _decorations;
    std::vector<std::string> _finishVoices;
    std::vector<engine::RefPtr<engine::Sprite>> _newDecorations;
};
