#pragma once
// The unicorn at bedtime: no accessories, glasses or hair in bed. A tap while it stands awake
// makes it yawn and doze; the lamp puts it to sleep under the blanket with little z's rising;
// the morning wakes it happy. Its usual reaction to a tap comes back only after a full sleep.
#include "engine/audio/AudioClip.h"
#include "engine/input/PointerEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "game/character/Character.h"
#include "game/core/GameConstants.h"

namespace game {

class SetBlanketOnCharacter;

class CharacterSleep : public Character, public eng::IPointerDownHandler {
  public:
    eng::Ref<SetBlanketOnCharacter> setBlanketOnCharacter;
    /// The z's of a sleeping unicorn.
    eng::Ref<eng::ParticleSystem> ps;
    /// The pose the room shows the unicorn in; a tap makes it doze only from the idle pose.
    int currentState = GameConstants::IdleAnim;
    bool isCharacterSnoozing = false;
    /// The yawn.
    eng::AudioClip feelSleepSound;
    /// What it says when it wakes up.
    eng::AudioClip wakeUpSound;
    /// The unicorn has woken after a full sleep.
    bool hasCharacterSlept = false;

    void updateCharacter(int characterNumber) override;
    void characterIsClicked() override;
    void onPointerDown(eng::PointerEventData& e) override;

    /// Yawns and dozes.
    void makeCharacterSleep();
    /// Sleeps in bed.
    void setCharacterToSleep();
    /// Wakes up happy; the blanket slides down.
    void setCharacterToIdle();
};

}  // namespace game
