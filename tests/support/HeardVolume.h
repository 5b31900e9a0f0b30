#pragma once
// How loud a source is heard: its own volume under the audio knobs (master, and sound or music).
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

namespace eng::test {

inline float heardVolume(const AudioSource& source) {
    const Audio* audio = Audio::current();
    if (!audio || source.mute()) return 0.0f;
    const float knob = source.music ? audio->musicVolume() : audio->soundVolume();
    return audio->masterVolume() * knob * source.volume();
}

}  // namespace eng::test
