#pragma once
// The splash's way out: a progress bar fills over three seconds, then the next scene loads behind
// it. The first run leads to the character selection, every later one to the main menu.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"

namespace game {

class SplashLoading : public eng::Component {
  public:
    eng::Ref<eng::GameObject> loadingScreen;
    /// Filled left to right as the splash goes on.
    eng::Ref<eng::Image> loadingImage;

    /// Shows the loading screen, fills the bar and loads the next scene; a second call while
    /// it runs changes nothing.
    void loadGame();
    /// "Main Menu" once a character has been chosen, "Character Selection" before.
    static std::string targetScene();

  private:
    eng::Routine loading(std::string target);
    bool isLoading_ = false;
};

}  // namespace game
