#pragma once
// The doctor's room: the sad unicorn with its ailments, the tray of eight instruments used one
// after the other, the choices of designs, the heart monitor and the task bar.
#include "engine/core/Scene.h"

namespace game {

void buildMedicalScene(eng::Scene& scene);

}  // namespace game
