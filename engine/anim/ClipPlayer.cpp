/*
 * Poses an object's rig from one clip and fires the events that playback passes. start binds the
 * tracks, settles the rest values and writes the pose at time 0, in that order; advance moves an
 * unwrapped clock, writes the pose and then fires events. Showing or hiding an object, or firing
 * an event, can run game code that calls start or stop in the middle of a loop. Both raise
 * serial_, so the interrupted call sees the change and gives up without touching the new playback.
 */
#include "engine/anim/ClipPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/render/Image.h"

namespace eng {
namespace {

// A frame that spans more passes of a looping clip than this (a long hitch) fires the events of
// the latest passes only, so one frame never runs an unbounded number of callbacks.
constexpr long kMaxPassesPerStep = 64;

// Null means either that the property needs no graphic or that the object lacks one; callers ask
// needsGraphic to tell the two apart.
Graphic* graphicFor(GameObject& object, TrackProperty property) {
    if (property == TrackProperty::Alpha) return object.getComponent<Graphic>();
    if (property == TrackProperty::Sprite) return object.getComponent<Image>();
    return nullptr;
}

bool needsGraphic(TrackProperty property) {
    return property == TrackProperty::Alpha || property == TrackProperty::Sprite;
}

// graphic must not be null for Alpha and is not looked at otherwise. Sprites have no number:
// settleRestPose copies them from the Image itself, so here they give 0.
float readNumber(GameObject& object, Graphic* graphic, TrackProperty property) {
    const Transform& t = object.transform();
    switch (property) {
        case TrackProperty::LocalPositionX:
            return t.localPosition().x;
        case TrackProperty::LocalPositionY:
            return t.localPosition().y;
        case TrackProperty::RotationZ:
            return t.localRotationZ();
        case TrackProperty::ScaleX:
            return t.localScale().x;
        case TrackProperty::ScaleY:
            return t.localScale().y;
        case TrackProperty::Alpha:
            return graphic->color.a;
        case TrackProperty::Active:
            return object.activeSelf() ? 1.0f : 0.0f;
        case TrackProperty::Sprite:
            break;
    }
    return 0.0f;
}

// Position and scale are read whole, changed on one axis and written back, so an X track leaves Y
// to whatever else sets it. As in readNumber, Alpha needs a graphic.
void writeNumber(GameObject& object, Graphic* graphic, TrackProperty property, float value) {
    Transform& t = object.transform();
    Vec3 v;
    switch (property) {
        case TrackProperty::LocalPositionX:
        case TrackProperty::LocalPositionY:
            v = t.localPosition();
            (property == TrackProperty::LocalPositionX ? v.x : v.y) = value;
            t.setLocalPosition(v);
            break;
        case TrackProperty::RotationZ:
            t.setLocalRotationZ(value);
            break;
        case TrackProperty::ScaleX:
        case TrackProperty::ScaleY:
            v = t.localScale();
            (property == TrackProperty::ScaleX ? v.x : v.y) = value;
            t.setLocalScale(v);
            break;
        case TrackProperty::Alpha:
            graphic->color.a = value;
            break;
        case TrackProperty::Active:
            // Waking an object can restart the player from inside this call, so callers compare
            // serial_ right after writing.
            object.setActive(value >= 0.5f);
            break;
        case TrackProperty::Sprite:
            break;
    }
}

// Returns a reference, so a sprite without an asset needs a lasting empty set to refer to.
const ColorTokens& tokensOf(const Sprite& sprite) {
    static const ColorTokens none;
    return sprite.asset() ? sprite.asset()->tokens : none;
}

}  // namespace

void ClipPlayer::start(std::shared_ptr<const AnimationClip> clip, bool loop) {
    if (!clip) return stop();
    ++serial_;
    clip_ = std::move(clip);
    // advance takes a remainder by the length and fireEvents divides by it, so a clip of length 0
    // is played once even when a loop is asked for.
    loop_ = loop && clip_->length() > 0.0f;
    elapsed_ = 0.0;
    atStart_ = true;
    // The order matters: settleRestPose compares the remembered values with the new bindings, and
    // it must read the rest values before writePose overwrites them.
    bindTracks();
    if (settleRestPose()) writePose(0.0f);
}

// rest_ is kept, so the next start can still put back what this clip changed.
void ClipPlayer::stop() {
    ++serial_;
    clip_.reset();
    bindings_.clear();
}

// atStart_ keeps a clip of length 0 from counting as finished before its first advance, when
// elapsed_ already equals the length.
bool ClipPlayer::finished() const {
    return clip_ && !loop_ && !atStart_ && elapsed_ >= clip_->length();
}

// A loop of length 2 that has run 5 seconds gives 2.5. A clip of length 0 jumps from 0 to 1 on its
// first advance.
float ClipPlayer::normalizedTime() const {
    if (!clip_) return 0.0f;
    if (clip_->length() <= 0.0f) return atStart_ ? 0.0f : 1.0f;
    return static_cast<float>(elapsed_ / clip_->length());
}

void ClipPlayer::advance(float dt) {
    // Written as a negated test so that a NaN step is refused too.
    if (!clip_ || !(dt > 0.0f)) return;
    const double length = clip_->length();
    // Events fire when later than from, so -1 lets those at time 0 through on the first advance.
    double from = atStart_ ? -1.0 : elapsed_;
    atStart_ = false;
    // Once a clip that does not loop has reached its length, from and to are equal and no event
    // fires again.
    elapsed_ = loop_ ? elapsed_ + dt : std::min(elapsed_ + dt, length);
    float clipTime = static_cast<float>(loop_ ? std::fmod(elapsed_, length) : elapsed_);
    if (writePose(clipTime)) fireEvents(from, elapsed_);
}

void ClipPlayer::bindTracks() {
    bindings_.clear();
    std::string missing;
    Transform& root = owner_.transform();
    for (const AnimationTrack& track : clip_->tracks()) {
        Transform* at = root.find(track.path);
        const char* property = trackPropertyName(track.property);
        if (!at) {
            missing += " '" + track.path + "' (" + property + ")";
            continue;
        }
        Binding b;
        // Points into the clip's own track list, so a binding is good only while clip_ holds that
        // clip.
        b.track = &track;
        b.target = &at->gameObject();
        if (needsGraphic(track.property)) {
            Graphic* g = graphicFor(at->gameObject(), track.property);
            if (!g) {
                missing += " '" + track.path + "' (" + property + ": no " +
                           (track.property == TrackProperty::Sprite ? "image" : "graphic") + ")";
                continue;
            }
            b.graphic = g;
            if (track.property == TrackProperty::Sprite)
                b.tokens = tokensOf(static_cast<Image*>(g)->sprite);
        }
        bindings_.push_back(std::move(b));
    }
    // insert reports true only for a clip not seen before, so replaying a clip on an incomplete
    // rig warns once.
    if (!missing.empty() && reportedClips_.insert(clip_.get()).second)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "'%s' plays clip '%s' but lacks%s; those tracks are skipped",
                    owner_.gameObject().name().c_str(), clip_->name().c_str(), missing.c_str());
}

// Works in three passes: take out the values no longer animated, remember the new ones, then write
// the old ones back. The writes come last and run over a local list because a nested start may
// change rest_ and bindings_.
bool ClipPlayer::settleRestPose() {
    auto animated = [&](const RestValue& r) {
        return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
            return b.target.id() == r.target && b.track->property == r.property;
        });
    };
    std::vector<RestValue> putBack;
    for (auto it = rest_.begin(); it != rest_.end();) {
        if (animated(*it)) {
            ++it;
        } else {
            putBack.push_back(std::move(*it));
            it = rest_.erase(it);
        }
    }
    for (const Binding& b : bindings_) {
        RestValue r{b.target.id(), b.track->property, 0.0f, {}};
        // A value already remembered stays, since the present one may come from a clip. If a head
        // rests at 10 degrees, one clip turns it to 3 and the next animates it too, 10 is still
        // what returns.
        if (std::any_of(rest_.begin(), rest_.end(), [&](const RestValue& o) {
                return o.target == r.target && o.property == r.property;
            }))
            continue;
        Graphic* g = b.graphic.get();
        if (r.property == TrackProperty::Sprite)
            r.sprite = static_cast<Image*>(g)->sprite;
        else
            r.value = readNumber(*b.target, g, r.property);
        rest_.push_back(std::move(r));
    }
    // Once put back, a property is the game's again: the next clip to animate it remembers
    // whatever the game left there.
    const uint64_t serial = serial_;
    for (const RestValue& r : putBack) {
        auto* object = static_cast<GameObject*>(Object::find(r.target));
        if (!object) continue;  // destroyed meanwhile: never touched
        Graphic* g = graphicFor(*object, r.property);
        if (needsGraphic(r.property) && !g) continue;
        if (r.property == TrackProperty::Sprite)
            static_cast<Image*>(g)->sprite = r.sprite;
        else
            writeNumber(*object, g, r.property, r.value);
        if (serial_ != serial) return false;
    }
    return true;
}

bool ClipPlayer::writePose(float clipTime) {
    const uint64_t serial = serial_;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        // A nested start or stop empties bindings_, so b must not be used after writeNumber until
        // serial_ has been compared.
        Binding& b = bindings_[i];
        GameObject* object = b.target.get();
        Graphic* g = b.graphic.get();
        if (!object || (needsGraphic(b.track->property) && !g)) continue;
        float value = b.track->valueAt(clipTime);
        if (b.track->property == TrackProperty::Sprite) {
            // A sprite track's value is an index into its drawings, kept in range: with three
            // drawings, 5 becomes 2.
            int key = std::clamp(static_cast<int>(value), 0,
                                 static_cast<int>(b.track->sprites.size()) - 1);
            // The drawing is chosen only when the key changes, which avoids a load on each pose;
            // shownKey starts at -1, so the first pose chooses one.
            if (key != b.shownKey) {
                const Sprite& drawn = b.track->sprites[key];
                // The drawing is used as it is when the target has no colours of its own or the
                // colours already match; otherwise the same path is loaded with the target's
                // colours.
                b.shown = b.tokens.empty() || tokensOf(drawn) == b.tokens
                              ? drawn
                              : Sprite::load(drawn.path(), b.tokens);
                b.shownKey = key;
            }
            static_cast<Image*>(g)->sprite = b.shown;
            continue;
        }
        writeNumber(*object, g, b.track->property, value);
        if (serial_ != serial) return false;
    }
    return true;
}

// Fires events later than from and no later than to, both on the unwrapped clock. With length 2,
// an event at 1.9 and a step from 1.8 to 4.0, passes 0 to 2 give 1.9, 3.9 and 5.9, and the first
// two fire.
void ClipPlayer::fireEvents(double from, double to) {
    // Held here: a callback may start another clip, dropping the player's hold on this one.
    std::shared_ptr<const AnimationClip> clip = clip_;
    if (clip->events().empty()) return;
    long first = 0, last = 0;
    if (loop_) {
        const double length = clip->length();
        first = static_cast<long>(std::floor(std::max(from, 0.0) / length));
        last = static_cast<long>(std::floor(to / length));
        // If a step covers passes 0 to 99, first becomes 36, which leaves 64 passes.
        first = std::max(first, last - kMaxPassesPerStep + 1);
    }
    // Tells whether the owner outlived a callback; it is tested first below because the other
    // tests reach through owner_.
    Ref<Component> self(&owner_);
    const uint64_t serial = serial_;
    for (long pass = first; pass <= last; ++pass) {
        for (const ClipEvent& e : clip->events()) {
            double at = e.time + static_cast<double>(pass) * clip->length();
            if (at <= from || at > to) continue;
            fire(e, *clip);
            // The callback may have destroyed, hidden or restarted us: the rest waits.
            if (!self || serial_ != serial || !owner_.isActiveAndEnabled() ||
                owner_.gameObject().destroyRequested())
                return;
        }
    }
}

// A missing table and a name the table does not take end in the same warning, given once per event
// name for this player, whichever clip fires it.
void ClipPlayer::fire(const ClipEvent& event, const AnimationClip& clip) {
    auto* table = owner_.gameObject().getComponent<AnimationEvents>();
    if (table && table->fire(event.name, event.arg)) return;
    if (reportedEvents_.insert(event.name).second)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "'%s': animation event '%s' (clip '%s') is not bound; skipped",
                    owner_.gameObject().name().c_str(), event.name.c_str(), clip.name().c_str());
}

}  // namespace eng
