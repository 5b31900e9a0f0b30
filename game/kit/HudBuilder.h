#pragma once
// The HUD that every room scene includes, built from one place so every room shows the same
// meters, buttons, pointers, dialogs and loading screen.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

class UiManager;

/// Builds the HUD as a canvas of its own, drawn over the room. mainParent is the room's content
/// (hidden while the next scene loads); it may be null.
UiManager* buildHud(eng::GameObject* mainParent);

/// Where the HUD's own buttons stand (canvas units, origin at the centre): a room lays what a
/// child should touch around these, so the HUD never covers it.
std::vector<eng::Rect> hudRegions();

}  // namespace game
