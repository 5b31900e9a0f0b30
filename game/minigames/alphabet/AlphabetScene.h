#pragma once
// The alphabet game's scene: the sky, the rising letters, the top line with the timer, the score
// and the pause button, the pause and score dialogs, and the HUD for stars and leaving.
namespace eng {
class Scene;
}

namespace game {

void buildAlphabetScene(eng::Scene& scene);

}  // namespace game
