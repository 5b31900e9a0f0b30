/*
 * Runs the dream from the first sheep to the alarm clock. startProduction shows the scenery and
 * starts a routine that makes sheep as long as isProductionOn is set. sleepCompleted clears that
 * flag, removes the sheep and the strip, and starts a chain of tweens, drop then bounce, whose
 * last step lets the clock take taps. The list lambs is shared with LambClick, which takes a sheep
 * off it when its walk is over.
 */
#include "game/rooms/bedroom/LambProduction.h"

#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/framework/UiManager.h"
#include "game/rooms/bedroom/LambClick.h"
#include "game/rooms/bedroom/RacingTrack.h"

namespace game {

void LambProduction::startProduction() {
    if (isDone) return;
    if (sleepMusic) sleepMusic->play();
    isDone = true;
    if (eng::Transform* production = transform().parent()) production->gameObject().setActive(true);
    if (racingTrack) racingTrack->startMoveTrack();
    for (const auto& decor : sheet) {
        if (!decor) continue;
        decor->setActive(true);
        if (auto* image = decor->getComponent<eng::Image>()) image->setAlpha(1.0f);
    }
    isProductionOn = true;
    startRoutine(StartCloning());
}

eng::Routine LambProduction::StartCloning() {
    // The flag is read again after each wait, so once it is cleared the routine ends at its next
    // wake without making another sheep.
    while (isProductionOn) {
        ProduceLamb();
        co_await eng::waitSeconds(kSheepSeconds);
    }
}

void LambProduction::ProduceLamb() {
    if (!lampClick || !parent) return;
    eng::GameObject* sheep =
        eng::GameObject::instantiate(lampClick->gameObject(), &parent->transform());
    if (!sheep) return;
    // The sheep hangs under parent but sets off from this object's own position.
    sheep->transform().setPosition(transform().position());
    sheep->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    sheep->setActive(true);
    if (auto* lamb = sheep->getComponent<LambClick>(); lamb && !musicSigns.empty()) {
        // musicCount is a public field, so it is brought back into range before it serves as an
        // index.
        if (musicCount < 0 || musicCount >= int(musicSigns.size())) musicCount = 0;
        if (lamb->musicSign) {
            lamb->musicSign->sprite = musicSigns[size_t(musicCount)];
            lamb->musicSign->setNativeSize();
        }
    }
    lambs.emplace_back(sheep);
    // With three icons the count runs 0, 1, 2, 0; with none it returns to 0 each time.
    if (++musicCount >= int(musicSigns.size())) musicCount = 0;
}

void LambProduction::sleepCompleted() {
    if (sleepMusic) sleepMusic->stop();
    if (uiManager) uiManager->offTutorial();
    isProductionOn = false;
    if (racingTrack) racingTrack->deleteAll();
    for (const auto& lamb : lambs) {
        if (!lamb) continue;
        eng::Tween::killTweensOf(*lamb);
        eng::GameObject::destroy(lamb.get());
    }
    lambs.clear();
    if (clockAppearSound) clockAppearSound->play();
    if (!clock || !clockPos) return;
    eng::Transform& c = clock->transform();
    // Only the height changes. The callback tests ref before it uses this component, which may be
    // gone by the time the clock lands.
    eng::Tween::moveY(c, clockPos->transform().position().y, kClockDropSeconds)
        .onComplete([this, ref = eng::Ref<LambProduction>(this)] {
            if (ref) clockLanded();
        });
}

void LambProduction::clockLanded() {
    if (!clock) return;
    eng::Tween::punchPosition(clock->transform(), {0.0f, kClockPunch, 0.0f}, kClockPunchSeconds, 2,
                              0.5f)
        .onComplete([this, ref = eng::Ref<LambProduction>(this)] {
            // The clock's first child is the part that gets tapped. It is switched on only after
            // the bounce, and SleepingRoomManager's clock hint waits for that.
            if (!ref || !clock || clock->transform().childCount() == 0) return;
            eng::Transform& face = *clock->transform().child(0);
            if (uiManager) uiManager->ActiveHandPointing(face, false);
            if (auto* image = face.gameObject().getComponent<eng::Image>())
                image->raycastTarget = true;
        });
}

}  // namespace game
