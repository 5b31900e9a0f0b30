#pragma once
// The scene the game opens with: the splash picture, the privacy question asked once, and the
// progress bar that leads on to the character selection or the main menu.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace game {

inline constexpr const char* kSplashSceneName = "Splash";

void buildSplashScene(eng::Scene& scene);

/// The privacy question: a panel on a dark veil with the policy's link and the accept button,
/// left for the caller to bind.
struct PrivacyPanel {
    eng::GameObject* veil;  // hidden; holds the panel
    eng::Button* accept;
    eng::Button* link;
};
PrivacyPanel buildPrivacyPanel(eng::Transform& parent);

}  // namespace game
