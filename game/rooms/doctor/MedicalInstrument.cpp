/*
 * Carries an instrument through pick-up, release, treatment and the handover of the turn. On
 * release it asks its ailment to take it; a refusal sends it home, and an acceptance leads to
 * doOperation, which by default fills the progress image and then goes home. activeNextInstrument
 * waits half a second before CallNext reports to the InstumentManager. The task bar is reached
 * through the unicorn's room manager, so in another room those steps do nothing.
 */
#include "game/rooms/doctor/MedicalInstrument.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "game/framework/UiManager.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/InstumentManager.h"
#include "game/rooms/doctor/MedicalAreaManager.h"
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

namespace {

UiManager* hudOf(const CharacterMedical* unicorn) {
    if (!unicorn || !unicorn->gameManager) return nullptr;
    return unicorn->gameManager->uiManager.get();
}

}  // namespace

void MedicalInstrument::onPointerDown(eng::PointerEventData& e) {
    UiManager* hud = hudOf(characterMedical.get());
    if (hud && hud->medicalIcon) hud->activeTrailOnPosition(hud->medicalIcon->transform(), 0.0f);
    stopLegacyAnimation();
    if (MedicalAreaManager* area = medicalArea()) area->activeTaskBar();
    if (hud) hud->offTutorial();
    showIndicator();
    // The hint and the task bar appear for a locked instrument too; only the drag itself depends
    // on isDragable.
    if (isDragable) Touch_Drag::onPointerDown(e);
}

void MedicalInstrument::onPointerUp(eng::PointerEventData&) {
    if (characterMedical) characterMedical->changeAnimToSadState();
    if (isDragable) {
        playLegacyAnimation(kScaleHand);
        hideIndicator();
        // Cleared before the ailment is asked, so collisions from here on no longer count as
        // dragging.
        isMoving = false;
        // No ailment, or one that isn't armed, sends the instrument back to the tray.
        if (!medicalDisease || !medicalDisease->sendInstrumentOnDisease(*this))
            placeItemOnOriginalPosition();
    }
    removeRigiBodyComponent();
}

void MedicalInstrument::pickUpWithHint(eng::PointerEventData& e, int hint) {
    if (!isDragable) return;
    // The qualified name bypasses virtual dispatch, so an override of onPointerDown can call this
    // helper without calling itself again.
    MedicalInstrument::onPointerDown(e);
    setHint(hint);
}

void MedicalInstrument::releaseIfDragable(eng::PointerEventData& e) {
    if (isDragable) MedicalInstrument::onPointerUp(e);
}

void MedicalInstrument::placeItemOnOriginalPosition() {
    if (operationSound) operationSound->stop();
    hideIndicator();
    gameObject().setActive(true);
    showTaskBar(false);
    // Without a place in the tray the instrument stays where it is, though its sound, hint and
    // task bar are already off.
    if (!originalPosition) return;
    eng::Tween::move(transform(), originalPosition->transform().position(), kReturnSeconds)
        .onComplete([self = eng::Ref<MedicalInstrument>(this)] {
            if (!self || !self->originalPosition) return;
            if (self->finalParent) {
                self->transform().setParent(&self->finalParent->transform(), true);
                self->transform().setSiblingIndex(self->childNumber);
            }
            // The slot's position is read again on landing, since the slot may have moved with the
            // tray during the flight.
            self->transform().setPosition(self->originalPosition->transform().position());
            self->playItemDropSound();
        });
}

void MedicalInstrument::doOperation() {
    if (characterMedical) {
        characterMedical->setSurpriseMouth();
        characterMedical->changeAnimToMedicalState();
    }
    fillOverOperation(
        [this] {
            // The flight home and the wait in activeNextInstrument both take 0.5 seconds and run
            // side by side.
            placeItemOnOriginalPosition();
            if (characterMedical) characterMedical->changeAnimToMedicalState();
            activeNextInstrument();
        },
        false);
}

void MedicalInstrument::activeNextInstrument() {
    showTaskBar(false);
    invoke([this] { CallNext(); }, kNextSeconds, "CallNext");
}

void MedicalInstrument::CallNext() {
    if (tickDone) tickDone->setActive(true);
    if (characterMedical) characterMedical->characterIsClicked();
    // The turn passes on here. The stopLegacyAnimation below acts on this instrument alone, so the
    // glow just started on the next one keeps playing.
    if (instumentManager) instumentManager->treamentDoneEnableNext(*this);
    if (ps) ps->play();
    stopLegacyAnimation();
}

void MedicalInstrument::playCharacterHappyAnimation() {
    if (characterMedical) characterMedical->characterIsClicked();
}

eng::Image* MedicalInstrument::image() const {
    return gameObject().getComponent<eng::Image>();
}

eng::Image* MedicalInstrument::progress() const {
    // The progress image is found by position, so children added later must come after it.
    if (transform().childCount() == 0) return nullptr;
    return transform().child(0)->gameObject().getComponent<eng::Image>();
}

void MedicalInstrument::playLegacyAnimation(const char* clip) {
    auto* animation = gameObject().getComponent<eng::Animation>();
    if (!animation) return;
    // A null name plays the default clip; a name the animation doesn't hold plays nothing.
    if (!clip)
        animation->play();
    else if (animation->hasClip(clip))
        animation->play(clip);
}

void MedicalInstrument::stopLegacyAnimation() {
    if (auto* animation = gameObject().getComponent<eng::Animation>()) animation->stop();
    for (auto& part : animatedParts)
        if (part) part->setAlpha(0.0f);
}

void MedicalInstrument::setHint(int hint) {
    if (!indicator) return;
    if (auto* animator = indicator->getComponent<eng::Animator>())
        animator->setInteger(std::string(GameConstants::TutorialName), hint);
}

void MedicalInstrument::showIndicator() {
    if (!indicator) return;
    if (medicalDisease) indicator->transform().setPosition(medicalDisease->transform().position());
    indicator->setActive(true);
}

void MedicalInstrument::hideIndicator() {
    if (indicator) indicator->setActive(false);
}

MedicalAreaManager* MedicalInstrument::medicalArea() const {
    if (!characterMedical) return nullptr;
    // The cast gives null for another kind of manager as well as for a missing one.
    return dynamic_cast<MedicalAreaManager*>(characterMedical->gameManager.get());
}

void MedicalInstrument::showTaskBar(bool shown) {
    MedicalAreaManager* area = medicalArea();
    if (!area) return;
    if (shown)
        area->activeTaskBar();
    else
        area->disableTaskBar();
}

void MedicalInstrument::fillOverOperation(std::function<void()> whenFull, bool withTaskBar) {
    MedicalAreaManager* area = medicalArea();
    if (withTaskBar && area) {
        area->activeTaskBar();
        if (area->fillBar) eng::Tween::fillAmount(*area->fillBar, 1.0f, kOperationSeconds);
    }
    eng::Image* ring = progress();
    // Without a progress image a timer of the same 4 seconds stands in, so whenFull still comes at
    // the usual moment.
    if (!ring) {
        invoke(std::move(whenFull), kOperationSeconds);
        return;
    }
    eng::Tween::fillAmount(*ring, 1.0f, kOperationSeconds)
        .onComplete([self = eng::Ref<MedicalInstrument>(this), whenFull = std::move(whenFull)] {
            // doOperation's callback captures a bare this, so it must not run once the instrument
            // is gone.
            if (self) whenFull();
        });
}

}  // namespace game
