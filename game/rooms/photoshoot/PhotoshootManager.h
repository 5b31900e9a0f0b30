#pragma once
// The photo shoot: the unicorn poses in the look the wardrobe stored, before a backdrop that
// changes on every tap, while the decorations play at random moments. It starts as every room.
#include "game/framework/GameManager.h"

namespace game {

class PhotoshootManager : public GameManager {};

}  // namespace game
