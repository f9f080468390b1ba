// TanGramScene: the tangram, house 17; its layout and pictures say "pintu" (picture puzzle).
// The tangram: fourteen picture shapes, offered one at a time, turned and snapped onto a 6 x 6 board.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class TanGramScene : public ButtonMediator, public HouseActivity {
public:
    // The guide's moving hand and its ripple; the rotate hint's ripple.
    static constexpr int kTagGuideHand = 300;
    static constexpr int kTagGuideRipple = 301;
    static constexpr int kTagRotateRipple = 1005;
    // Placements between two praise voices.
    static constexpr int kPraiseEvery = 3;
    // Seconds from the last placement to the silhouette house.
    static constexpr float kSilhouetteDelay = 5;

    static TanGramScene* create();
    void onEnter() override;
    void onExit() override;

    void onRun();
    void initGrid();
    void sourceCube();
    engine::Sprite* createSprite(engine::Node* parent, engine::Vec2 position, const std::string& picture, int cubeType);
    void showNextCube();
    void transformCube(engine::Node* pivot);
    int checkChildCube(int unused, int count);
    void guide();

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;

    // What tests read.
    const std::vector<engine::Sprite*>& getGridCells() const { return _gridCells; }
    const std::vector<engine::Sprite*>& getShapes() const { return _shapes; }
    size_t placedCount() const { return outCubeVector.size(); }
    bool isPlaced(engine::Sprite* firstPiece) const;
    int getOfferIndex() const { return _offerIndex; }
    int getGuideStep() const { return _guideStep; }
    engine::Sprite* getOfferedPiece() const { return _offeredPiece; }
    engine::Sprite* getLastPiece() const { return _lastPiece; }
    float getCellSize() const { return _cellSize; }
    // The centre of board cell k in layout-root coordinates.
    engine::Vec2 cellCentre(int k) const;
    // The board cell under a point of the layout root, rounding down per axis; -1 off the board.
    int cellAt(const engine::Vec2& p) const;
    // Every piece of a shape, the first piece first.
    static std::vector<engine::Sprite*> piecesOf(engine::Sprite* firstPiece);

    const char* getKindName() const override { return "TanGramScene"; }

private:
    // Touch began, one step each.
    bool touchButtons(const engine::Vec2& p, bool firstGuideStep);
    void rotateLastPiece();
    engine::Sprite* shapeAt(const engine::Vec2& p) const;
    void pickUp(engine::Sprite* firstPiece, const engine::Vec2& p);
    // Touch ended.
    void fadeCoverOut();
    void throwOut(engine::Sprite* firstPiece);
    bool trySnap(engine::Sprite* firstPiece);
    bool takesFirstCell(engine::Sprite* firstPiece, int k) const;
    bool recordedCellsAreDistinct(int firstCell) const;
    void snap(engine::Sprite* firstPiece, int k);
    void countNewPlacement(engine::Sprite* firstPiece);
    void celebrate();

    void startButtonPulses();
    void showCoverLater();
    void startRotateHint();
    void startMoveHint(const engine::Vec2& from, const engine::Vec2& to);

    // Pieces and the board.
    void showCarriedLook(engine::Sprite* firstPiece, bool carried);
    void freeCellsOf(engine::Sprite* firstPiece);
    void markCell(engine::Sprite* piece, int k);
    bool ownsCell(engine::Sprite* firstPiece, int k) const;
    bool childOwnsCell(engine::Sprite* firstPiece, int k) const;
    int shapeIndex(engine::Sprite* firstPiece) const;
    engine::Vec2 pivotOffset(engine::Sprite* firstPiece) const;
    engine::Vec2 inRoot(engine::Node* node) const;
    engine::Vec2 touchInRoot(const engine::Vec2& world) const;
    engine::Node* layoutChild(const std::string& name) const;

    engine::Vec2 _guideTarget;
    engine::Vec2 _dragStart;
    engine::Vec2 _shapeHome;
    int _praiseCount = 0;
    int _offerIndex = 0;
    int _guideStep = 0;
    bool _isDragging = false;
    float _cellSize = 90;
    engine::Vec2 _dragOffset;
    engine::Sprite* _dragPiece = nullptr;
    engine::Sprite* _offeredPiece = nullptr;
    engine::Sprite* _lastPiece = nullptr;
    engine::Sprite* _playArea = nullptr;
    std::vector<engine::Sprite*> _gridCells;
    std::vector<engine::Sprite*> _shapes;
    std::vector<engine::RefPtr<engine::Sprite>> outCubeVector;
    std::vector<int> _childIndex;
    std::vector<int> _childCell;
    std::array<std::vector<engine::Vec2>, 4> _pivotOffsets;
    std::vector<engine::Vec2> _homes;
};
