// The steps that build a house record for the house table, one named field at a time.
#pragma once

#include "app/HouseRecord.h"

namespace houseRow {

template <class Mediator>
GameMediator* make() {
    return Mediator::create();
}

// Builds one record by named steps, so that every row of the table reads field by field.
struct Row {
    HouseRecord r;

    constexpr Row handOver(LayoutNodeCall call) const {
        Row c = *this;
        c.r.layoutCall = call;
        return c;
    }
    constexpr Row layout(const char* file, LayoutAlign align, ScaleRule rule) const {
        Row c = *this;
        c.r.mainLayout = {file, align, rule};
        return c;
    }
    constexpr Row background(const char* file, ScaleRule rule) const {
        Row c = *this;
        c.r.background = {file, LayoutAlign::center, rule};
        return c;
    }
    constexpr Row music(const char* file) const {
        Row c = *this;
        c.r.music = file;
        return c;
    }
    constexpr Row noMenuBar() const {
        Row c = *this;
        c.r.menuBar = false;
        return c;
    }
    constexpr Row menuLowered() const {
        Row c = *this;
        c.r.menuLowered = true;
        return c;
    }
    // A next button that leads to the return street.
    constexpr Row nextButton() const {
        Row c = *this;
        c.r.nextButton = true;
        return c;
    }
    // A next button of that kind; one that leads and names no house leads to the return street too.
    constexpr Row nextButton(NextButton::Action action, houseType to = houseStreetReturn,
                             float delay = kUsualLoadingDelay) const {
        Row c = nextButton();
        c.r.next = {action, {to, delay}};
        return c;
    }
    constexpr Row onePage() const {
        Row c = *this;
        c.r.pageCountOne = true;
        return c;
    }
    constexpr Row ads(HouseAdAction action) const {
        Row c = *this;
        c.r.adAction = action;
        return c;
    }
    constexpr Row topBanner() const {
        Row c = *this;
        c.r.bannerSide = BannerSide::top;
        return c;
    }
    constexpr Row storyCard(const char* voice, const char* panel, int middleChild) const {
        Row c = *this;
        c.r.storyCard = {voice, panel, middleChild, true};
        return c;
    }
    // A card after which the house starts by itself, without the activity's initUI.
    constexpr Row storyCardOnly(const char* voice, const char* panel, int middleChild) const {
        Row c = storyCard(voice, panel, middleChild);
        c.r.storyCard.startsActivity = false;
        return c;
    }
    constexpr Row rewardReady(RewardReport report) const {
        Row c = *this;
        c.r.rewardReady = report;
        return c;
    }
    constexpr Row afterInterstitial(houseType to) const {
        Row c = *this;
        c.r.afterInterstitial = {to, kUsualLoadingDelay};
        return c;
    }
    // Its building on the street, at that place in the street's order.
    constexpr Row building(int order, const char* layoutNode, const char* skeleton) const {
        Row c = *this;
        c.r.building.order = order;
        c.r.building.layoutNode = layoutNode;
        c.r.building.skeleton = skeleton;
        return c;
    }
    constexpr Row secondSkin() const {
        Row c = *this;
        c.r.building.secondSkin = true;
        return c;
    }
    constexpr Row firefly() const {
        Row c = *this;
        c.r.building.firefly = true;
        return c;
    }
    // A tap on the building off that slot opens the other house.
    constexpr Row offSlotOpens(const char* slot, houseType house) const {
        Row c = *this;
        c.r.building.slot = slot;
        c.r.building.offSlotHouse = house;
        return c;
    }
    constexpr Row heartsFrom(float x, float y) const {
        Row c = *this;
        c.r.heartStart = {true, x, y};
        return c;
    }
    // Buttons (one or two) a photo of the house leaves out.
    constexpr Row hiddenInPhotos(const char* button, const char* other = nullptr) const {
        Row c = *this;
        c.r.photoHidden.names[0] = button;
        c.r.photoHidden.names[1] = other;
        return c;
    }
    // Those buttons are under the activity's layout node rather than the layout root.
    constexpr Row photoButtonsOnActivityNode() const {
        Row c = *this;
        c.r.photoHidden.onActivityNode = true;
        return c;
    }
    constexpr Row ambience(void (*addTo)(engine::Node* backgroundRoot)) const {
        Row c = *this;
        c.r.ambience = addTo;
        return c;
    }
    // The activity hears (photoPanelClosed) when a photo panel its own camera opened closes.
    constexpr Row toldOfPhotoPanel() const {
        Row c = *this;
        c.r.toldOfPhotoPanel = true;
        return c;
    }
    constexpr Row dragKeepsSize() const {
        Row c = *this;
        c.r.dragKeepsSize = true;
        return c;
    }
    // The figures, pictures and layouts the activity makes, read ahead of the house's build.
    template <int N>
    constexpr Row assets(const char* const (&names)[N]) const {
        Row c = *this;
        c.r.assets = {names, N, false};
        return c;
    }
    // The same and every building's figure (the street).
    template <int N>
    constexpr Row assetsWithBuildings(const char* const (&names)[N]) const {
        Row c = *this;
        c.r.assets = {names, N, true};
        return c;
    }
    constexpr Row itemListsTogether() const {
        Row c = *this;
        c.r.itemLists = ItemLists::allTogether;
        return c;
    }
    constexpr operator HouseRecord() const { return r; }
};

// A house of the shell: a menu bar, and nothing else until a step adds it.
constexpr Row shellHouse(houseType number, const char* name, GameMediator* (*create)()) {
    Row row{};
    row.r.number = number;
    row.r.name = name;
    row.r.createMediator = create;
    return row;
}

// An activity: its layout handed over as the reader node, one page, the banner 1.8 s after it is built.
constexpr Row activity(houseType number, const char* name, GameMediator* (*create)()) {
    return shellHouse(number, name, create)
        .handOver(LayoutNodeCall::setReaderUINode)
        .onePage()
        .ads(HouseAdAction::banner);
}

}  // namespace houseRow
