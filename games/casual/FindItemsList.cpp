/*
 * Fills a holder node from a loaded layout with a centred row of icons, drawn at random or set by
 * the caller. Each icon carries its own name and a child marking where a found thing lands, so
 * lookups need no second table. _icons keeps the row's order in plain pointers to the holder's
 * children, so the two must change together.
 */
#include "games/casual/FindItemsList.h"

#include <algorithm>

#include "app/GameReaderManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "mediators/ListTables.h"

namespace {

constexpr float kIconSpacing = 110;
const char* const kReloadKey = "reloadFindItemsList";

}  // namespace

FindItemsList* FindItemsList::create() { return engine::createAutoreleased<FindItemsList>(); }

const std::vector<std::string>& FindItemsList::itemNames() { return ListTables::findItemNames(); }

bool FindItemsList::init() {
    if (!engine::Node::init()) {
        return false;
    }
    engine::Node* layout =
        GameReaderManager::getNodeReaderFile("zhaowupin_ui.csb", LayoutAlign::bottom, ScaleRule::smallScale);
    addChild(layout);
    engine::Node* bottom = layout->getChildByName("bottom");
    // A missing child leaves a null pointer rather than failing init; without a holder the list
    // stays empty.
    _panel = bottom ? bottom->getChildByName("zhuomian1") : nullptr;
    engine::Node* area = bottom ? bottom->getChildByName("quyu_zhuomian1") : nullptr;
    _holder = area ? area->getChildByTag(kTagHolder) : nullptr;
    drawNames();
    layOut();
    return true;
}

// Eight different names, each drawn uniformly from those not drawn yet.
void FindItemsList::drawNames() {
    if (!_holder) {
        return;
    }
    std::vector<std::string> left = itemNames();
    // The loop also ends when the names run out, so a short table gives a shorter row.
    for (int i = 0; i < ListTables::kFindItemsShown && !left.empty(); ++i) {
        const size_t k = static_cast<size_t>(engine::randomInt(0, static_cast<int>(left.size()) - 1));
        addEntry(left[k]);
        left.erase(left.begin() + static_cast<long>(k));
    }
}

void FindItemsList::addEntry(const std::string& name) {
    engine::Sprite* icon = engine::Sprite::create(name + ".png");
    icon->setName(name);
    engine::Node* target = engine::Node::create();
    target->setTag(kTagFlightTarget);
    // The icon's middle in its own space, so targetOf follows the icon wherever layOut puts it.
    target->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
    icon->addChild(target);
    _holder->addChild(icon);
    _icons.push_back(icon);
}

void FindItemsList::setEntries(const std::vector<std::string>& names) {
    if (!_holder) {
        return;
    }
    for (engine::Sprite* icon : _icons) {
        icon->removeFromParent();
    }
    _icons.clear();
    for (const std::string& name : names) {
        addEntry(name);
    }
    layOut();
}

// The entries side by side, centred on the holder.
void FindItemsList::layOut() {
    // Eight icons start at -110 * 7 / 2 = -385 and end at 385; a single one sits at 0.
    const float first = -kIconSpacing * (static_cast<float>(_icons.size()) - 1) / 2;
    for (size_t i = 0; i < _icons.size(); ++i) {
        _icons[i]->setPosition(first + kIconSpacing * static_cast<float>(i), 0);
    }
}

const std::string& FindItemsList::nameAt(size_t i) const { return _icons.at(i)->getName(); }

// Matches part of a name too, so a longer name containing the item counts. Counting down makes the
// rightmost match win.
int FindItemsList::findLast(const std::string& item) const {
    for (size_t i = _icons.size(); i-- > 0;) {
        if (_icons[i]->getName().find(item) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

engine::Vec2 FindItemsList::targetOf(size_t i) const {
    engine::Sprite* icon = _icons.at(i);
    engine::Node* target = icon->getChildByTag(kTagFlightTarget);
    return target ? icon->convertToWorldSpace(target->getPosition()) : icon->getWorldPosition();
}

void FindItemsList::removeEntry(size_t i, float reloadDelay) {
    if (i >= _icons.size()) {
        return;
    }
    _icons[i]->removeFromParent();
    _icons.erase(_icons.begin() + static_cast<long>(i));
    // Later entries move down one index at once, but their pictures wait for the timer. A second
    // removal within the delay replaces the first timer, so the row closes once, counted from the
    // last removal.
    unschedule(kReloadKey);
    scheduleOnce([this](float) { layOut(); }, reloadDelay, kReloadKey);
}
