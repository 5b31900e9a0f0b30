/*
 * Assembles the living room from its layout. buildLivingRoomScene() first has the shell and the
 * manager made, then passes the shell to one wire function for each group of objects; these look
 * objects up by name, add the components that react to taps and hand them their sounds, clips and
 * sprites. Positions and many tuning values come from the layout, while the particle settings
 * stand in the code. Most lookups are dereferenced directly, so the names used here have to match
 * the layout's.
 */
#include "game/frontend/living/LivingRoomScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipParser.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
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
#include "game/kit/Motions.h"
#include "game/kit/Particles.h"
#include "game/kit/RoomShell.h"
#include "game/kit/ScrollingRow.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

using ui::sfxSource;

namespace GC = GameConstants;
using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Layout;
using eng::LayoutObjects;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;
using Clip = std::shared_ptr<const eng::AnimationClip>;

constexpr const char* kLayout = "art/rooms/living/layout.toml";

Clip livingClip(const char* file) {
    return eng::ClipParser::load(std::string("anim/living/") + file + ".clip");
}

Vec2 flat(Vec3 v) {
    return {v.x, v.y};
}

// Reads a sway from a layout point: x and y fill the first two fields of Sway in order, and z is
// ignored.
motion::Sway swayOf(const Layout& layout, const char* name) {
    const Vec3 v = layout.pointValue(name);
    return {v.x, v.y};
}

// Gives the object an Animation with one default clip. Unless playsWhenShown is passed as true the
// clip does not start by itself, but waits for a play() such as the one a tap makes.
eng::Animation* clipOn(GameObject& object, Clip clip, bool playsWhenShown = false) {
    auto* animation = object.addComponent<eng::Animation>();
    animation->playAutomatically = playsWhenShown;
    animation->setDefaultClip(std::move(clip));
    return animation;
}

// ---- The aquarium ---------------------------------------------------------------------------

eng::ParticleSystem* chestBubbles(GameObject& at, const Layout& layout) {
    eng::ParticleSystem* ps =
        particles::stream(at, Sprite::load(layout.art() + "bubble.svg"), 14.0f, 18.0f);
    ps->playOnAwake = true;  // a gush each time the chest's show shows it
    // A burst of 12 at time zero comes on top of the steady stream.
    ps->bursts = {{0.0f, 12}};
    ps->radius = 0.6f;
    ps->startSpeed = {2.0f, 3.5f};
    ps->startLifetime = {1.5f, 2.2f};
    ps->startSize = {0.3f, 0.6f};
    return ps;
}

// Returns the click component so that the scene builder can join it to the manager's touch
// manager.
AquiriamClick& wireAquarium(const RoomShell& shell) {
    const LayoutObjects& objects = shell.objects;
    GameObject& aquarium = *objects.object("Aquarium");
    // The scale comes from AquiriamClick, so the tank is built at the same size its click
    // component knows as resting.
    const float resting = AquiriamClick::restingScale;
    aquarium.transform().setLocalScale({resting, resting, 1.0f});
    chestBubbles(*objects.object("Chest Bubbles"), shell.layout);

    auto* click = aquarium.addComponent<AquiriamClick>();
    click->audioSource = sfxSource(aquarium, "living/living_glass_tap.sfx");
    // The water has a source of its own beside the glass tap's, so both can sound at once and the
    // volume set here leaves the tap alone.
    auto* water = sfxSource(aquarium, "living/living_bubbles.sfx", true);
    water->setVolume(shell.layout.value("waterVolume"));
    water->playOnAwake = true;
    click->aquiriumSound = water;
    // One object serves as both the old parent and the old position, while the zoomed side below
    // uses two.
    click->oldParent = objects.object("Aquarium Place");
    click->oldPos = objects.object("Aquarium Place");

    const std::string state(GC::AquiriumState);
    // All four rules test the same AquiriumState parameter, one value for each state, and idle
    // doubles as the default state.
    aquarium.addComponent<eng::Animator>()
        ->addState("idle", livingClip("aquarium_idle"))
        .addState("show 1", livingClip("aquarium_show_1"))
        .addState("show 2", livingClip("aquarium_show_2"))
        .addState("show 3", livingClip("aquarium_show_3"))
        .addRule(state, GC::AquiriumDefaultAnim, "idle")
        .addRule(state, GC::AquiriumAnim1, "show 1")
        .addRule(state, GC::AquiriumAnim2, "show 2")
        .addRule(state, GC::AquiriumAnim3, "show 3")
        .setDefaultState("idle");
    // The event name is the link between the clips and the click component, so it has to stay the
    // same in both places.
    ui::onEvent(*aquarium.addComponent<eng::AnimationEvents>(), "changeAquiriumStateToDefault",
                click, &AquiriamClick::changeAquiriumStateToDefault);

    // Zoomed, the tank hangs over the whole room on a backdrop that takes every other tap.
    click->newParent = objects.object("Aquarium Zoom");
    click->newPos = objects.object("Aquarium Zoomed Place");
    Image* cross = objects.image("Aquarium Close");
    ui::onTap(cross, click, &AquiriamClick::offAquirium);
    click->crossButton = &cross->gameObject();
    return *click;
}

// ---- Picture frames, radio, cat, sparkles, curtain ------------------------------------------

void wireFrames(const RoomShell& shell) {
    const Layout& layout = shell.layout;
    GameObject& wall = *shell.objects.object("Picture Frames");
    // The pool of pictures is filled before the frames are built, because the loop further down
    // takes each frame's first picture from it.
    auto* frames = wall.addComponent<FramesShifting>();
    for (const eng::LayoutRow& picture : layout.kinds("picture").rows)
        frames->framesSprites.push_back(Sprite::load(layout.art() + picture.text("drawing")));
    const Vec2 pictureSize = flat(layout.pointValue("pictureSize"));
    const Vec2 frameSize = flat(layout.pointValue("frameSize"));
    const Sprite border = Sprite::load(layout.art() + "frame_border.svg");
    size_t i = 0;
    // Frame i starts with picture i, so the layout needs at least as many "picture" rows as
    // "frames" points: 5 frames need 5 pictures or more.
    for (Vec3 at : layout.points("frames")) {
        Image* shown = ui::picture("Picture", wall.transform(), at, frames->framesSprites[i++]);
        shown->size = pictureSize;
        // The border shares the picture's point but has its own size. Only the picture goes into
        // the list that a tap deals to, so the border keeps its sprite.
        ui::picture("Frame", wall.transform(), at, border)->size = frameSize;
        frames->frames.emplace_back(shown);
    }
    frames->audioSource = sfxSource(wall, "living/living_frames.sfx");
}

// Unlike chestBubbles(), this leaves playOnAwake untouched: LivingRoomRadio plays and stops the
// notes along with the tune.
eng::ParticleSystem* notes(GameObject& at, const Layout& layout) {
    eng::ParticleSystem* ps =
        particles::stream(at, Sprite::load(layout.art() + "note.svg"), 2.5f, 35.0f);
    ps->radius = 0.3f;
    ps->startSpeed = {1.0f, 1.8f};
    ps->startLifetime = {1.6f, 2.4f};
    ps->startSize = {0.7f, 1.0f};
    ps->startColor = {Color::hex(0xFF8FB8), Color::hex(0xA98BF0)};
    return ps;
}

void wireRadio(const RoomShell& shell) {
    GameObject& radio = *shell.objects.object("Radio");
    auto* click = radio.addComponent<LivingRoomRadio>();
    auto* tune = radio.addComponent<eng::AudioSource>(
        eng::AudioClip::load("audio/music/living_radio.music"));
    // Looping keeps the tune going until the next tap stops it; without it the music would end
    // while isOn still said true.
    tune->loop = true;
    click->audioSource = tune;
    click->animationOfObject = clipOn(radio, livingClip("radio_dance"));
    click->ps = notes(*shell.objects.object("Notes"), shell.layout);
}

void wireCat(const RoomShell& shell) {
    GameObject& cat = *shell.objects.object("Cat");
    auto* click = cat.addComponent<DevilCatClick>();
    click->audioSource = sfxSource(cat, "living/living_meow.sfx");
    // The munching comes from a source on the bowl, although events in the cat's animations set it
    // off.
    auto* munch = sfxSource(*shell.objects.object("Bowl"), "living/living_munch.sfx");
    auto* clips = cat.addComponent<eng::Animation>();
    clips->playAutomatically = false;
    // The order matters: DevilCatClick plays index 0 when the cat starts eating and index 1 when
    // it stops, so "cat_eats" has to come first.
    for (const char* file : {"cat_eats", "cat_sits"}) {
        Clip clip = livingClip(file);
        // The name has to be read before the clip is moved away on the next line. A clip that did
        // not load leaves its file name in the list, so index 1 still means sitting up.
        click->animationNames.push_back(clip ? clip->name() : file);  // eating, then sitting up
        clips->addClip(std::move(clip));
    }
    // One events component serves two receivers: "playSound" goes to the click component for the
    // meow, "munch" straight to the bowl's source.
    auto* events = cat.addComponent<eng::AnimationEvents>();
    ui::onEvent(*events, "playSound", click, &DevilCatClick::playSound);
    ui::onEvent(*events, "munch", munch, &eng::AudioSource::play);
}

eng::ParticleSystem* sparkles(GameObject& spot, const Layout& layout) {
    // The sparkles get a child object of their own, so ParticlesEmissions can switch that object
    // on without touching the spot itself.
    GameObject* at = ui::child("Sparkles", spot.transform(), layout.pointValue("sparklesAbove"));
    eng::ParticleSystem* ps = particles::burst(*at, Sprite::load("art/effects/sparkle.svg"),
                                               layout.integerValue("sparkleCount"), 0.6f);
    ps->startSpeed = {2.5f, 6.0f};
    ps->startLifetime = {0.5f, 1.0f};
    ps->startSize = {0.3f, 0.7f};
    ps->startColor = {Color::hex(0xFFFFFF), Color::hex(0xFFE27A)};
    ps->gravityModifier = 2.0f;
    ps->endSizeScale = 0.3f;
    return ps;
}

// The snow globe and the crystal share this set-up, so a change to the twinkle scale or the
// sparkle count in the layout alters both.
void wireSparkleSpot(const RoomShell& shell, const char* name) {
    GameObject& spot = *shell.objects.object(name);
    auto* click = spot.addComponent<ParticlesEmissions>();
    click->particlesSystem = sparkles(spot, shell.layout);
    click->animationAttached =
        clipOn(spot, motion::bounce("Twinkle", shell.layout.value("twinkleScale")));
    click->audioSource = sfxSource(spot, "living/living_sparkle.sfx");
}

void wireCurtain(const RoomShell& shell) {
    GameObject& curtainArt = *shell.objects.object("Curtain");
    auto* curtain = curtainArt.addComponent<CurtainLivingRoom>();
    curtain->animation_Object = shell.objects.object("Night");
    curtain->floor = shell.objects.object("Sunbeam");
    curtain->audioSource = sfxSource(curtainArt, "living/living_curtain.sfx");
    // Each "lit" row adds one entry to all three lists. They have to grow in step, because an
    // image and its two sprites belong together by index alone.
    for (const eng::LayoutRow& thing : shell.layout.kinds("lit").rows) {
        Image* image = shell.objects.image(thing.text("name"));
        curtain->effectiveThings.emplace_back(image);
        // The sprite the image already carries becomes its open-curtain look, so a row names only
        // the night drawing.
        curtain->lightOnSprites.push_back(image->sprite);
        curtain->lightOffSprites.push_back(Sprite::load(shell.layout.art() + thing.text("night")));
    }
}

// ---- The panorama and its arrows ------------------------------------------------------------

void wirePanorama(const RoomShell& shell) {
    const Layout& layout = shell.layout;
    const LayoutObjects& objects = shell.objects;
    // Both layout entries must exist and carry a size, since each is dereferenced at once.
    const Vec2 room = *layout.find("Panorama")->size;
    const Vec2 view = *layout.find("Room View")->size;
    // The rectangle is centred on the origin: a room 40 wide and 10 high gives x -20, y -5, width
    // 40 and height 10.
    ScrollingRow row = makeScrollingRow(*objects.object("Room View"), *objects.object("Panorama"),
                                        eng::Rect{-room.x / 2, -room.y / 2, room.x, room.y});
    // The last argument is the share of the room's width that fits the view: a view 20 wide on a
    // room 40 wide gives 0.5.
    eng::Scrollbar* bar =
        addScrollbar(row, *objects.image("Scroll Bar"), *objects.image("Grip"), view.x / room.x);
    // The bar's value runs from 0 to 1, so startScroll has to lie in that range.
    bar->setValue(layout.value("startScroll"));

    GameObject& arrows = *objects.object("Scroll Arrows");
    auto* buttons = arrows.addComponent<ScrollButtons>();
    buttons->scroll = bar;
    // This replaces the default of 0.25. A stretch of that default length takes about five steps
    // of 0.05, a tenth of a second apart.
    buttons->valueToMove = layout.value("scrollPerPress");
    buttons->scrollSound = sfxSource(arrows, "living/living_scroll.sfx");
    for (bool left : {true, false}) {
        // The lambda captures left by value, so each arrow keeps its own direction after the loop
        // has moved on.
        Image* arrow = objects.image(left ? "Left Arrow" : "Right Arrow");
        (left ? buttons->leftButton : buttons->rightButton) = ui::button(
            arrow, ui::with(buttons, [left](ScrollButtons& b) { b.clickOnButton(left); }));
    }

    // Now and then the arrows nudge, to say the room goes on beyond the screen.
    auto* hint = arrows.addComponent<AnimationOfScroll>();
    hint->scrollAnimation = clipOn(arrows, livingClip("arrows_nudge"));
    // The timing lives in the clock's clip, whose event makes the hint play the nudge. The clock
    // is a separate object, so its Animation stays apart from the one on the arrows.
    GameObject& clock = *objects.object("Scroll Hint");
    clock.addComponent<eng::Animation>()->setDefaultClip(livingClip("scroll_hint_clock"));
    ui::onEvent(*clock.addComponent<eng::AnimationEvents>(), "playScrollAnimation", hint,
                &AnimationOfScroll::playScrollAnimation);
}

// ---- Hub entries ----------------------------------------------------------------------------

Image* wireEntry(const RoomShell& shell, const char* name, Literal leadsTo) {
    // Turns the image into a button that asks the HUD for the given scene, and returns it so that
    // the manager can keep it and show it later.
    Image* entry = shell.objects.image(name);
    ui::button(entry, ui::with(shell.hud, [leadsTo](UiManager& hud) {
                   hud.clickOnNextButton(std::string(leadsTo));
               }));
    // This layout point is no position: its three numbers are the arguments of the pulse.
    const Vec3 pulse = shell.layout.pointValue("entryPulse");
    entry->gameObject().addComponent<eng::Animation>()->setDefaultClip(
        motion::pulse("Entry Pulse", pulse.x, pulse.y, pulse.z));
    return entry;
}

}  // namespace

// The daily egg's gifts wait hidden on the floor; the manager shows the ones claimed.
void wireGifts(const RoomShell& shell, GameManager& manager) {
    const Layout& layout = shell.layout;
    // The gifts are children of the panorama, so they scroll along with the room.
    eng::Transform& panorama = *shell.objects.transform("Panorama");
    const Vec3 from = layout.pointValue("giftsFrom");
    const auto& gifts = layout.kinds("gift").rows;
    for (size_t day = 0; day < gifts.size(); ++day) {
        const std::string toy = gifts[day].text("toy");
        // Each day stands one step further along x: from x -5 with a step of 2, day 3 lands at x
        // 1.
        Image* gift = ui::picture("Gift " + toy, panorama,
                                  from + Vec3{layout.value("giftsStep") * float(day), 0.0f, 0.0f},
                                  "art/daily/toy_" + toy + ".svg");
        gift->size = layout.pointValue("giftSize").xy();
        gift->preserveAspect = true;
        gift->pivot = {0.5f, 0.0f};
        gift->gameObject().setActive(false);
        manager.gifts.emplace_back(&gift->gameObject());
        // Both lists grow together, so entry i of daysGift is the day of gift i. Days count from
        // 0, in the order of the layout's rows.
        manager.daysGift.push_back(static_cast<int>(day));
    }
}

void buildLivingRoomScene(eng::Scene&) {
    RoomShell shell;
    // This has to come first: it fills the shell that all the wiring below reads, and makes the
    // manager.
    LivingRoomManager& manager = buildRoomShell<LivingRoomManager>(kLayout, shell);
    const Layout& layout = shell.layout;

    wirePanorama(shell);
    wireCurtain(shell);
    wireFrames(shell);
    motion::sway(*shell.objects.object("Mobile"), swayOf(layout, "mobileSway"));
    motion::sway(*shell.objects.object("Ceiling Lamp"), swayOf(layout, "ceilingLampSway"));
    motion::sway(*shell.objects.object("Plant"), swayOf(layout, "leavesSway"));
    AquiriamClick& aquarium = wireAquarium(shell);
    aquarium.touchManager = manager.touchManager;
    // The aquarium and the touch manager have to know each other, so the link is set in both
    // directions; without a touch manager the list entry is skipped.
    if (manager.touchManager) manager.touchManager->touchItems.emplace_back(&aquarium);
    wireRadio(shell);
    wireSparkleSpot(shell, "Snow Globe");
    wireSparkleSpot(shell, "Crystal");
    wireCat(shell);

    manager.characterSelect = wireEntry(shell, "Characters Entry", GC::character_Selection_SN);
    // The manager holds this entry and the next as plain objects but the character entry as an
    // Image, hence the step to gameObject() here.
    manager.miniGameObj = &wireEntry(shell, "Alphabet Entry", GC::Alphabet_MG_SN)->gameObject();
    manager.paintingObj = &wireEntry(shell, "Painting Entry", GC::Drawing_MG_SN)->gameObject();
    manager.dailyRewardHandler =
        buildDailyReward(*shell.objects.object("Daily Reward"), *shell.hud);
    wireGifts(shell, manager);
}

}  // namespace game
