#pragma once
// The tub room: the unicorn in its bath with soaps on a shelf, two shower heads on a rail, two
// towels and the task bars of the three passes.
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Image.h"

namespace game {

class StuckHint;
class TubManager;

/// What the room's other builders (its shop, its bath bombs) build on.
struct TubRoom {
    eng::GameObject* room = nullptr;
    TubManager* manager = nullptr;
    /// The water of the tub, back and front: a bath bomb colours them.
    std::vector<eng::Ref<eng::Image>> waterLayers;
    /// The hand for a stuck child; the shop joins what it keeps clear of.
    StuckHint* hint = nullptr;
};

/// Builds the room's objects under a new canvas; the scene is not started yet.
TubRoom buildTubRoom();
void buildTubScene(eng::Scene& scene);

}  // namespace game
