// Window scales and the game's own decimal reader.
#include <algorithm>

#include "engine/layout/DesignSize.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"
#include "state/GameOther.h"

namespace {

const engine::Size& winSize() { return engine::Director::getInstance()->getWinSize(); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Folds the digits of text[begin, end) into a whole number, skipping other characters.
float foldInteger(const std::string& text, size_t begin, size_t end) {
    float result = 0;
    for (size_t i = begin; i < end; ++i) {
        if (isDigit(text[i])) {
            result = result * 10 + static_cast<float>(text[i] - '0');
        }
    }
    return result;
}

// Folds the digits after the point from the last one down; the step at the last whole digit's
// index only shifts, which turns the folded digits into the fraction.
float foldFraction(const std::string& text, size_t point) {
    float fraction = 0;
    for (size_t j = text.size(); j-- > point - 1;) {
        if (j == point - 1) {
            fraction *= 0.1f;
        } else if (isDigit(text[j])) {
            fraction = fraction * 0.1f + static_cast<float>(text[j] - '0');
        }
    }
    return fraction;
}

}  // namespace

float GameOther::getWindowSmallScale() {
    return std::min(winSize().width / engine::kDesignSize.width, winSize().height / engine::kDesignSize.height);
}

float GameOther::getWindowBigScale() {
    return std::max(winSize().width / engine::kDesignSize.width, winSize().height / engine::kDesignSize.height);
}

float GameOther::getWindwoWidthScale() { return winSize().width / engine::kDesignSize.width; }

float GameOther::getWindwoHeightScale() { return winSize().height / engine::kDesignSize.height; }

engine::Vec2 GameOther::getNodeToParentScale(engine::Node* node) {
    engine::Vec2 scale(1, 1);
    for (engine::Node* n = node; n; n = n->getParent()) {
        scale.x *= n->getScaleX();
        scale.y *= n->getScaleY();
    }
    return scale;
}

float GameOther::to_float(const std::string& text) {
    size_t points = std::count(text.begin(), text.end(), '.');
    if (points >= 2) {
        return 0;
    }
    size_t point = text.find('.');
    if (point == std::string::npos) {
        return foldInteger(text, 0, text.size());
    }
    if (point == 0 || point == text.size() - 1) {
        return 0;
    }
    return foldInteger(text, 0, point) + foldFraction(text, point);
}

std::string GameOther::getPlatformPlist(const std::string& name) { return name + "_android" + ".plist"; }
