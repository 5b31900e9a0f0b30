/*
 * Opens and closes a design panel by chaining scale tweens. The panel's parent is its backdrop, so
 * it is switched on before the panel and off after it.
 */
#include "game/rooms/doctor/Selector.h"

#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"

namespace game::selector {

namespace {

void setBackdropShown(eng::GameObject& selector, bool shown) {
    if (eng::Transform* backdrop = selector.transform().parent())
        backdrop->gameObject().setActive(shown);
}

}  // namespace

void pop(eng::Transform& what, std::function<void()> then) {
    // The object may be destroyed while the tweens run, so each half tests the reference before
    // going on.
    eng::Tween::scale(what, 1.1f, kPopSeconds)
        .onComplete([target = eng::Ref<eng::GameObject>(&what.gameObject()),
                     then = std::move(then)] {
            if (!target) return;
            eng::Tween::scale(target->transform(), 1.0f, kPopSeconds).onComplete([target, then] {
                // The callback runs only while the object lives, which is why open and close use
                // their target without a test of their own.
                if (target && then) then();
            });
        });
}

void open(eng::GameObject& selector, eng::AudioSource* appear) {
    setBackdropShown(selector, true);
    selector.setActive(true);
    if (appear) appear->play();
    pop(selector.transform(), [target = eng::Ref<eng::GameObject>(&selector)] {
        if (auto* animation = target->getComponent<eng::Animation>()) animation->play();
    });
}

void close(eng::GameObject& selector) {
    if (!selector.activeInHierarchy()) return;
    pop(selector.transform(), [target = eng::Ref<eng::GameObject>(&selector)] {
        target->setActive(false);
        setBackdropShown(*target, false);
    });
}

}  // namespace game::selector
