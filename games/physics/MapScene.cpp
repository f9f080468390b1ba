#include "games/physics/MapScene.h"

#include "engine/base/ResetRegistry.h"

bool MapScene::canTouch = true;

namespace {
const bool registered = (engine::ResetRegistry::add("MapScene", [] { MapScene::canTouch = true; }), true);
}
