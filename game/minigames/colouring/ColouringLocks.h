#pragma once
// The colouring book's star locks: a padlock with its price over each tool its layout names,
// bought with stars through the kit's DrawingAssetUnlock.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/layout/Layout.h"

namespace game {

class UiManager;

/// Puts a lock over every tool of the layout's lock rows (found by name in the scene being
/// built); the stars they cost fly in flightLayer to the HUD's star counter.
void lockTools(const eng::Layout& layout, const eng::Scene& scene, UiManager& hud,
               eng::GameObject& flightLayer);

}  // namespace game
