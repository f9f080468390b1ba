/*
 * Makes itself the current ButtonMediator while it is on stage, setting the shared instance on
 * enter and clearing it on exit; its touch and drop handlers read a position or a name and change
 * nothing.
 */
#include "mediators/UI_moban.h"

#include "engine/events/Touch.h"

UI_moban* UI_moban::create() { return engine::createAutoreleased<UI_moban>(); }

void UI_moban::onEnter() {
    // Runs before the base onEnter, so code there that reads ButtonMediator::instance already
    // finds this activity.
    onRun();
    ButtonMediator::onEnter();
}

void UI_moban::onExit() {
    ButtonMediator::instance = nullptr;
    ButtonMediator::onExit();
}

void UI_moban::onRun() { ButtonMediator::instance = this; }

// An activity reads the finger and the dragged item here; the template only shows where.
bool UI_moban::onTouchBeganVirtual(engine::Touch* touch) {
    [[maybe_unused]] engine::Vec2 p = touch->getLocation();
    return false;
}

void UI_moban::onTouchMovedVirtual(engine::Touch* touch) { [[maybe_unused]] engine::Vec2 p = touch->getLocation(); }

void UI_moban::onTouchEndedVirtual(engine::Touch* touch) { [[maybe_unused]] engine::Vec2 p = touch->getLocation(); }

void UI_moban::onVirtualDropBegin(engine::Touch*) {
    // There may be no drop target, so it is tested before its name is read.
    if (_dropTargetNode) {
        [[maybe_unused]] const std::string& name = _dropTargetNode->getName();
    }
}

void UI_moban::onVirtualDropMove(engine::Touch* touch) { [[maybe_unused]] engine::Vec2 p = touch->getLocation(); }

void UI_moban::onVirtualDropEnd(engine::Touch*) {
    if (_dropTargetNode) {
        [[maybe_unused]] const std::string& name = _dropTargetNode->getName();
    }
}
