#pragma once
// The small pieces the splash and the menu are built from: placed objects, pictures from the art
// folder, dimmed backdrops for dialogs, labels in the game's font and buttons bound to an action
// with a click sound.
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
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
/// A sound of assets/audio/sfx by its file name ("pop.sfx").
eng::AudioClip sound(const std::string& file);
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

}  // namespace game::ui
