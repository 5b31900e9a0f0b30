/*
 * Assembles the bedroom by attaching components to the objects named in its layout and linking
 * them to one another. The shared room shell comes first, because it yields the manager, the
 * unicorn and the table of named objects that the helpers look things up in. Each helper then
 * wires one part of the room: going to bed, the sheep dream, the radio, the morning, the toys and
 * the cupboard. Parts that need each other are passed along as arguments, so the order of the
 * calls matters. Positions, volumes and lists of drawings or songs mostly come from the layout,
 * not from the code.
 */
#include "game/rooms/bedroom/BedroomScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipParser.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "game/framework/HoldersManager.h"
#include "game/framework/UiManager.h"
#include "game/framework/holders/PlacementHolder.h"
#include "game/framework/touch/Touch_Drag.h"
#include "game/kit/Particles.h"
#include "game/kit/RoomShell.h"
#include "game/kit/StuckHint.h"
#include "game/kit/UiParts.h"
#include "game/rooms/bedroom/CharacterSleep.h"
#include "game/rooms/bedroom/DecorationPieces.h"
#include "game/rooms/bedroom/DoorOpen.h"
#include "game/rooms/bedroom/LambClick.h"
#include "game/rooms/bedroom/LambProduction.h"
#include "game/rooms/bedroom/LampOnOff.h"
#include "game/rooms/bedroom/OpenRack.h"
#include "game/rooms/bedroom/RacingTrack.h"
#include "game/rooms/bedroom/Radio.h"
#include "game/rooms/bedroom/SetBlanketOnCharacter.h"
#include "game/rooms/bedroom/SleepingRoomManager.h"
#include "game/rooms/bedroom/TurnNightToDay.h"

namespace game {
namespace {

using ui::sfx;
using ui::sfxSource;

using eng::AudioSource;
using eng::Color;
using eng::GameObject;
using eng::Layout;
using eng::LayoutObjects;
using eng::Ref;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;
using Clip = std::shared_ptr<const eng::AnimationClip>;

constexpr const char* kLayout = "art/rooms/bedroom/layout.toml";
// These names must match objects in the layout. Both lists go to TurnNightToDay in addMorning(),
// and the two dream pieces are also handed to LambProduction as its sheet.
constexpr const char* kDayObjects[] = {"Day Room", "Day Sky"};
constexpr const char* kNightObjects[] = {"Night Room", "Night Sky", "Dream Sky", "Dream Frame"};

Clip bedroomClip(const char* file) {
    return eng::ClipParser::load(std::string("anim/bedroom/") + file + ".clip");
}

Sprite bedroomArt(const Layout& layout, const std::string& file) {
    return Sprite::load(layout.art() + file);
}

// Layout points carry a z, while the touch boxes made from them need just a width and a height.
Vec2 flat(Vec3 v) {
    return {v.x, v.y};
}

// An animation holding clips by their own names; the first is the default, and with
// playsWhenShown it plays as the object shows.
eng::Animation* clipsOn(GameObject& object, std::initializer_list<const char*> files,
                        bool playsWhenShown = false) {
    auto* animation = object.addComponent<eng::Animation>();
    animation->playAutomatically = playsWhenShown;
    // A clip that does not load is skipped, so the default is the first that loads, not
    // necessarily the first listed. For the mobile, "mobile_swing" becomes the default and
    // "mobile_twirl" is added beside it.
    for (const char* file : files)
        if (Clip clip = bedroomClip(file)) {
            if (animation->clipName().empty() && !animation->hasClip(clip->name()))
                animation->setDefaultClip(clip);
            else
                animation->addClip(clip);
        }
    return animation;
}

// Children of the named area are drawn and touched only inside it.
void clipTo(const RoomShell& shell, const char* name) {
    auto* mask = shell.objects.object(name)->addComponent<eng::RectMask2D>();
    // The mask takes its width and height from the layout entry, so resizing the area there is
    // enough. An entry without a size leaves the mask's own defaults.
    if (const eng::LayoutEntry* entry = shell.layout.find(name); entry && entry->size) {
        mask->width = entry->size->x;
        mask->height = entry->size->y;
    }
}

// A source playing a loop of music or of a sound recipe, at a volume of the layout.
AudioSource* loopOn(GameObject& on, const std::string& clipPath, float volume) {
    auto* source = on.addComponent<AudioSource>(eng::AudioClip::load(clipPath));
    source->loop = true;
    source->setVolume(volume);
    return source;
}

// The blanket is made before the lamp because both the unicorn and the lamp are given a link to
// it.
void putToBed(SleepingRoomManager& manager, CharacterSleep& unicorn, const RoomShell& shell) {
    const Layout& layout = shell.layout;
    unicorn.feelSleepSound = sfx("bedroom/bedroom_yawn.sfx");
    unicorn.wakeUpSound = eng::AudioClip::load("audio/voices/good_morning.wav");
    // The stream is set up first and then adjusted, so the speeds, lifetimes, sizes and colours
    // below replace whatever it started with.
    eng::ParticleSystem* zs = particles::stream(*shell.objects.object("Sleep Zs"),
                                                bedroomArt(layout, "zzz.svg"), 0.8f, 20.0f);
    zs->startSpeed = {0.6f, 0.9f};
    zs->startLifetime = {2.5f, 3.0f};
    zs->startSize = {0.6f, 0.9f};
    zs->startColor = {Color::hex(0xE9DDFF), Color::hex(0xA8DBFF)};
    unicorn.ps = zs;

    GameObject& blanketObject = *shell.objects.object("Blanket");
    auto* blanket = blanketObject.addComponent<SetBlanketOnCharacter>();
    blanket->audioSource = sfxSource(blanketObject, "bedroom/bedroom_blanket.sfx");
    blanket->sleepingRoomManager = &manager;
    // The two heights come from the layout, so they can be tuned together with the blanket's
    // drawing.
    blanket->upY = layout.value("blanketUp");
    blanket->downY = layout.value("blanketDown");
    unicorn.setBlanketOnCharacter = blanket;

    GameObject& lampObject = *shell.objects.object("Lamp");
    auto* lamp = lampObject.addComponent<LampOnOff>();
    lamp->characterSleep = &unicorn;
    lamp->setBlanketOnCharacter = blanket;
    lamp->sleepingRoomManager = &manager;
    lamp->lampOn = shell.objects.object("Lamp On");
    lamp->lampOff = shell.objects.object("Lamp Off");
    // This source gets no clip of its own, since the lamp has two sounds to choose from, handed
    // over separately below.
    lamp->soundsource = lampObject.addComponent<AudioSource>();
    lamp->soundOn = sfx("bedroom/bedroom_lamp_dim.sfx");
    lamp->soundOff = sfx("bedroom/bedroom_lamp_glow.sfx");

    // In this room the field holds the lamp's hint spot.
    manager.moonClickPos = shell.objects.object("Lamp Hint");
    // The sleeping sound sits on the same object as the stream of Zs.
    manager.sleepAudio = loopOn(*shell.objects.object("Sleep Zs"),
                                "audio/sfx/bedroom/bedroom_sleep.sfx", layout.value("sleepVolume"));
}

// What every sheep copy is wired to.
struct SheepRefs {
    // The whole struct is copied into the function that makes new sheep, which outlives the room's
    // building. It therefore holds refs and values, not references to the builder's local
    // variables.
    Ref<LambProduction> production;
    Ref<GameObject> goal;
    std::vector<eng::AudioClip> songs;
    Sprite puff;
};

// Runs for the template and again for each copy, because a sheep built from the layout has its
// objects but none of this wiring. Anything a sheep needs belongs here, or the copies will lack
// it.
void wireSheep(GameObject& sheep, const SheepRefs& refs) {
    auto* lamb = sheep.addComponent<LambClick>();
    lamb->lambProduction = refs.production;
    lamb->dest = refs.goal;
    lamb->pianoSounds = refs.songs;
    lamb->audioSource = sheep.addComponent<AudioSource>();
    // The image on the sheep's root is its shadow; with this off, it does not catch touches
    // itself.
    if (auto* shadow = sheep.getComponent<eng::Image>()) shadow->raycastTarget = false;
    // Body, note and puff are looked up beneath this sheep, not in the room's table of names, so
    // each copy is linked to its own parts. A missing part is skipped.
    if (eng::Transform* body = sheep.transform().find("Sheep Body")) {
        lamb->lamb = &body->gameObject();
        // The hop starts by itself whenever the body is shown, as the last argument asks.
        clipsOn(body->gameObject(), {"sheep_hop"}, true);
    }
    if (eng::Transform* note = sheep.transform().find("Sheep Note"))
        lamb->musicSign = note->gameObject().getComponent<eng::Image>();
    if (eng::Transform* puff = sheep.transform().find("Sheep Puff")) {
        eng::ParticleSystem* ps = particles::burst(puff->gameObject(), refs.puff, 14, 0.5f);
        ps->startSpeed = {1.0f, 2.5f};
        ps->startLifetime = {0.5f, 0.9f};
        ps->startSize = {0.5f, 1.0f};
        lamb->ps = ps;
    }
}

void addDream(SleepingRoomManager& manager, const RoomShell& shell) {
    const Layout& layout = shell.layout;
    const LayoutObjects& objects = shell.objects;
    clipTo(shell, "Dream View");

    auto* track = objects.object("Track")->addComponent<RacingTrack>();
    track->track = objects.object("Track");
    track->parent = objects.object("Track Pieces");
    // Pieces are numbered from 0 without gaps, and the first missing number ends the list: with 0,
    // 1, 2 and 4 in the layout, three are used and 4 is left out. A longer track needs new layout
    // entries but no change here.
    for (int i = 0;; ++i) {
        const std::string name = "Track Piece " + std::to_string(i);
        if (!layout.find(name)) break;
        track->trackClones.emplace_back(objects.object(name));
    }
    GameObject* piece = objects.object("Piece Template");
    // The layout is captured by value because the shell that holds it is a local of
    // buildBedroomScene() and is gone by the time more pieces are made. A reference would dangle.
    piece->setPrefab([layout](eng::Transform* parent) {
        return layout.buildOne("Piece Template", *parent).object("Piece Template");
    });
    track->trackClone = piece;

    GameObject& productionObject = *objects.object("Lamb Production");
    auto* production = productionObject.addComponent<LambProduction>();
    production->uiManager = manager.uiManager;
    production->racingTrack = track;
    production->parent = objects.object("Sheep");
    production->clock = objects.object("Clock");
    production->clockPos = objects.object("Clock Place");
    // The same two objects are also in kNightObjects, so the dream and the morning both hold them;
    // a renamed object must be changed in both places.
    for (const char* decor : {"Dream Sky", "Dream Frame"})
        production->sheet.emplace_back(objects.object(decor));
    // The signs keep the order of the layout's note rows, and a new row adds a sign without a
    // change here.
    for (const eng::LayoutRow& note : layout.kinds("note").rows)
        production->musicSigns.push_back(bedroomArt(layout, note.text("drawing")));
    // The dream is hidden when its hush starts, so the hush lives beside it.
    production->sleepMusic =
        loopOn(*ui::child("Dream Hush", shell.content()), "audio/sfx/bedroom/bedroom_dream.sfx",
               layout.value("dreamVolume"));
    production->clockAppearSound =
        sfxSource(*objects.object("Clock"), "bedroom/bedroom_clock_drop.sfx");
    // The manager is given the dream's production here, and the spot for the sheep's hint just
    // below.
    manager.lambProduction = production;
    manager.sheepClickPos = objects.object("Sheep Hint");

    // The songs start empty and are filled in next. This must be finished before the template is
    // wired and the copying function is made, as both take copies of the list and would not see
    // songs added later.
    SheepRefs refs{production, objects.object("Sheep Goal"), {}, bedroomArt(layout, "puff.svg")};
    for (const eng::LayoutRow& song : layout.kinds("song").rows)
        refs.songs.push_back(sfx(song.text("sound")));
    GameObject* sheep = objects.object("Sheep Template");
    wireSheep(*sheep, refs);
    // Layout and refs are both captured by value, as they must last as long as the template does.
    // Each copy is built afresh from the layout and then wired exactly like the template; if none
    // could be built, null is returned unwired.
    sheep->setPrefab([layout, refs](eng::Transform* parent) {
        GameObject* copy = layout.buildOne("Sheep Template", *parent).object("Sheep Template");
        if (copy) wireSheep(*copy, refs);
        return copy;
    });
    // This is the template's own LambClick, which exists only once wireSheep() has run on it
    // above.
    production->lampClick = sheep->getComponent<LambClick>();
}

void addMorning(SleepingRoomManager& manager, CharacterSleep& unicorn, Radio& radio,
                const RoomShell& shell) {
    const LayoutObjects& objects = shell.objects;
    const Layout& layout = shell.layout;
    clipTo(shell, "Window Glass");

    GameObject& face = *objects.object("Clock Face");
    // The component sits on the clock's face, and so do the ring clip and the alarm. The clock
    // field below is a different object, the same "Clock" that the dream's production was given.
    auto* morning = face.addComponent<TurnNightToDay>();
    morning->uiManager = manager.uiManager;
    morning->characterSleep = &unicorn;
    morning->radio = &radio;
    for (const char* name : kDayObjects) morning->dayObjects.emplace_back(objects.object(name));
    for (const char* name : kNightObjects) morning->nightObjects.emplace_back(objects.object(name));
    morning->moon = objects.object("Moon");
    morning->sun = objects.object("Sun");
    morning->outPos = objects.object("Moon Out");
    morning->inPos = objects.object("Sun In");
    morning->clock = objects.object("Clock");
    morning->clockPos = objects.object("Clock Away");
    // The face has a single clip, so the ring is its default, but it does not play just because
    // the face is shown.
    morning->clockAnimation = clipsOn(face, {"clock_ring"});
    morning->normalClock = bedroomArt(layout, "clock.svg");
    morning->VibrateClock = bedroomArt(layout, "clock_ring.svg");
    // The alarm is always set to full volume here, unlike the music and the hushes, whose volumes
    // come from the layout.
    morning->clockAudio = loopOn(face, "audio/sfx/bedroom/bedroom_alarm.sfx", 1.0f);
    morning->clockRemoveAudio = sfxSource(face, "bedroom/bedroom_morning.sfx");
}

Radio& addRadio(const RoomShell& shell) {
    GameObject& object = *shell.objects.object("Radio");
    auto* radio = object.addComponent<Radio>();
    radio->audioSource =
        loopOn(object, "audio/music/living_radio.music", shell.layout.value("radioVolume"));
    radio->animationOfObject = clipsOn(object, {"radio_dance"});
    eng::ParticleSystem* notes = particles::stream(
        *shell.objects.object("Radio Notes"), bedroomArt(shell.layout, "note_2.svg"), 2.0f, 35.0f);
    notes->startSpeed = {1.0f, 1.6f};
    notes->startLifetime = {1.6f, 2.2f};
    notes->startSize = {0.5f, 0.8f};
    radio->ps = notes;
    // Returned because addMorning() needs the radio. The reference is to the component on the
    // room's object, not to a local, so it stays good after this call.
    return *radio;
}

void addDecoration(GameObject& object, const char* sound, bool loops,
                   std::initializer_list<const char*> clips) {
    auto* toy = object.addComponent<DecorationPieces>();
    toy->audioSource = sfxSource(object, sound, loops);
    toy->decorationAnim = clipsOn(object, clips);
    // The toy is given the names stored inside the clips, since those, not the file names, are
    // what the animation knows them by. Files that do not load are left out here just as clipsOn()
    // leaves them out, so the two stay in step.
    for (const char* file : clips)
        if (Clip clip = bedroomClip(file)) toy->animationNames.push_back(clip->name());
}

// Door may be any component with frames, audioSource, doorOpen and doorClose; OpenRack and
// DoorOpen are both built this way.
template <class Door>
Door& addDoor(const RoomShell& shell, const char* name) {
    GameObject& object = *shell.objects.object(name);
    auto* door = object.addComponent<Door>();
    // The frames are the layout's "Cupboard Door 0", "Cupboard Door 1" and so on, in order, up to
    // the first number missing. A gap would cut off the frames after it.
    for (int i = 0;; ++i) {
        const std::string frame = std::string(name) + " " + std::to_string(i);
        if (!shell.layout.find(frame)) break;
        door->frames.emplace_back(shell.objects.object(frame));
    }
    // One source without a clip serves both sounds, which are assigned separately.
    door->audioSource = object.addComponent<AudioSource>();
    door->doorOpen = sfx("bedroom/bedroom_door_open.sfx");
    door->doorClose = sfx("bedroom/bedroom_door_close.sfx");
    return *door;
}

void addCupboard(SleepingRoomManager& manager, const RoomShell& shell) {
    OpenRack& rack = addDoor<OpenRack>(shell, "Cupboard Door");
    GameObject& cupboard = *shell.objects.object("Toy Cupboard");
    // The touch area's size is the layout's own value, separate from the drawing's size.
    ui::trigger(cupboard, flat(shell.layout.pointValue("cupboardBox")));
    auto* holder = cupboard.addComponent<PlacementHolder>();
    for (const char* shelf : {"Shelf Top", "Shelf Middle", "Shelf Bottom"})
        holder->positions.emplace_back(shell.objects.object(shelf));
    holder->isOpened = false;  // its doors are shut
    rack.placementHolder = holder;
    // The link is made both ways, so the holder knows its manager and the manager lists the
    // holder. In a room without a holders manager the cupboard is still built, just not listed.
    if (manager.holdersManager) {
        holder->holderManager = manager.holdersManager;
        manager.holdersManager->holders.emplace_back(holder);
    }

    GameObject& bunny = *shell.objects.object("Bunny");
    ui::trigger(bunny, flat(shell.layout.pointValue("bunnyBox")));
    // The bunny shares the manager's touch manager; a toy added to the cupboard needs the same
    // link, a touch box and its own audio source.
    auto* toy = bunny.addComponent<Touch_Drag>();
    toy->touchManager = manager.touchManager;
    toy->audioSource = bunny.addComponent<AudioSource>();
    toy->holdSound = sfx("bedroom/bedroom_squeak.sfx");
    toy->dropSound = sfx("drop.sfx");
}

}  // namespace

void buildBedroomScene(eng::Scene&) {
    // Lives only while the room is built. What must last longer has to copy from it, as the
    // functions that make sheep and track pieces do.
    RoomShell shell;
    SleepingRoomManager& manager =
        buildRoomShell<SleepingRoomManager, CharacterSleep>(kLayout, shell);
    // Music is optional: a shell without a source for it simply leaves the room without this tune.
    if (AudioSource* music = manager.musicAudioSource.get()) {
        music->clip = eng::AudioClip::load("audio/music/bedtime.music");
        music->setVolume(shell.layout.value("musicVolume"));
    }
    // The cast is unchecked and holds because CharacterSleep is the character type asked for in
    // buildRoomShell() above. Change one and the other must follow.
    auto* unicorn = static_cast<CharacterSleep*>(manager.selectedCharacter.get());
    putToBed(manager, *unicorn, shell);
    addDream(manager, shell);
    // Made before the morning, which takes a link to it.
    Radio& radio = addRadio(shell);
    addMorning(manager, *unicorn, radio, shell);
    addDecoration(*shell.objects.object("Mobile"), "bedroom/bedroom_music_box.sfx", true,
                  {"mobile_swing", "mobile_twirl"});
    addDecoration(*shell.objects.object("Teddy"), "bedroom/bedroom_teddy.sfx", false,
                  {"teddy_hop", "teddy_rock"});
    // The returned door is not needed, as nothing else links to it, unlike the cupboard's, which
    // is tied to its shelves.
    addDoor<DoorOpen>(shell, "Table Door");
    addCupboard(manager, shell);
    addStuckHint(shell, manager, manager);
}

}  // namespace game
