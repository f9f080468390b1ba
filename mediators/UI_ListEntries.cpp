// The item list's entries one by one: finding an entry by name, where it is, and taking it out.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "mediators/GameListIconMediator.h"
#include "mediators/ListMediator.h"
#include "mediators/UI_List.h"
#include "state/GameData.h"

namespace {

const char* const kReloadKey = "reloadRow";

}  // namespace

size_t UI_List::entryCount() const {
    ListMediator* row = getRow();
    return row ? row->getIcons().size() : 0;
}

std::string UI_List::entryName(size_t position) const {
    if (position >= entryCount()) {
        return {};
    }
    engine::Sprite* icon = getRow()->getIcons()[position]->getIcon();
    return icon ? icon->getName() : std::string();
}

int UI_List::findEntry(const std::string& item) const {
    for (size_t i = entryCount(); i-- > 0;) {
        if (entryName(i).find(item) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

engine::Vec2 UI_List::entryTarget(size_t position) const {
    if (position >= entryCount()) {
        return engine::Vec2::ZERO;
    }
    GameListIconMediator* cell = getRow()->getIcons()[position].get();
    engine::Node* icon = cell->getChildByTag(ListIconMediator::kTagIcon);
    return icon ? icon->getWorldPosition() : cell->getWorldPosition();
}

bool UI_List::removeEntry(size_t position) {
    if (position >= entryCount()) {
        return false;
    }
    ListMediator* row = getRow();
    engine::RefPtr<GameListIconMediator> cell(row->getIcons()[position].get());
    forgetEntry(cell.get());
    row->removeIcon(position);
    row->getTableView()->setTouchEnabled(false);
    // Kept with the list: a drag-out's end takes the cell out from inside its own touch handler.
    takenEntries.push_back(cell);
    unschedule(kReloadKey);
    scheduleOnce([this](float) { reloadRow(); }, kReloadDelay, kReloadKey);
    return true;
}

// The entry's icon and its node in the game state's icon list go with it.
void UI_List::forgetEntry(GameListIconMediator* cell) {
    iconSprites.erase(std::remove(iconSprites.begin(), iconSprites.end(), cell->getIcon()), iconSprites.end());
    GameData* data = GameData::getInstance();
    for (GameData::NodeList* nodes : {&data->listIconVector1, &data->listIconVector2}) {
        nodes->erase(std::remove_if(nodes->begin(), nodes->end(),
                                    [cell](const engine::RefPtr<engine::Node>& node) { return node.get() == cell; }),
                     nodes->end());
    }
}

void UI_List::reloadRow() {
    ListMediator* row = getRow();
    if (!row || !row->getTableView()) {
        return;
    }
    row->getTableView()->reloadData();
    row->getTableView()->setTouchEnabled(true);
}
