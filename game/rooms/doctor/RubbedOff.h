#pragma once
// An ailment the child rubs away with its instrument (the dust with the towel, the scrape with
// the swab stick): every touch of the moving instrument takes a step off the image's alpha and
// fills the task bar by as much; the touch that goes below nothing ends the treatment. Progress
// is kept when the instrument leaves; a touch during a fade reads the alpha part-way.
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

class MedicalAreaManager;

class RubbedOff : public MedicalDisease {
  public:
    /// Seconds the task bar takes to follow a touch.
    static constexpr float kBarSeconds = 0.2f;

    /// The alpha the image is fading to.
    float dustValue = 1.0f;

    void onCollisionEnter2D(eng::Collision2D& collision) override;
    /// Rubbing never arms the ailment.
    void onCollisionExit2D(eng::Collision2D&) override {}

  protected:
    RubbedOff(MedicalInstrumentType kind, float stepPerTouch, float fadeSeconds)
        : MedicalDisease(kind), step_(stepPerTouch), fadeSeconds_(fadeSeconds) {}

    /// The unicorn's answer to a touch while it is quiet.
    virtual void sob();
    /// After a touch has set dustValue.
    virtual void afterTouch(MedicalInstrument&) {}

  private:
    float step_, fadeSeconds_;
};

}  // namespace game
