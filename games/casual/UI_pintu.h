// UI_pintu: the animal silhouettes (pintu = picture puzzle), house 16; its layout is "jianying" (silhouette).
// The animal silhouettes: ten pictures dragged onto their own silhouettes, rated by the misses.
#pragma once

#include "app/HouseActivity.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class Touch;
}  // namespace engine

class UI_pintu : public ButtonMediator, public HouseActivity {
public:
    // A placed picture carries this opacity and is never picked again.
    static constexpr int kPlacedOpacity = 254;
    static constexpr int kAnimalCount = 10;
    // Seconds from the last placement to the result.
    static constexpr float kResultDelay = 2;

    static UI_pintu* create();
    bool init() override;

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;

    // The result's rating for a number of misses: 0 without one, 1 up to ten, 2 above.
    static int ratingFor(int misses);

    // What tests read.
    int getMissCount() const { return _missCount; }
    int getPlacedCount() const { return _placedCount; }
    int getPickIndex() const { return _pickIndex; }

    const char* getKindName() const override { return "UI_pintu"; }

private:
    bool touchResultButton(const engine::Vec2& p);
    bool pickPicture(engine::Touch* touch, const engine::Vec2& p);
    bool placeOnSilhouette(engine::Touch* touch);
    void place(engine::Node* picture, engine::Node* silhouette);
    engine::Node* layoutChild(const char* name) const;

    int _missCount = 0;
    int _placedCount = 0;
    int _pickIndex = 0;
    bool _resultShown = false;
};
