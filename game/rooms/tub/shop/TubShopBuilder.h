#pragma once
// The tub room's shop: a panel with a row of entries for every soap and bath bomb of the
// manager's allTubItems, a few free video entries and the bath toys, the press-and-hold arrows
// that scroll the row, the basket the bought things land in and the little unicorn beside it.
// A button in the room opens it; its close button puts what was bought onto the shelf.
#include "engine/core/GameObject.h"

namespace game {

class TubManager;
class UiManager;

/// Run after the soaps and the bombs are in manager.allTubItems. Sets manager.tubShop (hidden),
/// the basket unicorn and its body images, and positionOfToys when the room has none; returns
/// the shop panel's root.
eng::GameObject* buildTubShop(TubManager& manager, UiManager& hud, eng::Transform& room);

}  // namespace game
