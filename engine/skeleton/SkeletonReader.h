// The work of reading one skeleton document into skeleton data.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/skeleton/JsonValues.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Atlas;
class Attachment;
class MeshAttachment;
struct AtlasRegion;

// Thrown for faults that make the whole document unusable; caught by SkeletonJson.
class SkeletonFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SkeletonReader {
public:
    using Json = nlohmann::json;
    SkeletonReader(SkeletonData& data, Atlas* atlas, float scale) : _data(data), _atlas(atlas), _scale(scale) {}
    void read(const Json& root);

    // Major and minor editor version, e.g. 38 for "3.8.99", 42 for "4.2.22".
    int getVersion() const { return _version; }
    float getScale() const { return _scale; }
    SkeletonData& getData() { return _data; }

private:
    void readMetadata(const Json& root);
    void readBones(const Json& bones);
    int parentOf(const Json& map, const BoneData& bone) const;
    void readSlots(const Json& slots);
    void readSkins(const Json& skins);
    void readSkin(const std::string& name, const Json& skin);
    void readEvents(const Json& events);
    std::unique_ptr<Attachment> readAttachment(const std::string& key, const Json& map);
    std::unique_ptr<Attachment> readRegion(const std::string& key, const std::string& name, const Json& map);
    std::unique_ptr<Attachment> readMesh(const std::string& key, const std::string& name, const Json& map);
    std::unique_ptr<Attachment> readBoundingBox(const std::string& key, const std::string& name, const Json& map);
    std::unique_ptr<Attachment> readLinkedMesh(const std::string& key, const std::string& name, const Json& map);
    // Linked meshes share the geometry of a mesh that may be read after them.
    void resolveLinkedMeshes();
    const AtlasRegion* findRegion(const std::string& path);
    void readMeshPicture(MeshAttachment& mesh, const Json& map) const;
    void attachRegion(MeshAttachment& mesh);

    struct LinkedMesh {
        MeshAttachment* mesh;
        std::string parentSkin;
        int slotIndex;
        std::string parentKey;
        bool followsParentDeform;
    };
    std::vector<LinkedMesh> _linkedMeshes;
    int _slotIndex = -1;  // the slot whose attachments are being read

    SkeletonData& _data;
    Atlas* _atlas;
    float _scale;
    int _version = 38;
};

}  // namespace engine
