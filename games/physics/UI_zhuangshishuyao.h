// UI_zhuangshishuyao: the corset decoration (zhuangshi = decorate, shuyao = corset), house 20.
// The corset decoration: patterns, corsets, laces and jewels dragged onto the laced corset, then a photo and a rating.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

class UI_zhuangshishuyao : public ButtonMediator, public HouseActivity {
public:
    static constexpr int kBoxes = 4;
    static constexpr int kVariants = 10;
    static constexpr int kTagResultPanel = 2000;
    static constexpr float kClipAlphaThreshold = 0.01f;
    static constexpr float kHeldAbove = 50;

    static UI_zhuangshishuyao* create();
    void onEnter() override;
    void onRun();
    void showNextItem(int b);
    void boxMoveInOrOut(bool in);
    void showResult();
    void onNextButton() override;
    void photoPanelClosed() override;

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void onVirtualDropBegin(engine::Touch*) override {}
    void onVirtualDropMove(engine::Touch*) override {}
    void onVirtualDropEnd(engine::Touch*) override {}

    // The rating by wrong drops: none 0, one to ten 1, more 2.
    static int ratingFor(int misses);
    // The picture variant v (0 to 9) of box b puts on corset i.
    static std::string appliedPicture(int b, int v, int i);

    bool isActive() const { return active; }
    int getAppliedCount() const { return appliedCount; }
    int getVariant(int b) const { return variants.at(static_cast<size_t>(b)); }
    int getPageCounter(int b) const { return pageCounter.at(static_cast<size_t>(b)); }
    engine::Node* getHeldItem() const { return heldItem; }
    engine::Node* getPatternNode() const { return patternNode; }
    engine::ClippingNode* getClipper() const { return clipper; }
    engine::Node* boxItem(int b) const;
    // The corset "shuyao%d" of the princess; null when the layout lacks it.
    engine::Node* corset() const;

    const char* getKindName() const override { return "UI_zhuangshishuyao"; }

private:
    engine::Node* layoutChild(const std::string& name) const;
    engine::Node* corsetChild(const std::string& name) const;
    engine::Node* box(int b) const;
    void buildClipper();
    void showJewelPreviews();
    void hideNextButton();
    bool tapResultPanel(const engine::Vec2& l);
    bool pickUp(const engine::Vec2& l);
    engine::Vec2 aboveFinger(int b, const engine::Vec2& l) const;
    void apply();
    void applyPicture(int b, int v);
    void dropHeldItem();
    void playFireworks();

    bool active = false;
    std::array<int, kBoxes> pageCounter{};
    int heldBox = 0;
    int heldVariant = 0;
    int appliedCount = 0;
    std::vector<engine::Node*> boxItems;
    std::vector<int> variants;
    std::vector<engine::Vec2> homes;
    engine::Node* heldItem = nullptr;
    engine::Node* patternNode = nullptr;
    engine::ClippingNode* clipper = nullptr;
};
