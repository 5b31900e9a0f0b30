/*
 * Builds scene pieces on top of one another: picture, label and backdrop put their component on an
 * object from child, and sfxSource gets its clip from sfx. The path form of picture only loads the
 * sprite and hands over to the sprite form, so image settings live in one place.
 */
#include "game/kit/UiParts.h"

namespace game::ui {
namespace {
const eng::Color kVeil = eng::Color::hex(0x2E1F30, 0.6f);
constexpr eng::Vec2 kWholeScreen{2400.0f, 1080.0f};
}  // namespace

eng::GameObject* child(std::string name, eng::Transform& parent, eng::Vec3 at) {
    eng::GameObject* o = eng::GameObject::create(std::move(name), &parent);
    o->transform().setLocalPosition(at);
    return o;
}

eng::Image* picture(std::string name, eng::Transform& parent, eng::Vec3 at, const std::string& art,
                    bool takesTouch) {
    return picture(std::move(name), parent, at, eng::Sprite::load(art), takesTouch);
}

eng::Image* picture(std::string name, eng::Transform& parent, eng::Vec3 at,
                    const eng::Sprite& sprite, bool takesTouch) {
    eng::Image* image = child(std::move(name), parent, at)->addComponent<eng::Image>();
    image->sprite = sprite;
    // The native size comes from the sprite, so the sprite has to be assigned first.
    image->setNativeSize();
    image->raycastTarget = takesTouch;
    return image;
}

eng::AudioClip sfx(const std::string& file) {
    // "pop.sfx" becomes "audio/sfx/pop.sfx".
    return eng::AudioClip::load("audio/sfx/" + file);
}

eng::AudioSource* sfxSource(eng::GameObject& on, const std::string& file, bool loop) {
    auto* source = on.addComponent<eng::AudioSource>(sfx(file));
    source->loop = loop;
    return source;
}

eng::BoxCollider2D* trigger(eng::GameObject& on, eng::Vec2 size, bool enabled) {
    auto* box = on.addComponent<eng::BoxCollider2D>();
    box->size = size;
    box->isTrigger = true;
    box->setEnabled(enabled);
    return box;
}

eng::GameObject* backdrop(std::string name, eng::Transform& parent) {
    eng::Image* veil = child(std::move(name), parent)->addComponent<eng::Image>();
    veil->size = kWholeScreen;
    veil->color = kVeil;
    // Whoever opens a dialog on this veil has to switch the veil on as well.
    veil->gameObject().setActive(false);
    return &veil->gameObject();
}

eng::Text* label(eng::Transform& parent, eng::Vec3 at, const std::string& text, float fontSize,
                 eng::Vec2 box, eng::Color color) {
    eng::Text* t = child("Label", parent, at)->addComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->size = box;
    t->color = color;
    return t;
}

eng::Button* button(eng::Image* art, std::function<void()> action) {
    // picture leaves touches off by default, and without this line a tap would pass the button by.
    art->raycastTarget = true;
    auto* b = art->gameObject().addComponent<eng::Button>();
    b->targetGraphic = art;
    // Calling an empty std::function throws, so a button without an action gets no listener.
    if (action) b->onClick.addListener(std::move(action));
    return b;
}

}  // namespace game::ui
