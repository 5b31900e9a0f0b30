#pragma once
// A plain item standing in the room: eaten the default way, never counted or sold.
#include "game/rooms/kitchen/FoodItems.h"

namespace game {

class JuiceItems : public FoodItems {};

}  // namespace game
