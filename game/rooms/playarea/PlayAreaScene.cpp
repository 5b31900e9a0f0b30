/*
 * Builds the playroom from its layout file. The room shell makes the manager, the unicorn and the
 * named objects, and the helpers here then add components to those objects and link them to each
 * other. Names tie it together: a layout row finds its object by name, and suffixes such as Place,
 * Lock and Padlock find the partners. The helpers run in a fixed order, since the piano step
 * relies on what the toy step added.
 */
#include "game/rooms/playarea/PlayAreaScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipParser.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/character/PaletteTable.h"
#include "game/core/GameConstants.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/kit/Motions.h"
#include "game/kit/Particles.h"
#include "game/kit/PropsForState.h"
#include "game/kit/RoomShell.h"
#include "game/kit/StuckHint.h"
#include "game/kit/UiParts.h"
#include "game/rooms/playarea/AnimationHandler.h"
#include "game/rooms/playarea/MiniGameLock.h"
#include "game/rooms/playarea/PianoButtons.h"
#include "game/rooms/playarea/PianoClick.h"
#include "game/rooms/playarea/PianoMusics.h"
#include "game/rooms/playarea/PionDragDrop.h"
#include "game/rooms/playarea/PlayAreaCharacter.h"
#include "game/rooms/playarea/PlayAreaManager.h"
#include "game/rooms/playarea/Robort.h"

namespace game {
namespace {

namespace GC = GameConstants;
using ui::sfx;
using ui::sfxSource;

using eng::GameObject;
using eng::Image;
using eng::Layout;
using eng::LayoutRow;
using eng::Sprite;
using eng::Vec3;
using Clip = std::shared_ptr<const eng::AnimationClip>;

constexpr const char* kLayout = "art/rooms/playarea/layout.toml";
// Holds each name propsClipOf can return; a new toy clip has to be added in both places.
constexpr const char* kPropsClips[] = {"playarea_rest", "playarea_drum", "playarea_guitar",
                                       "playarea_ball", "playarea_blocks"};

Clip playAreaClip(const std::string& name) {
    return eng::ClipParser::load("anim/playarea/" + name + ".clip");
}

// What every toy shares: the touch hub, the unicorn, its rest parent and the pick-up sound.
void setUpToy(PlayingInstrument& toy, PlayAreaManager& manager, PlayAreaCharacter& unicorn,
              const RoomShell& shell, const LayoutRow& kind) {
    GameObject& object = toy.gameObject();
    const std::string name = kind.text("name");
    toy.touchManager = manager.touchManager;
    toy.playAreaCharacter = &unicorn;
    // The layout's number is cast straight to the enum, so the type values in the file must match
    // those of InstrumentType.
    toy.instrumentType = static_cast<InstrumentType>(kind.integer("type"));
    toy.originalPosition = shell.objects.object(name + " Place");
    // Remembers the parent the toy has in the room now, before anything can carry it elsewhere; a
    // toy without a parent gets null.
    toy.parentOfInstrument =
        object.transform().parent() ? &object.transform().parent()->gameObject() : nullptr;
    ui::trigger(object, kind.point("box").xy());
    toy.audioSource = object.addComponent<eng::AudioSource>();
    toy.holdSound = sfx("pickup.sfx");
    toy.dropSound = sfx(kind.text("drop"));
    // The toy is hidden while the unicorn plays it, so its tune plays on the unicorn.
    toy.instrumentSound = sfxSource(*ui::child(name + " Sound", unicorn.transform()),
                                    kind.text("play"), kind.flag("loops"));
    // Kept on the toy as well, because playInstrument puts this clip into the source again before
    // each play.
    toy.instrumentSoundClip = toy.instrumentSound->clip;
    if (manager.touchManager) manager.touchManager->touchItems.emplace_back(&toy);
}

void addToys(PlayAreaManager& manager, PlayAreaCharacter& unicorn, const RoomShell& shell) {
    for (const LayoutRow& kind : shell.layout.kinds("toy").rows) {
        // The object is used without a null check, so each toy row must name an object that the
        // shell has built.
        GameObject& object = *shell.objects.object(kind.text("name"));
        PlayingInstrument* toy = nullptr;
        // The piano needs the subclass with its own lifting and placing; the other types share the
        // plain component. Both then go through the same setup.
        if (static_cast<InstrumentType>(kind.integer("type")) == InstrumentType::Piano) {
            auto* piano = object.addComponent<PionDragDrop>();
            piano->pianoPos = shell.objects.object(kind.text("name") + " Place");
            toy = piano;
        } else {
            toy = object.addComponent<PlayingInstrument>();
        }
        setUpToy(*toy, manager, unicorn, shell, kind);
    }
    // The first visit's hand and the stuck hint both start from this object.
    manager.blocks = shell.objects.object("Blocks");
}

// The toys in the unicorn's hooves, hidden until its clips show them: drawn over the body and
// under the arms, so the hooves hold them, or over the whole unicorn when tossed in front of it.
void dressForPlay(PlayAreaCharacter& unicorn, PlayAreaManager& manager, const Layout& layout) {
    eng::Transform& body = manager.bodyImage->transform();
    for (const LayoutRow& held : layout.kinds("held").rows) {
        // Parented to the body, so a held toy moves along with it.
        Image* image = ui::picture(held.text("name"), body, held.point("at"),
                                   Sprite::load(layout.art() + held.text("drawing")));
        image->raycastTarget = false;
        const float scale = held.number("scale");
        image->transform().setLocalScale({scale, scale, 1.0f});
        image->transform().setLocalRotationZ(held.number("rotation"));
        // Each such picture goes below the siblings already there, so of two rows without the
        // front flag the later one is drawn under the earlier.
        if (!held.flag("front")) image->transform().setAsFirstSibling();
        image->gameObject().setActive(false);
    }
    auto* props = unicorn.gameObject().addComponent<eng::Animation>();
    // The clip has to follow the unicorn's state through PropsForState, so nothing may start by
    // itself.
    props->playAutomatically = false;
    for (const char* name : kPropsClips)
        if (Clip clip = playAreaClip(name)) props->addClip(clip);
    auto* hooves = unicorn.gameObject().addComponent<PropsForState>();
    hooves->animator = unicorn.characterAnimator;
    hooves->props = props;
    // Maps the animation id to a clip name, which ties the props to the state set in
    // playInstrument without a direct call.
    hooves->clipOf = &PlayAreaCharacter::propsClipOf;
    unicorn.excitedSound = {sfx("playarea/playarea_excited_wheee.sfx"),
                            sfx("playarea/playarea_excited_trill.sfx")};
    // The area a carried toy must touch for the unicorn to take it; its size and offset come from
    // the layout, apart from the drawing.
    eng::BoxCollider2D* box = ui::trigger(unicorn.gameObject(), layout.sizeValue("unicornBox"));
    const Vec3 at = layout.pointValue("unicornBoxAt");
    box->offset = {at.x, at.y};
}

void addPiano(PlayAreaManager& manager, PlayAreaCharacter& unicorn, const RoomShell& shell) {
    const Layout& layout = shell.layout;
    GameObject& back = *shell.objects.object("Piano In Back");
    auto* click = back.addComponent<PianoClick>();
    click->touchManager = manager.touchManager;
    click->areaCharacter = &unicorn;
    // Shares the source that setUpToy gave the piano toy, so addToys must run before this
    // function.
    click->audioSource = back.getComponent<PionDragDrop>()->audioSource;
    click->buttonClick = sfx("playarea/playarea_piano_open.sfx");

    unicorn.pianInFront = shell.objects.object("Piano In Front");
    unicorn.pianoInBack = &back;
    GameObject& sparkleAt = *shell.objects.object("Key Sparkles");
    // One particle system serves all the keys; each strike moves it to its own key.
    eng::ParticleSystem* notes =
        particles::burst(sparkleAt, Sprite::load(layout.art() + "note.svg"),
                         layout.integerValue("keySparkles"), layout.value("keySparkleRadius"));
    // Short-lived notes that drift up from the key, so quick playing shows a note each time.
    const Vec3 speed = layout.pointValue("keyNoteSpeed"), life = layout.pointValue("keyNoteLife"),
               size = layout.pointValue("keyNoteSize");
    // Layout points serve as plain number pairs here, and their z is not used.
    notes->startSpeed = {speed.x, speed.y};
    notes->startLifetime = {life.x, life.y};
    notes->startSize = {size.x, size.y};
    const auto& keys = layout.kinds("key").rows;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Rows and objects are paired by index: row 0 gives its note to Key 0, row 1 to Key 1.
        // Reordering the rows changes which key sounds which note.
        GameObject& object = *shell.objects.object("Key " + std::to_string(i));
        auto* key = object.addComponent<PianoButtons>();
        key->touchManager = manager.touchManager;
        key->audioSource = sfxSource(object, keys[i].text("note"));
        key->ps = notes;
    }

    GameObject& tune = *shell.objects.object("Piano Tune");
    auto* music = tune.addComponent<PianoMusics>();
    // The source starts without a clip; PianoMusics sets it on the tap that starts the tune.
    music->audioSource = tune.addComponent<eng::AudioSource>();
    music->musicClips = sfx("playarea/playarea_piano_tune.sfx");
    // The unicorn holds the same source as the note button, so closing the piano can stop the
    // tune.
    unicorn.pianoMusic = music->audioSource;
    ui::onTap(shell.objects.image("Piano Close"), &unicorn,
              &PlayAreaCharacter::clickOnCrossButtonOfPiano);
}

void addRobot(const RoomShell& shell) {
    GameObject& object = *shell.objects.object("Robot");
    auto* robot = object.addComponent<Robort>();
    robot->audioSource = sfxSource(object, "playarea/playarea_robot.sfx");
    auto* dances = object.addComponent<eng::Animation>();
    dances->playAutomatically = false;
    for (const LayoutRow& dance : shell.layout.kinds("robotDance").rows) {
        const std::string name = dance.text("clip");
        // A clip that does not load is left out of the animation.
        if (Clip clip = playAreaClip(name)) dances->addClip(clip);
        robot->robortAnimation.push_back(name);
    }
}

void addDecorations(const RoomShell& shell) {
    for (const LayoutRow& decoration : shell.layout.kinds("decoration").rows) {
        GameObject& object = *shell.objects.object(decoration.text("name"));
        auto* animation = object.addComponent<eng::Animation>();
        animation->playAutomatically = false;
        // AnimationHandler calls play without a clip name, so the clip has to be the default one.
        animation->setDefaultClip(playAreaClip(decoration.text("clip")));
        auto* handler = object.addComponent<AnimationHandler>();
        // Each decoration has its own interval, so the shelf toys need not move together.
        handler->timeOfAnimation = decoration.number("every");
        handler->animationToPlay = animation;
    }
    const Vec3 sway = shell.layout.pointValue("buntingSway");
    motion::sway(*shell.objects.object("Bunting"), {sway.x, sway.y});
}

// A door opens its mini-game; while the lessons still run, the lock behind it shakes it instead.
void addDoor(PlayAreaManager& manager, const RoomShell& shell, const std::string& name,
             Literal leadsTo) {
    Image* door = shell.objects.image(name + " Door");
    // The target is captured by value because the tap comes long after addDoor has returned.
    manager.miniGames.emplace_back(ui::button(door, ui::with(shell.hud, [leadsTo](UiManager& hud) {
                                                  hud.clickOnNextButton(std::string(leadsTo));
                                              })));
    const Vec3 shake = shell.layout.pointValue("doorShake");
    auto* animation = door->gameObject().addComponent<eng::Animation>();
    // The shake belongs to the door but is played by the lock, and only when tapped.
    animation->playAutomatically = false;
    animation->setDefaultClip(motion::wobble("Door Shake", shake.x, shake.y));

    GameObject& lock = *shell.objects.object(name + " Lock");
    auto* answer = lock.addComponent<MiniGameLock>();
    answer->shake = animation;
    answer->audioSource = sfxSource(lock, "playarea/playarea_locked.sfx");
    // Two entries go in for each door, the lock and its padlock, so an index in this list is not a
    // door number. lockMiniGames switches them all alike and needs no pairing.
    manager.miniGameLocks.emplace_back(&lock);
    manager.miniGameLocks.emplace_back(shell.objects.object(name + " Padlock"));
}

void addCushion(PlayAreaManager& manager, const RoomShell& shell) {
    manager.cusions = shell.objects.image("Cushion");
    const std::string drawing = shell.layout.art() + "cushion.svg";
    const PaletteTable palettes = PaletteTable::load();
    // Palette n lands at index n, the index startGame reads with selectedCharacterNumber, so no
    // entry may be skipped or moved.
    for (int n = 0; n < palettes.size(); ++n)
        manager.cusionSprites.push_back(Sprite::load(drawing, palettes.tokens(n)));
}

}  // namespace

void buildPlayAreaScene(eng::Scene&) {
    RoomShell shell;
    PlayAreaManager& manager = buildRoomShell<PlayAreaManager, PlayAreaCharacter>(kLayout, shell);
    // The cast holds because the shell was built with PlayAreaCharacter as its character type on
    // the line above.
    auto* unicorn = static_cast<PlayAreaCharacter*>(manager.selectedCharacter.get());
    dressForPlay(*unicorn, manager, shell.layout);
    addCushion(manager, shell);
    // Must come before addPiano, which looks up the PionDragDrop added here and takes its audio
    // source.
    addToys(manager, *unicorn, shell);
    addPiano(manager, *unicorn, shell);
    addRobot(shell);
    addDecorations(shell);
    addDoor(manager, shell, "ABC", GC::Alphabet_MG_SN);
    addDoor(manager, shell, "Paint", GC::Drawing_MG_SN);
    addStuckHint(shell, manager, manager);
}

}  // namespace game
