#pragma once
// The moon lamp on the bedside table. Its first switch puts the unicorn to bed and starts the
// night; after that it only clicks its light off and on again.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"

namespace game {

class CharacterSleep;
class SetBlanketOnCharacter;
class SleepingRoomManager;

class LampOnOff : public eng::Component, public eng::IPointerClickHandler {
  public:
    /// The sheep hint comes this long after the night starts.
    static constexpr float kSheepHintSeconds = 3.0f;

    eng::Ref<CharacterSleep> characterSleep;
    eng::Ref<SetBlanketOnCharacter> setBlanketOnCharacter;
    eng::Ref<SleepingRoomManager> sleepingRoomManager;
    /// The lamp glowing, and the lamp dark for the night (each an object with an image).
    eng::Ref<eng::GameObject> lampOn, lampOff;
    eng::Ref<eng::AudioSource> soundsource;
    eng::AudioClip soundOn, soundOff;
    bool isOn = false;
    /// Sleeping was started from the lamp.
    bool hasCharacterSleep = false;

    void onPointerClick(eng::PointerEventData& e) override;
    void StartTutorial();

  private:
    void play(const eng::AudioClip& clip);
    void showLamp(bool dark);
};

}  // namespace game
