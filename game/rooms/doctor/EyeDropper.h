#pragma once
// The eye dropper. The first tap opens a choice of droppers; once one is chosen the next pick-up
// closes the choice. Dropped on an eye it turns over it and gives drops for four seconds, then
// is ready for the other eye.
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

class EyeDroppManager;

class EyeDropper : public MedicalInstrument {
  public:
    /// Upside down over the eye, a little smaller.
    static constexpr float kOverEyeDegrees = 180.0f;
    static constexpr float kOverEyeScale = 0.8f;
    static constexpr float kTurnSeconds = 0.3f;

    eng::Ref<EyeDroppManager> droppManager;
    /// The choice of droppers; its parent is the backdrop.
    eng::Ref<eng::GameObject> eyeDropperContainer;
    eng::Ref<eng::AudioSource> musicOfApprar;
    bool isSelected = false;
    bool isContainerOpened = false;

    void onPointerDown(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void doOperation() override;

    void enableDropperSelector(const eng::Sprite& sprite);
    void sendEyeDropperEvent(int number);
    void doOffContainer();

  private:
    void eyeDone();
};

}  // namespace game
