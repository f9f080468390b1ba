// UI_airen: the seven dwarfs (airen = dwarf), houses 26 and 30.
// The seven dwarfs: dressed from the clothes list (house 26), and back decorated for their photo and
// the decoration's rating (house 30).
#pragma once

#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "engine/base/Vec2.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class SpineNode;
class UI_List;

class UI_airen : public ButtonMediator, public HouseActivity {
public:
    static constexpr int kDwarfCount = 7;
    // Kinds of garment a dwarf misses.
    static constexpr int kCoat = 0;
    static constexpr int kTrousers = 1;
    static constexpr int kShoes = 2;

    // The pictures of the seven missing garments, which the clothes list takes (and uses up).
    static std::vector<std::string> listClothesStrVector;

    static UI_airen* create();
    void onEnter() override;
    void onRun();
    void getRandomClothes();
    void initData();
    void initSkeleton();
    void initUI() override;
    void onNextButton() override { showResult(); }

    void listEnded(engine::Vec2 point, engine::Sprite* icon, int index) override;
    void removeListIndex(int index);
    void showResult();
    // The rating of a visit with that many wrong decoration drops: 0, 1 or 2.
    static int ratingFor(int wrongDrops);

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void onVirtualDropBegin(engine::Touch* touch) override;
    void onVirtualDropMove(engine::Touch* touch) override;
    void onVirtualDropEnd(engine::Touch* touch) override;
    void listBegin(const engine::Vec2& position, engine::Node* node) override;
    void listMoved(engine::Touch* touch, engine::Sprite* icon, engine::Sprite* source) override;

    // What tests read.
    const std::vector<int>& getClothesKind() const { return _clothesKind; }
    // One entry a dwarf, in dwarf order; null for a dwarf whose skeleton did not load.
    const std::vector<SpineNode*>& getDwarfs() const { return _dwarfs; }
    UI_List* getList() const { return _list; }
    // The slots of a dwarf's garment of that kind (only those its skeleton has).
    std::vector<std::string> garmentSlots(int dwarf, int kind) const;
    const std::vector<std::string>& getDecorSlots() const { return _decorSlots; }
    // The dwarf (1 to 7) whose box takes a drop at `point` with a finger square `a`; 0 for none.
    int dwarfAt(const engine::Vec2& point, int a) const;

    const char* getKindName() const override { return "UI_airen"; }

private:
    bool isSecondVisit() const;
    SpineNode* loadDwarf(engine::Node* parent, int n) const;
    // Dwarf n (1 to 7), or null when it is not on stage.
    SpineNode* dwarfSkeleton(int dwarf) const;
    void dropGarmentsOfMissingDwarfs();
    bool fits(int dwarf, engine::Sprite* icon) const;
    void dress(int dwarf, engine::Sprite* icon, int index);
    void setSlotsAlpha(SpineNode* dwarf, const std::vector<std::string>& slots, float alpha) const;
    void showDecorations(int dwarf);
    void popNextButton();
    void takePhoto();
    bool touchResultButton(const engine::Vec2& p);
    void talk(const engine::Vec2& p);
    engine::Node* layoutChild(const std::string& name) const;

    std::vector<std::string> _finishVoices;
    int _voiceIndex = 0;
    std::vector<std::string> _coatSlotFormats;
    std::vector<std::string> _decorSlots;
    std::vector<std::string> _dwarfVoices;
    std::vector<int> _clothesKind;
    std::vector<SpineNode*> _dwarfs;
    UI_List* _list = nullptr;
    bool _isRun = false;
};
