// UI_zhaowupin: find the items (zhao = find, wupin = things), house 18.
// Find the items: covers moved aside for two seconds show things to find; found things fly into the list.
#pragma once

#include <string>

#include "app/HouseActivity.h"
#include "engine/base/Vec2.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class UI_List;

class UI_zhaowupin : public ButtonMediator, public HouseActivity {
public:
    // Seconds a cover stays aside, and each of its moves.
    static constexpr float kAsideTime = 2;
    static constexpr float kPoseMove = 0.5f;
    // The flight of a found thing into the list.
    static constexpr float kFlight = 0.5f;
    static constexpr int kPraiseEvery = 3;
    // Seconds from the last find to the tangram.
    static constexpr float kTangramDelay = 4;

    static UI_zhaowupin* create();
    void onEnter() override;
    void onRun();

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void checkClickNode(engine::Touch* touch);
    void checkClickHideNode(engine::Touch* touch);
    // Removes the list entry of a found thing, looked up by its name; nothing when it has gone.
    void removeListIndex(const std::string& item);

    // What tests read.
    UI_List* getList() const { return _list; }
    // The table the list sits on, which goes down at the end.
    engine::Node* getListPanel() const;
    bool canTouch() const { return _canTouch; }
    int getPraiseCount() const { return _praiseCount; }

    const char* getKindName() const override { return "UI_zhaowupin"; }

private:
    struct Pose {
        engine::Vec2 position;
        float rotation = 0;
    };
    static Pose poseOf(const engine::Node* node) { return {node->getPosition(), node->getRotation()}; }
    static bool isFlagged(const engine::Node* node) { return node && node->getUserDataInt() == 1; }

    bool moveCoverAside(engine::Node* cover, engine::Node* aside, const Pose& home);
    void moveFollower(engine::Node* follower, engine::Node* aside, const Pose& home);
    // Finds a thing; `normal` things block touches while they fly and land with a sound.
    bool find(engine::Node* item, bool normal);
    void flyIntoList(engine::Node* item, int entry, bool normal);
    void finish();
    engine::Node* layoutChild(const std::string& name) const;
    bool hit(engine::Node* node, const engine::Vec2& p) const;

    int _praiseCount = 0;
    bool _canTouch = true;
    engine::Vec2 _paperHome;
    float _paperRotation = 0;
    UI_List* _list = nullptr;
    // The poses the stool's followers go back to, taken on entering.
    Pose _watchHome;
    Pose _stoolHome;
};
