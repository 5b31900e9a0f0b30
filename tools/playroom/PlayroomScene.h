#pragma once
// A small room for trying every kind of drop target with the game's own touch items: hooks, a
// bookcase, a tub of water, a towel stand and a dustbin, with a table, a bench and the floor as
// the places where let-go things come to rest.
#include "engine/core/Scene.h"

namespace playroom {

inline constexpr const char* kSceneName = "Playroom";
void buildPlayroom(eng::Scene& scene);

}  // namespace playroom
