#include "game/frontend/living/LivingRoomScene.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/character/UnicornRig.h"
#include "game/core/GameConstants.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/frontend/daily/DailyRewardBuilder.h"
#include "game/frontend/daily/DailyRewardHandler.h"
#include "game/frontend/living/AnimationOfScroll.h"
#include "game/frontend/living/AquiriamClick.h"
#include "game/frontend/living/CurtainLivingRoom.h"
#include "game/frontend/living/DevilCatClick.h"
#include "game/frontend/living/FramesShifting.h"
#include "game/frontend/living/LivingRoomManager.h"
#include "game/frontend/living/LivingRoomRadio.h"
#include "game/frontend/living/ParticlesEmissions.h"
#include "game/frontend/living/ScrollButtons.h"
#include "game/kit/HudBuilder.h"
#include "game/kit/Motions.h"
#include "game/kit/PersistentObjects.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

using ui::child;
using ui::picture;
using ui::sfx;
using ui::sfxSource;

namespace GC = GameConstants;
using eng::ClipBuilder;
using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::KeyEase;
using eng::Sprite;
using eng::TrackProperty;
using eng::Vec2;
using eng::Vec3;
using Clip = std::shared_ptr<const eng::AnimationClip>;

// Canvas units (origin at the centre, y up). The room is a wide panorama behind the unicorn:
// the arrows scroll it, and at the middle of the bar its centre is on screen.
constexpr float kRoomWidth = 3300.0f, kViewWidth = 2400.0f, kViewHeight = 1080.0f;
constexpr float kStartScroll = 0.5f;
// Each arrow press scrolls a quarter of the bar: from the middle, two presses reach an end.
constexpr float kScrollPerPress = 0.25f;
constexpr Vec3 kUnicornFeet{0.0f, -440.0f, 0.0f};

// Positions in the panorama (canvas units when the room's centre is on screen).
constexpr Vec3 kFloorLampAt{-1180.0f, -80.0f, 0.0f};
constexpr Vec3 kWindowAt{-900.0f, 170.0f, 0.0f};
constexpr Vec3 kCurtainAt{-900.0f, 185.0f, 0.0f};
constexpr Vec3 kSunbeamAt{-800.0f, -385.0f, 0.0f};
constexpr Vec3 kCrystalAt{-1000.0f, -330.0f, 0.0f};
constexpr Vec3 kMobileTop{-520.0f, 540.0f, 0.0f};
constexpr float kMobileScale = 0.75f;
constexpr Vec3 kCeilingLampTop{-300.0f, 540.0f, 0.0f};
constexpr Vec3 kCabinetAt{-470.0f, -250.0f, 0.0f};
constexpr Vec3 kAquariumRestAt{-470.0f, -45.0f, 0.0f};
constexpr Vec3 kCatAt{420.0f, -300.0f, 0.0f};
constexpr float kFrameY = 300.0f;
constexpr float kFrameXs[] = {450.0f, 690.0f, 930.0f};
constexpr Vec2 kFrameSize{220.0f, 220.0f}, kPictureSize{176.0f, 176.0f};
constexpr Vec3 kRadioAt{800.0f, -185.0f, 0.0f};
constexpr Vec3 kSnowGlobeAt{700.0f, 95.0f, 0.0f};
constexpr Vec3 kPlantPotAt{1130.0f, 75.0f, 0.0f};
constexpr Vec3 kLeavesAt{1130.0f, 130.0f, 0.0f};

// Fixed on the screen, beside the HUD: the hub entries in its left column, the arrows low in
// the corners, the aquarium's zoomed place and its close button.
constexpr Vec3 kCharactersEntryAt{-850.0f, -80.0f, 0.0f};
constexpr Vec3 kAlphabetEntryAt{-850.0f, -245.0f, 0.0f};
constexpr Vec3 kPaintingEntryAt{-850.0f, -410.0f, 0.0f};
constexpr Vec3 kLeftArrowAt{-690.0f, -420.0f, 0.0f};
constexpr Vec3 kRightArrowAt{640.0f, -420.0f, 0.0f};
constexpr float kArrowNudge = 28.0f;
constexpr Vec3 kAquariumZoomAt{0.0f, -20.0f, 0.0f};
constexpr Vec3 kCrossAt{640.0f, 400.0f, 0.0f};
constexpr Vec2 kCrossSize{140.0f, 140.0f};

const Color kNight = Color::hex(0x1E1A4A, 0.55f);
const Color kZoomBackdrop = Color::hex(0x2E1F30, 0.7f);

// How the decorations sway: degrees at most and seconds per swing.
using motion::Sway;
constexpr Sway kMobileSway{10.0f, 2.2f};
constexpr Sway kCeilingLampSway{7.0f, 2.8f};
constexpr Sway kLeavesSway{8.0f, 1.7f};

constexpr float kWaterVolume = 1.0f;  // the aquarium caps it by the sound knob
constexpr float kHintEverySeconds = 8.0f;
// The daily egg's gifts, day by day, stand on the floor right of the plant once claimed.
constexpr const char* kGiftToys[] = {"teddy", "ball", "duck", "balloon", "drum", "rocket", "crown"};
constexpr float kGiftsFromX = 960.0f, kGiftsStep = 105.0f, kGiftsY = -470.0f;
constexpr Vec2 kGiftSize{120.0f, 120.0f};

const char* const kPictures[] = {"sun", "rainbow", "balloon", "flower", "heart", "boat", "moon"};
// The cat's animations, by the names DevilCatClick plays them.
const char* const kCatStartsEating = "Cat Eats";
const char* const kCatSitsUp = "Cat Sits";

std::string art(const std::string& name) {
    return "art/rooms/living/" + name + ".svg";
}

Image* roomPicture(const char* name, eng::Transform& parent, Vec3 at, const std::string& drawing,
                   bool takesTouch = false) {
    return picture(name, parent, at, art(drawing), takesTouch);
}

Image* area(const char* name, eng::Transform& parent, Vec3 at, Vec2 size, Color color) {
    Image* image = child(name, parent, at)->addComponent<Image>();
    image->size = size;
    image->color = color;
    return image;
}

eng::ParticleSystem* sparkles(eng::Transform& parent, Vec3 at, const std::string& sprite,
                              int count) {
    auto* ps = child("Sparkles", parent, at)->addComponent<eng::ParticleSystem>();
    ps->sprite = Sprite::load(sprite);
    ps->raycastTarget = false;
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 1.0f;
    ps->setEmissionRate(0.0f);
    ps->bursts = {{0.0f, count}};
    ps->shape = eng::ParticleSystem::Shape::Circle;
    ps->radius = 0.6f;
    ps->startSpeed = {2.5f, 6.0f};
    ps->startLifetime = {0.5f, 1.0f};
    ps->startSize = {0.3f, 0.7f};
    ps->startColor = {Color::hex(0xFFFFFF), Color::hex(0xFFE27A)};
    ps->gravityModifier = 2.0f;
    ps->endSizeScale = 0.3f;
    ps->fadeOut = true;
    return ps;
}

// ---- The aquarium ---------------------------------------------------------------------------

struct AquariumPart {
    const char* name;
    const char* drawing;
    Vec3 at;
};
// In the zoomed aquarium's own units (1400 x 860 at scale 1).
const AquariumPart kAquariumParts[] = {
    {"Plant Left", "aquarium_plant_1", {-520.0f, -170.0f, 0.0f}},
    {"Plant Right", "aquarium_plant_2", {470.0f, -190.0f, 0.0f}},
    {"Chest", "aquarium_chest", {230.0f, -290.0f, 0.0f}},
    {"Fish 1", "fish_1", {-330.0f, 150.0f, 0.0f}},
    {"Fish 2", "fish_2", {250.0f, 190.0f, 0.0f}},
    {"Fish 3", "fish_3", {-60.0f, -90.0f, 0.0f}},
    {"Bubble 1", "bubble", {-430.0f, -300.0f, 0.0f}},
    {"Bubble 2", "bubble", {-390.0f, -300.0f, 0.0f}},
    {"Bubble 3", "bubble", {-450.0f, -300.0f, 0.0f}},
};
constexpr float kBubbleRise = 620.0f;

Clip aquariumIdle() {
    ClipBuilder b("Aquarium Idle", 3.0f);
    b.loop();
    const float bob[] = {14.0f, -12.0f, 10.0f};
    for (int i = 0; i < 3; ++i) {
        const AquariumPart& fish = kAquariumParts[3 + i];
        const std::string path = fish.name;
        b.track(path, TrackProperty::LocalPositionY)
            .key(0.0f, fish.at.y)
            .key(1.5f, fish.at.y + bob[i], KeyEase::Smooth)
            .key(3.0f, fish.at.y, KeyEase::Smooth);
    }
    // Three bubbles rise up the tank a second apart, each starting again at the bottom.
    for (int i = 0; i < 3; ++i) {
        const AquariumPart& bubble = kAquariumParts[6 + i];
        const float phase = float(i), y0 = bubble.at.y, top = y0 + kBubbleRise;
        const float start = y0 + kBubbleRise * phase / 3.0f;
        b.track(bubble.name, TrackProperty::LocalPositionY).key(0.0f, start);
        if (i == 0) {
            b.key(3.0f, top);
            continue;
        }
        b.key(3.0f - phase, top).key(3.0f - phase + 0.01f, y0).key(3.0f, start);
    }
    return b.build();
}

// The fish swim a round across the tank, turning at the far side.
Clip aquariumShow1() {
    ClipBuilder b("Aquarium Show 1", 4.0f);
    for (int i = 0; i < 3; ++i) {
        const AquariumPart& fish = kAquariumParts[3 + i];
        const float far = fish.at.x < 0 ? 420.0f : -420.0f;
        b.track(fish.name, TrackProperty::LocalPositionX)
            .key(0.0f, fish.at.x)
            .key(1.8f, far, KeyEase::Smooth)
            .key(4.0f, fish.at.x, KeyEase::Smooth);
        b.track(fish.name, TrackProperty::ScaleX)
            .key(0.0f, 1.0f)
            .key(1.8f, 1.0f)
            .key(1.9f, -1.0f)
            .key(3.9f, -1.0f)
            .key(4.0f, 1.0f);
    }
    b.event(4.0f, "changeAquiriumStateToDefault");
    return b.build();
}

// The treasure chest opens with a gush of bubbles and the fish come to look.
Clip aquariumShow2(const Sprite& closed, const Sprite& open) {
    ClipBuilder b("Aquarium Show 2", 3.5f);
    b.track("Chest", TrackProperty::Sprite).key(0.0f, closed).key(0.5f, open).key(3.0f, closed);
    b.track("Chest Bubbles", TrackProperty::Active).key(0.0f, 0.0f).key(0.5f, 1.0f).key(3.4f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        const AquariumPart& fish = kAquariumParts[3 + i];
        b.track(fish.name, TrackProperty::LocalPositionX)
            .key(0.0f, fish.at.x)
            .key(1.2f, 120.0f + 110.0f * float(i - 1), KeyEase::Smooth)
            .key(2.6f, 120.0f + 110.0f * float(i - 1))
            .key(3.5f, fish.at.x, KeyEase::Smooth);
        b.track(fish.name, TrackProperty::LocalPositionY)
            .key(0.0f, fish.at.y)
            .key(1.2f, -60.0f + 90.0f * float(i), KeyEase::Smooth)
            .key(2.6f, -60.0f + 90.0f * float(i))
            .key(3.5f, fish.at.y, KeyEase::Smooth);
    }
    b.event(3.5f, "changeAquiriumStateToDefault");
    return b.build();
}

// A happy dance: the fish hop and spin, the plants wave.
Clip aquariumShow3() {
    ClipBuilder b("Aquarium Show 3", 3.0f);
    for (int i = 0; i < 3; ++i) {
        const AquariumPart& fish = kAquariumParts[3 + i];
        const float lag = 0.2f * float(i);
        b.track(fish.name, TrackProperty::LocalPositionY)
            .key(0.0f, fish.at.y)
            .key(0.4f + lag, fish.at.y + 110.0f, KeyEase::Smooth)
            .key(0.9f + lag, fish.at.y, KeyEase::Smooth)
            .key(1.4f + lag, fish.at.y + 110.0f, KeyEase::Smooth)
            .key(1.9f + lag, fish.at.y, KeyEase::Smooth);
        b.track(fish.name, TrackProperty::RotationZ)
            .key(0.0f, 0.0f)
            .key(2.2f, 0.0f)
            .key(2.9f, 360.0f, KeyEase::Smooth)
            .key(3.0f, 0.0f);
    }
    for (int i = 0; i < 2; ++i)
        b.track(kAquariumParts[i].name, TrackProperty::RotationZ)
            .key(0.0f, 0.0f)
            .key(0.75f, 8.0f, KeyEase::Smooth)
            .key(1.5f, -8.0f, KeyEase::Smooth)
            .key(2.25f, 8.0f, KeyEase::Smooth)
            .key(3.0f, 0.0f, KeyEase::Smooth);
    b.event(3.0f, "changeAquiriumStateToDefault");
    return b.build();
}

struct Aquarium {
    AquiriamClick* click;
    GameObject* place;
};

Aquarium buildAquarium(eng::Transform& room) {
    roomPicture("Aquarium Cabinet", room, kCabinetAt, "aquarium_cabinet");
    GameObject* place = child("Aquarium Place", room, kAquariumRestAt);
    Image* tank = roomPicture("Aquarium", place->transform(), {}, "aquarium_tank", true);
    GameObject& aquarium = tank->gameObject();
    aquarium.transform().setLocalScale(
        {AquiriamClick::restingScale, AquiriamClick::restingScale, 1.0f});
    for (const AquariumPart& part : kAquariumParts)
        roomPicture(part.name, aquarium.transform(), part.at, part.drawing);
    auto* burst = child("Chest Bubbles", aquarium.transform(), {230.0f, -250.0f, 0.0f})
                      ->addComponent<eng::ParticleSystem>();
    burst->sprite = Sprite::load(art("bubble"));
    burst->raycastTarget = false;
    burst->setEmissionRate(14.0f);
    burst->bursts = {{0.0f, 12}};
    burst->coneAngle = 18.0f;
    burst->radius = 0.6f;
    burst->startSpeed = {2.0f, 3.5f};
    burst->startLifetime = {1.5f, 2.2f};
    burst->startSize = {0.3f, 0.6f};
    burst->fadeOut = true;
    burst->gameObject().setActive(false);
    roomPicture("Glass", aquarium.transform(), {}, "aquarium_glass");

    auto* click = aquarium.addComponent<AquiriamClick>();
    click->audioSource = sfxSource(aquarium, "living/living_glass_tap.sfx");
    auto* water = sfxSource(aquarium, "living/living_bubbles.sfx", true);
    water->setVolume(kWaterVolume);
    water->playOnAwake = true;
    click->aquiriumSound = water;
    click->oldParent = place;
    click->oldPos = place;

    const Sprite closed = Sprite::load(art("aquarium_chest"));
    const Sprite open = Sprite::load(art("aquarium_chest_open"));
    const std::string state(GC::AquiriumState);
    aquarium.addComponent<eng::Animator>()
        ->addState("idle", aquariumIdle())
        .addState("show 1", aquariumShow1())
        .addState("show 2", aquariumShow2(closed, open))
        .addState("show 3", aquariumShow3())
        .addRule(state, GC::AquiriumDefaultAnim, "idle")
        .addRule(state, GC::AquiriumAnim1, "show 1")
        .addRule(state, GC::AquiriumAnim2, "show 2")
        .addRule(state, GC::AquiriumAnim3, "show 3")
        .setDefaultState("idle");
    aquarium.addComponent<eng::AnimationEvents>()->bind(
        "changeAquiriumStateToDefault", [target = eng::Ref<AquiriamClick>(click)](auto&) {
            if (target) target->changeAquiriumStateToDefault();
        });
    return {click, place};
}

// Over the whole room, the daily egg included: the dark backdrop that takes every tap outside
// the tank, the place the tank zooms to, and the close button.
void buildAquariumZoom(eng::Transform& room, AquiriamClick& aquarium) {
    Image* layer = area("Aquarium Zoom", room, {}, {kViewWidth, kViewHeight}, kZoomBackdrop);
    GameObject* zoomed = child("Aquarium Zoomed Place", layer->transform(), kAquariumZoomAt);
    layer->gameObject().setActive(false);
    Image* cross = child("Aquarium Close", room, kCrossAt)->addComponent<Image>();
    cross->sprite = Sprite::load("art/hud/close_button.svg");
    cross->size = kCrossSize;
    cross->gameObject().addComponent<eng::Button>()->onClick.addListener(
        [target = eng::Ref<AquiriamClick>(&aquarium)] {
            if (target) target->offAquirium();
        });
    cross->gameObject().setActive(false);
    aquarium.newParent = &layer->gameObject();
    aquarium.newPos = zoomed;
    aquarium.crossButton = &cross->gameObject();
}

// ---- Picture frames, radio, cat, sparkles ---------------------------------------------------

void buildFrames(eng::Transform& room) {
    GameObject* wall = child("Picture Frames", room, {kFrameXs[1], kFrameY, 0.0f});
    // One see-through area over the three frames takes the tap.
    Image* tapArea = wall->addComponent<Image>();
    tapArea->size = {kFrameXs[2] - kFrameXs[0] + kFrameSize.x, kFrameSize.y};
    tapArea->color.a = 0.0f;
    auto* frames = wall->addComponent<FramesShifting>();
    for (const char* name : kPictures)
        frames->framesSprites.push_back(Sprite::load(art(std::string("picture_") + name)));
    for (size_t i = 0; i < std::size(kFrameXs); ++i) {
        const Vec3 at{kFrameXs[i] - kFrameXs[1], 0.0f, 0.0f};
        Image* shown =
            roomPicture("Picture", wall->transform(), at, std::string("picture_") + kPictures[i]);
        shown->size = kPictureSize;
        roomPicture("Frame", wall->transform(), at, "frame_border")->size = kFrameSize;
        frames->frames.emplace_back(shown);
    }
    frames->audioSource = sfxSource(*wall, "living/living_frames.sfx");
}

Clip radioDance() {
    ClipBuilder b("Radio Dance", 0.6f);
    b.loop();
    b.track("", TrackProperty::ScaleY)
        .key(0.0f, 1.0f)
        .key(0.15f, 1.08f, KeyEase::Smooth)
        .key(0.3f, 1.0f, KeyEase::Smooth)
        .key(0.45f, 1.08f, KeyEase::Smooth)
        .key(0.6f, 1.0f, KeyEase::Smooth);
    b.track("", TrackProperty::RotationZ)
        .key(0.0f, 0.0f)
        .key(0.3f, 4.0f, KeyEase::Smooth)
        .key(0.6f, 0.0f, KeyEase::Smooth);
    return b.build();
}

void buildRadio(eng::Transform& room) {
    Image* body = roomPicture("Radio", room, kRadioAt, "radio", true);
    body->pivot = {0.5f, 0.0f};  // it dances standing on the shelf
    body->transform().setLocalPosition(kRadioAt - Vec3{0.0f, body->size.y / 2, 0.0f});
    GameObject& radio = body->gameObject();
    auto* click = radio.addComponent<LivingRoomRadio>();
    auto* tune = radio.addComponent<eng::AudioSource>(
        eng::AudioClip::load("audio/music/living_radio.music"));
    tune->loop = true;
    click->audioSource = tune;
    auto* dance = radio.addComponent<eng::Animation>();
    dance->playAutomatically = false;
    dance->setDefaultClip(radioDance());
    click->animationOfObject = dance;
    auto* notes = child("Notes", radio.transform(), {70.0f, 200.0f, 0.0f})
                      ->addComponent<eng::ParticleSystem>();
    notes->sprite = Sprite::load(art("note"));
    notes->raycastTarget = false;
    notes->playOnAwake = false;
    notes->setEmissionRate(2.5f);
    notes->coneAngle = 35.0f;
    notes->radius = 0.3f;
    notes->startSpeed = {1.0f, 1.8f};
    notes->startLifetime = {1.6f, 2.4f};
    notes->startSize = {0.7f, 1.0f};
    notes->startColor = {Color::hex(0xFF8FB8), Color::hex(0xA98BF0)};
    notes->fadeOut = true;
    click->ps = notes;
}

Clip catEats(const Sprite& eating) {
    ClipBuilder b(kCatStartsEating, 1.2f);
    b.loop();
    b.track("", TrackProperty::Sprite).key(0.0f, eating);
    b.track("Bowl", TrackProperty::Active).key(0.0f, 1.0f);
    b.track("", TrackProperty::ScaleY)
        .key(0.0f, 1.0f)
        .key(0.3f, 0.95f, KeyEase::Smooth)
        .key(0.6f, 1.0f, KeyEase::Smooth)
        .key(0.9f, 0.95f, KeyEase::Smooth)
        .key(1.2f, 1.0f, KeyEase::Smooth);
    b.event(0.3f, "munch");
    b.event(0.9f, "munch");
    return b.build();
}

Clip catSits(const Sprite& sitting) {
    ClipBuilder b(kCatSitsUp, 0.5f);
    b.track("", TrackProperty::Sprite).key(0.0f, sitting);
    b.track("Bowl", TrackProperty::Active).key(0.0f, 0.0f);
    for (auto axis : {TrackProperty::ScaleX, TrackProperty::ScaleY})
        b.track("", axis).key(0.0f, 1.0f).key(0.2f, 1.08f, KeyEase::Smooth).key(0.5f, 1.0f);
    b.event(0.05f, "playSound");
    return b.build();
}

void buildCat(eng::Transform& room) {
    Image* body = roomPicture("Cat", room, kCatAt, "cat_sitting", true);
    GameObject& cat = body->gameObject();
    Image* bowl = roomPicture("Bowl", cat.transform(), {-95.0f, -115.0f, 0.0f}, "cat_bowl");
    bowl->gameObject().setActive(false);
    auto* click = cat.addComponent<DevilCatClick>();
    click->animationNames = {kCatStartsEating, kCatSitsUp};
    click->audioSource = sfxSource(cat, "living/living_meow.sfx");
    auto* munch = sfxSource(bowl->gameObject(), "living/living_munch.sfx");
    auto* clips = cat.addComponent<eng::Animation>();
    clips->playAutomatically = false;
    clips->addClip(catEats(Sprite::load(art("cat_eating"))));
    clips->addClip(catSits(body->sprite));
    auto* events = cat.addComponent<eng::AnimationEvents>();
    events->bind("playSound", [target = eng::Ref<DevilCatClick>(click)](auto&) {
        if (target) target->playSound();
    });
    events->bind("munch", [target = eng::Ref<eng::AudioSource>(munch)](auto&) {
        if (target) target->play();
    });
}

void buildSparkleSpot(eng::Transform& room, const char* name, Vec3 at, const char* drawing) {
    Image* spot = roomPicture(name, room, at, drawing, true);
    GameObject& object = spot->gameObject();
    auto* click = object.addComponent<ParticlesEmissions>();
    click->particlesSystem =
        sparkles(object.transform(), {0.0f, 20.0f, 0.0f}, "art/effects/sparkle.svg", 24);
    auto* twinkle = object.addComponent<eng::Animation>();
    twinkle->playAutomatically = false;
    twinkle->setDefaultClip(motion::bounce("Twinkle", 1.15f));
    click->animationAttached = twinkle;
    click->audioSource = sfxSource(object, "living/living_sparkle.sfx");
}

// ---- Scroll arrows --------------------------------------------------------------------------

Clip arrowsNudge() {
    ClipBuilder b("Arrows Nudge", 1.2f);
    const struct {
        const char* path;
        float x, out;
    } arrows[] = {{"Left Arrow", kLeftArrowAt.x, -kArrowNudge},
                  {"Right Arrow", kRightArrowAt.x, kArrowNudge}};
    for (const auto& a : arrows)
        b.track(a.path, TrackProperty::LocalPositionX)
            .key(0.0f, a.x)
            .key(0.2f, a.x + a.out, KeyEase::Smooth)
            .key(0.4f, a.x, KeyEase::Smooth)
            .key(0.6f, a.x + a.out, KeyEase::Smooth)
            .key(0.8f, a.x, KeyEase::Smooth)
            .key(1.2f, a.x);
    return b.build();
}

Clip hintClock() {
    return ClipBuilder("Scroll Hint Clock", kHintEverySeconds)
        .loop()
        .event(kHintEverySeconds, "playScrollAnimation")
        .build();
}

void buildScrollArrows(eng::Transform& room, eng::ScrollRect& view) {
    GameObject* arrows = child("Scroll Arrows", room);
    // The bar carries the view's position; the arrows are how it is moved, so it is not drawn.
    Image* track =
        area("Scroll Bar", arrows->transform(), {0.0f, -470.0f, 0.0f}, {900.0f, 10.0f}, {});
    track->color.a = 0.0f;
    track->raycastTarget = false;
    Image* grip = area("Grip", track->transform(), {}, {100.0f, 10.0f}, {});
    grip->color.a = 0.0f;
    grip->raycastTarget = false;
    auto* bar = track->gameObject().addComponent<eng::Scrollbar>();
    bar->handle = grip;
    bar->setSize(kViewWidth / kRoomWidth);
    view.setHorizontalScrollbar(bar);
    bar->setValue(kStartScroll);

    auto* buttons = arrows->addComponent<ScrollButtons>();
    buttons->scroll = bar;
    buttons->valueToMove = kScrollPerPress;
    buttons->scrollSound = sfxSource(*arrows, "living/living_scroll.sfx");
    const struct {
        const char* name;
        Vec3 at;
        const char* drawing;
        bool isLeft;
    } sides[] = {{"Left Arrow", kLeftArrowAt, "arrow_left", true},
                 {"Right Arrow", kRightArrowAt, "arrow_right", false}};
    for (const auto& side : sides) {
        Image* arrow = roomPicture(side.name, arrows->transform(), side.at, side.drawing, true);
        auto* button = arrow->gameObject().addComponent<eng::Button>();
        button->onClick.addListener(
            [target = eng::Ref<ScrollButtons>(buttons), left = side.isLeft] {
                if (target) target->clickOnButton(left);
            });
        (side.isLeft ? buttons->leftButton : buttons->rightButton) = button;
    }

    auto* nudge = arrows->addComponent<eng::Animation>();
    nudge->playAutomatically = false;
    nudge->setDefaultClip(arrowsNudge());
    auto* hint = arrows->addComponent<AnimationOfScroll>();
    hint->scrollAnimation = nudge;
    GameObject* clock = child("Scroll Hint", arrows->transform());
    clock->addComponent<eng::Animation>()->setDefaultClip(hintClock());
    clock->addComponent<eng::AnimationEvents>()->bind(
        "playScrollAnimation", [target = eng::Ref<AnimationOfScroll>(hint)](auto&) {
            if (target) target->playScrollAnimation();
        });
}

// ---- Hub entries ----------------------------------------------------------------------------

Image* buildEntry(eng::Transform& room, const char* name, Vec3 at, const char* drawing,
                  Literal leadsTo, UiManager& hud) {
    Image* entry = roomPicture(name, room, at, drawing, true);
    entry->gameObject().addComponent<eng::Button>()->onClick.addListener(
        [target = eng::Ref<UiManager>(&hud), leadsTo] {
            if (target) target->clickOnNextButton(std::string(leadsTo));
        });
    auto* pulse = entry->gameObject().addComponent<eng::Animation>();
    pulse->setDefaultClip(motion::pulse("Entry Pulse", 1.08f, 0.6f, 2.4f));
    // Hidden until every first-time tutorial has run; the manager shows them.
    entry->gameObject().setActive(false);
    return entry;
}

void buildGifts(eng::Transform& wall, GameManager& manager) {
    for (int day = 0; day < int(std::size(kGiftToys)); ++day) {
        Image* gift = picture(std::string("Gift ") + kGiftToys[day], wall,
                              {kGiftsFromX + kGiftsStep * float(day), kGiftsY, 0.0f},
                              std::string("art/daily/toy_") + kGiftToys[day] + ".svg");
        gift->size = kGiftSize;
        gift->preserveAspect = true;
        gift->pivot = {0.5f, 0.0f};
        gift->gameObject().setActive(false);
        manager.gifts.emplace_back(&gift->gameObject());
        manager.daysGift.push_back(day);
    }
}

}  // namespace

void buildLivingRoomScene(eng::Scene&) {
    ensurePersistentObjects();
    GameObject* room = GameObject::create("Room");
    room->addComponent<eng::Canvas>();

    // The panorama: a scroll view the width of the widest screen over the room's wall.
    GameObject* viewObject = child("Room View", room->transform());
    auto* mask = viewObject->addComponent<eng::RectMask2D>();
    mask->width = kViewWidth;
    mask->height = kViewHeight;
    Image* catcher = viewObject->addComponent<Image>();  // takes drags on the bare wall
    catcher->size = {kViewWidth, kViewHeight};
    catcher->color.a = 0.0f;
    eng::Transform& wall = child("Panorama", viewObject->transform())->transform();
    auto* view = viewObject->addComponent<eng::ScrollRect>();
    view->viewport = viewObject;
    view->content = &wall.gameObject();
    view->vertical = false;
    view->contentBounds = {-kRoomWidth / 2, -kViewHeight / 2, kRoomWidth, kViewHeight};

    roomPicture("Background", wall, {}, "background");
    Image* sunbeam = roomPicture("Sunbeam", wall, kSunbeamAt, "sunbeam");
    Image* window = roomPicture("Window", wall, kWindowAt, "window_day");
    Image* curtainArt = roomPicture("Curtain", wall, kCurtainAt, "curtain_open", true);
    buildFrames(wall);
    GameObject* mobile = &roomPicture("Mobile", wall, kMobileTop, "mobile")->gameObject();
    mobile->getComponent<Image>()->pivot = {0.5f, 1.0f};
    mobile->transform().setLocalScale({kMobileScale, kMobileScale, 1.0f});
    motion::sway(*mobile, kMobileSway);
    Aquarium aquarium = buildAquarium(wall);
    buildRadio(wall);
    roomPicture("Plant Pot", wall, kPlantPotAt, "plant_pot");
    Image* leaves = roomPicture("Plant", wall, kLeavesAt, "plant_leaves");
    leaves->pivot = {0.5f, 0.0f};
    motion::sway(leaves->gameObject(), kLeavesSway);
    buildSparkleSpot(wall, "Snow Globe", kSnowGlobeAt, "snow_globe");
    buildSparkleSpot(wall, "Crystal", kCrystalAt, "crystal");
    buildCat(wall);

    // The night falls over the wall and its decorations; the lamps shine above it.
    GameObject* night = child("Night", wall);
    roomPicture("Closed Curtain", night->transform(), kCurtainAt, "curtain_closed");
    area("Dark", night->transform(), {}, {kRoomWidth, kViewHeight}, kNight)->raycastTarget = false;
    night->setActive(false);
    Image* floorLamp = roomPicture("Floor Lamp", wall, kFloorLampAt, "floor_lamp_off");
    Image* ceilingLamp = roomPicture("Ceiling Lamp", wall, kCeilingLampTop, "ceiling_lamp_off");
    ceilingLamp->pivot = {0.5f, 1.0f};
    motion::sway(ceilingLamp->gameObject(), kCeilingLampSway);

    auto* curtain = curtainArt->gameObject().addComponent<CurtainLivingRoom>();
    curtain->animation_Object = night;
    curtain->floor = &sunbeam->gameObject();
    curtain->audioSource = sfxSource(curtainArt->gameObject(), "living/living_curtain.sfx");
    const struct {
        Image* image;
        const char* day;
        const char* night;
    } lit[] = {{window, "window_day", "window_night"},
               {floorLamp, "floor_lamp_off", "floor_lamp_on"},
               {ceilingLamp, "ceiling_lamp_off", "ceiling_lamp_on"}};
    for (const auto& thing : lit) {
        curtain->effectiveThings.emplace_back(thing.image);
        curtain->lightOnSprites.push_back(Sprite::load(art(thing.day)));
        curtain->lightOffSprites.push_back(Sprite::load(art(thing.night)));
    }

    UiManager* hud = buildHud(room);
    GameObject* hub = GameObject::create("Game Manager");
    auto* manager = hub->addComponent<LivingRoomManager>();
    setUpRoomManager(*manager, hud, room->transform(), kUnicornFeet);
    aquarium.click->touchManager = manager->touchManager;
    if (manager->touchManager) manager->touchManager->touchItems.emplace_back(aquarium.click);

    manager->characterSelect = buildEntry(room->transform(), "Characters Entry", kCharactersEntryAt,
                                          "entry_characters", GC::character_Selection_SN, *hud);
    manager->miniGameObj = &buildEntry(room->transform(), "Alphabet Entry", kAlphabetEntryAt,
                                       "entry_alphabet", GC::Alphabet_MG_SN, *hud)
                                ->gameObject();
    manager->paintingObj = &buildEntry(room->transform(), "Painting Entry", kPaintingEntryAt,
                                       "entry_painting", GC::Drawing_MG_SN, *hud)
                                ->gameObject();
    buildScrollArrows(room->transform(), *view);
    buildGifts(wall, *manager);
    manager->dailyRewardHandler = buildDailyReward(room->transform(), *hud);
    buildAquariumZoom(room->transform(), *aquarium.click);
}

}  // namespace game
