/*
 * Runs a routine that copies the hidden star, pops the copy, waits, then sends it off while the
 * loop turns to the next. Objects may be destroyed during a wait, so they are held by reference
 * and tested again afterwards.
 */
#include "game/kit/StarFlight.h"

#include "engine/tween/Tween.h"

namespace game {
namespace {
constexpr float kStarPopScale = 1.1f, kStarPopSeconds = 0.2f;
constexpr float kStarFlyScale = 0.3f, kStarShrinkSeconds = 0.15f, kStarFlySeconds = 0.5f;
}  // namespace

eng::Routine flyStars(StarFlight flight, int count, std::function<void()> done) {
    for (int i = 0; i < count && flight.starClone && flight.from && flight.to && flight.layer;
         ++i) {
        eng::GameObject* star = eng::GameObject::instantiate(*flight.starClone);
        if (!star) break;
        if (flight.eachStar) flight.eachStar();
        star->transform().setPosition(flight.from->transform().position());
        star->transform().setRotationZ(0.0f);
        star->setActive(true);
        star->transform().setParent(&flight.layer->transform(), true);
        // Set after the change of parent, so that each pop starts from the same scale within the
        // layer.
        star->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        eng::Tween::scale(star->transform(), kStarPopScale, kStarPopSeconds);
        eng::Ref<eng::GameObject> flyer(star);
        co_await eng::waitSeconds(kStarPopSeconds);
        if (!flyer || !flight.to) continue;
        eng::Tween::scale(flyer->transform(), kStarFlyScale, kStarShrinkSeconds);
        eng::Tween::move(flyer->transform(), flight.to->transform().position(), kStarFlySeconds)
            .onComplete([flyer] {
                if (flyer) eng::GameObject::destroy(flyer.get());
            });
    }
    // Runs after the last pop, not the last landing: 3 stars take about 0.6 s here, with the third
    // still flying.
    if (done) done();
}

}  // namespace game
