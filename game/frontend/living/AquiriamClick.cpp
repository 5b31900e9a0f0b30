/*
 * Switches the aquarium between its place in the room and a zoomed view, with isAquiriumOpen
 * deciding what a tap means. The first tap moves it under the zoom layer and travel() carries it
 * to the middle; later taps pick a show at random. offAquirium() runs the same path backwards.
 * Taps are refused while it travels, and the end of the move accepts them again.
 */
#include "game/frontend/living/AquiriamClick.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"

namespace game {
namespace {

namespace GC = GameConstants;

// The water bubbles under everything else, at a fifth of the sound knob.
constexpr float kWaterVolume = 0.2f;

}  // namespace

void AquiriamClick::start() {
    if (aquiriumSound) aquiriumSound->setVolume(kWaterVolume);
}

void AquiriamClick::onPointerClick(eng::PointerEventData&) {
    if (audioSource) audioSource->play();
    if (UiManager* ui = hud()) {
        ui->buttonClickSound();
        ui->hideMainUI();
    }
    acceptTaps(false);
    if (isAquiriumOpen) {
        acceptTaps(true);
        // The upper end of the range is exclusive, hence the + 1 that lets the third show be
        // picked.
        if (eng::Animator* a = animator())
            a->setInteger(
                std::string(GC::AquiriumState),
                eng::Engine::get().random().range(GC::AquiriumAnim1, GC::AquiriumAnim3 + 1));
        return;
    }
    if (!newParent || !newPos) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "the aquarium has no zoom layer to open in");
        acceptTaps(true);
        return;
    }
    isAquiriumOpen = true;
    newParent->setActive(true);
    transform().setParent(&newParent->transform(), true);
    travel(*newPos, 1.0f, true);
}

void AquiriamClick::offAquirium() {
    isAquiriumOpen = false;
    if (crossButton) crossButton->setActive(false);
    if (UiManager* ui = hud()) ui->showMainUI();
    acceptTaps(false);
    // The aquarium has to leave the zoom layer before the layer is switched off, or it would
    // vanish along with it. Without a resting place there is no move whose end could restore the
    // taps, so they are restored at once.
    if (oldParent) transform().setParent(&oldParent->transform(), true);
    if (newParent) newParent->setActive(false);
    if (oldPos)
        travel(*oldPos, restingScale, false);
    else
        acceptTaps(true);
}

void AquiriamClick::changeAquiriumStateToDefault() {
    if (eng::Animator* a = animator())
        a->setInteger(std::string(GC::AquiriumState), GC::AquiriumDefaultAnim);
}

void AquiriamClick::travel(const eng::GameObject& target, float scale, bool showCross) {
    eng::Tween::scale(transform(), scale, zoomSeconds);
    // The aquarium may be destroyed during the move; the reference turns null then and the
    // callback does nothing.
    eng::Ref<AquiriamClick> self(this);
    eng::Tween::move(transform(), target.transform().position(), zoomSeconds)
        .onComplete([self, showCross] {
            if (!self) return;
            self->acceptTaps(true);
            if (showCross && self->crossButton) self->crossButton->setActive(true);
        });
}

void AquiriamClick::acceptTaps(bool accept) {
    if (auto* graphic = gameObject().getComponent<eng::Graphic>()) graphic->raycastTarget = accept;
}

UiManager* AquiriamClick::hud() const {
    if (!touchManager || !touchManager->gameManager) return nullptr;
    return touchManager->gameManager->uiManager.get();
}

eng::Animator* AquiriamClick::animator() {
    return gameObject().getComponent<eng::Animator>();
}

}  // namespace game
