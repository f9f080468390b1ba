#include "games/physics/UI_shoot.h"

int UI_shoot::songguoCount = 0;
bool UI_shoot::isGuide = false;
