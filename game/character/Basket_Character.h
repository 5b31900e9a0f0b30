#pragma once
// The second unicorn beside the item basket in the tub and kitchen scenes. Its object is named
// "Basket Character", which keeps it from reacting by itself.
#include "game/character/Character.h"

namespace game {

class Basket_Character : public Character {};

}  // namespace game
