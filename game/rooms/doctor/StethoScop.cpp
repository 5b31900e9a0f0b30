/*
 * Carries the stethoscope from pick-up to the end of its treatment. The pointer handlers act only
 * while isDragable holds. doOperation starts a chain of tweens in which the monitor swells, the
 * listening time runs out and listened closes the treatment.
 */
#include "game/rooms/doctor/StethoScop.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/framework/GameManager.h"
#include "game/framework/TouchManager.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/MedicalDisease.h"
#include "game/rooms/doctor/Selector.h"

namespace game {

// Does the whole pick-up itself and does not call the base handler, while onPointerUp does pass on
// to the base.
void StethoScop::onPointerDown(eng::PointerEventData&) {
    if (!isDragable) return;
    showSprite(holdSprite);
    stopLegacyAnimation();
    showIndicator();
    AddRigidBodyToChildObjects();
    if (touchManager && touchManager->gameManager) touchManager->gameManager->DoOffTriggerIfOn();
    transform().setRotationZ(defaultRotation);
    const eng::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x + kPickShift, p.y - kPickShift, 0.0f});
    moveToDragLayer();
    const eng::Vec3 s = transform().localScale();
    transform().setLocalScale({defaultScale, s.y, s.z});
    doChangesOnPick();
    setHint(GameConstants::playHandPressTutorialAnim);
}

void StethoScop::onDrag(eng::PointerEventData& e) {
    if (!isDragable) return;
    isMoving = true;
    eng::Camera& camera = eng::Camera::main();
    // Scales the finger offset with the screen: on a viewport half the design height, k is 0.5 and
    // 100 pixels become 50.
    const float k = camera.viewport().h / eng::Camera::kDesignHeight;
    const eng::Vec3 world = camera.screenToWorldPoint(
        {e.position.x + kFingerOffsetXPx * k, e.position.y + kFingerOffsetYPx * k, kDragDepth});
    // Only the height is held in the band; sideways the drag is free.
    transform().setPosition({world.x, std::clamp(world.y, kMinY, kMaxY), world.z});
}

void StethoScop::onPointerUp(eng::PointerEventData& e) {
    if (!isDragable) return;
    showSprite(releaseSprite);
    MedicalInstrument::onPointerUp(e);
}

void StethoScop::doOperation() {
    if (healPs) healPs->play();
    if (eng::Image* art = image()) art->raycastTarget = false;
    showSprite(holdSprite);
    if (characterMedical) {
        characterMedical->setNormalMouth();
        characterMedical->changeAnimToMedicalState();
    }
    if (ecgMachine) ecgMachine->setActive(true);
    if (operationSound) operationSound->play();
    // The monitor pops up first; the stethoscope listens for kListenSeconds after it.
    auto listen = [self = eng::Ref<StethoScop>(this)] {
        if (!self) return;
        // This tween doubles as the timer, since its completion is what calls listened.
        eng::Tween::scale(self->transform(), 1.0f, kListenSeconds).onComplete([self] {
            if (self) self->listened();
        });
    };
    // Without a monitor the listening starts at once, so the treatment still reaches its end.
    if (!ecgMachine) {
        listen();
        return;
    }
    // Listening starts when the swell ends, together with the shrink, so listened comes about 0.3
    // + 4 = 4.3 seconds after the drop.
    eng::Tween::scale(ecgMachine->transform(), 1.1f, selector::kPopSeconds)
        .onComplete([monitor = ecgMachine, listen] {
            if (monitor) eng::Tween::scale(monitor->transform(), 1.0f, selector::kPopSeconds);
            listen();
        });
}

// The ailment finishes its own follow-up before the next instrument is activated; the monitor is
// hidden last, once its pop is over.
void StethoScop::listened() {
    showSprite(releaseSprite);
    if (operationSound) operationSound->stop();
    placeItemOnOriginalPosition();
    if (characterMedical) characterMedical->changeAnimToMedicalState();
    if (medicalDisease) medicalDisease->doThingsAfterOperation();
    activeNextInstrument();
    if (healPs) healPs->stop();
    if (ecgMachine)
        selector::pop(ecgMachine->transform(),
                      [monitor = ecgMachine] { monitor->setActive(false); });
}

}  // namespace game
