/*
 * Owns the single game state object and moves its lasting values to and from the settings store.
 * The first getInstance call builds the object, reads level, experience, tools flags and money,
 * and fills the working lists; later calls return the same object. Reward badges form a cycle of
 * their own: setRewardLockSprite attaches and records them, and unlockRewardNode finds them again
 * through their parent node. Destroying or refreshing the store invalidates pointers that callers
 * have kept.
 */
#include "state/GameData.h"

#include <algorithm>
#include <limits>
#include <memory>
#include "state/CommonAssets.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/ResetRegistry.h"
#include "engine/platform/UserDefault.h"
#include "state/AdConfig.h"
#include "state/ShellCalls.h"

namespace {

// A function-local static is built on first use, so load-time code in other files can reach it
// whatever the initialisation order.
std::unique_ptr<GameData>& instanceSlot() {
    static std::unique_ptr<GameData> instance;
    return instance;
}

void registerReset() {
    // The flag outlives the store, so destroying and rebuilding it does not register the reset a
    // second time.
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::ResetRegistry::add("GameData", [] { GameData::destroyInstance(); });
    }
}

constexpr int kFirstStartMoney = 300;

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

// A stored integer brought into [low, high]; a corrected value is logged.
int readInRange(const char* key, int low, int high) {
    const int stored = settings()->getIntegerForKey(key);
    // A stored level of 9 comes back as 5 with a log line. The correction is only returned here;
    // writing it back is up to the caller.
    const int kept = std::clamp(stored, low, high);
    if (kept != stored) {
        engine::log("GameData: \"%s\" %d is out of range, using %d", key, stored, kept);
    }
    return kept;
}

}  // namespace

GameData* GameData::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        registerReset();
        // The slot is filled before loading starts, so a getInstance call made during loading
        // would get this object instead of starting another build.
        slot = std::make_unique<GameData>();
        GameData* data = slot.get();
        data->getLevelInfo();
        data->initDressupData();
        data->initMakeupData();
        data->initZhijiaData();
        data->setGongjuData();
        data->setLaunchTimes();
        data->resetLists();
        data->drawAlbumOldVector();
    }
    return slot.get();
}

void GameData::refreshInstance() {
    registerReset();
    // The slot is then no longer empty, so later getInstance calls skip loading: level, experience
    // and money stay 0 until something sets them.
    instanceSlot() = std::make_unique<GameData>();
}

void GameData::destroyInstance() { instanceSlot().reset(); }

GameData::GameData()
    : _IsLeftRoot(true),
      _LeftZhijia(0),
      _RightZhijia(0),
      _GirlFaceRoa(0),
      _HairIndex(-1),
      _HatIndex(-1),
      _NecklaceIndex(-1),
      _earringIndex(-1),
      _DressIndex(6),
      _ShoseIndex(-1),
      _WaitaoIndex(0),
      _MeitongIndex(0),
      _HuabanIndex(-1),
      _YongyiIndex(-1),
      _FangshaiyiIndex(-1),
      _ToushiIndex(-1),
      _ShoutaoIndex(-1),
      _TuopanIndex(-1),
      _WeiqunIndex(-1),
      _KouzhaoIndex(-1),
      _SelectGirlIndex(1),
      _YoushanduCount(0),
      _IsNeighborOpen1(1),
      _IsNeighborOpen2(0),
      _IsNeighborOpen3(0),
      _GongjuVector(kGongjuCount, false),
      _appname("Tula Gala"),
      _apppicname("tula gala"),
      _appurl(tula::AdConfig::appUrl),
      _bannerid(tula::AdConfig::bannerId),
      _amobid(tula::AdConfig::interstitialId),
      _cbid(tula::AdConfig::chartboostAppId),
      _cbsig(tula::AdConfig::chartboostSignature),
      _mobilecoreid(tula::AdConfig::mobileCoreId),
      _adcolonyid(tula::AdConfig::adColonyAppId),
      _adcolonyzone(tula::AdConfig::adColonyZoneId),
      _rewardvideoid(tula::AdConfig::rewardedVideoId),
      _Money(0),
      _LaunchTimes(0),
      _IsMaskDuihua(false),
      _IsMakeupDuihua(false),
      _IsDressupDuihua(false),
      _TaskNum(0),
      _IsPhoneJump(false) {
    // Gives the lists their sizes even without loading; gethuazhuangADVector, for one, indexes
    // listFlagVectors[0] unchecked.
    resetLists();
    albumOldVector.assign(6, 0);
}

GameData::~GameData() = default;

void GameData::resetLists() {
    // 36 lists of 30 flags, all cleared. The reward node and lock lists are left as they are.
    listFlagVectors.assign(kListFlagCount, BoolList(kListFlagSize, false));
    gongjuStateVector.assign(4, false);
    _BgLockVector = {true, false, false, false};
    leftZhijiaVector.assign(5, nullptr);
    rightZhijiaVector.assign(5, nullptr);
    shootStateVector.assign(4, 0);
    albumPictureVector.assign(6, nullptr);
    // Five entries, as many as kTopLevel.
    levelExpVector = {3, 8, 13, 18, 23};
    giftBoxNames = {"castletop_giftbox", "firefly_giftbox", "flag_giftbox",  "room1_giftbox",
                    "room2_giftbox",     "tree1_giftbox",   "tree2_giftbox", "vault1_giftbox",
                    "vault2_giftbox",    "vault3_giftbox",  "witch_giftbox"};
    giftBoxStateVector.assign(7, 0);
}

void GameData::drawAlbumOldVector() {
    albumOldVector.clear();
    for (int i = 0; i < 6; ++i) {
        // Both bounds are possible results, so each of the six entries is 0 or 1, drawn anew for
        // every loaded store.
        albumOldVector.push_back(engine::randomInt(0, 1));
    }
}

void GameData::getLevelInfo() {
    level = readInRange("level", 0, kTopLevel);
    exp = readInRange("exp", 0, std::numeric_limits<int>::max());
}

// Writes the fields as they are; the range is enforced by getLevelInfo on the next load.
void GameData::setLevelInfo() {
    settings()->setIntegerForKey("level", level);
    settings()->setIntegerForKey("exp", exp);
    settings()->flush();
}

void GameData::setGongjuData() {
    _GongjuVector.clear();
    for (int i = 0; i < kGongjuCount; ++i) {
        _GongjuVector.push_back(settings()->getBoolForKey("gongju" + std::to_string(i)));
    }
    // Despite its key, the stored flag is true once the game has been started before; it reads
    // false only on the very first start.
    bool wasStartedBefore = settings()->getBoolForKey("isFirstTimes");
    settings()->setBoolForKey("isFirstTimes", true);
    settings()->flush();
    int money = readInRange("money", 0, std::numeric_limits<int>::max());
    // Both conditions matter: a new player gets 300, while a returning player who has spent
    // everything stays at 0.
    if (!wasStartedBefore && money == 0) {
        money = kFirstStartMoney;
    }
    _Money = money;
    settings()->setIntegerForKey("money", money);
    settings()->flush();
}

void GameData::setLaunchTimes() {
    _LaunchTimes = settings()->getIntegerForKey("launchtimes");
    settings()->setIntegerForKey("launchtimes", _LaunchTimes);
}

void GameData::initDressupData() {
    _HairIndex = -1;
    _WeiqunIndex = -1;
    _KouzhaoIndex = -1;
    _TuopanIndex = -1;
    _ShoutaoIndex = -1;
    _ToushiIndex = -1;
}

void GameData::initMakeupData() {
    // Drops the store's reference, which frees the node if nothing else holds it.
    _MakeUpRender.reset();
    _HairIndex = -1;
    _NecklaceIndex = -1;
    _earringIndex = -1;
}

void GameData::initJustDressupData() {
    // The constructor starts the dress at 6, so this differs from a fresh store. getInstance does
    // not run it.
    _DressIndex = -1;
    _ShoseIndex = -1;
    _HatIndex = -1;
    _YongyiIndex = -1;
    _HuabanIndex = -1;
}

void GameData::initZhijiaData() {
    _IsLeftRoot = true;
    // Lets go of the nodes held but keeps five slots, so indexes 0 to 4 stay valid.
    leftZhijiaVector.assign(5, nullptr);
    rightZhijiaVector.assign(5, nullptr);
}

// The item must not be null. Its place in rewardNodeVector doubles as its place in flag list 0, so
// the order of that vector decides which flag is set.
int GameData::unlockRewardNode(engine::Node* item) {
    const auto found = std::find_if(rewardNodeVector.begin(), rewardNodeVector.end(),
                                    [item](const engine::RefPtr<engine::Node>& n) { return n.get() == item; });
    const int index = found == rewardNodeVector.end() ? -1 : static_cast<int>(found - rewardNodeVector.begin());
    if (index >= 0) {
        // The getter returns a copy, so the changed list has to be handed back through the setter.
        // With 30 flags, an item at place 30 or later sets none, though its index is still
        // returned.
        BoolList freed = gethuazhuangADVector();
        if (static_cast<size_t>(index) < freed.size()) {
            freed[static_cast<size_t>(index)] = true;
            sethuazhuangADVector(freed);
        }
    }
    auto& locks = rewardLockVector;
    // The list holds badges, not items, so the match goes through the badge's parent.
    const auto lock = std::find_if(locks.begin(), locks.end(),
                                   [item](const engine::RefPtr<engine::Node>& l) { return l->getParent() == item; });
    // This runs before useRewardVideo, so the count still includes the video just watched. A count
    // of 1 means none will remain, and every lock goes; at 2 or more only this item's lock does.
    if (tula::ShellCalls::rewardVideosLeft() < 2) {
        for (const engine::RefPtr<engine::Node>& each : locks) {
            each->removeFromParent();
        }
        locks.clear();
    } else if (lock != locks.end()) {
        (*lock)->removeFromParent();
        locks.erase(lock);
    }
    // A badge the store does not list still goes with this lock.
    if (engine::Node* badge = item->getChildByName("RewardLock")) {
        badge->removeFromParent();
    }
    tula::ShellCalls::useRewardVideo();
    return index;
}

void GameData::setRewardLockSprite(engine::Node* node) {
    if (!node || !tula::ShellCalls::rewardVideoReady()) {
        return;
    }
    if (node->getChildByName("RewardLock") && !node->getChildByTag(kListBadgeTag)) {
        return;
    }
    engine::Sprite* badge = engine::Sprite::create(kRewardBadgePicture);
    node->addChild(badge);
    // Cancels the node's own rotation: on an icon turned by 30 the badge gets -30 and stands
    // upright.
    badge->setRotation(-node->getRotation());
    const engine::Size& size = node->getContentSize();
    // Positions are in the node's own space, so a 120 by 80 icon gets its badge at (60, 40).
    badge->setPosition(size.width * 0.5f, size.height * 0.5f);
    badge->setName("RewardLock");
    badge->setLocalZOrder(node->getLocalZOrder());
    // unlockRewardNode can clear this badge later because it is listed here.
    getInstance()->rewardLockVector.emplace_back(badge);
}
