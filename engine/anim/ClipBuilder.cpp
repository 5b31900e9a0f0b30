/*
 * Collects tracks, keys and events into a clip held by value, then tidies it and hands out a
 * shared copy. track selects where the following key calls go, so it has to come before them. Each
 * call checks its own input against the clip's length and notes a problem instead of failing,
 * which lets a chain run on to build. takeProblems empties the list, so a caller that takes
 * problems along the way does not see them again in build.
 */
#include "engine/anim/ClipBuilder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {
namespace {

std::string number(float v) {
    char text[32];
    SDL_snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

ClipBuilder::ClipBuilder(std::string name, float lengthSeconds) {
    clip_.name_ = std::move(name);
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0.0f) {
        problem("length must be 0 seconds or more");
        // The bad length becomes 0, so the builder stays usable; from then on the one time
        // checkTime accepts is 0.
        lengthSeconds = 0.0f;
    }
    clip_.length_ = lengthSeconds;
}

ClipBuilder& ClipBuilder::loop(bool looping) {
    if (looping && clip_.length_ <= 0.0f) {
        problem("a clip of length 0 cannot loop; it plays once");
        looping = false;
    }
    clip_.looping_ = looping;
    return *this;
}

ClipBuilder& ClipBuilder::track(std::string path, TrackProperty property) {
    auto& tracks = clip_.tracks_;
    auto it = std::find_if(tracks.begin(), tracks.end(), [&](const AnimationTrack& t) {
        return t.path == path && t.property == property;
    });
    if (it == tracks.end()) {
        tracks.push_back({std::move(path), property, {}, {}});
        it = tracks.end() - 1;
    }
    // An index rather than a pointer, since adding a track may move the others in memory.
    current_ = static_cast<int>(it - tracks.begin());
    return *this;
}

ClipBuilder& ClipBuilder::key(float time, float value, KeyEase ease) {
    AnimationTrack* t = currentTrack("key");
    if (!t || !checkTime(time, "key")) return *this;
    if (t->property == TrackProperty::Sprite) {
        problem("a sprite track needs a drawing, not the number " + number(value));
        return *this;
    }
    if (!std::isfinite(value)) {
        problem("a key value must be a finite number");
        return *this;
    }
    t->keys.push_back({time, value, ease});
    return *this;
}

ClipBuilder& ClipBuilder::key(float time, const Sprite& sprite) {
    AnimationTrack* t = currentTrack("key");
    if (!t || !checkTime(time, "key")) return *this;
    if (t->property != TrackProperty::Sprite) {
        problem(std::string("a drawing cannot key the ") + trackPropertyName(t->property) +
                " track");
        return *this;
    }
    auto& sprites = t->sprites;
    // A drawing used again shares its entry: keys with A, B, A store the values 0, 1, 0 and two
    // sprites. The ease has no effect, as sprite tracks are stepped.
    auto it = std::find(sprites.begin(), sprites.end(), sprite);
    if (it == sprites.end()) it = sprites.insert(sprites.end(), sprite);
    t->keys.push_back({time, static_cast<float>(it - sprites.begin()), KeyEase::Linear});
    return *this;
}

ClipBuilder& ClipBuilder::event(float time, std::string name, AnimationEventArg arg) {
    if (!checkTime(time, "event")) return *this;
    if (name.empty()) {
        problem("an event needs a name");
        return *this;
    }
    clip_.events_.push_back({time, std::move(name), std::move(arg)});
    return *this;
}

std::vector<std::string> ClipBuilder::takeProblems() {
    return std::exchange(problems_, {});
}

std::shared_ptr<const AnimationClip> ClipBuilder::build(std::vector<std::string>* problems) {
    auto& tracks = clip_.tracks_;
    for (auto& t : tracks)
        if (t.keys.empty())
            problem("track '" + t.path + "' " + trackPropertyName(t.property) +
                    " has no keys and is left out");
    // valueAt would read 0 from a track without keys, so such a track must not reach the clip.
    std::erase_if(tracks, [](const AnimationTrack& t) { return t.keys.empty(); });
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys at one time keep the order they were added in. With 0 and then 5 both at 1
    // s, valueAt(1) gives 5.
    for (auto& t : tracks) std::stable_sort(t.keys.begin(), t.keys.end(), byTime);
    std::stable_sort(clip_.events_.begin(), clip_.events_.end(), byTime);
    for (auto& p : takeProblems()) {
        if (problems)
            problems->push_back(std::move(p));
        else
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "clip '%s': %s", clip_.name_.c_str(),
                        p.c_str());
    }
    // Removing tracks shifts the indices, so a key after build needs a new track call.
    current_ = -1;
    // Copies the clip, so further calls on the builder do not alter the one handed out.
    return std::make_shared<const AnimationClip>(clip_);
}

bool ClipBuilder::checkTime(float time, const char* what) {
    // Both ends count as inside: a 2 s clip takes times 0 and 2. NaN and infinity are refused.
    if (std::isfinite(time) && time >= 0.0f && time <= clip_.length_) return true;
    problem(std::string(what) + " at " + number(time) + " s is outside the clip (0 to " +
            number(clip_.length_) + " s)");
    return false;
}

// The pointer holds until the track list next changes, so callers use it at once and do not store
// it.
AnimationTrack* ClipBuilder::currentTrack(const char* what) {
    if (current_ >= 0) return &clip_.tracks_[current_];
    problem(std::string("a ") + what + " needs a track first");
    return nullptr;
}

void ClipBuilder::problem(std::string text) {
    problems_.push_back(std::move(text));
}

}  // namespace eng
