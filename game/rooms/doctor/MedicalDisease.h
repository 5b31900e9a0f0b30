#pragma once
// An ailment on the unicorn: dust, a fever, a heartbeat, a scrape, a cut, a sore knee, the mouth
// or an eye. It answers only an instrument of its own kind that the child is dragging; dropped
// on it, that instrument moves to the ailment's place and does its work there. By default the
// ailment is armed while such an instrument hovers and disarmed when it leaves.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/routine/Routine.h"
#include "game/core/GameConstants.h"

namespace game {

class CharacterMedical;
class MedicalInstrument;

class MedicalDisease : public eng::Component, public eng::ICollisionHandler2D {
  public:
    /// Seconds an instrument takes to reach the ailment's place.
    static constexpr float kToPlaceSeconds = 0.3f;
    /// Seconds between the unicorn's sobs and the instrument's sound during a long treatment.
    static constexpr float kSoundEverySeconds = 1.0f;

    eng::Ref<CharacterMedical> character;
    /// Where the instrument sits while it works.
    eng::Ref<eng::GameObject> instrumentPos;
    /// The unicorn's sound during this treatment.
    eng::AudioClip characterSound;
    /// A suitable instrument is being dragged over the ailment.
    bool isTriggered = false;
    bool isDone = false;

    /// The kind of instrument this ailment answers.
    MedicalInstrumentType answersTo() const { return kind_; }

    /// The instrument stops being draggable, moves to instrumentPos and starts its work.
    virtual void TreatWithInstrument(MedicalInstrument& instrument);
    virtual void doThingsAfterOperation();
    /// Treats with the instrument when armed (and disarms); false when not armed.
    bool sendInstrumentOnDisease(MedicalInstrument& instrument);

    void onCollisionEnter2D(eng::Collision2D& collision) override;
    void onCollisionExit2D(eng::Collision2D& collision) override;

  protected:
    explicit MedicalDisease(MedicalInstrumentType kind) : kind_(kind) {}

    /// The instrument of the collision when it is of this ailment's kind and being dragged.
    MedicalInstrument* movingInstrument(const eng::Collision2D& collision) const;
    /// The unicorn's voice, or null.
    eng::AudioSource* voice() const;
    /// Plays characterSound on the unicorn unless it is already saying something.
    void sobIfQuiet();
    /// Every second until the ailment is done: a sob when the unicorn is quiet, and the
    /// instrument's sound again.
    eng::Routine soundRoutine(eng::Ref<eng::AudioSource> sound);

  private:
    MedicalInstrumentType kind_;
};

}  // namespace game
