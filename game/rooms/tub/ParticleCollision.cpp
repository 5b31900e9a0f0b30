/*
 * Reacts to a drop hitting an object: its image fades out, its collider goes off so further drops
 * pass it by, and a lather spot loses its flag.
 */
#include "game/rooms/tub/ParticleCollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/rooms/tub/SoapBubles.h"
#include "game/rooms/tub/TubManager.h"

namespace game {

void ParticleCollision::start() {
    part = getComponent<eng::ParticleSystem>();
}

void ParticleCollision::onParticleCollision(eng::GameObject& other) {
    if (auto* image = other.getComponent<eng::Image>())
        eng::Tween::fade(*image, 0.0f, kWashFadeSeconds);
    if (auto* box = other.getComponent<eng::BoxCollider2D>()) box->setEnabled(false);
    auto* spot = other.getComponent<SoapBubles>();
    if (!spot) return;
    spot->showerBarSet();
    // The flag is already cleared, so the recount includes this spot as washed.
    if (tubManager) tubManager->setShowerBarStatus();
}

}  // namespace game
