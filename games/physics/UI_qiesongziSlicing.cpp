// The slicing machinery of UI_qiesongzi: the frame step, the split of a sprite and its pieces' bodies.
#include <algorithm>
#include <cmath>

#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "games/physics/Blade.h"
#include "games/physics/FruitLayer.h"
#include "games/physics/PolygonSprite.h"
#include "games/physics/RaycastCallback.h"
#include "games/physics/SafePolygon.h"
#include "games/physics/SliceKinds.h"
#include "games/physics/UI_qiesongzi.h"
#include "state/GameOther.h"

namespace {

// Turns the direction of a cut into the directions of its two sides: plus for piece a, minus for
// piece b.
constexpr float kQuarterTurn = 1.570796f;
constexpr float kRadiansToDegrees = 57.29578f;
// Compared with a squared length, so no root is needed; it stands for an edge of about 1.2e-7 m.
constexpr float kShortestEdgeSquared = 1.4210855e-14f;
constexpr float kSmallestArea = 0.0001f;

// Null for a body that carries no sprite, so loops over the world's body list must test the
// result.
PolygonSprite* spriteOf(b2Body* body) { return reinterpret_cast<PolygonSprite*>(body->GetUserData().pointer); }

// Positive when p lies left of the line from a to b, negative on its right, zero on it. With a
// (0,0), b (1,0) and p (0,1) it gives 1.
float cross(const b2Vec2& a, const b2Vec2& b, const b2Vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

// Frame --------------------------------------------------------------------------------------------

void UI_qiesongzi::update(float dt) {
    // Runs before the world test, so the trail also shrinks while no world is running.
    shortenTrail(dt);
    if (!FruitLayer::runningWorld()) {
        return;
    }
    // Cuts and removals come before the step, because Box2D forbids creating or destroying bodies
    // during Step. The sprites are synced last, so they show the positions of this frame, new
    // pieces included.
    checkAndSliceObjects();
    cleanSprites();
    // The step is fixed and ignores dt, so the simulated time depends on the frame rate: 60 frames
    // advance the world by 1.8 s.
    FruitLayer::runningWorld()->Step(kStepSeconds, 8, 1);
    syncSprites();
}

void UI_qiesongzi::shortenTrail(float dt) {
    // A path of three points or fewer stays as it is, and popRemainder is left untouched.
    if (!currentBlade || currentBlade->getPath().size() <= 3) {
        return;
    }
    // Removes 1.2 points per sixtieth of a second and carries the rounding error over. At 60
    // frames per second, starting from 0, popEx gets 1, 1, 2, 1, 1: six points in five frames. The
    // remainder can be negative, as after the 2, when it is -0.4.
    const float a = dt * 60 * 1.2f + popRemainder;
    const float n = std::round(a);
    popRemainder = a - n;
    currentBlade->popEx(static_cast<int>(n));
}

void UI_qiesongzi::checkAndSliceObjects() {
    const double now = RaycastCallback::now();
    // Splitting adds and destroys bodies, so the finished cuts are gathered first and the world's
    // list is not walked while it changes.
    std::vector<PolygonSprite*> complete;
    for (b2Body* body = FruitLayer::runningWorld()->GetBodyList(); body; body = body->GetNext()) {
        PolygonSprite* sprite = spriteOf(body);
        if (!sprite || !sprite->sliceEntered) {
            continue;
        }
        // sliceEntryTime acts as a deadline here: once it has passed, both marks are dropped, even
        // if the exit was already found. A cut counts only with both marks set in time.
        if (now > sprite->sliceEntryTime) {
            sprite->sliceEntered = false;
            sprite->sliceExited = false;
        } else if (sprite->sliceExited) {
            complete.push_back(sprite);
        }
    }
    for (PolygonSprite* sprite : complete) {
        splitPolygonSprite(sprite);
    }
}

void UI_qiesongzi::cleanSprites() {
    // Collected first and removed after the loop, so that a removal cannot disturb the list being
    // walked.
    std::vector<PolygonSprite*> fallen;
    for (const engine::RefPtr<PolygonSprite>& sprite : FruitLayer::instance->pieces()) {
        if (sprite->getPositionY() < kBottomLimit) {
            fallen.push_back(sprite.get());
        }
    }
    for (PolygonSprite* sprite : fallen) {
        FruitLayer::instance->removeSprite(sprite);
    }
}

void UI_qiesongzi::syncSprites() {
    for (b2Body* body = FruitLayer::runningWorld()->GetBodyList(); body; body = body->GetNext()) {
        PolygonSprite* sprite = spriteOf(body);
        if (!sprite) {
            continue;
        }
        const b2Vec2& p = body->GetPosition();
        // The qualified name calls PRFilledPolygon's setPosition directly, even if PolygonSprite
        // overrides it. Box2D works in metres, the sprites in points.
        sprite->PRFilledPolygon::setPosition(
            engine::Vec2(p.x * PolygonSprite::kPointsPerMetre, p.y * PolygonSprite::kPointsPerMetre));
        // Box2D angles are counterclockwise radians, while the sprite takes degrees with the
        // opposite sign: a quarter turn of the body becomes about -90.
        sprite->setRotation(-(body->GetAngle() * kRadiansToDegrees));
    }
}

void UI_qiesongzi::clearSlices() {
    if (!FruitLayer::runningWorld()) {
        return;
    }
    // Forgets half-made cuts on every body, so an entry from one swipe cannot pair with an exit
    // from another.
    for (b2Body* body = FruitLayer::runningWorld()->GetBodyList(); body; body = body->GetNext()) {
        if (PolygonSprite* sprite = spriteOf(body)) {
            sprite->sliceEntered = false;
            sprite->sliceExited = false;
        }
    }
}

// Split ---------------------------------------------------------------------------------------------

void UI_qiesongzi::splitPolygonSprite(PolygonSprite* sprite) {
    // Sorts the outline's corners to the two sides of the cut and builds both new bodies before
    // the old sprite is touched, so a refused cut leaves the object whole.
    b2Body* body = sprite->body;
    b2Fixture* fixture = body ? body->GetFixtureList() : nullptr;
    // The shape is cast to a polygon without a further check below, so other shapes must leave
    // here.
    if (!fixture || fixture->GetType() != b2Shape::e_polygon) {
        return;
    }
    const auto* shape = static_cast<const b2PolygonShape*>(fixture->GetShape());
    const b2Vec2 entry = sprite->entryPoint;
    const b2Vec2 exit = sprite->exitPoint;
    // Both halves start with the cut's ends, which become their shared edge. All these points are
    // in the body's own frame, like the shape's vertices.
    std::vector<b2Vec2> a{entry, exit};
    std::vector<b2Vec2> b{entry, exit};
    for (int i = 0; i < shape->m_count; ++i) {
        const b2Vec2& v = shape->m_vertices[i];
        // A cut exactly through a corner would otherwise put that point in twice, giving an edge
        // of length zero that areVerticesAcceptable refuses. Other corners go to a when left of
        // the cut, else to b. A square with corners at ±1, cut from (-1,0) to (1,0), gives four
        // points each.
        if (v == entry || v == exit) {
            continue;
        }
        (cross(entry, exit, v) > 0 ? a : b).push_back(v);
    }
    const std::vector<b2Vec2> sortedA = arrangeVertices(a.data(), static_cast<int>(a.size()));
    const std::vector<b2Vec2> sortedB = arrangeVertices(b.data(), static_cast<int>(b.size()));
    const int countA = static_cast<int>(sortedA.size());
    const int countB = static_cast<int>(sortedB.size());
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    // Each half needs at least four points, so slicing a single corner off as a triangle is
    // refused. Everything is tested before the first body is made.
    if (areVerticesAcceptable(sortedA.data(), countA) && areVerticesAcceptable(sortedB.data(), countB) && countA >= 4 &&
        countB >= 4) {
        const float density = fixture->GetDensity();
        const float friction = fixture->GetFriction();
        const float restitution = fixture->GetRestitution();
        // The pieces keep the old position and angle because their vertices are still in the old
        // body's frame.
        bodyA = createBodyWithPosition(body->GetPosition(), body->GetAngle(), sortedA.data(), countA, density, friction,
                                       restitution);
        bodyB = bodyA ? createBodyWithPosition(body->GetPosition(), body->GetAngle(), sortedB.data(), countB, density,
                                               friction, restitution)
                      : nullptr;
    }
    // Undoes a half-finished split. Clearing the marks keeps the same failing cut from being tried
    // again next frame.
    if (!bodyA || !bodyB) {
        if (bodyA) {
            FruitLayer::runningWorld()->DestroyBody(bodyA);
        }
        sprite->sliceEntered = false;
        sprite->sliceExited = false;
        return;
    }
    // World points are taken while the old body still exists; the removal comes further down.
    const b2Vec2 worldEntry = body->GetWorldPoint(entry);
    const b2Vec2 worldExit = body->GetWorldPoint(exit);
    const float angle = std::atan2(worldExit.y - worldEntry.y, worldExit.x - worldEntry.x);
    const b2Vec2 midpoint = 0.5f * (worldEntry + worldExit);
    // Holds a reference until the method returns, whatever removeSprite releases.
    engine::RefPtr<PolygonSprite> keep(sprite);
    // Piece a lies left of the cut, so it is pushed a quarter turn to the left, and b the other
    // way. For a cut pointing right, a goes up and b goes down.
    addPiece(sprite, bodyA, angle + kQuarterTurn, midpoint);
    addPiece(sprite, bodyB, angle - kQuarterTurn, midpoint);
    // Must come before the removal, since flyClock reads the sprite's parent and position.
    applyCutEffect(sprite);
    FruitLayer::instance->removeSprite(sprite);
    cutThisSwipe = true;
}

PolygonSprite* UI_qiesongzi::addPiece(PolygonSprite* cut, b2Body* body, float normal, const b2Vec2& midpoint) {
    PolygonSprite* piece = PolygonSprite::spriteWithTexture(cut->getTexture(), body, GameOther::getWindowSmallScale());
    // Without a sprite nothing would draw or track the body, so it is destroyed here; the other
    // piece is still made.
    if (!piece) {
        FruitLayer::runningWorld()->DestroyBody(body);
        return nullptr;
    }
    piece->PRFilledPolygon::setPosition(cut->getPosition());
    piece->setRotation(cut->getRotation());
    engine::Node* parent = fruitLayer ? static_cast<engine::Node*>(fruitLayer) : cut->getParent();
    if (parent) {
        parent->addChild(piece, 1);
    }
    // The list holds a reference, and from here on cleanSprites watches the piece for falling out.
    FruitLayer::instance->pieces().emplace_back(piece);
    // Scaling by the mass gives large and small pieces the same push of 1 m/s. It acts at the
    // middle of the cut rather than at the centre of mass, so a piece may also start to spin.
    const float mass = body->GetMass();
    body->ApplyLinearImpulse(b2Vec2(std::cos(normal) * mass, std::sin(normal) * mass), midpoint, true);
    return piece;
}

// Orders the points counterclockwise: the leftmost, those below the line to the rightmost, the
// rightmost, then the upper ones from right to left. (0,0), (2,0), (1,1), (1,-1) become (0,0),
// (1,-1), (2,0), (1,1).
std::vector<b2Vec2> UI_qiesongzi::arrangeVertices(const b2Vec2* vertices, int count) {
    std::vector<b2Vec2> sorted(vertices, vertices + count);
    std::vector<b2Vec2> arranged(static_cast<size_t>(count));
    if (count < 2) {
        return sorted;
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const b2Vec2& p, const b2Vec2& q) { return p.x < q.x; });
    const b2Vec2 left = sorted.front();
    const b2Vec2 right = sorted.back();
    arranged[0] = left;
    int front = 1;
    int back = count - 1;
    for (int i = 1; i < count - 1; ++i) {
        const b2Vec2& p = sorted[static_cast<size_t>(i)];
        if (cross(left, right, p) < 0) {
            arranged[static_cast<size_t>(front++)] = p;
        } else {
            arranged[static_cast<size_t>(back--)] = p;
        }
    }
    // Every slot but one is filled by now, and front and back meet on it.
    arranged[static_cast<size_t>(front)] = right;
    return arranged;
}

// Checks what a polygon body needs before one is built: the number of corners, edge lengths, area
// and a convex outline.
bool UI_qiesongzi::areVerticesAcceptable(const b2Vec2* vertices, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) {
        return false;
    }
    float area = 0;
    for (int i = 0; i < count; ++i) {
        const b2Vec2& p = vertices[i];
        // The modulo joins the last corner to the first, closing the outline.
        const b2Vec2& q = vertices[(i + 1) % count];
        if ((q - p).LengthSquared() <= kShortestEdgeSquared) {
            return false;
        }
        area += b2Cross(p, q);
    }
    // The sum is twice the signed area, so a clockwise outline comes out negative and is refused
    // along with slivers.
    if (area * 0.5f <= kSmallestArea) {
        return false;
    }
    const b2Vec2 e0 = vertices[0] - vertices[count - 1];
    const b2Vec2 e1 = vertices[1 % count] - vertices[0];
    const float first = b2Cross(e0, e1);
    for (int i = 0; i < count; ++i) {
        const b2Vec2 ei = vertices[i] - vertices[(i + count - 1) % count];
        const b2Vec2 ej = vertices[(i + 1) % count] - vertices[i];
        const float c = b2Cross(ei, ej);
        // A corner that turns against the one at vertex 0 makes the outline concave, and Box2D
        // polygons must be convex. A straight corner, with c zero, passes.
        if ((first > 0 && c < 0) || (first < 0 && c > 0)) {
            return false;
        }
    }
    return true;
}

// Position and angle are in the world, the vertices in the new body's own frame. The caller takes
// a null result as a failed cut.
b2Body* UI_qiesongzi::createBodyWithPosition(const b2Vec2& position, float angle, const b2Vec2* vertices, int count,
                                             float density, float friction, float restitution) {
    engine::log("count::::%d", count);
    return createSafePolygonBody(FruitLayer::runningWorld(), position, angle, vertices, count, density, friction,
                                 restitution, PolygonBodyFilter::solid);
}

// Effects -------------------------------------------------------------------------------------------

void UI_qiesongzi::applyCutEffect(PolygonSprite* sprite) {
    // A sprite type without a row is still cut, but makes no sound and has no effect.
    const SliceKindRow* row = sliceKindRow(sprite->type);
    if (!row) {
        return;
    }
    GameSoundManager::playEffect(row->cutSound);
    switch (row->effect) {
        case CutEffect::mudSplash:
            splashMud();
            break;
        case CutEffect::nuts:
            addNuts(row->nuts);
            break;
        case CutEffect::extraTime:
            flyClock(sprite);
            break;
    }
}

// A cone without nuts leaves the counter as it is.
void UI_qiesongzi::addNuts(int nuts) {
    if (nuts == 0) {
        return;
    }
    songziCount += nuts;
    setSongziCount(static_cast<float>(songziCount));
}

void UI_qiesongzi::splashMud() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float scale = GameOther::getWindowSmallScale();
    engine::Sprite* splash = engine::Sprite::create("_niba_qiesongzi.png");
    splash->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    splash->setScale(scale * 0.2f);
    addChild(splash, 1);
    // The clock can run out before the mud is gone, so neither this change nor the one in the
    // callback may overwrite a finished phase. Otherwise muddy lasts 3.4 s: 0.2 growing, 3.0
    // resting and 0.2 sliding away.
    if (!isFinished()) {
        phase = SlicePhase::muddy;
    }
    splash->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2, scale), engine::DelayTime::create(3.0),
                                               engine::MoveBy::create(0.2, engine::Vec2(0, -win.height)),
                                               engine::CallFunc::create([this] {
                                                   if (!isFinished()) {
                                                       phase = SlicePhase::playing;
                                                   }
                                               }),
                                               engine::RemoveSelf::create()));
}

void UI_qiesongzi::flyClock(PolygonSprite* sprite) {
    engine::Node* root = readerUINode ? readerUINode : this;
    engine::Node* icon = findDescendantByName("daojishizhong_qiesongzi");
    engine::Sprite* clock = engine::Sprite::create("naozhong_qiesongzi.png");
    // Goes through world space because the sprite and the clock have different parents.
    engine::Vec2 at = root->convertToNodeSpace(
        sprite->getParent() ? sprite->getParent()->convertToWorldSpace(sprite->getPosition()) : sprite->getPosition());
    if (sprite->getTexture()) {
        at.x += sprite->getTexture()->getContentSize().width / 2;
        at.y += sprite->getTexture()->getContentSize().height / 2;
    }
    clock->setPosition(at);
    clock->setScale(0);
    root->addChild(clock);
    // Where the clock icon shows, in the root's space, so the clock flies onto it.
    const engine::Vec2 target =
        icon && icon->getParent()
            ? root->convertToNodeSpace(icon->getParent()->convertToWorldSpace(icon->getPosition()))
            : at;
    // The fade runs beside the path; the clock goes when its path ends, at 0.8 s.
    clock->runAction(engine::Sequence::create(engine::DelayTime::create(0.8), engine::FadeOut::create(0.2)));
    // Growing and a hop of 50 points share the first 0.5 s; the hop ends where it began, so the
    // flight to the icon starts at `at`.
    clock->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseBackOut::create(engine::ScaleTo::create(0.5, 0.3f)),
                              engine::JumpBy::create(0.5, engine::Vec2(), 50, 1)),
        engine::CardinalSplineTo::create(0.3, std::vector<engine::Vec2>{at, target}, 0), engine::RemoveSelf::create()));
    // The time is added as the clock starts to fly, not when it lands.
    addClockTime();
}

void UI_qiesongzi::addClockTime() {
    auto step = engine::CallFunc::create([this] {
        // Stops the one-second tick so that it cannot count in between. Repeated in each step,
        // because an earlier clock's sequence may have started it again.
        unschedule(kTickKey);
        remainingSeconds += 2;
        setDaojishi(0);
    });
    // Five steps of 2 seconds, 0.1 s apart, add ten in all. The tick is scheduled anew after the
    // last pause, so it begins with a full second.
    runAction(engine::Sequence::create(
        engine::Repeat::create(engine::Sequence::create(step, engine::DelayTime::create(0.1)), 5),
        engine::CallFunc::create([this] { schedule([this](float dt) { setDaojishi(dt); }, 1.0f, kTickKey); })));
}
