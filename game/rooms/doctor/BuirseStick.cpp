/*
 * Runs the stick in two phases split by isSelected. Before a choice is made, a press can only open
 * the container, and drags and releases are ignored; afterwards all three go on to the base
 * classes. enableBruiceSelector switches from the first phase to the second.
 */
#include "game/rooms/doctor/BuirseStick.h"

#include <algorithm>
#include <string>

#include "game/core/VelvetmaneGameEvents.h"
#include "game/rooms/doctor/Selector.h"

namespace game {

void BuirseStick::onPointerDown(eng::PointerEventData& e) {
    if (isSelected) {
        MedicalInstrument::onPointerDown(e);
        doOffContainer();
        setHint(GameConstants::playBruiseTutorialAnim);
        return;
    }
    // Nothing here clears isContainerOpened, so further presses before a choice do not open it
    // again.
    if (isContainerOpened || !bruiceContainer) return;
    isContainerOpened = true;
    selector::open(*bruiceContainer, musicOfApprar.get());
}

void BuirseStick::onDrag(eng::PointerEventData& e) {
    if (isSelected) Touch_Drag::onDrag(e);
}

void BuirseStick::onPointerUp(eng::PointerEventData& e) {
    if (isSelected) MedicalInstrument::onPointerUp(e);
}

void BuirseStick::enableBruiceSelector(const eng::Sprite& sprite) {
    isSelected = true;
    if (musicOfApprar) musicOfApprar->play();
    if (eng::Image* art = image()) art->sprite = sprite;
    selector::pop(transform());
}

void BuirseStick::sendBruiseStickEvent(int number) {
    if (VelvetmaneGameEvents::instace)
        VelvetmaneGameEvents::instace->Medical_Tool_Name_Number(
            "BRUISE_STICK", "BRUISE_STICK_SELECTED_" + std::to_string(number));
}

void BuirseStick::doOffContainer() {
    if (bruiceContainer) selector::close(*bruiceContainer);
}

void BuirseStick::changeTheFadeValueOfBlood(float alpha) {
    // The clamp keeps a caller's overshoot in range: a dustValue of -0.2 would arrive as 1.2 and
    // be set as 1.
    if (bloodSpot) bloodSpot->setAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

}  // namespace game
