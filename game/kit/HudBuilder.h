#pragma once
// The HUD that every room scene includes, built from one place so every room shows the same
// meters, buttons, pointers, dialogs and loading screen.
#include "engine/core/Transform.h"

namespace game {

class UiManager;

/// Builds the HUD as a canvas of its own, drawn over the room. mainParent is the room's content
/// (hidden while the next scene loads); it may be null.
UiManager* buildHud(eng::GameObject* mainParent);

}  // namespace game
