// The scene host: builds the current house, replaces it through the loading step, handles the back key.
#pragma once

#include <string>
#include <vector>

#include "app/HousePreload.h"
#include "app/HouseType.h"
#include "app/LoadingDelay.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine

class GameMediator;
class GameSoundManager;
struct HouseRecord;
class MenuLayer;
class SpineNode;

class GameScene : public engine::Layer {
public:
    // Child tags of the host.
    static constexpr int kTagBackground = 1110;
    static constexpr int kTagMediator = 1111;
    static constexpr int kTagLayoutRoot = 1112;
    static constexpr int kTagMenu = 1113;
    static constexpr int kTagEffectLayer = 1114;
    static constexpr int kTagScreenshot = 1115;
    static constexpr int kTagStoryCard = 1116;
    // The action that arms the back key.
    static constexpr int kTagBackKeyArm = 11222;

    static GameScene* gameScene;
    static houseType _houseIndex;
    static float menuOffY;
    static bool isSound;

    static engine::Scene* createScene(houseType house, bool refresh = false);
    // Sets menuOffY for the window's present height (at start-up, and when the window changes shape).
    static void fitMenuOffsetToWindow();
    static GameScene* create();
    bool init() override;
    void onExit() override;
    ~GameScene() override;

    void initRoomContent();
    void replaceLayer();
    static void setLoading(engine::Node* parent, houseType house, float delay, bool quick);
    void delayUpdate(float dt);
    void delayQuickUpdate(float dt);
    void replaceUpdate(float dt);

    void onKeyPressed(engine::KeyCode code, engine::Event* event);
    void onKeyReleased(engine::KeyCode code, engine::Event* event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    void createMenuLayer(bool nextButton, bool backButton);
    static void setMenuButtonVisiable(bool visible);
    static void setMenuButtonMoveInOrOut(bool moveIn);
    static void setMenuButtonScaleToNone();
    static void setBlackBgLayer(engine::Node* parent);
    static void removeBlackBgLayer();
    static void playBiaoYangMp3();

    // Statics back to their start values, for a fresh app in the same process.
    static void resetStatics();

    const char* getKindName() const override { return "GameScene"; }

    bool _isBackEnabled = false;
    bool _isBackPressed = false;
    engine::Node* _loadingParent = nullptr;
    engine::Node* _bgLayer = nullptr;
    engine::LayerColor* _loadingColorLayer = nullptr;
    engine::LayerColor* _loadingBlackLayer = nullptr;
    SpineNode* _loadingSkeleton = nullptr;
    GameSoundManager* _soundManager = nullptr;
    bool _isLoading = false;
    houseType _lastHouseIndex = static_cast<houseType>(-1);
    bool _menuNextButton = false;
    bool _menuBackButton = false;
    MenuLayer* _menuLayer = nullptr;
    // Kept alive here: the popup that holds it may go before the backdrop is taken down.
    engine::RefPtr<engine::LayerColor> _blackBgLayer;
    std::vector<std::string> _biaoyangVector;

private:
    void armBackKey();
    void scheduleAdAction(const HouseRecord& house);
    GameMediator* buildHouseMediator(const HouseRecord& house);
    void addEffectLayer();
    void takeLoadingCurtainDown();
    void addBlackCurtain(engine::Node* parent, bool keep);
    void addLoadingScreen(engine::Node* parent);
    void leaveForStreet(houseType house);
    void removeHouseChild(engine::Node* child);
    void startPreload();

    HousePreload _preload;
};
