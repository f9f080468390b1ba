// The find-the-items house's list of things to find: eight pictures in a row on the table at the bottom.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stands in for the shared item list's "things to find" content until that list can hold it:
// the same layout, the same draw of eight names from fourteen, the same fly-to point per entry.
class FindItemsList : public engine::Node {
public:
    // The child of an entry's icon that a found thing flies to.
    static constexpr int kTagFlightTarget = 111;
    // The child of the list area that holds the entries.
    static constexpr int kTagHolder = 100;

    static FindItemsList* create();
    bool init() override;

    // The fourteen names of things that can be asked for, in list order (the item lists' table).
    static const std::vector<std::string>& itemNames();

    size_t size() const { return _icons.size(); }
    const std::string& nameAt(size_t i) const;
    // The last entry whose name contains the item's name; -1 when there is none.
    int findLast(const std::string& item) const;
    // Where a found thing lands: entry i's flight target, in world space.
    engine::Vec2 targetOf(size_t i) const;
    // Puts these things in place of the drawn ones, in this order.
    void setEntries(const std::vector<std::string>& names);
    // Takes the entry out at once; the row closes up `reloadDelay` seconds later.
    void removeEntry(size_t i, float reloadDelay);

    engine::Node* getPanel() const { return _panel; }
    engine::Node* getHolder() const { return _holder; }

    const char* getKindName() const override { return "FindItemsList"; }

private:
    void drawNames();
    void addEntry(const std::string& name);
    void layOut();

    engine::Node* _panel = nullptr;
    engine::Node* _holder = nullptr;
    std::vector<engine::Sprite*> _icons;
};
