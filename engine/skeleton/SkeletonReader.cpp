/*
 * Fills SkeletonData from a parsed JSON document, turning references by name into indices as it
 * goes. The sections are read in order of dependency: metadata sets the version, then bones,
 * slots, events and skins, then linked meshes are completed, then animations. Faults in the bones
 * or slots throw SkeletonFileError and end the reading, while a malformed attachment is just left
 * out of its skin. Two members carry state between steps: _slotIndex is the slot whose attachments
 * are being read, and _linkedMeshes lists the meshes still waiting for their parent's geometry.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <cstdio>
#include <limits>

#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/skeleton/AnimationReader.h"
#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"

namespace engine {

using namespace json_values;

namespace {

// Most vertices a mesh may have: triangle indices are 16 bits.
constexpr size_t kMaxMeshVertices = std::numeric_limits<uint16_t>::max();

// Packs major and minor into one comparable number: "3.8.99" gives 38 and "4.1" gives 41. The
// minor part is capped at 9 so that it can't spill into the major, which makes "3.10" 39. A lone
// "4" gives 40, and 0 means that no usable version was found.
int parseVersion(const std::string& text) {
    int major = 0, minor = 0;
    if (std::sscanf(text.c_str(), "%d.%d", &major, &minor) < 1 || major < 0 || major > 99 || minor < 0) {
        return 0;
    }
    return major * 10 + std::min(minor, 9);
}

// An unknown word falls back to NORMAL instead of failing the file.
Inherit parseInherit(const std::string& text) {
    if (text == "onlyTranslation")
        return Inherit::ONLY_TRANSLATION;
    if (text == "noRotationOrReflection")
        return Inherit::NO_ROTATION_OR_REFLECTION;
    if (text == "noScale")
        return Inherit::NO_SCALE;
    if (text == "noScaleOrReflection")
        return Inherit::NO_SCALE_OR_REFLECTION;
    return Inherit::NORMAL;
}

SlotBlend parseBlend(const std::string& text) {
    if (text == "additive")
        return SlotBlend::ADDITIVE;
    if (text == "multiply")
        return SlotBlend::MULTIPLY;
    if (text == "screen")
        return SlotBlend::SCREEN;
    return SlotBlend::NORMAL;
}

// An absent member or a single entry that isn't a number fails the whole list; an empty array
// succeeds. After a failure out may hold the entries before the bad one, so callers must check the
// result first.
bool readFloats(const nlohmann::json* array, std::vector<float>& out) {
    out.clear();
    if (!array || !array->is_array()) {
        return false;
    }
    out.reserve(array->size());
    for (const auto& value : *array) {
        if (!value.is_number()) {
            return false;
        }
        out.push_back(toFloat(value, 0));
    }
    return true;
}

// Fills a vertex attachment from a flat list: x,y pairs, or per vertex a bone count and
// (bone, x, y, weight) groups. False when the list does not fit either form.
bool readVertices(VertexAttachment& attachment, const std::vector<float>& values, int vertexCount, int boneCount,
                  float scale) {
    attachment.vertexCount = vertexCount;
    // Length alone tells the forms apart. Two vertices take 4 values as plain pairs, but 10 when
    // each is bound to one bone, as a count and one group of four.
    if (values.size() == 2 * static_cast<size_t>(vertexCount)) {
        attachment.vertices = values;
        for (float& value : attachment.vertices)
            value *= scale;
        return true;
    }
    size_t at = 0;
    for (int i = 0; i < vertexCount; ++i) {
        if (at >= values.size())
            return false;
        float countValue = values[at++];
        // Written as a negated range test so that NaN fails too, and checked before the cast to
        // int.
        if (!(countValue >= 0 && countValue <= boneCount))
            return false;
        int count = static_cast<int>(countValue);
        // The output keeps two parallel streams: bones gets each count followed by its bone
        // indices, and vertices gets x, y, weight for each. With scale 0.5, the values 1, 3, 10,
        // 20, 1 give bones 1, 3 and vertices 5, 10, 1. Weights are not scaled.
        attachment.bones.push_back(count);
        for (int k = 0; k < count; ++k) {
            if (at + 4 > values.size())
                return false;
            float bone = values[at];
            if (!(bone >= 0 && bone < boneCount))
                return false;
            attachment.bones.push_back(static_cast<int>(bone));
            attachment.vertices.push_back(values[at + 1] * scale);
            attachment.vertices.push_back(values[at + 2] * scale);
            attachment.vertices.push_back(values[at + 3]);
            at += 4;
        }
    }
    // Values left over mean the list doesn't match the vertex count, so it is refused.
    return at == values.size();
}

// Bones and slots are found by name, so each needs one of its own.
std::string uniqueName(const nlohmann::json& map, bool taken, const char* kind) {
    std::string name = text(map, "name", "");
    if (name.empty() || taken) {
        throw SkeletonFileError(std::string(kind) + " without a unique name");
    }
    return name;
}

}  // namespace

void SkeletonReader::read(const Json& root) {
    if (!root.is_object()) {
        throw SkeletonFileError("not a JSON object");
    }
    // Has to run before the skins, because attachRegion depends on _version.
    readMetadata(root);
    const Json* bones = member(root, "bones");
    // Bones are the one section a file can't do without; the others are read only when present.
    if (!bones || !bones->is_array() || bones->empty()) {
        throw SkeletonFileError("no bones");
    }
    readBones(*bones);
    if (const Json* slots = member(root, "slots"))
        readSlots(*slots);
    if (const Json* events = member(root, "events"))
        readEvents(*events);
    if (const Json* skins = member(root, "skins"))
        readSkins(*skins);
    // Waits until every skin is read, since a linked mesh may name a parent in a skin further down
    // the file.
    resolveLinkedMeshes();
    if (const Json* animations = member(root, "animations")) {
        AnimationReader(*this).readAll(*animations);
    }
}

void SkeletonReader::readMetadata(const Json& root) {
    const Json* skeleton = member(root, "skeleton");
    const Json* skins = member(root, "skins");
    // A guess from the layout, used when the version text is absent or unreadable: skins as an
    // object mean 3.7, otherwise 3.8 is assumed.
    _version = skins && skins->is_object() ? 37 : 38;
    if (!skeleton) {
        return;
    }
    _data.hash = text(*skeleton, "hash", "");
    _data.version = text(*skeleton, "spine", "");
    if (int version = parseVersion(_data.version)) {
        _version = version;
    }
    // The setup box stays in the file's own units; unlike bone positions it is not multiplied by
    // _scale.
    _data.x = number(*skeleton, "x", 0);
    _data.y = number(*skeleton, "y", 0);
    _data.width = number(*skeleton, "width", 0);
    _data.height = number(*skeleton, "height", 0);
}

void SkeletonReader::readBones(const Json& bones) {
    std::vector<BoneData>& out = _data.getBones();
    out.reserve(bones.size());
    for (const Json& map : bones) {
        BoneData bone;
        // The bone is not in the list yet, so a match here can only be an earlier bone of the same
        // name.
        bone.name = uniqueName(map, _data.findBoneIndex(text(map, "name", "")) >= 0, "bone");
        bone.index = static_cast<int>(out.size());
        // parentOf reads the bone's name and index, so both must be set by now.
        bone.parentIndex = parentOf(map, bone);
        // Lengths and positions take the scale; angles and scale factors don't depend on the unit
        // and stay as they are.
        bone.length = number(map, "length", 0) * _scale;
        bone.x = number(map, "x", 0) * _scale;
        bone.y = number(map, "y", 0) * _scale;
        bone.rotation = number(map, "rotation", 0);
        bone.scaleX = number(map, "scaleX", 1);
        bone.scaleY = number(map, "scaleY", 1);
        bone.shearX = number(map, "shearX", 0);
        bone.shearY = number(map, "shearY", 0);
        // "inherit" wins when both keys are present, then "transform", then the normal mode.
        bone.inherit = parseInherit(text(map, "inherit", text(map, "transform", "normal")));
        bone.skinRequired = boolean(map, "skin", false);
        out.push_back(bone);
    }
}

// Only the first bone may go without a parent, and a parent comes before its children.
int SkeletonReader::parentOf(const Json& map, const BoneData& bone) const {
    std::string parent = text(map, "parent", "");
    if (parent.empty()) {
        if (bone.index > 0) {
            throw SkeletonFileError("second root bone: " + bone.name);
        }
        return -1;
    }
    // Only bones already added can be found, so a parent listed later, or the bone itself, counts
    // as missing. Each parentIndex is therefore smaller than the bone's own index, which rules out
    // cycles and lets one forward pass see parents first.
    int index = _data.findBoneIndex(parent);
    if (index < 0) {
        throw SkeletonFileError("parent bone not found: " + parent);
    }
    return index;
}

void SkeletonReader::readSlots(const Json& slots) {
    // A section of the wrong type is ignored here, where for bones it would throw.
    if (!slots.is_array()) {
        return;
    }
    std::vector<SlotData>& out = _data.getSlots();
    for (const Json& map : slots) {
        SlotData slot;
        slot.name = uniqueName(map, _data.findSlotIndex(text(map, "name", "")) >= 0, "slot");
        slot.index = static_cast<int>(out.size());
        std::string bone = text(map, "bone", "");
        // An unknown bone ends the reading, so each stored slot has a valid boneIndex.
        slot.boneIndex = _data.findBoneIndex(bone);
        if (slot.boneIndex < 0) {
            throw SkeletonFileError("slot bone not found: " + bone);
        }
        slot.color = color(map, "color", Color4F());
        if (const Json* dark = member(map, "dark"); dark && dark->is_string()) {
            // Marked as having a dark colour by parseColor's result, not by the key merely being
            // there.
            slot.hasDarkColor = parseColor(dark->get<std::string>(), slot.darkColor);
        }
        slot.attachmentName = text(map, "attachment", "");
        slot.blend = parseBlend(text(map, "blend", "normal"));
        out.push_back(slot);
    }
}

void SkeletonReader::readEvents(const Json& events) {
    if (!events.is_object()) {
        return;
    }
    // The key of each member is the event's name; fields it leaves out get the defaults given
    // here.
    for (auto it = events.begin(); it != events.end(); ++it) {
        auto event = std::make_unique<EventData>();
        event->name = it.key();
        event->intValue = integer(*it, "int", 0);
        event->floatValue = number(*it, "float", 0);
        event->stringValue = text(*it, "string", "");
        event->audioPath = text(*it, "audio", "");
        event->volume = number(*it, "volume", 1);
        event->balance = number(*it, "balance", 0);
        _data.getEvents().push_back(std::move(event));
    }
}

// Accepts two layouts: an object from skin name to its slots, or an array of objects with "name",
// "attachments" and optionally "bones".
void SkeletonReader::readSkins(const Json& skins) {
    if (skins.is_object()) {
        for (auto it = skins.begin(); it != skins.end(); ++it) {
            readSkin(it.key(), *it);
        }
        return;
    }
    if (!skins.is_array()) {
        return;
    }
    for (const Json& skin : skins) {
        std::string name = text(skin, "name", "");
        if (name.empty()) {
            continue;
        }
        const Json* attachments = member(skin, "attachments");
        // A skin without attachments is still created, empty, so that its bone list has somewhere
        // to go.
        readSkin(name, attachments ? *attachments : Json::object());
        Skin* added = _data.findSkin(name);
        if (const Json* bones = member(skin, "bones"); added && bones && bones->is_array()) {
            for (const Json& bone : *bones) {
                // Entries that aren't strings or name no known bone are passed over without
                // failing the skin.
                int index = bone.is_string() ? _data.findBoneIndex(bone.get<std::string>()) : -1;
                if (index >= 0)
                    added->getBones().push_back(index);
            }
        }
    }
}

void SkeletonReader::readSkin(const std::string& name, const Json& slots) {
    if (_data.findSkin(name)) {
        return;  // the first skin of a name wins
    }
    auto skin = std::make_unique<Skin>(name);
    if (slots.is_object()) {
        for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
            int slotIndex = _data.findSlotIndex(slot.key());
            // Attachments for a slot that doesn't exist are skipped, as no index could hold them.
            if (slotIndex < 0 || !slot->is_object()) {
                continue;
            }
            // Remembered for readLinkedMesh, which is reached through readAttachment and isn't
            // handed the slot.
            _slotIndex = slotIndex;
            for (auto entry = slot->begin(); entry != slot->end(); ++entry) {
                // A null result drops this one attachment; the rest of the slot is still read.
                if (auto attachment = readAttachment(entry.key(), *entry)) {
                    skin->setAttachment(slotIndex, std::move(attachment));
                }
            }
        }
    }
    _data.getSkins().push_back(std::move(skin));
}

std::unique_ptr<Attachment> SkeletonReader::readAttachment(const std::string& key, const Json& map) {
    if (!map.is_object()) {
        return nullptr;
    }
    // The defaults chain: an entry under the key "head" with neither "name" nor "path" gets "head"
    // for both. The key itself stays the one used for lookup in the skin.
    std::string name = text(map, "name", key);
    std::string type = text(map, "type", "region");
    if (type == "region")
        return readRegion(key, name, map);
    if (type == "mesh")
        return readMesh(key, name, map);
    if (type == "boundingbox")
        return readBoundingBox(key, name, map);
    if (type == "linkedmesh")
        return readLinkedMesh(key, name, map);
    return nullptr;  // kinds this runtime does not draw or test
}

const AtlasRegion* SkeletonReader::findRegion(const std::string& path) {
    // Without an atlas, or with one that has no pages, nothing is traced. A trace line appears
    // only when an atlas with pages lacks the region.
    if (!_atlas || _atlas->getPages().empty()) {
        return nullptr;
    }
    const AtlasRegion* region = _atlas->findRegion(path);
    if (!region) {
        traceMissing(path);
    }
    return region;
}

std::unique_ptr<Attachment> SkeletonReader::readRegion(const std::string& key, const std::string& name,
                                                       const Json& map) {
    auto region = std::make_unique<RegionAttachment>(key, name);
    region->path = text(map, "path", name);
    region->x = number(map, "x", 0) * _scale;
    region->y = number(map, "y", 0) * _scale;
    region->rotation = number(map, "rotation", 0);
    region->scaleX = number(map, "scaleX", 1);
    region->scaleY = number(map, "scaleY", 1);
    region->width = number(map, "width", 32) * _scale;
    region->height = number(map, "height", 32) * _scale;
    region->color = color(map, "color", Color4F());
    const AtlasRegion* atlasRegion = findRegion(region->path);
    // The page is asked for only once the region is known. An attachment whose region wasn't found
    // is still kept, with null for both.
    region->setRegion(atlasRegion, atlasRegion ? &_atlas->getPage(*atlasRegion) : nullptr);
    return region;
}

std::unique_ptr<Attachment> SkeletonReader::readMesh(const std::string& key, const std::string& name, const Json& map) {
    auto mesh = std::make_unique<MeshAttachment>(key, name);
    readMeshPicture(*mesh, map);
    std::vector<float> vertices, triangles;
    // The tests run left to right and the first failure drops the mesh. The uvs must pair up,
    // their count sets the number of vertices and must fit 16-bit indices, and the triangles must
    // come in threes. An empty uv list passes; the draw list skips a mesh of no vertices.
    if (!readFloats(member(map, "uvs"), mesh->regionUVs) || mesh->regionUVs.size() % 2 != 0 ||
        mesh->regionUVs.size() / 2 > kMaxMeshVertices || !readFloats(member(map, "vertices"), vertices) ||
        !readFloats(member(map, "triangles"), triangles) || triangles.size() % 3 != 0) {
        return nullptr;
    }
    int vertexCount = static_cast<int>(mesh->regionUVs.size() / 2);
    int boneCount = static_cast<int>(_data.getBones().size());
    // The uvs have two floats per vertex, as plain vertices do, so equal lengths mean unweighted.
    // Four vertices have 8 uvs: 8 vertex values are plain, while 20 would fit one bone each. The
    // form actually read must agree with this.
    bool weighted = vertices.size() != mesh->regionUVs.size();
    if (!readVertices(*mesh, vertices, vertexCount, boneCount, _scale) || mesh->isWeighted() != weighted) {
        return nullptr;
    }
    for (float index : triangles) {
        // With each index below vertexCount, the cast to 16 bits loses nothing and drawing can't
        // reach past the mesh's vertices.
        if (!(index >= 0 && index < vertexCount)) {
            return nullptr;
        }
        mesh->triangles.push_back(static_cast<uint16_t>(index));
    }
    // A hull length outside the mesh is pulled into 0 to vertexCount instead of dropping the mesh.
    mesh->hullLength = std::clamp(integer(map, "hull", 0), 0, vertexCount);
    attachRegion(*mesh);
    return mesh;
}

// Holds what a linked mesh has of its own: path, colour and size. Geometry is left to the callers.
void SkeletonReader::readMeshPicture(MeshAttachment& mesh, const Json& map) const {
    mesh.path = text(map, "path", mesh.getName());
    mesh.color = color(map, "color", Color4F());
    mesh.width = number(map, "width", 0) * _scale;
    mesh.height = number(map, "height", 0) * _scale;
}

void SkeletonReader::attachRegion(MeshAttachment& mesh) {
    const AtlasRegion* atlasRegion = findRegion(mesh.path);
    // The last argument is true for files of version 4.0 and up.
    mesh.setRegion(atlasRegion, atlasRegion ? &_atlas->getPage(*atlasRegion) : nullptr, _version >= 40);
}

std::unique_ptr<Attachment> SkeletonReader::readLinkedMesh(const std::string& key, const std::string& name,
                                                           const Json& map) {
    auto mesh = std::make_unique<MeshAttachment>(key, name);
    readMeshPicture(*mesh, map);
    // "deform" became "timelines" in 4.1; either says whether the parent's deform keys apply.
    bool follows = boolean(map, "timelines", boolean(map, "deform", true));
    // Only noted for now, as the parent may not have been read yet. The plain pointer stays good
    // because moving the unique_ptr into the skin doesn't move the mesh itself.
    _linkedMeshes.push_back({mesh.get(), text(map, "skin", "default"), _slotIndex, text(map, "parent", ""), follows});
    return mesh;
}

void SkeletonReader::resolveLinkedMeshes() {
    for (const LinkedMesh& link : _linkedMeshes) {
        Skin* skin = _data.findSkin(link.parentSkin);
        Attachment* parent = skin ? skin->getAttachment(link.slotIndex, link.parentKey) : nullptr;
        // The cast below needs a real mesh as parent, and a mesh that names itself has no geometry
        // to give.
        if (!parent || parent->getType() != AttachmentType::MESH || parent == link.mesh) {
            continue;  // stays an empty mesh: nothing to draw, nothing to break
        }
        const auto& source = static_cast<const MeshAttachment&>(*parent);
        MeshAttachment& mesh = *link.mesh;
        // The geometry is copied, so both meshes own their lists; path, colour and size remain
        // those read for the link.
        mesh.bones = source.bones;
        mesh.vertices = source.vertices;
        mesh.vertexCount = source.vertexCount;
        mesh.regionUVs = source.regionUVs;
        mesh.triangles = source.triangles;
        mesh.hullLength = source.hullLength;
        if (link.followsParentDeform) {
            mesh.setDeformSource(source.getDeformSource());
        }
        // The picture is looked up only now, after regionUVs has been copied. A link skipped above
        // never gets this far, so it traces no missing region.
        attachRegion(mesh);
    }
    // Drops the plain pointers once they have served their purpose.
    _linkedMeshes.clear();
}

std::unique_ptr<Attachment> SkeletonReader::readBoundingBox(const std::string& key, const std::string& name,
                                                            const Json& map) {
    auto box = std::make_unique<BoundingBoxAttachment>(key, name);
    std::vector<float> vertices;
    // A box has no uvs to count, so the file states the number of vertices. When it is left out
    // the count is 0, and only an empty vertex list is then accepted.
    int vertexCount = integer(map, "vertexCount", 0);
    // Tested for a negative value first, because the cast to size_t would turn one into a huge
    // number.
    if (vertexCount < 0 || static_cast<size_t>(vertexCount) > kMaxMeshVertices ||
        !readFloats(member(map, "vertices"), vertices)) {
        return nullptr;
    }
    int boneCount = static_cast<int>(_data.getBones().size());
    if (!readVertices(*box, vertices, vertexCount, boneCount, _scale)) {
        return nullptr;
    }
    return box;
}

}  // namespace engine
