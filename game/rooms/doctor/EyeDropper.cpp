/*
 * Takes the dropper from the choice of its look through the treatment of each eye. Until
 * isSelected is set, a press can only open the container; after that, a release asks droppManager
 * for an armed eye. doOperation runs the drops, and eyeDone resets the dropper and tells the
 * disease, through which the manager aims at the next eye or ends the work.
 */
#include "game/rooms/doctor/EyeDropper.h"

#include <string>

#include "engine/tween/Tween.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/EyeDroppManager.h"
#include "game/rooms/doctor/EyesDrops.h"
#include "game/rooms/doctor/MedicalAreaManager.h"
#include "game/rooms/doctor/Selector.h"

namespace game {

void EyeDropper::onPointerDown(eng::PointerEventData& e) {
    if (isSelected) {
        MedicalInstrument::onPointerDown(e);
        doOffContainer();
        setHint(GameConstants::playHandPressTutorialAnim);
        return;
    }
    // The flag is not cleared here, so the choice is opened a single time.
    if (isContainerOpened || !eyeDropperContainer) return;
    isContainerOpened = true;
    selector::open(*eyeDropperContainer, musicOfApprar.get());
}

void EyeDropper::onDrag(eng::PointerEventData& e) {
    if (isSelected) Touch_Drag::onDrag(e);
}

// The base version is not called, because the manager decides which eye is treated, whatever
// medicalDisease points at.
void EyeDropper::onPointerUp(eng::PointerEventData&) {
    if (!isDragable) return;
    hideIndicator();
    isMoving = false;
    // With no manager or no armed eye the dropper goes straight back; otherwise it stays until
    // eyeDone returns it.
    if (!droppManager || !droppManager->sendInstrumentOnDisease(*this))
        placeItemOnOriginalPosition();
    removeRigiBodyComponent();
}

void EyeDropper::doOperation() {
    playLegacyAnimation();
    if (CharacterMedical* unicorn = characterMedical.get()) {
        unicorn->setSurpriseMouth();
        unicorn->doOffTears();
        auto* eye = dynamic_cast<EyesDrops*>(medicalDisease.get());
        // A null disease, or one that is not an EyesDrops, falls through to the right-eye
        // animation.
        if (eye && eye->isLeftEye)
            unicorn->changeAnimToLeftEyeDroppState();
        else
            unicorn->changeAnimToRightEyeDroppState();
    }
    eng::Tween::rotateZ(transform(), kOverEyeDegrees, kTurnSeconds);
    eng::Tween::scale(transform(), kOverEyeScale, kTurnSeconds);
    fillOverOperation([this] { eyeDone(); });
}

void EyeDropper::eyeDone() {
    // Must come before doThingsAfterOperation: the dropper is freed for another eye, and after the
    // last one the manager sets this back to false.
    isDragable = true;
    stopLegacyAnimation();
    eng::Tween::rotateZ(transform(), 0.0f, kTurnSeconds);
    eng::Tween::scale(transform(), 1.0f, kTurnSeconds);
    if (eng::Image* art = image()) art->setAlpha(1.0f);
    if (eng::Image* ring = progress()) ring->gameObject().setActive(false);
    placeItemOnOriginalPosition();
    // The animator is set directly, not through a changeAnimTo method, so the tears hidden in
    // doOperation are left alone.
    if (characterMedical && characterMedical->characterAnimator)
        characterMedical->characterAnimator->setInteger(std::string(GameConstants::characterState),
                                                        GameConstants::HappyAnim);
    // activeNextInstrument is not called here, since the manager does that once no eye is left.
    if (medicalDisease) medicalDisease->doThingsAfterOperation();
    // Emptied so that this eye's fill is not carried over to the next operation.
    if (MedicalAreaManager* area = medicalArea(); area && area->fillBar)
        area->fillBar->fillAmount = 0.0f;
}

void EyeDropper::enableDropperSelector(const eng::Sprite& sprite) {
    isSelected = true;
    if (musicOfApprar) musicOfApprar->play();
    if (eng::Image* art = image()) art->sprite = sprite;
    // The ring takes the same sprite, so the progress fill has the shape of the chosen dropper.
    if (eng::Image* ring = progress()) ring->sprite = sprite;
    selector::pop(transform());
}

void EyeDropper::sendEyeDropperEvent(int number) {
    if (VelvetmaneGameEvents::instace)
        VelvetmaneGameEvents::instace->Medical_Tool_Name_Number(
            "EYE_DROPPPER", "EYE_DROPPPER_SELECTED_" + std::to_string(number));
}

void EyeDropper::doOffContainer() {
    if (eyeDropperContainer) selector::close(*eyeDropperContainer);
}

}  // namespace game
