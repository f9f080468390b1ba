/*
 * Reads a house's pictures, layouts, effects and figures ahead of use, in slices that fit a time
 * budget. Starting turns the house's record into a queue of names; each step carries on the
 * picture in progress or takes the front item, and items that depend on pictures put those at the
 * front. A set of seen names keeps listed files from being queued twice. Textures stay retained
 * until the next start, and finishing drains the queue and trims the skeleton cache to this
 * house's figures.
 */
#include "app/HousePreload.h"

#include <chrono>
#include <iterator>
#include <string>
#include <vector>

#include "app/HouseTable.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleConfigReader.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "state/CommonAssets.h"

namespace {

// Rows of a picture decoded between two looks at the clock.
constexpr int kRowsAtATime = 32;

// Every house's: the loading curtain's figure, the popups and the result panel with its ornaments.
const char* const kShellItems[] = {"loading_1", kAlertLayout, "nvwumianban", "zhuangshi_xing", "zhuangshi_xin"};
// A story card's layout and figure.
const char* const kStoryCardItems[] = {"juqingka.csb", "jvqingka02"};

// The size test must come first: for a text shorter than the tail the unsigned subtraction would
// wrap, and compare would throw.
bool endsWith(const std::string& text, const char* tail) {
    const std::string end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Walks depth first, a node's own fields before its children. Repeated names are kept;
// queueLayoutPictures drops them.
void collectFiles(const engine::LayoutObject& node, std::vector<std::string>& files) {
    for (const auto& field : node.fields) {
        const engine::LayoutValue& value = field.second;
        if (value.kind == engine::LayoutValue::Kind::TEXT &&
            (endsWith(value.text, ".png") || endsWith(value.text, ".csb"))) {
            files.push_back(value.text);
        }
    }
    for (const engine::LayoutObject& child : node.children) {
        collectFiles(child, files);
    }
}

}  // namespace

// The order here is the reading order, and names may repeat. finish calls this again to learn
// which figures to keep, so the result must depend on the record and tables alone.
std::vector<std::string> HousePreload::itemsOf(const HouseRecord& house) {
    std::vector<std::string> items;
    for (const LayoutFile* layout : {&house.background, &house.mainLayout}) {
        if (layout->file) {
            items.push_back(layout->file);
        }
    }
    if (house.hasStoryCard()) {
        items.insert(items.end(), std::begin(kStoryCardItems), std::end(kStoryCardItems));
    }
    items.insert(items.end(), house.assets.names, house.assets.names + house.assets.count);
    if (house.assets.buildings) {
        for (const HouseRecord& row : HouseTable::records()) {
            if (row.hasBuilding()) {
                items.push_back(row.building.skeleton);
            }
        }
    }
    items.insert(items.end(), std::begin(kShellItems), std::end(kShellItems));
    return items;
}

// The suffix decides the kind: "juqingka.csb" is a layout, while "jvqingka02" has no known suffix
// and counts as a figure's base name. Kind::figure never comes from here; queueFigurePages adds it
// once the pages are queued.
HousePreload::Item HousePreload::itemOf(const std::string& name) {
    if (endsWith(name, ".png")) {
        return {Kind::picture, name};
    }
    if (endsWith(name, ".csb")) {
        return {Kind::layout, name};
    }
    if (endsWith(name, ".plist")) {
        return {Kind::effect, name};
    }
    return {Kind::figurePages, name};
}

// Drops whatever an earlier start left, including a half-decoded picture. Only the record's
// address is stored, so the record must outlive the preload.
void HousePreload::start(const HouseRecord& house) {
    releaseHeld();
    _house = &house;
    _picture.reset();
    _queue.clear();
    _seen.clear();
    for (const std::string& name : itemsOf(house)) {
        if (_seen.insert(name).second) {
            _queue.push_back(itemOf(name));
        }
    }
}

// Returns true while work remains. The clock is read after each piece, so a call does at least one
// piece if there is any and may overrun the budget by that piece's length. With a budget of 8 ms,
// a figure reached after 5 ms is left for the next call, where spent is 0 again and it is read.
bool HousePreload::step(double budgetMs) {
    const auto begin = std::chrono::steady_clock::now();
    double spent = 0;
    while (_picture || !_queue.empty()) {
        if (_picture) {
            advancePicture();
        } else if (_queue.front().kind == Kind::figure && spent > budgetMs / 2) {
            break;  // a figure is read whole, so it waits for a fresh frame
        } else {
            // Copied and popped before reading, because read may insert new items at the front of
            // the queue.
            Item item = _queue.front();
            _queue.pop_front();
            read(item);
        }
        spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        if (spent >= budgetMs) {
            break;
        }
    }
    return _picture || !_queue.empty();
}

// A packed picture is read as its page, which the region then draws from.
void HousePreload::startPicture(const std::string& name) {
    auto* cache = engine::TextureCache::getInstance();
    const std::string file = cache->fileToDecode(name);
    // Two regions packed on one page lead to the same file, so the second finds the page here and
    // only retains it.
    if (engine::Texture2D* cached = cache->getTextureForKey(file)) {
        hold(cached);
        return;
    }
    _picture = std::make_unique<engine::PictureDecode>(file);
    _pictureName = file;
}

void HousePreload::advancePicture() {
    // False means rows are still left; the picture stays current and step comes back to it before
    // touching the queue.
    if (!_picture->advance(kRowsAtATime)) {
        return;
    }
    // Without a texture nothing is cached or held, yet the picture is still dropped below so that
    // the queue moves on.
    if (engine::Texture2D* texture = _picture->takeTexture()) {
        engine::TextureCache::getInstance()->addDecoded(_pictureName, texture);
        hold(texture);
    }
    _picture.reset();
}

// A texture may be held more than once; each entry in _held stands for one retain, which
// releaseHeld gives back.
void HousePreload::hold(engine::Texture2D* texture) {
    texture->retain();
    _held.push_back(texture);
}

void HousePreload::releaseHeld() {
    for (engine::Texture2D* texture : _held) {
        texture->release();
    }
    _held.clear();
}

// Work already begun for this house is carried on; otherwise it starts from the beginning. Held
// textures stay retained afterwards.
void HousePreload::finish(const HouseRecord& house) {
    if (!isStartedFor(house)) {
        start(house);
    }
    // 1e9 ms is over eleven days, so neither the budget nor the half-budget test for figures cuts
    // the work short.
    while (step(1e9)) {
    }
    // Layouts and effects add no figures to the queue, so the names from itemsOf cover every
    // figure this house loaded. The ".json" name matches the one given to preload.
    std::vector<std::string> kept;
    for (const std::string& name : itemsOf(house)) {
        if (itemOf(name).kind == Kind::figurePages) {
            kept.push_back(name + ".json");
        }
    }
    engine::SkeletonDataCache::getInstance()->keepOnly(kept);
    _house = nullptr;
}

// Only a figure is read to its end here. A picture is begun or found in the cache, and the other
// kinds just queue what they need.
void HousePreload::read(const Item& item) {
    switch (item.kind) {
        case Kind::picture:
            startPicture(item.name);
            break;
        case Kind::layout:
            queueLayoutPictures(item.name);
            break;
        case Kind::figurePages:
            queueFigurePages(item.name);
            break;
        case Kind::effect:
            queueEffectPicture(item.name);
            break;
        case Kind::figure:
            engine::SkeletonDataCache::getInstance()->preload(item.name + ".json", item.name + ".atlas", 1);
            break;
    }
}

const std::vector<std::string>& HousePreload::filesOf(const std::string& layout) {
    auto known = _layoutFiles.find(layout);
    if (known != _layoutFiles.end()) {
        return known->second;
    }
    // The entry is made before reading, so a layout that can't be read or parsed keeps an empty
    // list and isn't tried again. start leaves these lists alone, so they serve later houses too.
    std::vector<std::string>& files = _layoutFiles[layout];
    std::string text;
    engine::LayoutObject root;
    std::string error;
    if (engine::FileUtils::getInstance().readText(layout, text) &&
        engine::LayoutDocument::parse(text, engine::LayoutReader::kMaxDepth, root, error)) {
        collectFiles(root, files);
    }
    return files;
}

// A layout's pictures and the layouts it holds come next, in the order the layout names them.
void HousePreload::queueLayoutPictures(const std::string& layout) {
    std::vector<Item> items;
    for (const std::string& file : filesOf(layout)) {
        // Besides sparing repeated reads, this ends the chain when layouts name each other in a
        // circle.
        if (_seen.insert(file).second) {
            items.push_back(itemOf(file));
        }
    }
    queueFront(std::move(items));
}

// A figure's page pictures are read one at a time before the figure itself, so no frame takes
// the whole figure.
void HousePreload::queueFigurePages(const std::string& figure) {
    if (engine::SkeletonDataCache::getInstance()->has(figure + ".json", figure + ".atlas", 1)) {
        return;
    }
    std::vector<Item> items;
    for (const std::string& page : engine::SkeletonDataCache::pagePicturesOf(figure + ".atlas")) {
        items.push_back({Kind::picture, page});
    }
    // The figure must stay last, behind its pages. Pages skip the _seen check, since startPicture
    // finds those already cached.
    items.push_back({Kind::figure, figure});
    queueFront(std::move(items));
}

// The picture a particle effect draws, found as the effect finds it; read once per effect.
const std::string& HousePreload::pictureOfEffect(const std::string& effect) {
    auto known = _effectPictures.find(effect);
    if (known != _effectPictures.end()) {
        return known->second;
    }
    // A failed read leaves the picture name empty, which queueEffectPicture takes as nothing to
    // queue.
    std::string& picture = _effectPictures[effect];
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.fullPathForName(effect);
    std::string text;
    std::string error;
    engine::ParticleConfig config;
    if (!path.empty() && files.readText(path, text) && engine::ParticleConfigReader::readText(text, config, error)) {
        picture = engine::ParticleTexture::findNamedFile(config.textureFileName, path);
    }
    return picture;
}

void HousePreload::queueEffectPicture(const std::string& effect) {
    const std::string& picture = pictureOfEffect(effect);
    if (!picture.empty() && _seen.insert(picture).second) {
        queueFront({{Kind::picture, picture}});
    }
}

// Inserting the whole list at once keeps its order: a, b put before x, y gives a, b, x, y, where
// pushing one by one would give b, a, x, y.
void HousePreload::queueFront(std::vector<Item> items) { _queue.insert(_queue.begin(), items.begin(), items.end()); }
