/*
 * Builds one screen that shows the engine's parts at work: moving fills, a button with sparkles
 * and sound, a drag and drop pair, a path, a looping clip and a particle stream. Small helpers
 * make placed objects, pictures and labels, and each build function fills its own part of the
 * canvas. The button and the duck play their sounds through one shared audio source, which has to
 * exist before they are built. After that the screen runs on tweens, the animator and listeners,
 * with no update code here.
 */
#include "tools/sampler/EngineSampler.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPaths.h"
#include "engine/ui/Button.h"
#include "tools/sampler/SamplerBasket.h"
#include "tools/sampler/SamplerDragItem.h"

namespace sampler {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Vec3;

// The position is relative to the parent, so pieces placed at {} sit on their parent's origin.
GameObject* place(const char* name, eng::Transform& parent, Vec3 at) {
    GameObject* o = GameObject::create(name, &parent);
    o->transform().setLocalPosition(at);
    return o;
}

Image* picture(const char* name, eng::Transform& parent, Vec3 at, const char* art) {
    Image* image = place(name, parent, at)->addComponent<Image>();
    image->sprite = eng::Sprite::load(art);
    // Has to follow the sprite, since the size is taken from it.
    image->setNativeSize();
    return image;
}

eng::Text* label(eng::Transform& parent, Vec3 at, const std::string& text, float size) {
    eng::Text* t = place("Label", parent, at)->addComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    // The box grows with the letters: a 44 point label is 70.4 high. The width stays 700, whatever
    // the text.
    t->size = {700.0f, size * 1.6f};
    t->color = Color::hex(0xFFFFFF);
    t->outlineWidth = 5.0f;
    return t;
}

void buildFills(eng::Transform& canvas) {
    Image* button =
        picture("Need Button", canvas, {-700.0f, 230.0f, 0.0f}, "art/hud/need_button.svg");
    // The pieces laid over the button take no touches themselves, so they do not cover the button
    // picture beneath them.
    picture("Track", button->transform(), {}, "art/hud/need_track.svg")->raycastTarget = false;
    Image* ring = picture("Ring", button->transform(), {}, "art/hud/need_ring.svg");
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 2;  // from the top
    ring->color = Color::hex(0x7ED957);
    ring->raycastTarget = false;
    // Drains the ring to empty in 4 seconds and fills it again in the next 4, without end. The
    // starting amount is not set here, so the tween begins from the image's own.
    eng::Tween::fillAmount(*ring, 0.0f, 4.0f)
        .ease(eng::Ease::Linear)
        .loops(-1, eng::LoopType::PingPong);

    picture("Room", button->transform(), {}, "art/hud/room_tub.svg")->raycastTarget = false;
    Image* track = picture("Bar", canvas, {-700.0f, 40.0f, 0.0f}, "art/hud/progress_track.svg");
    // The scale reaches the fill too, because it is a child of the track, so the two stay matched.
    track->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    Image* fill = picture("Bar Fill", track->transform(), {}, "art/hud/progress_fill.svg");
    fill->fillMethod = Image::FillMethod::Horizontal;
    // Starting empty makes each round run from 0 to 1 in 3 seconds. The Restart loop then jumps
    // back to empty, where the ring above turns round.
    fill->fillAmount = 0.0f;
    eng::Tween::fillAmount(*fill, 1.0f, 3.0f).loops(-1, eng::LoopType::Restart);
    label(canvas, {-700.0f, -60.0f, 0.0f}, "fills", 44.0f);
}

// Takes the bare name: "pickup" loads audio/sfx/pickup.sfx.
eng::AudioClip sound(const char* name) {
    return eng::AudioClip::load(std::string("audio/sfx/") + name + ".sfx");
}

// Builds a button that answers each tap with a sound, a new count, a burst of sparkles and a punch
// of its scale. The listener holds Refs to what it touches and tests each one, so a missing piece
// skips only its own effect.
void buildButton(eng::Transform& canvas, eng::AudioSource& speaker) {
    Image* art = picture("Done Button", canvas, {700.0f, 230.0f, 0.0f}, "art/hud/done_button.svg");
    auto* sparkles = place("Sparkles", art->transform(), {})->addComponent<eng::ParticleSystem>();
    sparkles->sprite = eng::Sprite::load("art/hud/star_trail.svg");
    // Nothing starts the system by itself; the sparkles come from the emit call in the listener.
    sparkles->playOnAwake = false;
    sparkles->shape = eng::ParticleSystem::Shape::Circle;
    sparkles->radius = 0.6f;
    sparkles->startSpeed = {2.0f, 4.0f};
    sparkles->startLifetime = {0.4f, 0.8f};
    sparkles->startSize = {0.3f, 0.6f};
    sparkles->fadeOut = true;
    sparkles->raycastTarget = false;
    eng::Text* count = label(canvas, {700.0f, 60.0f, 0.0f}, "taps: 0", 44.0f);
    auto* button = art->gameObject().addComponent<eng::Button>();
    eng::Ref<eng::ParticleSystem> burst(sparkles);
    eng::Ref<eng::Text> text(count);
    eng::Ref<Image> self(art);
    auto taps = std::make_shared<int>(0);  // listeners are copied when called, so state lives here
    eng::Ref<eng::AudioSource> voice(&speaker);
    // The sound is loaded once, when the listener is made, and not at each tap.
    button->onClick.addListener([burst, text, self, taps, voice, chime = sound("sparkle")] {
        ++*taps;
        if (voice) voice->playOneShot(chime);
        if (text) text->text = "taps: " + std::to_string(*taps);
        if (burst) burst->emit(24);
        if (self) eng::Tween::punchScale(self->transform(), {0.15f, 0.15f, 0.0f}, 0.4f);
    });
}

// The basket is built first because the duck keeps a pointer to its component. The duck only
// reports being picked up and dropped, and the sounds are chosen here.
void buildDragAndDrop(eng::Transform& canvas, eng::AudioSource& speaker) {
    Image* basket = picture("Basket", canvas, {200.0f, -300.0f, 0.0f}, "art/sampler/basket.svg");
    // The basket feels the duck through its trigger box, so its picture need not take touches and
    // cannot block one meant for the duck.
    basket->raycastTarget = false;
    auto* basketCollider = basket->gameObject().addComponent<eng::BoxCollider2D>();
    basketCollider->size = {280.0f, 160.0f};
    basketCollider->isTrigger = true;
    auto* target = basket->gameObject().addComponent<SamplerBasket>();

    Image* duck = picture("Duck", canvas, {-300.0f, -330.0f, 0.0f}, "art/sampler/duck.svg");
    duck->gameObject().addComponent<eng::BoxCollider2D>()->size = {150.0f, 130.0f};
    auto* toy = duck->gameObject().addComponent<SamplerDragItem>();
    toy->basket = target;
    eng::Ref<eng::AudioSource> voice(&speaker);
    toy->onPickedUp = [voice, pickup = sound("pickup")] {
        if (voice) voice->playOneShot(pickup);
    };
    // The flag picks the sound: pop for a drop in the basket, drop for anywhere else.
    toy->onDropped = [voice, pop = sound("pop"), drop = sound("drop")](bool inBasket) {
        if (voice) voice->playOneShot(inBasket ? pop : drop);
    };
    label(canvas, {-60.0f, -120.0f, 0.0f}, "drag the duck into the basket", 40.0f);
}

void buildMotion(eng::Transform& canvas) {
    // The path must be defined before the star asks for it, under exactly the same name. Its four
    // points circle (0, 300), 260 to each side and 90 up and down, and the last argument closes
    // the loop.
    eng::TweenPaths::define("sampler star loop",
                            {{-260.0f, 300.0f, 0.0f},
                             {0.0f, 390.0f, 0.0f},
                             {260.0f, 300.0f, 0.0f},
                             {0.0f, 210.0f, 0.0f}},
                            true);
    // The star is placed on the path's first point, so it does not jump when the tween begins.
    Image* star = picture("Star", canvas, {-260.0f, 300.0f, 0.0f}, "art/hud/star.svg");
    eng::PathOptions along;
    // The points are in the canvas's units, like the star's own position, so they are followed as
    // local ones.
    along.local = true;
    eng::Tween::moveAlongPath(star->transform(), "sampler star loop", 6.0f, along)
        .loops(-1, eng::LoopType::Restart);

    Image* flower = picture("Flower", canvas, {820.0f, -300.0f, 0.0f}, "art/sampler/flower.svg");
    // With the pivot at the bottom centre the flower sways about its foot. The position then means
    // the foot too, so the -300 given above is replaced by -430.
    flower->pivot = {0.5f, 0.0f};
    flower->transform().setLocalPosition({820.0f, -430.0f, 0.0f});
    // Swings from -6 to 6 degrees in 1.2 seconds and back by 2.4. The last key equals the first,
    // so the loop joins without a jerk.
    auto sway = eng::ClipBuilder("sway", 2.4f)
                    .loop()
                    .track("", eng::TrackProperty::RotationZ)
                    .key(0.0f, -6.0f)
                    .key(1.2f, 6.0f, eng::KeyEase::Smooth)
                    .key(2.4f, -6.0f, eng::KeyEase::Smooth)
                    .build();
    flower->gameObject()
        .addComponent<eng::Animator>()
        ->addState("sway", sway)
        .setDefaultState("sway");
    // Tapping the flower says hello in a toast, drawn over everything.
    flower->gameObject().addComponent<eng::Button>()->onClick.addListener(
        [] { eng::Platform::get().showToast("hello from the flower"); });

    auto* bubbles =
        place("Bubbles", canvas, {-880.0f, -460.0f, 0.0f})->addComponent<eng::ParticleSystem>();
    bubbles->sprite = eng::Sprite::load("art/sampler/bubble.svg");
    // At 5 bubbles a second, each living 3 to 4.5 seconds, about 15 to 22 are in the air at once.
    bubbles->setEmissionRate(5.0f);
    bubbles->coneAngle = 15.0f;
    bubbles->radius = 0.4f;
    bubbles->startSpeed = {1.0f, 2.0f};
    bubbles->startLifetime = {3.0f, 4.5f};
    bubbles->startSize = {0.3f, 0.7f};
    // Negative gravity speeds the bubbles upward as they age.
    bubbles->gravityModifier = -0.2f;
    bubbles->fadeOut = true;
    bubbles->raycastTarget = false;
}

}  // namespace

void buildEngineSampler(eng::Scene&) {
    GameObject* root = GameObject::create("Canvas");
    root->addComponent<eng::Canvas>();
    eng::Transform& canvas = root->transform();
    Image* backdrop = place("Backdrop", canvas, {})->addComponent<Image>();
    backdrop->size = {2400.0f, 1080.0f};
    backdrop->color = Color::hex(0xE9DDFF);
    // The backdrop and the floor are scenery and let touches pass.
    backdrop->raycastTarget = false;
    Image* floor = place("Floor", canvas, {0.0f, -420.0f, 0.0f})->addComponent<Image>();
    // Centred at -420 and 240 high, the floor reaches from -540 to -300, so its lower edge meets
    // that of the backdrop, which is 1080 high.
    floor->size = {2400.0f, 240.0f};
    floor->color = Color::hex(0xD8F7EA);
    floor->raycastTarget = false;
    label(canvas, {0.0f, 480.0f, 0.0f}, "engine sampler", 56.0f);

    // One source serves every short sound, while the music has its own because it loops and starts
    // by itself.
    auto* speaker = root->addComponent<eng::AudioSource>();
    auto* music =
        place("Music", canvas, {})
            ->addComponent<eng::AudioSource>(eng::AudioClip::load("audio/music/menu.music"));
    music->music = true;
    music->loop = true;
    music->playOnAwake = true;

    buildFills(canvas);
    buildButton(canvas, *speaker);
    buildDragAndDrop(canvas, *speaker);
    buildMotion(canvas);
}

}  // namespace sampler
