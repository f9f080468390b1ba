// The host's stand-ins drawn over the game: banner strip, advert and video panels, exit dialog, notices.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "host/HostActivity.h"

namespace engine {
class Node;
}

namespace host {

class HostOverlay {
public:
    enum class Button { NONE, CLOSE, LEAVE, STAY };

    explicit HostOverlay(const engine::Size& window);
    ~HostOverlay();
    HostOverlay(const HostOverlay&) = delete;
    HostOverlay& operator=(const HostOverlay&) = delete;

    // Rebuilds the nodes when what the activity shows has changed since the last call.
    void refresh(const HostActivity& activity);
    // The tree to draw over the frame (window coordinates, origin bottom-left).
    engine::Node* getRoot() const { return _root.get(); }

    // Whether a press at this point belongs to the host rather than the game: anywhere while a
    // panel is up, on the banner strip while it is shown.
    bool takesPress(const engine::Vec2& point) const;
    Button buttonAt(const engine::Vec2& point) const;
    // A click the host took: a panel button does what it says; elsewhere nothing happens.
    void click(HostActivity& activity, const engine::Vec2& point) const;
    // The back key while a panel is up closes it (the exit dialog: stay); false when none is up.
    bool back(HostActivity& activity) const;

    const engine::Rect& getBannerRect() const { return _bannerRect; }
    const engine::Rect& getPanelRect() const { return _panelRect; }

private:
    struct Shown {
        HostActivity::Banner banner = HostActivity::Banner::NONE;
        HostActivity::Panel panel = HostActivity::Panel::NONE;
        std::string notice;
        bool operator==(const Shown& o) const { return banner == o.banner && panel == o.panel && notice == o.notice; }
    };

    void rebuild();
    void addBanner();
    void addPanel();
    void addExitDialog();
    void addNotice();
    void addBox(const engine::Rect& rect, const engine::Color4B& color);
    // The text shrinks to fit maxWidth.
    void addText(const std::string& text, const engine::Vec2& centre, int scale, const engine::Color3B& color,
                 float maxWidth);
    void addButton(Button button, const engine::Rect& rect, const engine::Color4B& color, const std::string& label);
    int textScale(float factor) const;

    engine::Size _window;
    float _unit;
    engine::RefPtr<engine::Node> _root;
    Shown _shown;
    bool _built = false;
    engine::Rect _bannerRect;
    engine::Rect _panelRect;
    std::vector<std::pair<Button, engine::Rect>> _buttons;
};

}  // namespace host
