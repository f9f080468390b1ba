/*
 * Creates skeleton figures from loaded data or from files, and swaps single parts by taking one
 * slot's attachment from another skin.
 */
#include "state/SpineNode.h"

#include "engine/skeleton/Skin.h"

SpineNode* SpineNode::createWithData(engine::SkeletonData* data) { return engine::createAutoreleased<SpineNode>(data); }

SpineNode* SpineNode::createWithFile(const std::string& skeletonFile, engine::Atlas* atlas, float scale) {
    return engine::createAutoreleased<SpineNode>(skeletonFile, atlas, scale);
}

SpineNode* SpineNode::createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return engine::createAutoreleased<SpineNode>(skeletonFile, atlasFile, scale);
}

bool SpineNode::replacementParts(const std::string& skin, const std::string& slot) {
    if (skin.empty()) {
        return false;
    }
    engine::Skin* found = getSkeletonData().findSkin(skin);
    if (!found) {
        return false;
    }
    engine::Slot* target = findSlot(slot);
    if (!target) {
        return false;
    }
    // The lookup uses the slot's setup attachment name and not the part shown now, so repeated
    // swaps between skins keep using the same key.
    if (engine::Attachment* part = found->getAttachment(target->getIndex(), target->getData().attachmentName)) {
        target->setAttachment(part);
    }
    return true;
}
