#pragma once
// The seventeen bath bombs of the tub room: one hidden template per kind in the manager's
// allTubItems (with a prefab, so the shelf and the shop can copy it), and every bomb's effect
// objects, hidden, in its effectsOfBath. The effects sit in "Bath Bomb Effects", placed just
// above the last water layer (the water's front), so sweets, monsters and slime float on it.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Image.h"

namespace game {

class TubManager;

/// waterLayerImages are the tub's water images, back first, then front; each bomb brings a
/// drawing for each. Needs manager.touchManager, manager.uiManager and a unicorn to be set.
void buildBathBombs(TubManager& manager, eng::Transform& room,
                    const std::vector<eng::Ref<eng::Image>>& waterLayerImages);

}  // namespace game
