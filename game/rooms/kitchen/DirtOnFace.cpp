/*
 * Wipes the unicorn's face when a moving tissue touches it, fading the dirt, the stain on the
 * tissue and the task bar together, and closes the round once the dirt is gone.
 */
#include "game/rooms/kitchen/DirtOnFace.h"

#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/kit/TissuePaper.h"
#include "game/rooms/kitchen/CharacterEating.h"
#include "game/rooms/kitchen/KitchenManager.h"

namespace game {

void DirtOnFace::onCollisionEnter2D(eng::Collision2D& collision) {
    auto* paper =
        collision.gameObject ? collision.gameObject->getComponent<TissuePaper>() : nullptr;
    CharacterEating* unicorn = characterEating.get();
    if (!paper || !paper->isMoving || !unicorn || !unicorn->isDirtOn) return;
    auto* kitchen = dynamic_cast<KitchenManager*>(unicorn->gameManager.get());
    UiManager* hud = kitchen ? kitchen->uiManager.get() : nullptr;

    paper->isUSed = true;
    if (paper->cleanSound && !paper->cleanSound->isPlaying()) paper->cleanSound->play();
    if (!isValueGiven) {
        isValueGiven = true;
        if (hud) {
            hud->offTutorial();
            hud->increaseTheValueOfOperatedButton(kWipeRaise, OperationType::Kitchen);
        }
    }
    // Counts from the alpha drawn now, so a touch during a fade starts from a half-faded value.
    // With finished fades the targets run 0.6, 0.2 and -0.2, so the third wipe cleans the face.
    // Without a dirt image the first wipe does.
    const float now = unicorn->dirt ? unicorn->dirt->alpha() : 0.0f;
    fadeValue = now - kWipe;
    if (kitchen && kitchen->fillBar)
        eng::Tween::fillAmount(*kitchen->fillBar, 1.0f - fadeValue, kFadeSeconds);
    eng::Transform& sheet = paper->transform();
    if (sheet.childCount() > 0)
        if (auto* onPaper = sheet.child(0)->gameObject().getComponent<eng::Image>())
            eng::Tween::fade(*onPaper, 1.0f - fadeValue, kFadeSeconds);
    if (unicorn->dirt) eng::Tween::fade(*unicorn->dirt, fadeValue, kFadeSeconds);
    if (fadeValue > 0.0f) return;
    // Reset only on a clean face, so further wipes of the same dirt don't raise the meter again
    // but the next dirt can.
    isValueGiven = false;
    if (kitchen) {
        kitchen->playFruitsSuggestions();
        kitchen->giveStarsIfAvaialable();
    }
    unicorn->isDirtOn = false;
}

}  // namespace game
