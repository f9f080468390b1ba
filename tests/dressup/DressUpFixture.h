// The dressing room started and past its story card, with the two lists filled, and ways to reach
// their icons and the princess's parts.
#pragma once

#include <string>
#include <vector>

#include "app/ADManager.h"
#include "dressup/DressUpMediator.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Slot.h"
#include "mediators/GameListIconMediator.h"
#include "mediators/ListMediator.h"
#include "mediators/UI_List.h"
#include "state/GameData.h"
#include "state/SpineNode.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace testsupport {

class DressUpFixture : public AppFixture {
protected:
    // The level and a ready rewarded video (with its count) are set before the lists fill.
    void enter(int level = 0, bool videoReady = false, int rewardCount = 2) {
        startAt(houseDressUp);
        GameData::getInstance()->level = level;
        if (videoReady) {
            ADManager::cacheRewardDone(true, rewardCount);
        }
        passStoryCard();
        wait(0.1);
        dress = DressUpMediator::DressUpMediatorInstance;
    }

    // The house built again through the loading step, as a later visit builds it, past its card.
    void reenter() {
        GameScene::setLoading(host(), houseDressUp, 0.8f, false);
        wait(2.8);
        passStoryCard();
        wait(0.1);
        dress = DressUpMediator::DressUpMediatorInstance;
    }

    UI_List* listOf(listType1 type) const { return type == listHair ? dress->getHairList() : dress->getDressList(); }
    GameListIconMediator* cell(listType1 type, int position) const {
        return listOf(type)->getRow()->getIcons()[static_cast<size_t>(position)].get();
    }
    // Positions of a list whose cells carry a child of the tag.
    std::vector<int> positionsWith(listType1 type, int tag) const {
        std::vector<int> found;
        const auto& icons = listOf(type)->getRow()->getIcons();
        for (size_t p = 0; p < icons.size(); ++p) {
            if (icons[p]->getChildByTag(tag))
                found.push_back(static_cast<int>(p));
        }
        return found;
    }
    void tapIcon(listType1 type, int position) { listOf(type)->onListClick(cell(type, position)->getIcon(), position); }
    std::string partShown(const std::string& slot) const {
        engine::Slot* found = dress->getGirl()->findSlot(slot);
        return found && found->getAttachment() ? found->getAttachment()->getName() : std::string();
    }
    bool played(const std::string& file) const { return testsupport::plays(trace.untimed(), file) > 0; }

    DressUpMediator* dress = nullptr;
};

}  // namespace testsupport
