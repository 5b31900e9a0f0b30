/*
 * Drives a shower head by touch: a press starts the water and the wash routine, a drag slides the
 * head along its rail, and a release stops both and sends it back to its rest. The head works
 * through the shared TubManager, whose isSoapApplied decides whether the water raises the bath
 * meter at all. isTutorialOn then picks between the capped lesson raise, which ends on the shower
 * bar, and the normal raise, which ends on a full meter.
 */
#include "game/rooms/tub/BathRoomshower.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/tub/TubCharacter.h"
#include "game/rooms/tub/TubManager.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {

namespace GC = GameConstants;

namespace {

// The wash routine writes this flag when the shower lesson ends, so the hint arrows stay hidden
// until then.
bool towelLessonShown() {
    return eng::PreferenceStore::current().getInt(GC::towelSubStepKey(GC::SubStep::Bath_Click),
                                                  0) != 0;
}

void setShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Without an EconomyHandler the meter reads 0, which both branches of the wash loop take as not
// yet full.
float tubMeter() {
    return EconomyHandler::instance ? EconomyHandler::instance->GET_SET_TUB_VALUE() : 0.0f;
}

}  // namespace

TubManager* BathRoomshower::tubManager() const {
    return TubManager::of(*this);
}

void BathRoomshower::start() {
    originalPos = transform().position();
    showArrowsIfDue();
}

// Runs at start, on the soap's first touch of a lather spot and on each release, because a press
// hides the arrows.
void BathRoomshower::showArrowsIfDue() {
    TubManager* manager = tubManager();
    setShown(arrows, towelLessonShown() && manager && manager->isSoapApplied);
}

void BathRoomshower::onPointerDown(eng::PointerEventData&) {
    setShown(fingr, false);
    TubManager* manager = tubManager();
    UiManager* hud = manager ? manager->uiManager.get() : nullptr;
    if (!isDragable) {
        // A special head: first a video.
        auto* offer = getComponent<RewardedAdAdapter>();
        // Leaving here keeps the meter, the task bar and the water untouched until
        // makeshowerAvailable or another caller has changed the head's state.
        if (hud && offer) hud->openWatchAdDialogue(*offer);
        return;
    }
    if (ps) ps->play();
    if (manager) {
        setShown(arrows, false);
        // The soap's "well done" has been seen: the shower is the next step.
        setShown(manager->fin, false);
        manager->activeTaskBar();
        manager->setShowerBarStatus();
        // The old meter has to be emptied before the routine starts, or the clearing would also
        // wipe the first raise of this bath.
        manager->deleteValueOfTubScene();
        if (hud) hud->saveBathValues();
        startRoutine(increaceValueOfBath());
        if (hud && hud->tubIcon) hud->activeTrailOnPosition(hud->tubIcon->transform(), 1.0f);
        if (manager->isSoapApplied) {
            // After soap the head's collider is on only while the head is held; the release
            // switches it off again.
            if (auto* box = getComponent<eng::BoxCollider2D>()) box->setEnabled(true);
            manager->checkISAllDirtValueDone(true);
            if (hud) hud->offTutorial();
        }
    }
    if (audioSource) audioSource->play();
    // The head stays on its rail: it is not moved to the drag layer.
    liftInPlace();
    doChangesOnPick();
}

void BathRoomshower::onDrag(eng::PointerEventData& e) {
    // A fixed head still sprays and washes from the press; it only ignores the movement.
    if (!isDragable || isFixed) return;
    setShown(fingr, false);
    isMoving = true;
    eng::Vec3 world =
        eng::Camera::main().screenToWorldPoint({e.position.x, e.position.y, kDragDepth});
    // A finger at world x 4.2 leaves the head at 3.0, and the height stays 6.0 wherever the finger
    // goes.
    transform().setPosition({std::clamp(world.x, kRailMinX, kRailMaxX), kRailY, world.z});
}

void BathRoomshower::onPointerUp(eng::PointerEventData&) {
    if (ps) ps->stop();
    // Ends the wash loop during its half-second wait; otherwise the meter would go on rising after
    // the head is let go.
    stopAllRoutines();
    if (TubManager* manager = tubManager()) {
        manager->disableTaskBar();
        if (manager->uiManager) manager->uiManager->disableStarTrailTutorial();
        showArrowsIfDue();
        if (manager->isSoapApplied) {
            if (auto* box = getComponent<eng::BoxCollider2D>()) box->setEnabled(false);
            // The last lather may have faded during the hold, so the release checks once more
            // whether the stars are due.
            manager->checkISAllDirtValueDone(true);
        }
    }
    if (audioSource) audioSource->stop();
    if (backPos) eng::Tween::move(transform(), backPos->transform().position(), kReturnSeconds);
    removeRigiBodyComponent();
}

void BathRoomshower::onApplicationPause(bool) {
    if (ps) ps->stop();
}

void BathRoomshower::makeshowerAvailable() {
    setShown(watchVideoIcon, false);
}

// Does one wash step, then waits kWashStepSeconds, so the first raise comes before any wait. The
// manager is looked up anew at each step, and the loop ends if it is gone.
eng::Routine BathRoomshower::increaceValueOfBath() {
    if (VelvetmaneGameEvents::instace)
        VelvetmaneGameEvents::instace->Tub_Item_Name_Number(showerName);
    for (;;) {
        TubManager* manager = tubManager();
        // Before any soap the water only plays.
        if (!manager || !manager->isSoapApplied) co_return;
        UiManager* hud = manager->uiManager.get();
        if (character) character->isWaterLayerOn = true;
        if (isTutorialOn) {
            // The lesson ends on clean spots, not on the meter: ParticleCollision refreshes
            // showerBarStatus as drops hit, and the loop polls it here.
            if (manager->showerBarStatus >= TubManager::kFullPass) {
                if (!towelLessonShown()) {
                    eng::PreferenceStore::current().setInt(
                        GC::towelSubStepKey(GC::SubStep::Bath_Click), 1);
                    manager->playTowelTutorial();
                }
                manager->ActiveTowells();
                co_return;
            }
            // A meter at 0.72 still gets a raise of 0.12, while one at 0.84 gets none and the loop
            // just waits for the bar.
            if (tubMeter() <= kLessonMeterCap && hud)
                hud->increaseTheValueOfOperatedButton(kLessonRaise, OperationType::Shower);
        } else {
            if (hud) hud->increaseTheValueOfOperatedButton(valueOfWash, OperationType::Shower);
            manager->ActiveTowells();
            if (tubMeter() >= 1.0f) {
                manager->giveStarsIfAvailable();
                co_return;
            }
        }
        co_await eng::waitSeconds(kWashStepSeconds);
    }
}

}  // namespace game
