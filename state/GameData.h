// The process-wide game state: dress-up choices, unlock flags, progression and the persisted values.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// Declares a virtual get/set pair and its field; the pairs keep the order of the property table.
#define TULA_PROPERTY(Type, Name)                           \
public:                                                     \
    virtual Type get##Name() const { return _##Name; }      \
    virtual void set##Name(Type value) { _##Name = value; } \
                                                            \
protected:                                                  \
    Type _##Name

// The same for node properties: the store keeps the node alive while it holds it.
#define TULA_NODE_PROPERTY(Name)                                          \
public:                                                                   \
    virtual engine::Node* get##Name() const { return _##Name.get(); }     \
    virtual void set##Name(engine::Node* value) { _##Name.reset(value); } \
                                                                          \
protected:                                                                \
    engine::RefPtr<engine::Node> _##Name

class GameData {
public:
    using NodeList = std::vector<engine::RefPtr<engine::Node>>;
    using SpriteList = std::vector<engine::RefPtr<engine::Sprite>>;
    using BoolList = std::vector<bool>;

    static constexpr int kListFlagCount = 36;
    static constexpr int kListFlagSize = 30;
    static constexpr int kGongjuCount = 25;
    // The highest level; a stored level is kept within 0 to this, experience and money at 0 or more.
    static constexpr int kTopLevel = 5;
    // The tag of the badge an item list puts on its icons; an icon that has one gets a reward badge on
    // every setRewardLockSprite call, even when it already shows a "RewardLock".
    static constexpr int kListBadgeTag = 12122;

    // The store, built and loaded from the settings store on first use.
    static GameData* getInstance();
    // Replaces the store by a fresh one with the constructor's defaults only.
    static void refreshInstance();
    // Forgets the store; the next getInstance builds and loads it again.
    static void destroyInstance();

    GameData();
    virtual ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    void getLevelInfo();
    void setLevelInfo();
    void setGongjuData();
    void setLaunchTimes();
    void initDressupData();
    void initMakeupData();
    void initJustDressupData();
    void initZhijiaData();

    // Puts the "getfree.png" badge on a node while a rewarded video is ready.
    static void setRewardLockSprite(engine::Node* node);
    // A rewarded video was used on a reward-locked node: its flag in the first list is set, and its
    // lock goes (every lock while fewer than two videos are ready); one ready video is used up.
    // Returns the node's place in rewardNodeVector, or -1 when it is not listed.
    int unlockRewardNode(engine::Node* item);

    TULA_PROPERTY(bool, IsLeftRoot);
    TULA_PROPERTY(int, LeftZhijia);
    TULA_PROPERTY(int, RightZhijia);

public:
    // Flag list 0 of listFlagVectors, by value.
    virtual BoolList gethuazhuangADVector() const { return listFlagVectors[0]; }
    virtual void sethuazhuangADVector(BoolList value) { listFlagVectors[0] = std::move(value); }

    TULA_NODE_PROPERTY(MakeUpRender);
    TULA_NODE_PROPERTY(DressupSkeleton1);
    TULA_NODE_PROPERTY(DressupSkeleton2);
    TULA_PROPERTY(float, GirlFaceRoa);
    TULA_NODE_PROPERTY(sHatSkeleton);
    TULA_PROPERTY(int, HairIndex);
    TULA_PROPERTY(int, HatIndex);
    TULA_PROPERTY(int, NecklaceIndex);
    TULA_PROPERTY(int, earringIndex);
    TULA_PROPERTY(int, DressIndex);
    TULA_PROPERTY(int, ShoseIndex);
    TULA_PROPERTY(int, WaitaoIndex);
    TULA_PROPERTY(int, MeitongIndex);
    TULA_PROPERTY(int, HuabanIndex);
    TULA_PROPERTY(int, YongyiIndex);
    TULA_PROPERTY(int, FangshaiyiIndex);
    TULA_PROPERTY(int, ToushiIndex);
    TULA_PROPERTY(int, ShoutaoIndex);
    TULA_PROPERTY(int, TuopanIndex);
    TULA_PROPERTY(int, WeiqunIndex);
    TULA_PROPERTY(int, KouzhaoIndex);
    TULA_PROPERTY(int, SelectGirlIndex);
    TULA_PROPERTY(int, YoushanduCount);
    TULA_PROPERTY(int, IsNeighborOpen1);
    TULA_PROPERTY(int, IsNeighborOpen2);
    TULA_PROPERTY(int, IsNeighborOpen3);
    TULA_PROPERTY(BoolList, GongjuVector);
    TULA_PROPERTY(BoolList, MakeupVector);
    TULA_PROPERTY(std::string, appname);
    TULA_PROPERTY(std::string, apppicname);
    TULA_PROPERTY(std::string, appurl);
    TULA_PROPERTY(std::string, bannerid);
    TULA_PROPERTY(std::string, amobid);
    TULA_PROPERTY(std::string, cbid);
    TULA_PROPERTY(std::string, cbsig);
    TULA_PROPERTY(std::string, UACode);
    TULA_PROPERTY(std::string, mobilecoreid);
    TULA_PROPERTY(std::string, adcolonyid);
    TULA_PROPERTY(std::string, adcolonyzone);
    TULA_PROPERTY(std::string, rewardvideoid);
    TULA_NODE_PROPERTY(MakeUpNode);
    TULA_PROPERTY(int, Money);
    TULA_PROPERTY(int, LaunchTimes);
    TULA_PROPERTY(engine::Vec2, StreetVec2);
    TULA_PROPERTY(bool, IsMaskDuihua);
    TULA_PROPERTY(bool, IsMakeupDuihua);
    TULA_PROPERTY(bool, IsDressupDuihua);
    TULA_PROPERTY(NodeList, ChonglangVector);
    TULA_PROPERTY(BoolList, BgLockVector);
    TULA_NODE_PROPERTY(CakeNode);
    TULA_PROPERTY(int, TaskNum);
    TULA_PROPERTY(bool, IsPhoneJump);
    TULA_PROPERTY(std::vector<int>, TaskVector);

public:
    NodeList leftZhijiaVector;
    NodeList rightZhijiaVector;
    NodeList rewardLockVector;
    NodeList rewardNodeVector;
    SpriteList listRewardIconVector1;
    SpriteList listRewardIconVector2;
    NodeList listIconVector1;
    NodeList listIconVector2;
    std::vector<BoolList> listFlagVectors;
    BoolList gongjuStateVector;
    int expAdd = 0;
    int level = 0;
    int exp = 0;
    std::vector<int> levelExpVector;
    std::vector<std::string> giftBoxNames;
    std::vector<int> giftBoxStateVector;
    std::vector<int> shootStateVector;
    NodeList albumPictureVector;
    std::vector<int> albumOldVector;

private:
    void resetLists();
    void drawAlbumOldVector();
};

#undef TULA_PROPERTY
#undef TULA_NODE_PROPERTY
