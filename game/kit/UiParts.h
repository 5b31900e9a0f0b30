#pragma once
// The small pieces every scene is built from: placed objects, pictures from the art folder, sounds
// of the sound folder, trigger boxes, dimmed backdrops for dialogs, labels in the game's font, and
// the one safe way to bind a button or an animation event to a component (the binding does
// nothing once its target is gone).
#include <functional>
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace game::ui {

/// An empty object at a local position (canvas units).
eng::GameObject* child(std::string name, eng::Transform& parent, eng::Vec3 at = {});
/// An image of a drawing at its native size; it takes touches only when asked.
eng::Image* picture(std::string name, eng::Transform& parent, eng::Vec3 at, const std::string& art,
                    bool takesTouch = false);
eng::Image* picture(std::string name, eng::Transform& parent, eng::Vec3 at,
                    const eng::Sprite& sprite, bool takesTouch = false);
/// A sound of assets/audio/sfx by its path there ("pop.sfx", "tub/tub_shower.sfx").
eng::AudioClip sfx(const std::string& file);
/// A source on `on` holding a sound of assets/audio/sfx.
eng::AudioSource* sfxSource(eng::GameObject& on, const std::string& file, bool loop = false);
/// A trigger box on `on` (canvas units), for drags and drops; switched off when asked.
eng::BoxCollider2D* trigger(eng::GameObject& on, eng::Vec2 size, bool enabled = true);
/// A dark veil over the whole screen that keeps touches from what is behind it; hidden.
eng::GameObject* backdrop(std::string name, eng::Transform& parent);
/// Centred text in the game's font.
eng::Text* label(eng::Transform& parent, eng::Vec3 at, const std::string& text, float fontSize,
                 eng::Vec2 box, eng::Color color);
/// Makes a picture a button that calls action (when given) when tapped.
eng::Button* button(eng::Image* art, std::function<void()> action);

/// An action that calls operation on target, and does nothing once target is gone.
template <class T>
std::function<void()> call(T* target, void (T::*operation)()) {
    return [ref = eng::Ref<T>(target), operation] {
        if (ref) (ref.get()->*operation)();
    };
}
/// An action that runs fn with target, and does nothing once target is gone.
template <class T, class Fn>
std::function<void()> with(T* target, Fn fn) {
    return [ref = eng::Ref<T>(target), fn] {
        if (ref) fn(*ref);
    };
}
/// Makes a picture a button bound to an operation of target.
template <class T>
eng::Button* onTap(eng::Image* art, T* target, void (T::*operation)()) {
    return button(art, call(target, operation));
}
/// Binds an animation key-frame event to an operation of target.
template <class T>
void onEvent(eng::AnimationEvents& events, const std::string& name, T* target,
             void (T::*operation)()) {
    events.bind(name,
                [action = call(target, operation)](const eng::AnimationEventArg&) { action(); });
}

}  // namespace game::ui
