/*
 * Handles the press and release of a draggable toy. A press asks for the pointing hand and sets
 * isMoving before the base drag takes over. A release first offers the toy to the character, and
 * sends it home only when there is no character or the offer is refused. The HUD and the arm image
 * are reached through the touch manager, so without one the tutorial steps are skipped.
 */
#include "game/rooms/playarea/PlayingInstrument.h"

#include "engine/tween/Tween.h"
#include "game/framework/GameManager.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/playarea/PlayAreaCharacter.h"

namespace game {

namespace {

UiManager* hudOf(const Touch& item) {
    if (!item.touchManager || !item.touchManager->gameManager) return nullptr;
    return item.touchManager->gameManager->uiManager.get();
}

}  // namespace

void PlayingInstrument::onPointerDown(eng::PointerEventData& e) {
    starMovingHand();
    isMoving = true;
    Touch_Drag::onPointerDown(e);
}

void PlayingInstrument::onPointerUp(eng::PointerEventData&) {
    release();
}

// A toy that is not dragable gets neither the offer nor the trip home, but the tutorial is still
// ended and the rigid body still removed.
void PlayingInstrument::release() {
    if (UiManager* hud = hudOf(*this)) hud->offTutorial();
    if (isDragable) {
        isMoving = false;
        if (!playAreaCharacter || !playAreaCharacter->sendInstrumentOnCharacter(*this))
            placeItemOnOriginalPosition();
    }
    removeRigiBodyComponent();
}

void PlayingInstrument::placeItemOnOriginalPosition() {
    if (gameObject().name() != kPianoInBack && parentOfInstrument)
        transform().setParent(&parentOfInstrument->transform(), true);
    if (instrumentType == InstrumentType::Guitar)
        eng::Tween::rotateZ(transform(), kGuitarRestRotation, kReturnSeconds);
    // Without a rest place there is no move and no drop sound, though the parent and the guitar's
    // turn have already been handled.
    if (!originalPosition) return;
    eng::Tween::move(transform(), originalPosition->transform().position(), kReturnSeconds)
        .onComplete([self = eng::Ref<PlayingInstrument>(this)] {
            // The piano given to the unicorn goes home hidden, with nothing to hear.
            if (self && self->gameObject().activeInHierarchy()) self->playItemDropSound();
        });
}

void PlayingInstrument::starMovingHand() {
    UiManager* hud = hudOf(*this);
    GameManager* manager = touchManager ? touchManager->gameManager.get() : nullptr;
    if (!hud || !manager || manager->armImages.empty() || !manager->armImages[0]) return;
    hud->startMovingHands(transform(), manager->armImages[0]->transform());
}

}  // namespace game
