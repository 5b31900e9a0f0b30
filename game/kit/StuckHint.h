#pragma once
// The hand that comes back to a child who has stopped playing: when nothing has been touched for
// a while in a room whose task is not done, the HUD's pointing hand shows the next useful thing
// with a soft sound. Any touch sends it away. It waits while a dialog or a shop is open, while a
// lesson hand is showing, and once the room has paid for the visit.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/kit/HintSource.h"
#include "game/kit/RoomShell.h"

namespace game {

class UiManager;

class StuckHint : public eng::Component {
  public:
    /// Seconds without a touch before the hand comes.
    float idleSeconds = 8.0f;
    /// The room's steps in order; the first the source gives a place for is shown.
    std::vector<std::string> steps;
    eng::Ref<UiManager> hud;
    /// The manager that answers for the steps; source is used only while it lives.
    eng::Ref<eng::Component> room;
    HintSource* source = nullptr;
    /// Dialogs and shops: while one shows, the hand stays away.
    std::vector<eng::Ref<eng::GameObject>> covers;
    eng::Ref<eng::AudioSource> sound;

    void update() override;
    void onDisable() override;
    /// Is the hand showing the hint now?
    bool showing() const { return showing_; }
    /// The step the hand shows, or empty.
    const std::string& shownStep() const { return shownStep_; }

  private:
    bool mayShow() const;
    /// The hand is where the hint put it and no lesson has taken it over.
    bool handIsOurs() const;
    eng::Transform* nextTarget(std::string& step) const;
    void show(eng::Transform& target, const std::string& step);
    void end();

    float idle_ = 0.0f;
    bool showing_ = false;
    std::string shownStep_;
    eng::Ref<eng::GameObject> target_;
    /// Where the hint put the hand: a target may move on (a sheep hops by) and leave it there.
    eng::Vec3 shownAt_{};
};

/// The hint of a room whose layout lists [[kinds.hint]] steps, on the manager's object, answered
/// by source (the manager); the HUD's dialogs are its covers, the room adds its shop.
StuckHint& addStuckHint(const RoomShell& shell, GameManager& manager, HintSource& source);

}  // namespace game
