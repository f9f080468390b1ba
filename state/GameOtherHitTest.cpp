// Touch hit tests against nodes: content rectangles with their origin at the node's local (0, 0).
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"

namespace {

// The axis-aligned square of side a around p; half the side in integer arithmetic.
engine::Rect fingerSquare(const engine::Vec2& p, int a) {
    // Integer division drops the odd half, so for a = 25 half is 12 and the square runs from p -
    // 12 to p + 13.
    float half = static_cast<float>(a / 2);
    return engine::Rect(p.x - half, p.y - half, static_cast<float>(a), static_cast<float>(a));
}

engine::Rect contentRect(engine::Node* node) { return engine::Rect(engine::Vec2::ZERO, node->getContentSize()); }

// A node scaled to nothing on screen covers no point (its inverse transform would map every point to
// its origin, which lies on its content rectangle).
bool coversNothing(const engine::Node* node) { return node->getNodeToWorldTransform().determinant() == 0; }

// The touch is first converted into the node's own space, so a counts in the node's units and not
// in screen points: on a node shown at half size, a = 20 covers 10 points of the screen. Callers
// check node for null beforehand.
bool fingerHits(engine::Node* node, const engine::Vec2& p, int a) {
    if (coversNothing(node)) {
        return false;
    }
    return fingerSquare(node->convertToNodeSpace(p), a).intersectsRect(contentRect(node));
}

}  // namespace

// Reads the node's own visible flag and opacity and the flag of its direct parent. Ancestors
// further up are not consulted, and neither is the parent's opacity. Null gives false, so callers
// may pass a failed lookup.
bool GameOther::isTouchable(engine::Node* node) {
    if (!node || !node->isVisible() || node->getOpacity() == 0) {
        return false;
    }
    engine::Node* parent = node->getParent();
    return !parent || parent->isVisible();
}

// noChecks skips the visibility and opacity test, but a null node or one scaled to nothing is
// still refused.
bool GameOther::getIsClickNode(engine::Node* node, const engine::Vec2& p, bool noChecks, bool worldScaled) {
    if (!node || (!noChecks && !isTouchable(node))) {
        return false;
    }
    if (coversNothing(node)) {
        return false;
    }
    engine::Rect rect = contentRect(node);
    if (worldScaled) {
        // The rectangle keeps its corner at (0, 0) and grows or shrinks from there: a 100 wide
        // node with a combined scale of 2 gets a 200 wide rectangle.
        engine::Vec2 scale = getNodeToParentScale(node);
        rect.size.width *= scale.x;
        rect.size.height *= scale.y;
    }
    return rect.containsPoint(node->convertToNodeSpace(p));
}

bool GameOther::getIsClickRectNode(engine::Node* node, const engine::Vec2& p, int a, bool noChecks) {
    if (!node || (!noChecks && !isTouchable(node))) {
        return false;
    }
    return fingerHits(node, p, a);
}

bool GameOther::getIsClickButtonMediatorNode(engine::Node* node, const engine::Vec2& p) {
    // Null is handled by isTouchable, which runs first. The finger square reaches 10 units to each
    // side of the touch.
    return isTouchable(node) && fingerHits(node, p, 20);
}

bool GameOther::getIsChildClickNode(engine::Node* node, const engine::Vec2& p, bool noChecks) {
    if (!node || (!noChecks && !isTouchable(node))) {
        return false;
    }
    // The children are only tried while the node itself could be touched.
    if (!isTouchable(node)) {
        return false;
    }
    node->sortAllChildren();
    for (engine::Node* child : node->getChildren()) {
        // Direct children are tested with their own visibility checks, and the first hit ends the
        // walk. A child named "noclick" never counts.
        if (child->getName() != "noclick" && getIsClickNode(child, p, false, false)) {
            return true;
        }
    }
    return false;
}

// The skeleton supplies the touch state and the box size, while node supplies the space the point
// is converted to; buildingAt in the street passes the same object for both.
bool GameOther::getIsSkeletonNode(SpineNode* skeleton, engine::Node* node, const engine::Vec2& p, bool anchored) {
    if (!isTouchable(skeleton) || !node) {
        return false;
    }
    const engine::Size box = skeleton->getBoundingBox().size;
    engine::Rect rect(engine::Vec2::ZERO, box);
    if (anchored) {
        // Moves the box so that the anchor lies on node's origin: a 200 x 100 box with anchor
        // (0.5, 0) spans x from -100 to 100 and y from 0 to 100.
        rect.origin =
            engine::Vec2(-box.width * skeleton->getAnchorPoint().x, -box.height * skeleton->getAnchorPoint().y);
    }
    return rect.containsPoint(node->convertToNodeSpace(p));
}

bool GameOther::getIsSkeletonRectNode(SpineNode* skeleton, const engine::Vec2& p, int a) {
    if (!isTouchable(skeleton)) {
        return false;
    }
    const engine::Rect box(engine::Vec2::ZERO, skeleton->getBoundingBox().size);
    return fingerSquare(skeleton->convertToNodeSpace(p), a).intersectsRect(box);
}

// Works in world space, so p is compared without conversion. An unknown slot, an empty slot and an
// attachment that is neither region nor mesh all give false.
bool GameOther::getIsSlotNode(SpineNode* skeleton, const std::string& slotName, const engine::Vec2& p) {
    engine::Slot* slot = skeleton ? skeleton->findSlot(slotName) : nullptr;
    engine::Attachment* attachment = slot ? slot->getAttachment() : nullptr;
    if (!attachment) {
        return false;
    }
    engine::Vec2 centre;
    engine::Size size;
    if (attachment->getType() == engine::AttachmentType::REGION) {
        auto* region = static_cast<engine::RegionAttachment*>(attachment);
        const engine::Vec2 scale = getNodeToParentScale(skeleton);
        centre = skeleton->convertToWorldSpace(engine::Vec2(region->x, region->y));
        size = engine::Size(region->width * scale.x, region->height * scale.y);
    } else if (attachment->getType() == engine::AttachmentType::MESH) {
        auto* mesh = static_cast<engine::MeshAttachment*>(attachment);
        // A mesh has its centre taken from the slot's bone, whereas a region uses its own x and y.
        centre = skeleton->convertToWorldSpace(slot->getBone().getWorldPosition());
        size = engine::Size(mesh->width, mesh->height);
    } else {
        return false;
    }
    const engine::Rect area(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    return area.containsPoint(p);
}

// Looks for the lock among the node's children by name; the found pointer serves as the answer.
bool GameOther::isRewardLock(engine::Node* node) { return node && node->getChildByName("RewardLock"); }

void GameOther::setGray(engine::Node* node) {
    if (node) {
        node->setColor(kGray);
    }
}

// The colour itself is the state, so a node given kGray by other means than setGray also counts as
// gray.
bool GameOther::isGray(engine::Node* node) { return node && node->getColor() == kGray; }
