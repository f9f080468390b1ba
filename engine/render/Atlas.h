// A texture atlas in the Spine/libGDX text format: pages (pictures) and the named regions on them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

struct AtlasPage {
    std::string name;  // picture file as the atlas names it
    std::string path;  // where the picture is looked up
    int width = 0;     // from "size"; 0 when the atlas does not say
    int height = 0;
    bool premultipliedAlpha = false;
    bool linearFilter = false;
    bool repeatX = false;
    bool repeatY = false;
    Texture2D* texture = nullptr;  // retained once loaded
};

struct AtlasRegion {
    std::string name;
    int pageIndex = 0;
    int index = -1;
    // Packed rectangle in page pixels, top-left origin, unrotated orientation.
    int x = 0, y = 0, width = 0, height = 0;
    // Whitespace stripped at the left and bottom, and the original picture size.
    int offsetX = 0, offsetY = 0, originalWidth = 0, originalHeight = 0;
    int degrees = 0;  // 0 or 90: stored turned counter-clockwise
    // Page texture coordinates of the packed footprint: (u, v) top-left, (u2, v2) bottom-right.
    float u = 0, v = 0, u2 = 0, v2 = 0;

    bool isRotated() const { return degrees == 90; }
    // Maps a point normalised over the packed picture (t pointing down) to page coordinates.
    void mapUV(float s, float t, float& outU, float& outV) const;
};

class Atlas : public Ref {
public:
    // Reads atlas text; pages are named relative to directory. Never fails: bad lines are skipped.
    static Atlas* createFromText(const std::string& text, const std::string& directory);
    // Reads an atlas file and loads its page pictures; a missing or unreadable file, or one with
    // no region in it, gives an empty atlas and one "missing" trace line.
    static Atlas* createFromFile(const std::string& file);
    ~Atlas() override;

    const std::vector<AtlasPage>& getPages() const { return _pages; }
    const std::vector<AtlasRegion>& getRegions() const { return _regions; }
    const AtlasRegion* findRegion(const std::string& name) const;
    const AtlasPage& getPage(const AtlasRegion& region) const { return _pages[region.pageIndex]; }
    bool isEmpty() const { return _regions.empty(); }

    // Takes each page picture from the texture cache (a checker when it cannot be read). A page
    // marked "pma" already holds premultiplied colour and is uploaded as it is.
    void loadTextures();

private:
    static Texture2D* pageTexture(const AtlasPage& page);

    Atlas() = default;
    friend class AtlasParser;
    std::vector<AtlasPage> _pages;
    std::vector<AtlasRegion> _regions;
};

}  // namespace engine
