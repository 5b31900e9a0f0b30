/*
 * Turns a component's calls into voices of the one Audio subsystem and remembers their ids: main_
 * for the clip, oneShots_ for overlaid sounds together with the scale each was started at.
 * Starting a sound needs an active, enabled source, and onDisable() stops what was started. Volume
 * and mute are folded into one number by heard(), used when a sound starts and again by
 * applyVolume() when a setting changes. Without a subsystem no voice is touched, though the
 * settings are still stored.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {

// For the two methods that start a sound; the static flag limits a game without sound to one
// warning per run. The other methods ask Audio::current() directly and stay quiet.
Audio* audio() {
    Audio* a = Audio::current();
    static bool told = false;
    if (!a && !told) {
        told = true;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "no Audio subsystem; sounds are not played");
    }
    return a;
}

}  // namespace

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

void AudioSource::applyVolume() {
    Audio* a = Audio::current();
    if (!a) return;
    a->setVolume(main_, heard(1.0f));
    // The stored scale is applied afresh: volume 0.5 and scale 0.5 give 0.25, and unmuting brings
    // that back.
    for (const OneShot& s : oneShots_) a->setVolume(s.voice, heard(s.scale));
}

void AudioSource::forgetEnded() {
    Audio* a = Audio::current();
    std::erase_if(oneShots_, [&](const OneShot& s) { return !a || !a->isPlaying(s.voice); });
}

void AudioSource::play() {
    Audio* a = audio();
    if (!a) return;
    if (!isActiveAndEnabled()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' cannot play '%s' while inactive",
                    gameObject().name().c_str(), clip.name().c_str());
        return;
    }
    a->stop(main_);
    main_ = a->play(clip, {heard(1.0f), loop, music, id()});
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    Audio* a = audio();
    if (!a) return;
    if (!isActiveAndEnabled()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' cannot play '%s' while inactive",
                    gameObject().name().c_str(), oneShot.name().c_str());
        return;
    }
    // Dropping ended ids here keeps the list from growing with each one-shot played.
    forgetEnded();
    // Just the lower end is cut: a scale of 2 at volume 0.5 asks for 1.0.
    float scale = std::max(0.0f, volumeScale);
    if (VoiceId v = a->play(oneShot, {heard(scale), false, music, id()}))
        oneShots_.push_back({v, scale});
}

void AudioSource::stop() {
    if (Audio* a = Audio::current()) a->stopOwnedBy(id());
    main_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    Audio* a = Audio::current();
    if (!a) return false;
    auto sounding = [&](VoiceId v) { return a->isPlaying(v) && !a->isPaused(v); };
    return sounding(main_) || std::any_of(oneShots_.begin(), oneShots_.end(),
                                          [&](const OneShot& s) { return sounding(s.voice); });
}

void AudioSource::pause() {
    Audio* a = Audio::current();
    if (!a) return;
    a->setPaused(main_, true);
    for (const OneShot& s : oneShots_) a->setPaused(s.voice, true);
}

void AudioSource::unPause() {
    Audio* a = Audio::current();
    if (!a) return;
    a->setPaused(main_, false);
    for (const OneShot& s : oneShots_) a->setPaused(s.voice, false);
}

double AudioSource::time() const {
    Audio* a = Audio::current();
    return a ? a->position(main_) : 0.0;
}

void AudioSource::onEnable() {
    if (playOnAwake && !clip.isEmpty()) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onApplicationPause(bool paused) {
    if (Audio* a = Audio::current()) a->setApplicationPaused(paused);
}

}  // namespace eng
