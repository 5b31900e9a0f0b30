/*
 * Builds the daily reward screen from a layout file: a row with one egg per day, and a dialog with
 * a big egg, its shell pieces and one gift per day. The handler is created first and its per-day
 * pictures are filled next, because the egg row and the big egg take their first picture from
 * them. The lists are filled in the layout's day order, so one index means the same day in the
 * eggs, gifts, star counts and pictures. Buttons call the handler's actions; the breaking of an
 * egg is not run here.
 */
#include "game/frontend/daily/DailyRewardBuilder.h"

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipParser.h"
#include "engine/audio/AudioSource.h"
#include "engine/layout/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/framework/UiManager.h"
#include "game/frontend/daily/DailyRewardHandler.h"
#include "game/kit/Particles.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

using ui::child;

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Layout;
using eng::LayoutRow;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;

constexpr const char* kLayout = "art/daily/layout.toml";

// How egg.svg draws a day's egg breaking: whole-egg frames 0 to 6 add one crack each; at 5 and 6
// a chip of shell comes off. Frame 7 is the top lifting off, drawn apart.
constexpr int kWholeEggFrames = 7;
// One less than the whole-egg frames, since frame 0 has no crack.
constexpr int kCracks = 6;
constexpr int kFirstChipFrame = 5, kSecondChipFrame = 6;

Vec2 flat(Vec3 v) {
    return {v.x, v.y};
}
Vec2 sizeValue(const Layout& layout, const char* name) {
    return flat(layout.pointValue(name));
}

Sprite dailyArt(const Layout& layout, const std::string& file,
                const eng::ColorTokens& tokens = {}) {
    return Sprite::load(layout.art() + file, tokens);
}

// The egg drawing's colours for a day, and its one pattern of the week's shown.
eng::ColorTokens eggColours(const LayoutRow& day, const eng::LayoutTable& days) {
    eng::ColorTokens tokens{{"shell", day.text("shell")},
                            {"shellDeep", day.text("shellDeep")},
                            {"mark", day.text("mark")}};
    // Each pattern name in the week gets a value. If three days use dots, stars and dots, the
    // first day yields dots 1 and stars 0; days that share a pattern write the same value, so the
    // order of rows does not matter.
    for (const LayoutRow& other : days.rows)
        tokens[other.text("pattern")] = other.text("pattern") == day.text("pattern") ? "1" : "0";
    return tokens;
}

DailyRewardHandler::Frames crackFrames(const Layout& layout, const eng::ColorTokens& colours) {
    DailyRewardHandler::Frames frames;
    for (int frame = 0; frame < kWholeEggFrames; ++frame) {
        eng::ColorTokens tokens = colours;
        // Cracks add up: frame 3 sets c1 to c3 to 1 and c4 to c6 to 0.
        for (int crack = 1; crack <= kCracks; ++crack)
            tokens["c" + std::to_string(crack)] = frame >= crack ? "1" : "0";
        tokens["h1"] = frame >= kFirstChipFrame ? "1" : "0";
        tokens["h2"] = frame >= kSecondChipFrame ? "1" : "0";
        frames.push_back(dailyArt(layout, "egg.svg", tokens));
    }
    // Pushed last so that it gets index 7, after the whole-egg frames; front() stays the uncracked
    // egg.
    frames.push_back(dailyArt(layout, "egg_lifted.svg", colours));
    return frames;
}

// Replaces the size ui::picture leaves on the image with the caller's. The sprite may be empty, as
// it is for the claim area and the shell pieces.
Image* picture(const char* name, eng::Transform& parent, Vec3 at, const Sprite& art, Vec2 size) {
    Image* image = ui::picture(name, parent, at, art);
    image->size = size;
    return image;
}

// A button on an image that calls one of the handler's actions; it lives on holder when given.
eng::Button* bind(Image& art, void (DailyRewardHandler::*action)(), DailyRewardHandler& handler,
                  GameObject* holder = nullptr) {
    if (!holder) return ui::onTap(&art, &handler, action);
    // With a separate holder the button sits on another object than the picture, so the picture
    // has to be made a touch target and named as the button's graphic by hand.
    art.raycastTarget = true;
    auto* button = holder->addComponent<eng::Button>();
    button->targetGraphic = &art;
    button->onClick.addListener(ui::call(&handler, action));
    return button;
}

std::shared_ptr<const eng::AnimationClip> dailyClip(const char* name) {
    // The name is given without folder or ending: egg_rock loads anim/daily/egg_rock.clip.
    return eng::ClipParser::load(std::string("anim/daily/") + name + ".clip");
}

eng::Animation* animate(GameObject& object, std::shared_ptr<const eng::AnimationClip> clip,
                        bool playsWhenShown) {
    auto* animation = object.addComponent<eng::Animation>();
    animation->setDefaultClip(std::move(clip));
    // When this is false the clip is just set as the default, and other code has to start it.
    animation->playAutomatically = playsWhenShown;
    return animation;
}

void wireIcon(DailyRewardHandler& handler, const eng::LayoutObjects& objects) {
    Image* art = objects.image("Icon Art");
    // The button goes on the Daily Icon object and the attention clip on its art, so the two can
    // be handled apart.
    bind(*art, &DailyRewardHandler::openDailyRewardDailogue, handler, objects.object("Daily Icon"));
    handler.dailyRewardIconAnim = animate(art->gameObject(), dailyClip("icon_attention"), false);
}

// Under an egg of the row, the stars it pays: a star and the amount beside it.
void addAmount(eng::Transform& panel, float x, int stars, const Layout& layout) {
    // The amount hangs on the panel and not on the egg, so it stays still while the egg rocks.
    GameObject* amount = child("Stars Of The Day", panel, {x, layout.value("amountY"), 0.0f});
    picture("Star", amount->transform(), layout.pointValue("dayStarAt"),
            Sprite::load("art/hud/star.svg"), sizeValue(layout, "dayStarSize"));
    auto* text = child("Amount", amount->transform(), layout.pointValue("amountAt"))
                     ->addComponent<eng::Text>();
    text->text = std::to_string(stars);
    text->size = sizeValue(layout, "amountBox");
    text->fontSize = layout.value("amountFontSize");
    text->color = Color::hex(0xFFFFFF);
    text->outlineWidth = layout.value("amountOutline");
}

void buildEggRow(DailyRewardHandler& handler, const Layout& layout,
                 const eng::LayoutObjects& objects) {
    Image* panel = objects.image("Daily Eggs");
    const Sprite nest = dailyArt(layout, "nest.svg");
    const Sprite sparkle = Sprite::load("art/effects/sparkle.svg");
    const auto& days = layout.kinds("day").rows;
    // Loaded once and shared by the eggs of the row.
    const auto rock = dailyClip("egg_rock");
    for (size_t d = 0; d < days.size(); ++d) {
        // Centres the row on the panel: seven days with a spacing of 100 run from -300 to 300,
        // with the fourth at 0. With no days the loop does not run, so size() - 1 cannot wrap
        // around.
        const float x = (float(d) - float(days.size() - 1) / 2.0f) * layout.value("eggSpacing");
        picture("Nest", panel->transform(), {x, layout.value("nestY"), 0.0f}, nest,
                nest.nativeSize());
        Image* egg =
            picture("Egg", panel->transform(), {x, layout.value("rowEggBase"), 0.0f},
                    handler.crackFramesOf(int(d))->front(), sizeValue(layout, "rowEggSize"));
        egg->pivot = {0.5f, 0.0f};  // rocks on its base
        // The button starts disabled, so a row egg does not answer a tap until its button is
        // enabled.
        bind(*egg, &DailyRewardHandler::clickOnEgg, handler)->setEnabled(false);
        for (const LayoutRow& t : layout.kinds("twinkle").rows) {
            const float size = t.number("size");
            // The twinkles are children of the egg, so they move with it, and they start hidden.
            picture(t.text("name").c_str(), egg->transform(), t.point("at"), sparkle, {size, size})
                ->gameObject()
                .setActive(false);
        }
        animate(egg->gameObject(), rock, false);
        handler.eggs.emplace_back(&egg->gameObject());
        addAmount(panel->transform(), x, days[d].integer("stars"), layout);
    }
    handler.dailyReward = &panel->gameObject();
}

GameObject* buildGift(const LayoutRow& day, DailyRewardHandler& handler, const Layout& layout,
                      eng::Transform& parent) {
    Image* toy = picture("Gift", parent, {}, dailyArt(layout, day.text("toy")),
                         sizeValue(layout, "toySize"));
    toy->pivot = sizeValue(layout, "toyPivot");
    const Sprite star = Sprite::load("art/hud/star.svg");
    const int stars = day.integer("starImages");
    const Vec3 centre = layout.pointValue("starArcCentre");
    const float radius = layout.value("starArcRadius"), from = layout.value("starArcFrom"),
                to = layout.value("starArcTo"), starSize = layout.value("giftStarSize");
    for (int i = 0; i < stars; ++i) {
        // A single star sits in the middle of the arc, which also avoids a division by zero. On an
        // arc from 30 to 150 degrees, three stars stand at 30, 90 and 150, and one alone at 90.
        const float t = stars > 1 ? float(i) / float(stars - 1) : 0.5f;
        const float angle = (from + (to - from) * t) * eng::kDegToRad;
        // Angles count from the positive x axis: with a radius of 100, 90 degrees puts the star
        // 100 above the centre.
        const Vec3 at{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle),
                      0.0f};
        picture("Star", toy->transform(), at, star, {starSize, starSize});
    }
    // The claim control comes last: the handler hides it, and the stars are the ones before it.
    Image* area = picture("Claim", toy->transform(), layout.pointValue("claimAreaAt"), Sprite{},
                          sizeValue(layout, "claimAreaSize"));
    // Fully transparent but still a touch target, so the button component bound to it below can be
    // tapped over this area as well as on the drawn button.
    area->color.a = 0.0f;
    area->raycastTarget = true;
    Image* button =
        picture("Claim Button", area->transform(), layout.pointValue("claimButtonAt"),
                dailyArt(layout, "claim_button.svg"), sizeValue(layout, "claimButtonSize"));
    bind(*button, &DailyRewardHandler::claimReward, handler, &area->gameObject());
    const float scale = layout.value("giftStartScale");
    toy->transform().setLocalScale({scale, scale, 1.0f});
    // The gifts share one parent and one position, so they start hidden and a day's gift is shown
    // by activating it.
    toy->gameObject().setActive(false);
    return &toy->gameObject();
}

// The particle count comes from the layout, while speed, lifetime and size are set here, so tuning
// the burst can mean changing both places.
eng::ParticleSystem* sparkles(GameObject& at, const Layout& layout) {
    eng::ParticleSystem* ps = particles::burst(at, Sprite::load("art/effects/sparkle.svg"),
                                               layout.integerValue("sparkleCount"), 0.8f);
    ps->startSpeed = {4.0f, 9.0f};
    ps->startLifetime = {0.6f, 1.2f};
    ps->startSize = {0.4f, 0.9f};
    ps->gravityModifier = 5.0f;
    ps->endSizeScale = 0.3f;
    return ps;
}

void buildGiftDialog(DailyRewardHandler& handler, const Layout& layout,
                     const eng::LayoutObjects& objects) {
    GameObject* rays = objects.object("Rays");
    // The one clip set up here that plays by itself when its object is shown; the icon, the row
    // eggs and the big egg wait to be started.
    animate(*rays, dailyClip("rays_turn"), true);
    handler.rays = rays;

    GameObject* giftPos = objects.object("Gift Pos");
    handler.giftPos = giftPos;
    // Walks the same day rows as the egg row, which keeps a gift's index equal to its egg's.
    for (const LayoutRow& day : layout.kinds("day").rows)
        handler.rewards.emplace_back(buildGift(day, handler, layout, giftPos->transform()));

    Image* egg = objects.image("Big Egg");
    // Starts as the uncracked egg of the first day, so the layout needs at least one day and its
    // frames must already be filled.
    egg->sprite = handler.crackFramesOf(0)->front();
    bind(*egg, &DailyRewardHandler::clickOnEgg, handler);
    animate(egg->gameObject(), dailyClip("big_egg_appear"), false);
    // The big egg's children are its two pieces of shell, which the handler drops to the floor.
    for (const LayoutRow& place : layout.kinds("shellPiece").rows) {
        // Created without a sprite, because the piece drawings are coloured per day and kept in
        // shellPiecesOf.
        Image* piece = picture("Shell Piece", egg->transform(), place.point("at"), Sprite{},
                               sizeValue(layout, "shellPieceSize"));
        // With the pivot at the bottom centre, the tilt turns the piece about its lower edge.
        piece->pivot = {0.5f, 0.0f};
        piece->transform().setLocalRotationZ(place.number("tilt"));
        piece->gameObject().setActive(false);
    }
    handler.eggAppearPos = &egg->gameObject();
    handler.breakParticles = sparkles(*objects.object("Sparkles"), layout);
}

}  // namespace

DailyRewardHandler* buildDailyReward(GameObject& root, UiManager& hud) {
    const Layout layout = Layout::load(kLayout);
    // The builders below look these objects up by name, so renaming one in the layout means
    // changing its name here too.
    const eng::LayoutObjects objects = layout.build(root.transform());
    auto* handler = root.addComponent<DailyRewardHandler>();
    handler->uiManager = &hud;
    const eng::LayoutTable& days = layout.kinds("day");
    for (size_t d = 0; d < days.rows.size(); ++d) {
        const LayoutRow& day = days.rows[d];
        // Takes the whole table as well as the day, since the patterns of the other days have to
        // be switched off.
        const eng::ColorTokens colours = eggColours(day, days);
        *handler->crackFramesOf(int(d)) = crackFrames(layout, colours);
        *handler->shellPiecesOf(int(d)) = {dailyArt(layout, "shell_piece_1.svg", colours),
                                           dailyArt(layout, "shell_piece_2.svg", colours)};
        // The open egg has its own list, so a day's crack frames still end with the lifted top.
        handler->lastEggFrames.push_back(dailyArt(layout, "egg_open.svg", colours));
        handler->numberOfStarsToAdd.push_back(day.integer("stars"));
    }
    wireIcon(*handler, objects);
    buildEggRow(*handler, layout, objects);
    buildGiftDialog(*handler, layout, objects);

    auto* sounds = root.addComponent<eng::AudioSource>();
    hud.otherAudioSources.emplace_back(sounds);  // the HUD sets its volume and stops it on leaving
    // The hit and break clips share this one source, so a volume set on it holds for both.
    handler->eggBreakSounds = sounds;
    handler->eggHitClip = ui::sfx("click.sfx");
    handler->eggBreakClip = ui::sfx("chew.sfx");
    return handler;
}

}  // namespace game
