// The paint layer that takes touches: the singleton on the running scene that turns a stroke into
// brush stamps and draws them in batches every 0.05 s, uploading the picture once per batch.
#pragma once

#include <deque>
#include <string>

#include "engine/base/Vec2.h"
#include "paint/DrawCopyManager.h"

class DrawImageManager : public DrawCopyManager {
public:
    static constexpr int kZOrder = 1000;
    static constexpr float kBatchInterval = 0.05f;
    static constexpr size_t kBatchStamps = 100;
    static constexpr size_t kSoftCoverBatchStamps = 50;
    // Half the width of a line stamp for the copy brushes; the others draw one pixel wide lines.
    static constexpr int32_t kCopyLineHalfWidth = 5;

    // Made on first use and added to the running scene.
    static DrawImageManager* getInstance();
    // The singleton if it exists, without making one.
    static DrawImageManager* peekInstance() { return _s_instance; }
    // Drops the singleton pointer (the node itself stays with its scene), for an engine reset.
    static void forgetInstance() { _s_instance = nullptr; }
    static DrawImageManager* create();
    ~DrawImageManager() override;
    const char* getKindName() const override { return "DrawImageManager"; }

    void onEnter() override;
    void onExit() override;
    // One batch of pending stamps, or, once a finished stroke is drawn, the draw and range pictures
    // and the target let go.
    void update(float dt) override;

    void addDrawImage(engine::Sprite* sprite, const std::string& initName, const std::string& drawName,
                      const std::string& rangeName, DRAWTYPE type, int32_t brushRadius, bool automatic,
                      engine::Sprite* second);

    void onBeganTouch(const engine::Vec2& p);
    void onMovedTouch(const engine::Vec2& p, bool updateLast);
    void onEndTouch() { touchEnded = true; }

    const std::deque<DrawRect>& getPendingRects() const { return pendingRects; }
    const engine::Vec2& getLastPoint() const { return lastPoint; }
    bool isTouchEnded() const { return touchEnded; }

private:
    static DrawImageManager* _s_instance;

    void addPointRect(const engine::Vec2& p);
    void addLineRect(const engine::Vec2& q, bool vertical);
    // Line stamps from lastPoint towards p, one per pixel along the longer axis.
    void addLineRects(const engine::Vec2& p);
    void drawBatch();
    void drawRect(const DrawRect& rect);

    std::deque<DrawRect> pendingRects;
    engine::Vec2 lastPoint;
    bool touchEnded = false;
};
