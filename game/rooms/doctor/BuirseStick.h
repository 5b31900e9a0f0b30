#pragma once
// The swab stick for the scrape. The first tap opens a choice of sticks; once one is chosen the
// next pick-up closes the choice, and dabbing the scrape cleans it, the stick's tip taking on
// what it lifts.
#include "engine/audio/AudioSource.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

class BuirseStick : public MedicalInstrument {
  public:
    /// The colour on the stick's tip.
    eng::Ref<eng::Image> bloodSpot;
    /// The choice of sticks; its parent is the backdrop.
    eng::Ref<eng::GameObject> bruiceContainer;
    /// The pop sound.
    eng::Ref<eng::AudioSource> musicOfApprar;
    /// A stick has been chosen.
    bool isSelected = false;
    bool isContainerOpened = false;

    void onPointerDown(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;

    /// The chosen stick's look.
    void enableBruiceSelector(const eng::Sprite& sprite);
    void sendBruiseStickEvent(int number);
    void doOffContainer();
    void changeTheFadeValueOfBlood(float alpha);
};

}  // namespace game
