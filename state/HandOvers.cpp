#include "state/HandOvers.h"

#include "engine/base/ResetRegistry.h"
#include "state/GameData.h"

namespace {

constexpr int kBattleTargets = 4;

// Registered at load time, so a fresh app starts from the defaults.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("HandOvers", [] { handOvers() = HandOvers{}; });
    return true;
}();

}  // namespace

HandOvers& handOvers() {
    static HandOvers current;
    return current;
}

void startNewArcheryBattle() {
    GameData::getInstance()->shootStateVector.assign(kBattleTargets, 0);
    handOvers().archeryMisses = 0;
}
