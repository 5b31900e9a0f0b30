#pragma once
// The doctor's chain of instruments. When a treatment is done it plays a happy chime, raises the
// medical meter, and scrolls the tray from its start to the next instrument, which pops up and
// only then can be touched. After the last instrument the tray slides away and the room pays its
// stars, once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Scrollbar.h"

namespace game {

class MedicalAreaManager;
class MedicalInstrument;

class InstumentManager : public eng::Component {
  public:
    /// What each finished instrument adds to the medical meter.
    static constexpr float kMeterRaise = 0.15f;
    /// The tray scrolls in steps of kScrollStep, one every kScrollStepSeconds.
    static constexpr float kScrollStep = 0.1f;
    static constexpr float kScrollStepSeconds = 0.05f;
    /// The next instrument swells to kPopScale and back, kPopSeconds each way.
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPopSeconds = 0.3f;
    /// Seconds the tray takes to slide away at the end.
    static constexpr float kTrayOutSeconds = 0.5f;

    eng::Ref<MedicalAreaManager> medicalArea;
    eng::Ref<eng::GameObject> tray;
    eng::Ref<eng::GameObject> trayOutPos;
    eng::Ref<eng::AudioSource> scrollSound, operationCompleteSound, characterSound;
    std::vector<eng::AudioClip> operationCompleteSounds, cryingClips;
    /// The tray's scroll bar.
    eng::Ref<eng::Scrollbar> scrollValue;
    eng::Ref<MedicalInstrument> currentMedicalInstrument;

    /// The end of a treatment: the chime, the meter, then the next instrument or the stars.
    void treamentDoneEnableNext(MedicalInstrument& instrument);
    void playSoundOfOperationComplete();
    /// A sob, unless one is already playing.
    void playCryingSounds();
    /// Scrolls from the start of the tray up to valueOfScroll, then pops the current instrument.
    eng::Routine moveScroll(float valueOfScroll);
};

}  // namespace game
