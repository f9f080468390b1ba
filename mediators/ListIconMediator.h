// One icon cell of an item list: the icon sprite and its decorations, found again by tag.
#pragma once

#include <string>

#include "app/GameMediator.h"

namespace engine {
class Sprite;
}

class ListIconMediator : public GameMediator {
public:
    // Child tags of a cell.
    static constexpr int kTagIcon = 111;
    static constexpr int kTagBackImage = 2002;
    static constexpr int kTagRewardBadge = 12122;
    static constexpr int kTagPlainLock = 1212;
    static constexpr int kTagLevelBadge = 12123;
    static constexpr int kTagPiece = 2000;
    static constexpr int kTagSecondPiece = 2001;

    static ListIconMediator* create();

    // Builds the cell: a copy of the sprite as icon, then the optional badge, back image and shadow.
    void addFileName(engine::Sprite* sprite, const std::string& badge, const std::string& backImage,
                     const std::string& shadowImage);
    // Adds a "getfree.png" reward badge (z-order 3) above the icon's top edge; returns it.
    engine::Sprite* addBadge(const std::string& picture);

    engine::Sprite* getIcon() const;
    bool hasBadge() const;
    bool hasLock() const { return getChildByTag(kTagPlainLock) != nullptr; }

    virtual const std::string& getFileName() const { return fileName; }
    virtual void setFileName(const std::string& name) { fileName = name; }

    const char* getKindName() const override { return "ListIconMediator"; }

protected:
    // Which list's reward-badge vector a new reward badge joins (the dress list's own, else the shared one).
    bool badgesGoToDressVector = false;

private:
    static int badgeTag(const std::string& picture);
    void placeIcon(engine::Sprite* icon, const std::string& name);
    void addBackImage(const std::string& picture);
    void addShadow(engine::Sprite* icon, const std::string& picture);

    std::string fileName;
};
