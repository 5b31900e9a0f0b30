/*
 * Turns pointer events on a key into strikes and releases: down and enter both lead to PlayMusic,
 * up and exit to stopMusic. A strike plays the note, raises the play area meter through the
 * UiManager and moves the shared particle system to the key. Strike and release both kill the
 * running tween first, so the key follows the latest event.
 */
#include "game/rooms/playarea/PianoButtons.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/playarea/PlayAreaCharacter.h"

namespace game {

namespace GC = GameConstants;

void PianoButtons::onPointerDown(eng::PointerEventData&) {
    PlayMusic();
}

void PianoButtons::onPointerUp(eng::PointerEventData&) {
    stopMusic();
}

void PianoButtons::onPointerEnter(eng::PointerEventData&) {
    if (isHover) return;
    isHover = true;
    PlayMusic();
}

void PianoButtons::onPointerExit(eng::PointerEventData&) {
    if (!isHover) return;
    isHover = false;
    stopMusic();
}

void PianoButtons::PlayMusic() {
    const uint64_t frame = eng::Engine::get().time().frameCount();
    // The second of two calls in one frame returns here, before the meter is touched. The starting
    // value of all ones lets a strike in frame 0 through.
    if (frame == playedFrame_) return;
    playedFrame_ = frame;
    // Struck again, a key sounds again: a tune repeats its notes.
    if (audioSource) audioSource->play();
    GameManager* manager = touchManager ? touchManager->gameManager.get() : nullptr;
    UiManager* hud = manager ? manager->uiManager.get() : nullptr;
    EconomyHandler* store = EconomyHandler::instance.get();
    // Runs before the raise so that the drained level is stored first; repeated calls return
    // early.
    if (manager)
        if (auto* unicorn = dynamic_cast<PlayAreaCharacter*>(manager->selectedCharacter.get()))
            unicorn->savePlayMeter();
    if (hud)
        hud->increaseTheValueOfOperatedButton(PlayAreaCharacter::kRaise, OperationType::PlayArea);
    if (store && store->GET_SET_PLAY_AREA_VALUE() >= 1.0f) {
        eng::PreferenceStore::current().setInt(std::string(GC::isFirstTimePlayAreaTutorialRun), 1);
        if (hud) hud->operationCompletedGiveStars(store->numberOfStarsToAdded, false);
    }
    if (ps) {
        ps->transform().setPosition(transform().position());
        // The system is shared, so a strike while it still plays only moves it here.
        if (!ps->isPlaying()) ps->play();
    }
    eng::Tween::killTweensOf(transform());
    eng::Tween::localMoveY(transform(), kPressedY, kKeySeconds);
}

void PianoButtons::stopMusic() {
    eng::Tween::killTweensOf(transform());
    eng::Tween::localMoveY(transform(), 0.0f, kKeySeconds);
}

}  // namespace game
