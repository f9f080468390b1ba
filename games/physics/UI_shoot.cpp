#include "games/physics/UI_shoot.h"

#include "engine/base/ResetRegistry.h"

int UI_shoot::songguoCount = 0;
bool UI_shoot::isGuide = false;

namespace {

const bool kResetRegistered = [] {
    engine::ResetRegistry::add("UI_shoot", [] {
        UI_shoot::songguoCount = 0;
        UI_shoot::isGuide = false;
    });
    return true;
}();

}  // namespace
