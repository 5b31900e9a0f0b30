#pragma once
// The playroom. The child drags a drum, a guitar, a ball or the blocks onto the unicorn, which
// plays with it while the play meter rises; the piano at the back comes to the front and is
// played key by key. A robot, toys on the shelves that move by themselves and the doors to the
// two mini-games fill the room; the doors open only once every first-play lesson has run. On the
// first visit a hand shows the blocks going to the unicorn.
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/framework/GameManager.h"
#include "game/kit/HintSource.h"

namespace game {

class PlayAreaManager : public GameManager, public HintSource {
  public:
    /// The blocks toy: the first visit's hand starts from it.
    eng::Ref<eng::GameObject> blocks;
    /// The cushion the unicorn stands on, in the unicorn's colours.
    eng::Ref<eng::Image> cusions;
    /// The doors to the mini-games.
    std::vector<eng::Ref<eng::Button>> miniGames;
    /// What a locked door shows and answers with, one per door: shown only while locked.
    std::vector<eng::Ref<eng::GameObject>> miniGameLocks;
    /// One cushion drawing per character number.
    Sprites cusionSprites;

    void startGame() override;
    /// A stuck child is shown the blocks, a toy to give the unicorn.
    eng::Transform* hintTarget(const std::string& step) override;

  private:
    void lockMiniGames(bool unlocked);
};

}  // namespace game
