// Reads a house's pictures and skeleton figures ahead of its build: a little every frame while the
// loading curtain is up, what is left in the build, so the activity finds them in the caches and a
// frame of play decodes nothing. The reading is quiet: what is missing is traced where it is used.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/HouseRecord.h"
#include "engine/render/PictureDecode.h"

class HousePreload {
public:
    // What the house will use by name: its layouts and its record's assets (pictures, layouts,
    // particle effects, figures; and the buildings' figures on the street), and the shell's own (curtain, story card,
    // popups, result panel).
    static std::vector<std::string> itemsOf(const HouseRecord& house);

    // Queues the house's items, dropping what an earlier start left.
    void start(const HouseRecord& house);
    // Reads queued items for about budgetMs, at least one; false once nothing is left.
    bool step(double budgetMs);
    // Reads what is left (starting on the house if it was not), then lets go of the figures that
    // neither the house nor the shell uses.
    void finish(const HouseRecord& house);
    bool isStartedFor(const HouseRecord& house) const { return _house == &house; }
    // The pictures read ahead are held until the house is built, so the release of the old
    // house's pictures at the change keeps them; this lets go of them.
    void releaseHeld();

    HousePreload() = default;
    HousePreload(const HousePreload&) = delete;
    HousePreload& operator=(const HousePreload&) = delete;
    ~HousePreload() { releaseHeld(); }

private:
    enum class Kind { picture, layout, figurePages, figure, effect };
    struct Item {
        Kind kind;
        std::string name;
    };
    static Item itemOf(const std::string& name);
    void read(const Item& item);
    void queueLayoutPictures(const std::string& layout);
    const std::vector<std::string>& filesOf(const std::string& layout);
    void queueFigurePages(const std::string& figure);
    void queueEffectPicture(const std::string& effect);
    const std::string& pictureOfEffect(const std::string& effect);
    void queueFront(std::vector<Item> items);
    void startPicture(const std::string& name);
    void advancePicture();
    void hold(engine::Texture2D* texture);

    const HouseRecord* _house = nullptr;
    // The picture being decoded, a few rows a time.
    std::unique_ptr<engine::PictureDecode> _picture;
    std::string _pictureName;
    std::deque<Item> _queue;
    std::set<std::string> _seen;
    // The pictures and layouts each layout names, read once.
    std::map<std::string, std::vector<std::string>> _layoutFiles;
    // The picture each particle effect draws, read once.
    std::map<std::string, std::string> _effectPictures;
    std::vector<engine::Texture2D*> _held;
};
