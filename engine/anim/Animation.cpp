/*
 * Keeps clips in a map by name and starts the chosen one on a single ClipPlayer. Both play() and
 * the automatic starts in start() and onEnable() end in play(name), which settles the looping and
 * sets the state isPlaying() reads. While that holds, advance() feeds the player scaled time.
 */
#include "engine/anim/Animation.h"

#include <SDL.h>

#include "engine/core/GameObject.h"

namespace eng {

void Animation::addClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "'%s': an animation clip '%s' is missing",
                     gameObject().name().c_str(), name.c_str());
        return;
    }
    if (name.empty()) name = clip->name();
    clips_[std::move(name)] = std::move(clip);
}

void Animation::setDefaultClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "'%s': the default animation clip is missing",
                     gameObject().name().c_str());
        return;
    }
    // Taken before the move below empties clip; addClip files it under this same name, so play()
    // finds it.
    default_ = clip->name();
    addClip(std::move(clip));
}

bool Animation::play() {
    return !default_.empty() && play(default_);
}

bool Animation::play(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' has no animation clip '%s'",
                    gameObject().name().c_str(), name.c_str());
        return false;
    }
    bool loop =
        wrapMode == WrapMode::ClipDefault ? it->second->looping() : wrapMode == WrapMode::Loop;
    playing_ = name;
    active_ = true;
    player_.start(it->second, loop);
    return true;
}

void Animation::stop() {
    active_ = false;
    player_.stop();
}

bool Animation::isPlaying() const {
    // active_ stays true after a once clip runs out, so finished() has to end it here.
    return active_ && player_.clip() && !player_.finished();
}

bool Animation::isPlaying(const std::string& name) const {
    return isPlaying() && playing_ == name;
}

void Animation::start() {
    started_ = true;
    if (playAutomatically && !isPlaying()) play();
}

void Animation::onEnable() {
    AnimationDriver::onEnable();
    // Until start() has run, the first automatic play is left to it.
    if (started_ && playAutomatically && !isPlaying()) play();
}

void Animation::advance(float dt) {
    // A speed of -2 counts as 0, so time never runs backwards.
    if (isPlaying()) player_.advance(dt * std::max(speed, 0.0f));
}

}  // namespace eng
