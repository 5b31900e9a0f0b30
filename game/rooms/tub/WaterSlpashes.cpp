/*
 * Dries the wet coat as a dragged towel touches it. Each contact lowers the sheen's alpha and
 * fills the towel bar; the first of a pass also raises the bath meter, and the one that takes the
 * alpha below zero asks for the stars and ends the pass.
 */
#include "game/rooms/tub/WaterSlpashes.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/framework/UiManager.h"
#include "game/rooms/tub/BathRoomshower.h"
#include "game/rooms/tub/Towel.h"
#include "game/rooms/tub/TubCharacter.h"
#include "game/rooms/tub/TubManager.h"

namespace game {

namespace {

constexpr float kRaisePerDrying = 0.2f;

}  // namespace

void WaterSlpashes::onCollisionEnter2D(eng::Collision2D& collision) {
    Towel* towel = collision.gameObject ? collision.gameObject->getComponent<Towel>() : nullptr;
    if (!towel || !towel->isMoving || !tubCharacter || !tubCharacter->isWaterLayerOn) return;
    auto* manager = dynamic_cast<TubManager*>(tubCharacter->gameManager.get());
    UiManager* hud = manager ? manager->uiManager.get() : nullptr;
    if (towel->towelSound && !towel->towelSound->isPlaying()) towel->towelSound->play();
    if (!isValuesIncreased) {
        isValuesIncreased = true;
        if (hud) {
            hud->offTutorial();
            // In the first bath's lesson the towel fills what is left of the meter.
            bool lesson = manager->defaultShower && manager->defaultShower->isTutorialOn;
            // With the icon at 0.6 the lesson adds 0.4, so the meter ends full.
            float iconFill = hud->tubIcon ? hud->tubIcon->fillAmount : 0.0f;
            hud->increaseTheValueOfOperatedButton(lesson ? 1.0f - iconFill : kRaisePerDrying,
                                                  OperationType::Shower);
        }
    }
    auto* sheen = getComponent<eng::Image>();
    // From alpha 1 with unhurried rubs: 0.7, 0.4, 0.1, then -0.2, so the fourth rub finishes.
    fadeValue = (sheen ? sheen->alpha() : 0.0f) - kDryPerRub;
    if (manager && manager->towellBar) manager->towellBar->fillAmount = 1.0f - fadeValue;
    if (sheen) eng::Tween::fade(*sheen, fadeValue, kDryFadeSeconds);
    if (fadeValue >= 0.0f) return;
    // Re-arms the meter raise for the next shower's drying pass.
    isValuesIncreased = false;
    if (manager) manager->giveStarsIfAvailable();
    tubCharacter->isWaterLayerOn = false;
    tubCharacter->playHappyAnimation();
}

}  // namespace game
