/*
 * Builds the toilet room from its layout. buildRoomShell creates the manager, the unicorn and the
 * objects named in the layout, and the helpers above the entry point then look those objects up by
 * name and attach behaviour to them: the door with its sounds, clips and particles, the sprays
 * with their mist and padlocks, and the flush. The manager is the meeting point, since the door,
 * the flush and the tutorial places are all stored on it. The shell must therefore come first, as
 * the other steps read from it or from the manager.
 */
#include "game/rooms/toilet/ToiletScene.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipParser.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/character/PaletteTable.h"
#include "game/character/UnicornRig.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/framework/holders/Dustbin.h"
#include "game/kit/DrawingAssetUnlock.h"
#include "game/kit/Particles.h"
#include "game/kit/RoomShell.h"
#include "game/kit/StuckHint.h"
#include "game/kit/TissueCorner.h"
#include "game/kit/UiParts.h"
#include "game/rooms/toilet/Spray.h"
#include "game/rooms/toilet/ToiletCharacter.h"
#include "game/rooms/toilet/ToiletFillBar.h"
#include "game/rooms/toilet/ToiletManager.h"
#include "game/rooms/toilet/toiletfingr.h"

namespace game {
namespace {

namespace GC = GameConstants;
using ui::picture;
using ui::sfx;
using ui::sfxSource;

using eng::GameObject;
using eng::Layout;
using eng::LayoutRow;
using eng::Sprite;
using eng::Vec3;

constexpr const char* kLayout = "art/rooms/toilet/layout.toml";
constexpr float kPriceFontSize = 30.0f;
constexpr eng::Vec2 kPriceBox{60.0f, 40.0f};

Sprite toiletArt(const std::string& file) {
    return Sprite::load("art/rooms/toilet/" + file);
}

// The sitting unicorn's short legs hang over the bowl; the rig's own legs are its standing ones.
void seatUnicorn(ToiletManager& manager) {
    // Saved before the list is cleared below; ToiletManager::playStandingAnimationOfCharacter puts
    // these back when the unicorn gets up.
    manager.legsOfCharacter = manager.legsSprites;
    const PaletteTable palettes = PaletteTable::load();
    manager.legsSprites.clear();
    // One drawing for each character in number order, tinted with that character's palette, so the
    // seated legs are indexed by character number just as the standing ones are.
    for (int n = 0; n < kCharacterCount; ++n)
        manager.legsSprites.push_back(
            Sprite::load("art/rooms/toilet/leg_seated.svg", palettes.tokens(n)));
}

// The door's clips by "Gate State": swung open (at start), closing, opening again.
eng::Animator* doorAnimator(GameObject& hinge) {
    auto* animator = hinge.addComponent<eng::Animator>();
    const std::string parameter(GC::gateState);
    // Starts at the value whose rule leads to door_opened, the same state that is set as the
    // default below, so the door begins at rest and open.
    animator->addParameter(parameter, GC::gateisOpened);
    const struct {
        int state;
        const char* clip;
    } clips[] = {{GC::gateisOpened, "door_opened"},
                 {GC::gateOpen, "door_open"},
                 {GC::gateClose, "door_close"}};
    for (const auto& c : clips) {
        auto clip = eng::ClipParser::load(std::string("anim/toilet/") + c.clip + ".clip");
        // A clip that does not load gets neither a state nor a rule, so no rule here points at a
        // state that was never added.
        if (!clip) continue;
        animator->addState(c.clip, clip);
        animator->addRule(parameter, c.state, c.clip);
    }
    animator->setDefaultState("door_opened");
    return animator;
}

// Notes drift up over the closed door while the unicorn hums, with a few sparkles among them.
eng::ParticleSystem* humNotes(GameObject& at) {
    // Unlike mist, this stream does not ask to play on awake: it goes into the door's ps list, and
    // ToiletFillBar::playParticles starts and stops it along with the sparkles.
    eng::ParticleSystem* ps = particles::stream(at, toiletArt("note.svg"), 2.5f, 35.0f);
    ps->startLifetime = {2.0f, 2.6f};
    ps->startSpeed = {0.6f, 1.0f};
    ps->startSize = {0.8f, 1.1f};
    ps->radius = 2.5f;
    ps->setMaxParticles(12);
    return ps;
}

eng::ParticleSystem* humSparkles(GameObject& at) {
    eng::ParticleSystem* ps =
        particles::stream(at, Sprite::load("art/effects/sparkle.svg"), 6.0f, 60.0f);
    ps->startLifetime = {1.0f, 1.6f};
    ps->startSpeed = {0.4f, 0.9f};
    ps->startSize = {0.45f, 0.75f};
    // Sparkles appear anywhere in a box of 7 by 4, while the notes are given a radius of 2.5, so
    // the sparkles are spread wider than the notes.
    ps->shape = eng::ParticleSystem::Shape::Box;
    ps->boxSize = {7.0f, 4.0f};
    ps->setMaxParticles(16);
    return ps;
}

// The tap handler and the door's sound sit on Door, while the animator and the finger sit on Door
// Hinge, which is what swings. The layout must contain both, as well as Hum Notes and Hum
// Sparkles, because they are dereferenced directly.
void addDoor(ToiletManager& manager, const RoomShell& shell) {
    GameObject& hinge = *shell.objects.object("Door Hinge");
    GameObject& door = *shell.objects.object("Door");
    auto* gate = door.addComponent<ToiletFillBar>();
    // The link goes both ways: the door drives the visit through the manager, and the manager
    // reads isDoorClose through the door for its hint.
    gate->toiletManager = &manager;
    manager.door = gate;
    gate->touchManager = manager.touchManager;
    gate->chStandingPos = shell.objects.object("Unicorn Standing");
    gate->animator = doorAnimator(hinge);
    gate->audioSource = door.addComponent<eng::AudioSource>();
    // The order matters: playDoorSound uses 0 for opening and 1 for closing as indexes into this
    // pair.
    gate->openClose = {sfx("toilet/toilet_door_open.sfx"), sfx("toilet/toilet_door_close.sfx")};
    gate->ps = {humNotes(*shell.objects.object("Hum Notes")),
                humSparkles(*shell.objects.object("Hum Sparkles"))};
    hinge.addComponent<toiletfingr>()->finger = shell.objects.object("Door Finger");
    manager.gatePosition1 = shell.objects.object("Door Tutorial");
    manager.gatePosition2 = shell.objects.object("Door Spare Tutorial");
}

// The flush sends a swirl of bubbles up out of the bowl.
eng::ParticleSystem* flushBubbles(GameObject& at) {
    eng::ParticleSystem* ps =
        particles::burst(at, Sprite::load("art/rooms/tub/foam/bubble.svg"), 30, 1.4f);
    ps->startLifetime = {1.0f, 1.8f};
    ps->startSpeed = {1.0f, 2.2f};
    ps->startSize = {0.5f, 0.9f};
    // Negative gravity makes the bubbles speed upwards instead of falling back.
    ps->gravityModifier = -0.5f;
    // Matches the 30 passed to burst above; raise both together if the flush should show more.
    ps->setMaxParticles(30);
    return ps;
}

// The unicorn's clips may call the toilet's own hooks by name.
void bindToiletHooks(ToiletCharacter& unicorn) {
    auto* events = unicorn.getComponent<eng::AnimationEvents>();
    // Without an event component the clips have nothing to call through, so the hooks are simply
    // not bound.
    if (!events) return;
    // The names are plain strings and must match those used in the clips exactly; the compiler
    // will not notice if a method is renamed and its string is not.
    ui::onEvent(*events, "changeAnimationToIdle", &unicorn,
                &ToiletCharacter::changeAnimationToIdle);
    ui::onEvent(*events, "changeAnimationToPoo", &unicorn, &ToiletCharacter::changeAnimationToPoo);
    ui::onEvent(*events, "doPlayPooSounds", &unicorn, &ToiletCharacter::doPlayPooSounds);
    ui::onEvent(*events, "doStopPooSounds", &unicorn, &ToiletCharacter::doStopPooSounds);
}

// A soft puff from the nozzle, up and away from the bottle, in the spray's colour.
GameObject* mist(GameObject& spray, const Layout& layout, eng::Color colour) {
    // The nozzle is a child of the spray, so the source of the mist travels with the bottle as it
    // is dragged.
    GameObject* nozzle = ui::child("Mist", spray.transform(), layout.pointValue("nozzle"));
    nozzle->transform().setLocalRotationZ(60.0f);
    eng::ParticleSystem* ps =
        particles::stream(*nozzle, toiletArt("mist.svg"), layout.value("mistRate"), 25.0f);
    // Spray only switches this object on and off and never calls play on the system, so the stream
    // has to start by itself.
    ps->playOnAwake = true;
    ps->startColor = {colour, eng::Color{1.0f, 1.0f, 1.0f, 1.0f}};
    ps->startLifetime = {0.6f, 1.0f};
    ps->startSpeed = {2.5f, 4.0f};
    ps->startSize = {0.35f, 0.7f};
    // Puffs grow to twice their size as they fade out of life: one that starts at 0.35 ends at
    // 0.7, and one at 0.7 ends at 1.4.
    ps->endSizeScale = 2.0f;
    ps->radius = 0.1f;
    // In world space the puffs already released stay where they are when the bottle moves, leaving
    // a trail instead of being dragged along with it.
    ps->simulationSpace = eng::ParticleSystem::Space::World;
    ps->setMaxParticles(60);
    // Hidden until Spray::playSpraySound activates it on a press; the release hides it again.
    nozzle->setActive(false);
    return nozzle;
}

// A padlock with the price over a spray bought with stars; bought, it goes and the spray works.
void lockSpray(Spray& spray, const LayoutRow& kind, ToiletManager& manager,
               const RoomShell& shell) {
    eng::Image* padlock =
        picture("Spray Lock", spray.transform(), shell.layout.pointValue("lockOnSpray"),
                toiletArt("spray_lock.svg"), true);
    ui::button(padlock, nullptr);
    auto* lock = padlock->gameObject().addComponent<DrawingAssetUnlock>();
    lock->uiManager = manager.uiManager;
    lock->numbeOfStars = kind.integer("price");
    lock->nameOfIcon = kind.text("key");
    lock->isPermanentUnlock = true;
    lock->isSprayLocked = true;
    lock->priceText = ui::label(padlock->transform(), shell.layout.pointValue("priceOnLock"), "",
                                kPriceFontSize, kPriceBox, eng::Color::hex(0xFFFFFF));
    lock->priceText->outlineWidth = 3.0f;
    lock->starClone = shell.objects.object("Flying Star");
    lock->parent = shell.objects.object("Flying Stars");
    lock->positionOfStart = &padlock->gameObject();
    // Without a HUD or its stars icon, the end point and the object to animate are left unset,
    // while the lock itself is still built.
    if (manager.uiManager && manager.uiManager->starsIcon) {
        lock->positionOfEnd = &manager.uiManager->starsIcon->gameObject();
        lock->parentToAnimate = &manager.uiManager->starsIcon->gameObject();
    }
    // Holds a Ref and tests it, so an unlock that arrives after the spray is gone does nothing.
    // Setting the flag is enough to free the spray, since its handlers read isUnlocked on each
    // event.
    lock->onUnlocked = [target = eng::Ref<Spray>(&spray)] {
        if (target) target->isUnlocked = true;
    };
}

void addSprays(ToiletManager& manager, const RoomShell& shell) {
    const eng::Ref<TouchManager>& touchManager = manager.touchManager;
    const eng::Vec2 box = shell.layout.sizeValue("sprayBox");
    // Each row of the layout's spray table becomes one spray, so a new one needs a row and its
    // drawing but no code here.
    for (const LayoutRow& kind : shell.layout.kinds("spray").rows) {
        // The place is an empty object that stays on the shelf while the spray image, its child,
        // is dragged about. It serves as both the position to glide back to and the parent to
        // return to.
        GameObject* place = ui::child(kind.text("name") + " Place",
                                      *shell.objects.transform("Sprays"), kind.point("at"));
        eng::Image* image = picture("Spray " + kind.text("name"), place->transform(), {},
                                    toiletArt(kind.text("drawing")), true);
        // All the sprays share one touch box from the layout, whatever the size of their drawings.
        ui::trigger(image->gameObject(), box);
        auto* spray = image->gameObject().addComponent<Spray>();
        spray->sprayName = kind.text("name");
        spray->touchManager = touchManager;
        spray->orignalPos = place;
        spray->parent = place;
        spray->sprayParticle = mist(image->gameObject(), shell.layout, kind.color("mist"));
        spray->audioSource = image->gameObject().addComponent<eng::AudioSource>();
        spray->holdSound = sfx("toilet/toilet_spray.sfx");
        spray->dropSound = sfx("drop.sfx");
        // A price of 0 means free and usable from the start. With any other price, say 5, the
        // spray begins locked and gets a padlock. The flag is set before lockSpray so that an
        // unlock cannot be overwritten by this line.
        spray->isUnlocked = kind.integer("price") == 0;
        if (!spray->isUnlocked) lockSpray(*spray, kind, manager, shell);
    }
}

}  // namespace

void buildToiletScene(eng::Scene&) {
    RoomShell shell;
    ToiletManager& manager = buildRoomShell<ToiletManager, ToiletCharacter>(kLayout, shell);
    // The static cast relies on ToiletCharacter being the character type given to buildRoomShell
    // above.
    auto* unicorn = static_cast<ToiletCharacter*>(manager.selectedCharacter.get());
    // Has to follow the shell, because it takes over the standing legs the manager already holds
    // and swaps in the seated ones.
    seatUnicorn(manager);
    if (unicorn) {
        unicorn->pooSound =
            sfxSource(*ui::child("Hum", unicorn->transform()), "toilet/toilet_hum.sfx", true);
        bindToiletHooks(*unicorn);
    }
    manager.flushToilet =
        sfxSource(*shell.objects.object("Toilet Tank"), "toilet/toilet_flush.sfx");
    manager.flushToilet->setVolume(shell.layout.value("flushVolume"));
    manager.flushBubbles = flushBubbles(*shell.objects.object("Flush Bubbles"));
    addDoor(manager, shell);
    addSprays(manager, shell);
    // The manager is passed twice because it is both the room's GameManager and its HintSource.
    addStuckHint(shell, manager, manager);
    buildTissueBox(shell, manager.touchManager,
                   {Sprite::load("art/rooms/kitchen/tissue.svg"),
                    Sprite::load("art/rooms/kitchen/tissue_used.svg"), "toilet/toilet_tissue.sfx",
                    "toilet/toilet_tissue.sfx"});
    // Shifts the bin's collider within its own object, so the area that reacts moves but the
    // object does not.
    if (auto* box = buildDustbin(manager, shell)->getComponent<eng::BoxCollider2D>())
        box->offset = shell.layout.sizeValue("binAt");
    if (GameObject* star = shell.objects.object("Flying Star"))
        star->setPrefab([layout = shell.layout](eng::Transform* parent) {
            return layout.buildOne("Flying Star", *parent).object("Flying Star");
        });
}

}  // namespace game
