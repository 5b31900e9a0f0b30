#pragma once
// A hook on the wall: it takes and hangs items exactly like a standing hook.
#include "game/framework/holders/HangHolder.h"

namespace game {

class WallHangHolder : public HangHolder {};

}  // namespace game
