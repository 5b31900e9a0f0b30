/*
 * Swings a door through its frames with one routine at a time. A tap flips isOn, stops the routine
 * in flight and starts the opposite one, while count carries the frame shown from one swing to the
 * next. isOpen and the two hooks change only when a swing reaches its end, so a swing cut short
 * leaves them untouched.
 */
#include "game/rooms/bedroom/DoorOpen.h"

namespace game {

void DoorOpen::onPointerClick(eng::PointerEventData&) {
    if (isOn) {
        isOn = false;
        startClosing();
    } else {
        isOn = true;
        startOpening();
    }
}

void DoorOpen::startOpening() {
    stopRoutine(door_);
    door_ = startRoutine(opening());
}

void DoorOpen::startClosing() {
    stopRoutine(door_);
    door_ = startRoutine(closing());
}

eng::Routine DoorOpen::opening() {
    play(doorOpen);
    // With four frames and count at 1 this shows 2, then 3, and ends with count at 3.
    while (count < lastFrame()) {
        show(count, false);
        ++count;
        show(count, true);
        co_await eng::waitSeconds(kFrameSeconds);
    }
    isOpen = true;
    doorOpenPerformAction();
}

eng::Routine DoorOpen::closing() {
    play(doorClose);
    // Stopped half open, the frame it shows goes before the swing down from the open one.
    show(count, false);
    count = lastFrame();
    while (count >= 1) {
        show(count, false);
        --count;
        show(count, true);
        co_await eng::waitSeconds(kFrameSeconds);
    }
    isOpen = false;
    doorClosePerformAction();
}

void DoorOpen::play(const eng::AudioClip& clip) {
    if (!audioSource || !clip) return;
    audioSource->clip = clip;
    audioSource->play();
}

void DoorOpen::show(int frame, bool shown) {
    // Numbers outside the row and empty entries are ignored, so callers need not check them.
    if (frame < 0 || frame >= int(frames.size()) || !frames[size_t(frame)]) return;
    frames[size_t(frame)]->setActive(shown);
}

}  // namespace game
