/*
 * Draws the host's banner, notice, advert panels and exit dialog as a node tree over the game, and
 * turns clicks on them into calls on the HostActivity. refresh copies what the activity shows into
 * _shown and rebuilds the whole tree when that differs from the last copy. The add methods read
 * _shown, and record the rectangles that the hit tests use later, so drawing and hit testing
 * agree. A click changes only the activity; the picture and the hit areas follow at the next
 * refresh.
 */
#include "host/HostOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/DesignSize.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "host/PixelFont.h"
#include "host/TextPicture.h"

namespace host {

namespace {

using Banner = HostActivity::Banner;
using Panel = HostActivity::Panel;

const engine::Color4B kBannerColor(52, 84, 150, 255);
const engine::Color4B kBackdropColor(0, 0, 0, 170);
const engine::Color4B kPanelColor(244, 240, 228, 255);
const engine::Color4B kCloseColor(70, 70, 70, 255);
const engine::Color4B kLeaveColor(196, 64, 56, 255);
const engine::Color4B kStayColor(64, 150, 80, 255);
const engine::Color4B kNoticeColor(30, 30, 30, 220);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kInk(40, 40, 48);

// The empty default covers NONE and EXIT_DIALOG, which addPanel is not called for; the exit dialog
// writes its own heading.
const char* panelTitle(Panel panel) {
    switch (panel) {
        case Panel::ADMOB_INTERSTITIAL:
        case Panel::CHARTBOOST_INTERSTITIAL:
            return "INTERSTITIAL ADVERT";
        case Panel::REWARDED_VIDEO:
            return "REWARDED VIDEO";
        default:
            return "";
    }
}

const char* panelSubtitle(Panel panel) {
    switch (panel) {
        case Panel::ADMOB_INTERSTITIAL:
            return "ADMOB";
        case Panel::CHARTBOOST_INTERSTITIAL:
            return "CHARTBOOST";
        case Panel::REWARDED_VIDEO:
            return "THANK YOU FOR WATCHING";
        default:
            return "";
    }
}

engine::Rect centred(const engine::Size& window, float width, float height) {
    return engine::Rect((window.width - width) / 2, (window.height - height) / 2, width, height);
}

}  // namespace

// The smaller of the two ratios becomes the unit, so that sizes given in design units fit the
// window both ways. Building at once gives getRoot a tree before the first refresh.
HostOverlay::HostOverlay(const engine::Size& window)
    : _window(window),
      _unit(std::min(window.width / engine::kDesignSize.width, window.height / engine::kDesignSize.height)) {
    rebuild();
}

HostOverlay::~HostOverlay() = default;

void HostOverlay::refresh(const HostActivity& activity) {
    Shown now{activity.getBanner(), activity.getPanel(), activity.getNotice()};
    // Nodes are made anew only on a change, which lets refresh be called as often as wanted at the
    // cost of a comparison.
    if (_built && now == _shown) {
        return;
    }
    // Must come before rebuild, which draws from this copy and not from the activity.
    _shown = now;
    rebuild();
}

// Starts from a fresh root, so a pointer taken from getRoot earlier must not be kept across a
// refresh. The rectangles and buttons are cleared too, or presses would still hit things no longer
// drawn. Panels are added last so that their backdrop covers the banner and the notice.
void HostOverlay::rebuild() {
    _built = true;
    _root.reset(engine::Node::create());
    _root->setContentSize(_window);
    _buttons.clear();
    _bannerRect = engine::Rect();
    _panelRect = engine::Rect();
    addBanner();
    addNotice();
    if (_shown.panel == Panel::EXIT_DIALOG) {
        addExitDialog();
    } else if (_shown.panel != Panel::NONE) {
        addPanel();
    }
}

int HostOverlay::textScale(float factor) const { return std::max(1, static_cast<int>(std::lround(factor * _unit))); }

void HostOverlay::addBox(const engine::Rect& rect, const engine::Color4B& color) {
    auto* box = engine::LayerColor::create(color, rect.size.width, rect.size.height);
    // With the anchor at zero the position is the box's lower left corner, which is what the
    // rectangle's origin holds.
    box->setAnchorPoint(engine::Vec2::ZERO);
    box->setPosition(rect.origin);
    _root->addChild(box);
}

void HostOverlay::addText(const std::string& text, const engine::Vec2& centre, int scale, const engine::Color3B& color,
                          float maxWidth) {
    // Finds the largest whole scale that fits: a text 100 pixels wide in a room of 250 gets at
    // most 2, even if 4 was asked for. A text of no width keeps the asked scale, which avoids
    // dividing by zero. The lower limit of 1 below means that a very long text can still stick
    // out.
    int widest = textWidthInPixels(text) > 0 ? static_cast<int>(maxWidth) / textWidthInPixels(text) : scale;
    engine::Sprite* sprite = createTextSprite(text, std::max(1, std::min(scale, widest)));
    if (!sprite) {
        return;
    }
    // Whole coordinates keep the centre off fractions of a pixel.
    sprite->setPosition(std::round(centre.x), std::round(centre.y));
    sprite->setColor(color);
    _root->addChild(sprite);
}

void HostOverlay::addButton(Button button, const engine::Rect& rect, const engine::Color4B& color,
                            const std::string& label) {
    addBox(rect, color);
    addText(label, rect.getCenter(), textScale(4), kWhite, rect.size.width * 0.9f);
    // Stores the very rectangle that was drawn, so buttonAt answers for what is seen.
    _buttons.emplace_back(button, rect);
}

void HostOverlay::addBanner() {
    if (_shown.banner == Banner::NONE) {
        return;
    }
    float height = std::round(72 * _unit);
    // The origin is at the bottom left, so a top banner starts one banner height below the
    // window's upper edge and a bottom one at 0.
    float y = _shown.banner == Banner::TOP ? _window.height - height : 0;
    _bannerRect = engine::Rect(0, y, _window.width, height);
    addBox(_bannerRect, kBannerColor);
    addText("BANNER ADVERT", _bannerRect.getCenter(), textScale(4), kWhite, _window.width * 0.9f);
}

void HostOverlay::addPanel() {
    addBox(engine::Rect(0, 0, _window.width, _window.height), kBackdropColor);
    _panelRect = centred(_window, _window.width * 0.7f, _window.height * 0.7f);
    addBox(_panelRect, kPanelColor);
    engine::Vec2 centre = _panelRect.getCenter();
    float textRoom = _panelRect.size.width * 0.9f;
    addText(panelTitle(_shown.panel), centre + engine::Vec2(0, 40 * _unit), textScale(6), kInk, textRoom);
    addText(panelSubtitle(_shown.panel), centre - engine::Vec2(0, 40 * _unit), textScale(4), kInk, textRoom);
    float side = std::round(64 * _unit);
    float margin = std::round(12 * _unit);
    // Sits in the panel's upper right corner. At unit 1 the side is 64 and the margin 12, so the
    // button begins 76 to the left of the panel's right edge and 76 below its top.
    engine::Rect close(_panelRect.getMaxX() - side - margin, _panelRect.getMaxY() - side - margin, side, side);
    addButton(Button::CLOSE, close, kCloseColor, "X");
}

void HostOverlay::addExitDialog() {
    addBox(engine::Rect(0, 0, _window.width, _window.height), kBackdropColor);
    _panelRect = centred(_window, _window.width * 0.5f, _window.height * 0.4f);
    addBox(_panelRect, kPanelColor);
    engine::Vec2 centre = _panelRect.getCenter();
    addText("LEAVE THE GAME?", centre + engine::Vec2(0, _panelRect.size.height * 0.2f), textScale(5), kInk,
            _panelRect.size.width * 0.9f);
    // Two buttons of 0.36 and a gap of 0.08 take 0.8 of the panel's width, which leaves a tenth
    // free on either side. Each button starts half a gap from the centre.
    float width = _panelRect.size.width * 0.36f;
    float height = std::round(72 * _unit);
    float y = _panelRect.getMinY() + _panelRect.size.height * 0.15f;
    float gap = _panelRect.size.width * 0.08f;
    addButton(Button::LEAVE, engine::Rect(centre.x - gap / 2 - width, y, width, height), kLeaveColor, "LEAVE");
    addButton(Button::STAY, engine::Rect(centre.x + gap / 2, y, width, height), kStayColor, "STAY");
}

void HostOverlay::addNotice() {
    if (_shown.notice.empty()) {
        return;
    }
    int scale = textScale(4);
    // The box is sized from the text: 6 pixels for each char plus 8 in all, times the scale. Ten
    // chars at scale 4 give (60 + 8) * 4 = 272 wide, and the height is 60.
    float width = static_cast<float>((static_cast<int>(_shown.notice.size()) * 6 + 8) * scale);
    float height = static_cast<float>(15 * scale);
    float y = _window.height * 0.18f;
    engine::Rect box((_window.width - width) / 2, y, width, height);
    addBox(box, kNoticeColor);
    addText(_shown.notice, box.getCenter(), scale, kWhite, box.size.width);
}

// Answers from the last refresh, not from the activity's present state. A notice takes no presses,
// so the game still gets those that land on it.
bool HostOverlay::takesPress(const engine::Vec2& point) const {
    return _shown.panel != Panel::NONE || (_shown.banner != Banner::NONE && _bannerRect.containsPoint(point));
}

HostOverlay::Button HostOverlay::buttonAt(const engine::Vec2& point) const {
    for (const auto& entry : _buttons) {
        if (entry.second.containsPoint(point)) {
            return entry.first;
        }
    }
    return Button::NONE;
}

// A press beside the buttons falls to NONE and is dropped, so a panel can't be closed by clicking
// its backdrop.
void HostOverlay::click(HostActivity& activity, const engine::Vec2& point) const {
    switch (buttonAt(point)) {
        case Button::CLOSE:
            activity.closePanel();
            break;
        case Button::LEAVE:
            activity.leaveApp();
            break;
        case Button::STAY:
            activity.stayInApp();
            break;
        case Button::NONE:
            break;
    }
}

// Asks the activity itself rather than _shown, so it is right even if a panel came or went since
// the last refresh.
bool HostOverlay::back(HostActivity& activity) const {
    if (activity.getPanel() == Panel::NONE) {
        return false;
    }
    activity.closePanel();
    return true;
}

}  // namespace host
