/*
 * Turns each collision with a moving instrument into one step of wiping: the image's target alpha
 * drops, the task bar is sent to the complement and the image fades towards the target. The touch
 * that finishes the job also locks the instrument, sends it home and activates the next one.
 */
#include "game/rooms/doctor/RubbedOff.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/MedicalAreaManager.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

void RubbedOff::sob() {
    sobIfQuiet();
}

void RubbedOff::onCollisionEnter2D(eng::Collision2D& collision) {
    MedicalInstrument* instrument = movingInstrument(collision);
    auto* image = gameObject().getComponent<eng::Image>();
    if (isDone || !instrument || !image) return;
    if (instrument->operationSound && !instrument->operationSound->isPlaying())
        instrument->operationSound->play();
    eng::AudioSource* unicorn = voice();
    if (unicorn && !unicorn->isPlaying()) sob();
    // With a step of 0.2, a touch at full alpha aims for 0.8 and sends the bar to 0.2.
    dustValue = image->alpha() - step_;
    auto* area =
        character ? dynamic_cast<MedicalAreaManager*>(character->gameManager.get()) : nullptr;
    if (area && area->fillBar)
        eng::Tween::fillAmount(*area->fillBar, std::clamp(1.0f - dustValue, 0.0f, 1.0f),
                               kBarSeconds);
    // The test is strict, so a target of exactly zero still waits for one more touch.
    if (dustValue < 0.0f) {
        isDone = true;
        instrument->isDragable = false;
        instrument->placeItemOnOriginalPosition();
        instrument->activeNextInstrument();
    }
    afterTouch(*instrument);
    eng::Tween::fade(*image, std::max(dustValue, 0.0f), fadeSeconds_);
}

}  // namespace game
