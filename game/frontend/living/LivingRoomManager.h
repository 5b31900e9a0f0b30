#pragma once
// The living room's manager: the hub's own step of the first-play tour (the tub comes first,
// then the HUD's hand leads on from room to room), and, once every first-time tutorial has run,
// the entries to the character selection and the two mini-games, the daily egg and the thinking
// bubble.
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/framework/GameManager.h"

namespace game {

class DailyRewardHandler;

class LivingRoomManager : public GameManager {
  public:
    /// Seconds from the tutorial step to the first thinking bubble.
    static constexpr float bubbleAfterTutorial = 10.0f;

    /// The hub entries, hidden until every first-time tutorial has run.
    eng::Ref<eng::Image> characterSelect;
    eng::Ref<eng::GameObject> paintingObj, miniGameObj;
    /// Set by scenes that carry one; the room never reads it.
    eng::Ref<eng::GameObject> blackSheet;
    eng::Ref<DailyRewardHandler> dailyRewardHandler;

    /// The room's start, with the daily gifts claimed so far; then the rooms the hub leads to
    /// are made ready in the background.
    void startGame() override;
    /// One second after the room starts.
    void startFirstTimeTutorial() override;
    /// The hand points at the next room whose tutorial has not run.
    void PLayTutroialIfAvailable();
};

}  // namespace game
