#pragma once
// One of the doctor's instruments in the tray. Only the instrument whose turn it is takes
// touches; held, a hint on its ailment shows what to do and the room's task bar appears. Let go
// over its ailment it starts the treatment there; let go anywhere else it flies back to its
// place in the tray. A treatment ends with the instrument back in the tray, and half a second
// later its tick, its sparkles and the next instrument's turn.
#include <functional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "game/core/GameConstants.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class CharacterMedical;
class InstumentManager;
class MedicalAreaManager;
class MedicalDisease;

class MedicalInstrument : public Touch_Drag {
  public:
    /// Seconds of the timed treatments (the progress ring and the task bar fill over them).
    static constexpr float kOperationSeconds = 4.0f;
    /// Seconds the flight back to the tray takes.
    static constexpr float kReturnSeconds = 0.5f;
    /// Seconds from the end of a treatment to its tick and the next instrument.
    static constexpr float kNextSeconds = 0.5f;
    /// The clip of the current instrument that asks to be touched.
    static constexpr const char* kScaleHand = "Scale Hand";

    eng::Ref<InstumentManager> instumentManager;
    /// The hint shown on the ailment while the instrument is held; its "Tutorial Name"
    /// parameter chooses the hint.
    eng::Ref<eng::GameObject> indicator;
    eng::Ref<eng::GameObject> tickDone;
    /// The instrument's place in the tray.
    eng::Ref<eng::GameObject> originalPosition;
    /// The tray's slot the instrument returns to, at sibling index childNumber.
    eng::Ref<eng::GameObject> finalParent;
    int childNumber = 0;
    eng::Ref<eng::ParticleSystem> ps;
    eng::Ref<MedicalDisease> medicalDisease;
    /// Empty for the last instrument of the chain.
    eng::Ref<MedicalInstrument> nextInstrument;
    eng::Ref<CharacterMedical> characterMedical;
    /// The instrument's working sound.
    eng::Ref<eng::AudioSource> operationSound;
    /// The images the legacy animations move (the hint glow, a falling drop); they fade out
    /// when the animation stops, so a stopped clip leaves nothing half shown.
    std::vector<eng::Ref<eng::Image>> animatedParts;
    /// The tray's scroll position (0..1) at which the instrument is in view.
    float scrollNumber = 0.0f;
    MedicalInstrumentType instrumentType = MedicalInstrumentType::Towell;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;

    /// Flies back to the tray over kReturnSeconds and settles in its slot with the drop sound.
    virtual void placeItemOnOriginalPosition();
    /// The timed treatment: the progress image fills over kOperationSeconds.
    virtual void doOperation();

    /// Hides the task bar and hands the turn on after kNextSeconds (through CallNext).
    void activeNextInstrument();
    void CallNext();
    void playCharacterHappyAnimation();

    /// The instrument's own image and its progress image (its first child).
    eng::Image* image() const;
    eng::Image* progress() const;
    /// Plays or stops the instrument's legacy animation (a named clip, or its default clip).
    void playLegacyAnimation(const char* clip = nullptr);
    void stopLegacyAnimation();

  protected:
    /// The common pick-up: nothing unless draggable; the base pick-up and the hint.
    void pickUpWithHint(eng::PointerEventData& e, int hint);
    /// The common release: nothing unless draggable.
    void releaseIfDragable(eng::PointerEventData& e);
    /// Sets the hint the indicator plays.
    void setHint(int hint);
    /// Puts the indicator on the ailment and shows it.
    void showIndicator();
    void hideIndicator();
    /// The room manager, or null outside the doctor's room.
    MedicalAreaManager* medicalArea() const;
    void showTaskBar(bool shown);
    /// The task bar and the progress image fill to 1 over kOperationSeconds, then whenFull.
    void fillOverOperation(std::function<void()> whenFull, bool withTaskBar = true);
};

}  // namespace game
