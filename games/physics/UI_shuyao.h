// UI_shuyao: the corset lacing (shuyao = corset), house 19; its layout is "jishuyao" (ji = tie).
// The corset lacing: choose one of three corsets, then lace it eyelet by eyelet with two ropes of links.
#pragma once

#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class Sprite;
}

class JointSprite;

class UI_shuyao : public ButtonMediator, public HouseActivity {
public:
    static constexpr int kLacesToFinish = 10;

    static UI_shuyao* create();
    void onEnter() override;
    void onRun();
    void initUI() override;
    void update(float dt) override;

    // The choice of corset.
    void initRewardNode();
    void addRewardIcon() override;
    void showSelectShuyao();
    void showShuyao();
    void scaleShuyao();

    // Ropes and laces.
    void createRope(const engine::Vec2& p, bool fromLeft, bool isRope1, float angle, bool hideFirst);
    void createRopeDone(const engine::Vec2& a, const engine::Vec2& b, float angle);
    void jointMove();
    engine::Vec2 reach(JointSprite* link, const engine::Vec2& target, bool useLastPin) const;
    void position(JointSprite* a, JointSprite* b, bool useLastPin) const;
    void checkContact();
    void bravo();

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void onVirtualDropBegin(engine::Touch*) override {}
    void onVirtualDropMove(engine::Touch*) override {}
    void onVirtualDropEnd(engine::Touch*) override {}

    // Links of a new rope for the next-eyelet index k: 17 - 2k, never fewer than one.
    static int ropeLinkCount(int k);
    // Whether a correct lace at eyelet k leaves a lace piece on corset 1, 2 or 3.
    static bool leavesPiece(int corset, int k);

    int getShuyaoIndex() const { return shuyaoIndex; }
    int getLacedCount() const { return lacedCount; }
    bool getRopesReady() const { return ropesReady; }
    int getNextHole(bool rope1) const { return rope1 ? nextHole1 : nextHole2; }
    const std::vector<JointSprite*>& getRope(bool rope1) const { return rope1 ? rope1Links : rope2Links; }
    JointSprite* getHandle(bool rope1) const { return rope1 ? handle1 : handle2; }
    const std::vector<std::vector<JointSprite*>>& getLacedPieces() const { return lacedPieces; }
    float getFixedAngle(bool rope1) const { return rope1 ? fixedAngle1 : fixedAngle2; }
    // Eyelet k of side 1 or 2 of the chosen corset; null when there is none.
    engine::Node* eyelet(int side, int k) const;

    const char* getKindName() const override { return "UI_shuyao"; }

private:
    engine::Node* layoutChild(const std::string& name) const;
    engine::Node* choicePanelChild(const std::string& name) const;
    engine::Node* eyelets(int side) const;
    engine::Node* icon(int i) const;
    void chooseIcon(int i);
    void claimLockedIcon(engine::Node* icon);
    bool grab(bool rope1, const engine::Vec2& l);
    void layRope(std::vector<JointSprite*>& rope, JointSprite* handle, float fixedAngle);
    void removeRope(std::vector<JointSprite*>& rope);
    void layLacedPieces();
    void markEyelet(engine::Node* e, const char* picture);
    void correctLace(bool rope1, engine::Node* e, int k);
    void wrongDrop(bool rope1, int k);
    void ropeArrived();

    int shuyaoIndex = 0;
    int lacedCount = 0;
    bool ropesReady = false;
    engine::Vec2 grabOffset;
    bool draggingRope1 = false;
    bool draggingRope2 = false;
    int nextHole1 = 1;
    int nextHole2 = 1;
    JointSprite* handle1 = nullptr;
    JointSprite* handle2 = nullptr;
    std::vector<JointSprite*> rope1Links;
    std::vector<JointSprite*> rope2Links;
    std::vector<std::vector<JointSprite*>> lacedPieces;
    std::vector<float> lacedAngles;
    float fixedAngle1 = 0;
    float fixedAngle2 = 0;
};
