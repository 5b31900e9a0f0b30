/*
 * Turns night into morning when the clock is tapped. The tap shows the ringing clock, silences the
 * radio and starts the moon, the sun and the fades together; after kDaySeconds RemoveClock gives
 * the stars, wakes the unicorn and sends the clock away. isOn blocks further taps while the clock
 * rings, and once it is cleared the face's raycastTarget does that job.
 */
#include "game/rooms/bedroom/TurnNightToDay.h"

#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/framework/UiManager.h"
#include "game/rooms/bedroom/CharacterSleep.h"
#include "game/rooms/bedroom/Radio.h"

namespace game {

void TurnNightToDay::onPointerClick(eng::PointerEventData&) {
    if (isOn) return;
    if (uiManager) uiManager->offTutorial();
    showClock(VibrateClock);
    if (clockAnimation) clockAnimation->play();
    isOn = true;
    if (radio) radio->doRadioOff();
    trunNightToDay();
}

void TurnNightToDay::trunNightToDay() {
    if (clockAudio) clockAudio->play();
    if (moon && outPos)
        eng::Tween::move(moon->transform(), outPos->transform().position(), kDaySeconds);
    if (sun && inPos)
        eng::Tween::move(sun->transform(), inPos->transform().position(), kDaySeconds);
    for (const auto& day : dayObjects)
        if (auto* image = day ? day->getComponent<eng::Image>() : nullptr)
            eng::Tween::fade(*image, 1.0f, kDaySeconds);
    for (const auto& night : nightObjects)
        if (auto* image = night ? night->getComponent<eng::Image>() : nullptr) {
            // The fade changes only how the image looks, so its touches are turned off separately,
            // and at the start of the fade.
            image->raycastTarget = false;
            eng::Tween::fade(*image, 0.0f, kDaySeconds);
        }
    if (uiManager) uiManager->offTutorial();
    // The wait is as long as the tweens above, so the clock goes once the day is fully there.
    invoke([this] { RemoveClock(); }, kDaySeconds, "RemoveClock");
}

void TurnNightToDay::RemoveClock() {
    if (clockAudio) clockAudio->stop();
    if (uiManager && EconomyHandler::instance)
        uiManager->operationCompletedGiveStars(EconomyHandler::instance->numberOfStarsToAdded,
                                               false);
    isOn = false;
    // The clock is on its way out: a tap on it now would ring a second morning.
    if (auto* face = getComponent<eng::Image>()) face->raycastTarget = false;
    if (uiManager) uiManager->offTutorial();
    showClock(normalClock);
    if (clockAnimation) clockAnimation->stop();
    // This one call also slides the blanket down and gives the unicorn back its usual reaction to
    // taps.
    if (characterSleep) characterSleep->setCharacterToIdle();
    if (clockRemoveAudio) clockRemoveAudio->play();
    if (!clock) return;
    eng::Transform& c = clock->transform();
    // Taken before the bounce moves the clock. Without clockPos it is the clock's present height,
    // so the last tween brings it back to where it stood.
    const float away = clockPos ? clockPos->transform().position().y : c.position().y;
    eng::Tween::punchPosition(c, {0.0f, kClockPunch, 0.0f}, kClockPunchSeconds, 2, 1.0f)
        .onComplete([ref = eng::Ref<eng::GameObject>(clock.get()), away] {
            // The callback holds its own reference to the clock and a copy of the height, so it
            // does not depend on this component still being there.
            if (ref) eng::Tween::moveY(ref->transform(), away, kClockLeaveSeconds);
        });
}

void TurnNightToDay::showClock(const eng::Sprite& sprite) {
    // The picture belongs to the object that carries clockAnimation; an empty sprite leaves the
    // present one in place.
    if (!clockAnimation || !sprite) return;
    if (auto* image = clockAnimation->gameObject().getComponent<eng::Image>()) {
        image->sprite = sprite;
        image->setNativeSize();
    }
}

}  // namespace game
