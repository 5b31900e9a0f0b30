/*
 * Walks a sheep in a straight line to dest and, after a separate wait of the same length, takes it
 * off the producer's list and destroys it. A tap changes only what is seen and heard: the walk and
 * the wait run on, so a popped sheep still leaves at its usual time.
 */
#include "game/rooms/bedroom/LambClick.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/framework/UiManager.h"
#include "game/rooms/bedroom/LambProduction.h"

namespace game {

void LambClick::start() {
    if (dest)
        eng::Tween::move(transform(), dest->transform().position(), kWalkSeconds)
            .ease(eng::Ease::Linear);
    startRoutine(setToDestroy());
}

eng::Routine LambClick::setToDestroy() {
    co_await eng::waitSeconds(kWalkSeconds);
    if (lambProduction) {
        auto& lambs = lambProduction->lambs;
        // The same sweep drops references that have already gone empty.
        std::erase_if(lambs, [this](const eng::Ref<eng::GameObject>& o) {
            return !o || o.get() == &gameObject();
        });
    }
    eng::GameObject::destroy(&gameObject());
}

void LambClick::onPointerClick(eng::PointerEventData&) {
    // The popped sheep's object travels on, so a second tap must not sound another note.
    if (isPoped) return;
    if (lambProduction && lambProduction->uiManager) lambProduction->uiManager->offTutorial();
    isPoped = true;
    if (auto* image = getComponent<eng::Image>()) image->setEnabled(false);
    if (ps) ps->play();
    if (!pianoSounds.empty() && audioSource) {
        const int pick = eng::Engine::get().random().range(0, int(pianoSounds.size()));
        audioSource->playOneShot(pianoSounds[size_t(pick)]);
    }
    if (lamb) lamb->setActive(false);
}

}  // namespace game
