/*
 * Runs the unicorn's play with toys and the piano. Collisions with a moving toy set isTriggered,
 * sendInstrumentOnCharacter turns that into playInstrument, and a routine then steps the meter
 * until endPlaying gives the toy back. A tap on the back piano takes the shorter way through
 * playPiano, with no routine. The instrument reference says what is held, while isIntrumentPlaying
 * blocks idling, so code that ends play must keep the two in step.
 */
#include "game/rooms/playarea/PlayAreaCharacter.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/EconomyHandler.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/framework/GameManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/playarea/PlayingInstrument.h"

namespace game {

namespace GC = GameConstants;

namespace {

void setShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

float playMeter() {
    EconomyHandler* store = EconomyHandler::instance.get();
    return store ? store->GET_SET_PLAY_AREA_VALUE() : 0.0f;
}

}  // namespace

// Static, so that it can be handed to PropsForState as a plain function pointer. The names
// returned must be among the clips the scene loads into the props animation.
const char* PlayAreaCharacter::propsClipOf(int animationId) {
    switch (animationId) {
        case GC::playWithDrumAnim:
            return "playarea_drum";
        case GC::playWithGuitarAnim:
            return "playarea_guitar";
        case GC::playWithBallAnim:
            return "playarea_ball";
        case GC::playPlayingBlockAnim:
            return "playarea_blocks";
        default:
            return "playarea_rest";
    }
}

void PlayAreaCharacter::changeAnimToIdleState() {
    // The flag must be cleared before a call that is meant to reach the idle state, as
    // clickOnCrossButtonOfPiano does.
    if (isIntrumentPlaying) return;
    Character::changeAnimToIdleState();
}

void PlayAreaCharacter::characterIsClicked() {
    if (instrument) return;
    Character::characterIsClicked();
}

void PlayAreaCharacter::changeRandomExpression() {
    setMouthOfCharacter(kExcitedMouth);
}

PlayingInstrument* PlayAreaCharacter::carriedToy(eng::Collision2D& collision) {
    auto* toy =
        collision.gameObject ? collision.gameObject->getComponent<PlayingInstrument>() : nullptr;
    // Toys that merely rest against the unicorn are not moving and give null, so they neither set
    // nor clear isTriggered.
    return toy && toy->isMoving ? toy : nullptr;
}

void PlayAreaCharacter::onCollisionEnter2D(eng::Collision2D& collision) {
    if (carriedToy(collision)) isTriggered = true;
}

void PlayAreaCharacter::onCollisionExit2D(eng::Collision2D& collision) {
    if (carriedToy(collision)) isTriggered = false;
}

bool PlayAreaCharacter::sendInstrumentOnCharacter(PlayingInstrument& toy) {
    if (!isTriggered) return false;
    // Cleared on use, so one touch gives one toy and the next needs a new collision enter.
    isTriggered = false;
    playInstrument(toy);
    return true;
}

void PlayAreaCharacter::giveBack(PlayingInstrument& toy) {
    if (toy.instrumentSound) toy.instrumentSound->stop();
    // The toy was hidden while held, so it is shown again before it goes home.
    toy.gameObject().setActive(true);
    toy.placeItemOnOriginalPosition();
}

void PlayAreaCharacter::playInstrument(PlayingInstrument& toy) {
    setShown(pianInFront, false);
    if (instrument) {
        PlayingInstrument& old = *instrument;
        // Emptied before giveBack and before the piano is closed below. With a piano still held,
        // clickOnCrossButtonOfPiano would take its own branch and send the unicorn idle in the
        // middle of the handover.
        instrument.reset();
        giveBack(old);
    }
    clickOnCrossButtonOfPiano();

    instrument = &toy;
    // Must follow the closing of the piano above, which shows pianoInBack: for a carried piano
    // that is this same object, and it has to end up hidden.
    toy.gameObject().setActive(false);
    if (toy.instrumentSound) {
        toy.instrumentSound->clip = toy.instrumentSoundClip;
        toy.instrumentSound->play();
    }
    isIntrumentPlaying = true;
    sendPlayAreaEvents(toy.instrumentType);

    switch (toy.instrumentType) {
        case InstrumentType::Drum:
            setState(GC::playWithDrumAnim);
            break;
        case InstrumentType::Guitar:
            setState(GC::playWithGuitarAnim);
            break;
        case InstrumentType::Ball:
            setState(GC::playWithBallAnim);
            break;
        case InstrumentType::Blocks:
            setState(GC::playPlayingBlockAnim);
            break;
        case InstrumentType::Piano:
            setShown(pianInFront, true);
            // The hidden piano is put back in its place now, ready for when the close control
            // shows it. Returning here skips the timed raises, since the keys raise the meter
            // themselves.
            toy.placeItemOnOriginalPosition();
            setState(GC::HappyAnim);
            return;
    }
    savePlayMeter();
    // Two routines at once would both raise the meter and both count in soundCounter, so the old
    // one is stopped first.
    stopRoutine(playing_);
    playing_ = startRoutine(startPlayingInstrument());
}

eng::Routine PlayAreaCharacter::startPlayingInstrument() {
    UiManager* hud = gameManager ? gameManager->uiManager.get() : nullptr;
    if (hud && hud->playAreaIcon) hud->activeTrailOnPosition(hud->playAreaIcon->transform(), 1.0f);
    eng::PreferenceStore::current().setInt(std::string(GC::isFirstTimePlayAreaTutorialRun), 1);
    if (playMeter() < 1.0f) {
        for (;;) {
            // The first pass comes before any wait. With soundCounter at 0, the meter rises at
            // once and again after 1.5 s, and the first excited sound falls on step 4, 4.5 s in,
            // if the meter is not full by then.
            if (++soundCounter % kExcitedEveryFilling == 0) playExcitedSounds();
            if (hud) hud->increaseTheValueOfOperatedButton(kRaise, OperationType::PlayArea);
            if (playMeter() >= 1.0f) {
                if (hud && EconomyHandler::instance)
                    hud->operationCompletedGiveStars(EconomyHandler::instance->numberOfStarsToAdded,
                                                     false);
                break;
            }
            co_await eng::waitSeconds(kRaiseSeconds);
        }
    } else {
        // The count goes on from a routine a new toy cut short, so it may be past the end.
        for (;;) {
            // From a count of 0, steps 1 to 10 have nine waits of 1 s between them, so play ends
            // after about 9 s, with excited sounds at steps 3, 6 and 9.
            if (++soundCounter % kExcitedEveryFull == 0) playExcitedSounds();
            if (soundCounter >= kFullSteps) break;
            co_await eng::waitSeconds(kFullStepSeconds);
        }
    }
    endPlaying();
}

void PlayAreaCharacter::endPlaying() {
    soundCounter = 0;
    if (gameManager && gameManager->uiManager) gameManager->uiManager->disableStarTrailTutorial();
    playHappyAnimation();
    // A held piano stays held here: it is put away by the close control or by the next toy, not by
    // the end of a routine.
    if (instrument && instrument->instrumentType != InstrumentType::Piano) {
        PlayingInstrument& toy = *instrument;
        instrument.reset();
        giveBack(toy);
    }
    // A toy taken away by the piano leaves nothing in the hooves either.
    if (!instrument) isIntrumentPlaying = false;
}

void PlayAreaCharacter::playExcitedSounds() {
    changeRandomExpression();
    if (!audioSource || excitedSound.empty()) return;
    // The empty check above matters here, as there would be no valid index to draw.
    int i = eng::Engine::get().random().range(0, static_cast<int>(excitedSound.size()));
    audioSource->clip = excitedSound[static_cast<size_t>(i)];
    audioSource->play();
}

void PlayAreaCharacter::sendPlayAreaEvents(InstrumentType type) {
    VelvetmaneGameEvents* events = VelvetmaneGameEvents::instace.get();
    if (!events) return;
    switch (type) {
        case InstrumentType::Drum:
            events->PlayArea_Item_Name("DRUM");
            break;
        case InstrumentType::Guitar:
            events->PlayArea_Item_Name("GUITAR");
            break;
        case InstrumentType::Ball:
            events->PlayArea_Item_Name("BALL");
            break;
        case InstrumentType::Blocks:
            events->PlayArea_Item_Name("BLOCKS");
            break;
        case InstrumentType::Piano:
            break;
    }
}

void PlayAreaCharacter::savePlayMeter() {
    if (meterSaved_ || !gameManager || !gameManager->uiManager) return;
    // Set only once a UiManager is there to save through, so a call that comes too early does not
    // use up the visit's single save.
    meterSaved_ = true;
    gameManager->uiManager->savePlayAreaValues();
}

void PlayAreaCharacter::playPiano() {
    savePlayMeter();
    if (VelvetmaneGameEvents* events = VelvetmaneGameEvents::instace.get())
        events->PlayArea_Item_Name("PIANO");
    if (instrument) {
        PlayingInstrument& toy = *instrument;
        instrument.reset();
        giveBack(toy);
    }
    setState(GC::HappyAnim);
    setShown(pianInFront, true);
    setShown(pianoInBack, false);
}

void PlayAreaCharacter::clickOnCrossButtonOfPiano() {
    if (pianoMusic) pianoMusic->stop();
    setShown(pianInFront, false);
    setShown(pianoInBack, true);
    // A piano carried to the unicorn is put away with it; with nothing else in its hooves the
    // unicorn goes back to its own life (taps, idling) instead of waiting in its happy pose.
    if (instrument && instrument->instrumentType == InstrumentType::Piano) {
        // Both the toy and the flag are cleared first, because changeAnimToIdleState returns at
        // once while isIntrumentPlaying is true.
        instrument.reset();
        isIntrumentPlaying = false;
        changeAnimToIdleState();
    }
}

}  // namespace game
