/*
 * Keeps the stored sound and music levels and the audio subsystem's two volumes in step. Levels
 * are stored as given and limited to their range only when read back or sent to the audio. The
 * mute flag is stored separately, so silencing never overwrites a level.
 */
#include "game/core/SoundLevels.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"

namespace game {
namespace {

namespace GC = GameConstants;

// A stored value from outside a slider's range is heard as the nearest level it allows.
float soundIn(float level) {
    return std::clamp(level, 0.0f, 1.0f);
}
float musicIn(float level) {
    return std::clamp(level, 0.0f, SoundLevels::maxMusic);
}

}  // namespace

float SoundLevels::storedSound() {
    return soundIn(eng::PreferenceStore::current().getFloat(GC::soundValue, 1.0f));
}

float SoundLevels::storedMusic() {
    return musicIn(eng::PreferenceStore::current().getFloat(GC::musicValue, maxMusic));
}

void SoundLevels::applyStored() {
    // With no audio subsystem running, nothing is applied, but the stored levels remain for a
    // later call.
    if (eng::Audio* audio = eng::Audio::current()) {
        const bool silent = muted();
        audio->setSoundVolume(silent ? 0.0f : storedSound());
        audio->setMusicVolume(silent ? 0.0f : storedMusic());
    }
}

void SoundLevels::setSound(float level) {
    eng::PreferenceStore::current().setFloat(GC::soundValue, level);
    if (eng::Audio* audio = eng::Audio::current(); audio && !muted())
        audio->setSoundVolume(soundIn(level));
}

void SoundLevels::setMusic(float level) {
    // Stored before the mute check, so a change made while muted survives; 0.5 is stored as 0.5
    // but heard as 0.2.
    eng::PreferenceStore::current().setFloat(GC::musicValue, level);
    if (eng::Audio* audio = eng::Audio::current(); audio && !muted())
        audio->setMusicVolume(musicIn(level));
}

bool SoundLevels::muted() {
    return eng::PreferenceStore::current().getInt(GC::soundMuted, 0) != 0;
}

void SoundLevels::setMuted(bool muted) {
    // The flag must be stored first, because applyStored reads it back through muted().
    eng::PreferenceStore::current().setInt(GC::soundMuted, muted ? 1 : 0);
    applyStored();
}

}  // namespace game
