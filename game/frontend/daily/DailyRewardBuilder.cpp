#include "game/frontend/daily/DailyRewardBuilder.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/framework/UiManager.h"
#include "game/frontend/daily/DailyRewardHandler.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

using ui::child;
using ui::picture;

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;

// Layout in canvas units (1920 x 1080, origin at the centre, y up). The icon sits under the HUD's
// wardrobe button; the dialogs are centred, the big egg standing on the floor of the gift dialog.
constexpr Vec3 kIconAt{-850.0f, 90.0f, 0.0f};
constexpr Vec2 kIconSize{170.0f, 170.0f};
constexpr float kEggSpacing = 200.0f;
constexpr float kRowEggBase = -60.0f;
constexpr Vec2 kRowEggSize{135.0f, 189.0f};
constexpr float kNestY = -70.0f;
constexpr float kAmountY = -175.0f;
// Kept inside the screen as they turn: the software renderer cannot draw a turned picture that
// reaches past the screen's edge.
constexpr Vec3 kRaysAt{0.0f, 40.0f, 0.0f};
constexpr Vec2 kRaysSize{680.0f, 680.0f};
constexpr Vec3 kBigEggBase{0.0f, -238.0f, 0.0f};
constexpr Vec2 kBigEggSize{340.0f, 476.0f};
constexpr Vec2 kBigNestSize{380.0f, 148.0f};
constexpr float kBigNestAbove = 12.0f;  // the egg sits in the nest's hollow
// Where the two pieces of shell come to rest beside the egg, from its base.
struct ShellPiece {
    Vec3 at;
    float tilt;  // degrees
};
constexpr ShellPiece kShellPieces[] = {{{-265.0f, -20.0f, 0.0f}, 12.0f},
                                       {{275.0f, -20.0f, 0.0f}, -9.0f}};
constexpr Vec3 kSparklesAt{0.0f, 40.0f, 0.0f};
constexpr Vec2 kToySize{260.0f, 260.0f};
// The toy stands in the egg on its lower edge, at the broken rim.
constexpr Vec2 kToyPivot{0.5f, 0.0f};
constexpr float kGiftStartScale = 0.3f;
constexpr Vec2 kStarArcCentre{0.0f, 140.0f};
constexpr float kStarArcRadius = 250.0f, kStarArcFrom = 160.0f, kStarArcTo = 20.0f;
constexpr float kGiftStarSize = 80.0f;
constexpr Vec3 kClaimAreaAt{0.0f, 130.0f, 0.0f};
constexpr Vec2 kClaimAreaSize{300.0f, 300.0f};
constexpr Vec3 kClaimButtonAt{0.0f, -520.0f, 0.0f};  // below the egg, from the claim area
constexpr Vec2 kClaimButtonSize{150.0f, 150.0f};
const Color kBackdrop = Color::hex(0x2E1F30, 0.6f);

// One day of the reward: how its egg looks, what jumps out and what it pays. The stars grow day
// by day (multiples of 5, as the counter ticks in 5s), and the last day's gift is a crown.
struct Day {
    const char* shell;
    const char* shellDeep;
    const char* mark;
    const char* pattern;
    const char* toy;
    int stars;
    int starImages;
};
const Day kDays[] = {
    {"#FFD6E8", "#FFB3D1", "#FF8FB8", "spots", "teddy", 10, 3},
    {"#D6F0FF", "#A8DBFF", "#7CC4F5", "stripes", "ball", 15, 3},
    {"#E9DDFF", "#CDB8FF", "#A98BF0", "hearts", "duck", 20, 4},
    {"#D8F7EA", "#A8EBCF", "#74D6AE", "stars", "balloon", 25, 4},
    {"#FFF4C2", "#FFE27A", "#FFC94A", "zigzag", "drum", 30, 5},
    {"#FFE3CF", "#FFC4A1", "#FF9F70", "dots", "rocket", 40, 6},
    {"#FFFFFF", "#E9DDFF", "#FF8FB8", "rainbow", "crown", 50, 7},
};
const char* const kPatterns[] = {"spots",  "stripes", "hearts", "stars",
                                 "zigzag", "dots",    "rainbow"};
// Whole-egg frames 0 to 6 add one crack each; at 5 and 6 a chip of shell comes off. Frame 7 is the
// top lifting off, drawn apart.
constexpr int kWholeEggFrames = 7;
constexpr int kCracks = 6;
constexpr int kFirstChipFrame = 5, kSecondChipFrame = 6;

eng::ColorTokens eggColours(const Day& day) {
    eng::ColorTokens tokens{{"shell", day.shell}, {"shellDeep", day.shellDeep}, {"mark", day.mark}};
    for (const char* pattern : kPatterns)
        tokens[pattern] = std::string(pattern) == day.pattern ? "1" : "0";
    return tokens;
}

DailyRewardHandler::Frames crackFrames(const Day& day) {
    DailyRewardHandler::Frames frames;
    for (int frame = 0; frame < kWholeEggFrames; ++frame) {
        eng::ColorTokens tokens = eggColours(day);
        for (int crack = 1; crack <= kCracks; ++crack)
            tokens["c" + std::to_string(crack)] = frame >= crack ? "1" : "0";
        tokens["h1"] = frame >= kFirstChipFrame ? "1" : "0";
        tokens["h2"] = frame >= kSecondChipFrame ? "1" : "0";
        frames.push_back(Sprite::load("art/daily/egg.svg", tokens));
    }
    frames.push_back(Sprite::load("art/daily/egg_lifted.svg", eggColours(day)));
    return frames;
}

Image* picture(const char* name, eng::Transform& parent, Vec3 at, const Sprite& art, Vec2 size,
               bool takesTouch = false) {
    Image* image = child(name, parent, at)->addComponent<Image>();
    image->sprite = art;
    image->size = size;
    image->raycastTarget = takesTouch;
    return image;
}

// A button on an image that calls one of the handler's actions.
eng::Button* bind(Image& art, void (DailyRewardHandler::*action)(), DailyRewardHandler& handler,
                  GameObject* holder = nullptr) {
    GameObject& on = holder ? *holder : art.gameObject();
    auto* button = on.addComponent<eng::Button>();
    button->targetGraphic = &art;
    art.raycastTarget = true;
    button->onClick.addListener([target = eng::Ref<DailyRewardHandler>(&handler), action] {
        if (target) (target.get()->*action)();
    });
    return button;
}

eng::Animation* animate(GameObject& object, std::shared_ptr<const eng::AnimationClip> clip,
                        bool playsWhenShown) {
    auto* animation = object.addComponent<eng::Animation>();
    animation->setDefaultClip(std::move(clip));
    animation->playAutomatically = playsWhenShown;
    return animation;
}

// The icon shakes and swells to say a surprise is waiting.
std::shared_ptr<const eng::AnimationClip> iconAttentionClip() {
    static auto clip = [] {
        eng::ClipBuilder b("attention", 1.4f);
        b.track("", eng::TrackProperty::RotationZ)
            .key(0.0f, 0.0f)
            .key(0.15f, -12.0f, eng::KeyEase::Smooth)
            .key(0.3f, 12.0f, eng::KeyEase::Smooth)
            .key(0.45f, -9.0f, eng::KeyEase::Smooth)
            .key(0.6f, 6.0f, eng::KeyEase::Smooth)
            .key(0.75f, 0.0f, eng::KeyEase::Smooth);
        for (auto axis : {eng::TrackProperty::ScaleX, eng::TrackProperty::ScaleY})
            b.track("", axis)
                .key(0.0f, 1.0f)
                .key(0.35f, 1.15f, eng::KeyEase::Smooth)
                .key(0.8f, 1.0f, eng::KeyEase::Smooth)
                .key(1.4f, 1.0f);
        return b.build();
    }();
    return clip;
}

// Today's egg in the row rocks on its base, twinkling: "tap me".
struct Twinkle {
    const char* name;
    Vec3 at;  // from the egg's base
    float size, delay;
};
constexpr Twinkle kTwinkles[] = {{"Twinkle 1", {55.0f, 170.0f, 0.0f}, 80.0f, 0.0f},
                                 {"Twinkle 2", {-55.0f, 120.0f, 0.0f}, 60.0f, 0.5f}};
std::shared_ptr<const eng::AnimationClip> eggRockClip() {
    static auto clip = [] {
        eng::ClipBuilder b("rock", 1.6f);
        b.loop()
            .track("", eng::TrackProperty::RotationZ)
            .key(0.0f, 0.0f)
            .key(0.2f, 9.0f, eng::KeyEase::Smooth)
            .key(0.4f, -9.0f, eng::KeyEase::Smooth)
            .key(0.6f, 6.0f, eng::KeyEase::Smooth)
            .key(0.8f, 0.0f, eng::KeyEase::Smooth)
            .key(1.6f, 0.0f);
        for (const Twinkle& t : kTwinkles) {
            b.track(t.name, eng::TrackProperty::Active).key(0.0f, 1.0f);
            for (auto axis : {eng::TrackProperty::ScaleX, eng::TrackProperty::ScaleY})
                b.track(t.name, axis)
                    .key(0.0f, 0.2f)
                    .key(t.delay, 0.2f)
                    .key(t.delay + 0.4f, 1.0f, eng::KeyEase::Smooth)
                    .key(t.delay + 0.8f, 0.2f, eng::KeyEase::Smooth)
                    .key(1.6f, 0.2f);
        }
        return b.build();
    }();
    return clip;
}

// The big egg pops up from its base.
std::shared_ptr<const eng::AnimationClip> bigEggAppearClip() {
    static auto clip = [] {
        eng::ClipBuilder b("appear", 0.45f);
        for (auto axis : {eng::TrackProperty::ScaleX, eng::TrackProperty::ScaleY})
            b.track("", axis)
                .key(0.0f, 0.4f)
                .key(0.25f, 1.12f, eng::KeyEase::Smooth)
                .key(0.45f, 1.0f, eng::KeyEase::Smooth);
        return b.build();
    }();
    return clip;
}

// The light behind the gift turns slowly.
std::shared_ptr<const eng::AnimationClip> raysTurnClip() {
    static auto clip = eng::ClipBuilder("turn", 24.0f)
                           .loop()
                           .track("", eng::TrackProperty::RotationZ)
                           .key(0.0f, 0.0f)
                           .key(24.0f, -360.0f)
                           .build();
    return clip;
}

Image* backdrop(const char* name, eng::Transform& parent) {
    Image* image = child(name, parent)->addComponent<Image>();
    image->size = {2400.0f, 1080.0f};
    image->color = kBackdrop;
    return image;  // takes touches, so nothing behind it can be pressed
}

void buildIcon(DailyRewardHandler& handler, eng::Transform& root) {
    GameObject* icon = child("Daily Icon", root, kIconAt);
    Image* art = picture("Icon Art", icon->transform(), {},
                         Sprite::load("art/daily/daily_icon.svg"), kIconSize);
    bind(*art, &DailyRewardHandler::openDailyRewardDailogue, handler, icon);
    handler.dailyRewardIconAnim = animate(art->gameObject(), iconAttentionClip(), false);
    icon->setActive(false);
}

void buildEggRow(DailyRewardHandler& handler, eng::Transform& root) {
    GameObject* dim = &backdrop("Daily Backdrop", root)->gameObject();
    Image* panel = picture("Daily Eggs", dim->transform(), {}, "art/daily/eggs_panel.svg", true);
    const Sprite nest = Sprite::load("art/daily/nest.svg");
    const Sprite star = Sprite::load("art/hud/star.svg");
    const Sprite sparkle = Sprite::load("art/effects/sparkle.svg");
    for (int d = 0; d < int(std::size(kDays)); ++d) {
        const float x = (float(d) - float(std::size(kDays) - 1) / 2.0f) * kEggSpacing;
        picture("Nest", panel->transform(), {x, kNestY, 0.0f}, nest, nest.nativeSize());
        Image* egg = picture("Egg", panel->transform(), {x, kRowEggBase, 0.0f},
                             handler.crackFramesOf(d)->front(), kRowEggSize);
        egg->pivot = {0.5f, 0.0f};  // rocks on its base
        bind(*egg, &DailyRewardHandler::clickOnEgg, handler)->setEnabled(false);
        for (const Twinkle& t : kTwinkles)
            picture(t.name, egg->transform(), t.at, sparkle, {t.size, t.size})
                ->gameObject()
                .setActive(false);
        animate(egg->gameObject(), eggRockClip(), false);
        handler.eggs.emplace_back(&egg->gameObject());

        GameObject* amount = child("Stars Of The Day", panel->transform(), {x, kAmountY, 0.0f});
        picture("Star", amount->transform(), {-34.0f, 0.0f, 0.0f}, star, {56.0f, 56.0f});
        auto* text =
            child("Amount", amount->transform(), {24.0f, 0.0f, 0.0f})->addComponent<eng::Text>();
        text->text = std::to_string(kDays[d].stars);
        text->size = {80.0f, 60.0f};
        text->fontSize = 44.0f;
        text->color = Color::hex(0xFFFFFF);
        text->outlineWidth = 6.0f;
    }
    handler.dailyReward = &panel->gameObject();
    dim->setActive(false);
}

GameObject* buildGift(const Day& day, DailyRewardHandler& handler, eng::Transform& parent) {
    Image* toy = picture("Gift", parent, {},
                         Sprite::load(std::string("art/daily/toy_") + day.toy + ".svg"), kToySize);
    toy->pivot = kToyPivot;
    const Sprite star = Sprite::load("art/hud/star.svg");
    for (int i = 0; i < day.starImages; ++i) {
        const float t = day.starImages > 1 ? float(i) / float(day.starImages - 1) : 0.5f;
        const float angle = (kStarArcFrom + (kStarArcTo - kStarArcFrom) * t) * eng::kDegToRad;
        const Vec3 at{kStarArcCentre.x + kStarArcRadius * std::cos(angle),
                      kStarArcCentre.y + kStarArcRadius * std::sin(angle), 0.0f};
        picture("Star", toy->transform(), at, star, {kGiftStarSize, kGiftStarSize});
    }
    // The claim control covers the toy, so tapping the gift claims it, and shows a button below.
    Image* area = picture("Claim", toy->transform(), kClaimAreaAt, Sprite{}, kClaimAreaSize, true);
    area->color.a = 0.0f;
    Image* button = picture("Claim Button", area->transform(), kClaimButtonAt,
                            Sprite::load("art/daily/claim_button.svg"), kClaimButtonSize, true);
    bind(*button, &DailyRewardHandler::claimReward, handler, &area->gameObject());
    toy->transform().setLocalScale({kGiftStartScale, kGiftStartScale, 1.0f});
    toy->gameObject().setActive(false);
    return &toy->gameObject();
}

void buildGiftDialog(DailyRewardHandler& handler, eng::Transform& root) {
    GameObject* layer = child("Daily Gift Layer", root);
    GameObject* dialog = child("Daily Gift", layer->transform());
    Image* rays = picture("Rays", dialog->transform(), kRaysAt, Sprite::load("art/daily/rays.svg"),
                          kRaysSize);
    animate(rays->gameObject(), raysTurnClip(), true);
    rays->gameObject().setActive(false);
    handler.rays = &rays->gameObject();

    // Drawn before the big egg, so the gift sits inside the broken shell.
    GameObject* giftPos = child("Gift Pos", dialog->transform());
    handler.giftPos = giftPos;
    for (const Day& day : kDays)
        handler.rewards.emplace_back(buildGift(day, handler, giftPos->transform()));

    const Sprite nest = Sprite::load("art/daily/nest.svg");
    picture("Nest", dialog->transform(), kBigEggBase + Vec3{0.0f, kBigNestAbove, 0.0f}, nest,
            kBigNestSize);
    Image* egg = picture("Big Egg", dialog->transform(), kBigEggBase,
                         handler.crackFramesOf(0)->front(), kBigEggSize);
    egg->pivot = {0.5f, 0.0f};  // squashes from its base
    bind(*egg, &DailyRewardHandler::clickOnEgg, handler);
    animate(egg->gameObject(), bigEggAppearClip(), false);
    for (const ShellPiece& place : kShellPieces) {
        Image* piece =
            picture("Shell Piece", egg->transform(), place.at, Sprite{}, {130.0f, 100.0f});
        piece->pivot = {0.5f, 0.0f};
        piece->transform().setLocalRotationZ(place.tilt);
        piece->gameObject().setActive(false);
    }
    egg->gameObject().setActive(false);
    handler.eggAppearPos = &egg->gameObject();

    auto* sparkles =
        child("Sparkles", dialog->transform(), kSparklesAt)->addComponent<eng::ParticleSystem>();
    sparkles->sprite = Sprite::load("art/effects/sparkle.svg");
    sparkles->raycastTarget = false;
    sparkles->playOnAwake = false;
    sparkles->looping = false;
    sparkles->duration = 1.0f;
    sparkles->setEmissionRate(0.0f);
    sparkles->bursts = {{0.0f, 40}};
    sparkles->shape = eng::ParticleSystem::Shape::Circle;
    sparkles->radius = 0.8f;
    sparkles->startSpeed = {4.0f, 9.0f};
    sparkles->startLifetime = {0.6f, 1.2f};
    sparkles->startSize = {0.4f, 0.9f};
    sparkles->gravityModifier = 5.0f;
    sparkles->endSizeScale = 0.3f;
    sparkles->fadeOut = true;
    handler.breakParticles = sparkles;

    dialog->setActive(false);
}

}  // namespace

DailyRewardHandler* buildDailyReward(eng::Transform& parent, UiManager& hud) {
    GameObject* root = child("Daily Reward", parent);
    auto* handler = root->addComponent<DailyRewardHandler>();
    handler->uiManager = &hud;
    for (int d = 0; d < int(std::size(kDays)); ++d) {
        const Day& day = kDays[d];
        *handler->crackFramesOf(d) = crackFrames(day);
        const eng::ColorTokens colours = eggColours(day);
        *handler->shellPiecesOf(d) = {Sprite::load("art/daily/shell_piece_1.svg", colours),
                                      Sprite::load("art/daily/shell_piece_2.svg", colours)};
        handler->lastEggFrames.push_back(Sprite::load("art/daily/egg_open.svg", colours));
        handler->numberOfStarsToAdd.push_back(day.stars);
    }
    buildIcon(*handler, root->transform());
    buildEggRow(*handler, root->transform());
    buildGiftDialog(*handler, root->transform());

    auto* sounds = root->addComponent<eng::AudioSource>();
    hud.otherAudioSources.emplace_back(sounds);  // the HUD sets its volume and stops it on leaving
    handler->eggBreakSounds = sounds;
    handler->eggHitClip = eng::AudioClip::load("audio/sfx/click.sfx");
    handler->eggBreakClip = eng::AudioClip::load("audio/sfx/chew.sfx");
    return handler;
}

}  // namespace game
