#pragma once
// The privacy question the splash asks once and the main menu asks again: a panel on a dark veil
// with the policy's link and the accept button, laid out by art/splash/layout_privacy.toml and
// left for the scene to bind.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

struct PrivacyPanel {
    eng::GameObject* veil;  // hidden; holds the panel
    eng::Button* accept;
    eng::Button* link;

    /// Builds the question under parent.
    static PrivacyPanel build(eng::Transform& parent);
};

}  // namespace game
