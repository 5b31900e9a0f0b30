/*
 * Turns a spot to foam when a Soap enters it: the spot takes the soap's look, fades in, is marked
 * as lathered for the manager's bars and scales to a random size between half and full. Other
 * colliders are ignored.
 */
#include "game/rooms/tub/SoapBubles.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/rooms/tub/Soap.h"

namespace game {

void SoapBubles::onCollisionEnter2D(eng::Collision2D& collision) {
    Soap* soap = collision.gameObject ? collision.gameObject->getComponent<Soap>() : nullptr;
    if (!soap) return;
    soap->playSoapRubSound();
    if (auto* image = getComponent<eng::Image>()) {
        if (soap->bubleSprite) image->sprite = soap->bubleSprite;
        image->setEnabled(true);
        eng::Tween::fade(*image, 1.0f, kFoamFadeSeconds);
    }
    isSoapBarSet = true;
    float s = eng::Engine::get().random().range(0.5f, 1.0f);
    eng::Tween::scale(transform(), {s, s, s}, kFoamGrowSeconds);
}

}  // namespace game
