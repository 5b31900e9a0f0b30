/*
 * Drops clicks that belong to a drag, then calls offTutorial, plays the click sound and hands over
 * to playPiano. Each link is checked first, so a missing one skips only its own step.
 */
#include "game/rooms/playarea/PianoClick.h"

#include "game/framework/GameManager.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/playarea/PlayAreaCharacter.h"

namespace game {

void PianoClick::onPointerClick(eng::PointerEventData& e) {
    if (e.dragging) return;
    if (touchManager && touchManager->gameManager && touchManager->gameManager->uiManager)
        touchManager->gameManager->uiManager->offTutorial();
    if (audioSource && !buttonClick.isEmpty()) audioSource->playOneShot(buttonClick);
    if (areaCharacter) areaCharacter->playPiano();
}

}  // namespace game
