/*
 * Builds a small playable room from a layout file and hangs the game's touch components on the
 * objects the layout names. A local Room carries the layout, its objects and the three managers
 * from one builder to the next. The managers come first, because holders and items are tied to
 * them; the hooks, the tub and the three resting layers come before the items, which start as
 * their children. The order of the holder list matters too, since it settles which target gets a
 * thing held over two of them.
 */
#include "tools/playroom/PlayroomScene.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/layout/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/HoldersManager.h"
#include "game/framework/TouchManager.h"
#include "game/framework/clicks/ChangeFrames.h"
#include "game/framework/clicks/Click_Animate.h"
#include "game/framework/holders/Dustbin.h"
#include "game/framework/holders/HangHolder.h"
#include "game/framework/holders/Head_Scarf.h"
#include "game/framework/holders/Head_Scarf_Holder.h"
#include "game/framework/holders/PlacementHolder.h"
#include "game/framework/holders/TubHolder.h"
#include "game/framework/holders/WallHangHolder.h"
#include "game/framework/touch/Boundary_Collider.h"
#include "game/framework/touch/Item.h"
#include "game/framework/touch/Toy.h"
#include "game/kit/UiParts.h"
#include "game/kit/Paper.h"

namespace playroom {
namespace {

using eng::GameObject;
using eng::Image;
using eng::Vec2;
using eng::Vec3;

namespace GC = game::GameConstants;
namespace ui = game::ui;

// The layout and every drawing loaded by art() come from this one folder, so the layout's drawing
// names are relative to it.
constexpr const char* kArt = "art/touchdemo/";

eng::Sprite art(const std::string& file) {
    return eng::Sprite::load(kArt + file);
}

/// Where an object's origin is in the room. Everything under the canvas keeps scale 1 and no
/// turn, so the local positions add up (the canvas's own scale only comes in at its first frame).
Vec2 roomPoint(const eng::Transform& t) {
    // The walk adds the place of each object that has a parent and leaves out the root's own. An
    // object at (300, 100) in a group at (-50, 20) under the root comes out as (250, 120).
    Vec2 at{};
    for (const eng::Transform* p = &t; p && p->parent(); p = p->parent())
        at = at + p->localPosition().xy();
    return at;
}

// What the builders share. It lives only while buildPlayroom runs, so no listener may keep a
// reference to it; the lid's listeners capture their own handles instead.
struct Room {
    eng::Layout layout;
    eng::LayoutObjects objects;
    game::GameManager* manager = nullptr;
    game::HoldersManager* holders = nullptr;
    game::TouchManager* touches = nullptr;
    // Table, bench and floor, in that order. They stay null until buildPlayroom has filled the
    // touch manager's parents, so only buildItems, which runs last, may read them.
    eng::Transform* layer[3] = {};

    // The name must be one the layout has, as the result is dereferenced at once.
    eng::Transform& at(const char* name) const { return *objects.transform(name); }
};

/// The area of the layout's table of areas that feels a thing held over the named object.
void senseArea(const Room& room, const char* name) {
    // The first row that names the object wins, and later rows for it are never reached.
    for (const eng::LayoutRow& area : room.layout.kinds("area").rows) {
        if (area.text("object") != name) continue;
        auto* box = room.objects.object(name)->addComponent<eng::BoxCollider2D>();
        const Vec3 centre = area.point("centre"), size = area.point("size");
        // The table holds points with three parts, of which the box takes x and y. The centre is
        // an offset from the object's origin, not a place in the room.
        box->size = {size.x, size.y};
        box->offset = {centre.x, centre.y};
        box->isTrigger = true;
        return;
    }
    // A missing area is only logged: the object gets no box here, yet addHolder still gives it its
    // holder.
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s: no area for '%s'", room.layout.path().c_str(),
                name);
}

// Gives the named object its sensing box and a holder of kind H tied to the holders manager. It
// does not enter the holder in the manager's list; the callers do that, because the order there
// counts.
template <class H>
H* addHolder(Room& room, const char* name) {
    senseArea(room, name);
    H* holder = room.objects.object(name)->addComponent<H>();
    holder->holderManager = room.holders;
    return holder;
}

/// An empty place at a point of the layout, in parent's units.
GameObject* place(const char* name, eng::Transform& parent, Vec3 at) {
    return ui::child(name, parent, at);
}

/// A touch item of kind T, laid out in the room, starting under parent where it stands.
template <class T>
T* makeItem(Room& room, const char* name, eng::Transform& parent, const char* holdSound,
            const char* dropSound) {
    GameObject& o = *room.objects.object(name);
    // Measured before the parent changes, since roomPoint walks the parents the object has at that
    // moment.
    const Vec2 start = roomPoint(o.transform());
    o.transform().setParent(&parent, false);
    // Turns the place in the room into one relative to the new parent, so the thing stays where
    // the layout drew it. A start of (300, -200) under a parent at (100, -250) becomes (200, 50).
    const Vec2 local = start - roomPoint(parent);
    o.transform().setLocalPosition({local.x, local.y, 0.0f});
    const Image& image = *o.getComponent<Image>();
    auto* grip = o.addComponent<eng::BoxCollider2D>();
    grip->size = {image.size.x * room.layout.value("gripShare"), image.size.y};
    // Raising the box by half the picture's height makes it reach from the origin up to the top: a
    // picture 200 high is gripped from 0 to 200. That fits things whose origin is at their bottom
    // centre. The layout's gripShare scales only the width.
    grip->offset = {0.0f, image.size.y * 0.5f};
    T* item = o.addComponent<T>();
    item->touchManager = room.touches;
    item->audioSource = o.addComponent<eng::AudioSource>();
    item->holdSound = ui::sfx(std::string(holdSound) + ".sfx");
    item->dropSound = ui::sfx(std::string(dropSound) + ".sfx");
    room.touches->touchItems.push_back(eng::Ref<game::Touch>(item));
    return item;
}

// Puts the three managers on one object outside the canvas and links them to each other. It must
// run before any builder that reads room.holders or room.touches. The height marks are listed as
// table, bench, floor, the same order buildPlayroom uses for the parents, so an index means the
// same resting place in both lists.
void buildHub(Room& room) {
    GameObject* hub = GameObject::create("Game Manager");
    room.manager = hub->addComponent<game::GameManager>();
    room.holders = hub->addComponent<game::HoldersManager>();
    room.touches = hub->addComponent<game::TouchManager>();
    room.manager->holdersManager = room.holders;
    room.manager->touchManager = room.touches;
    room.holders->gameManagers = room.manager;
    room.touches->gameManager = room.manager;
    for (const char* name : {"Table Height", "Bench Height", "Floor Height"})
        room.touches->itemPostionRefs.emplace_back(room.objects.object(name));
}

// Makes the outline picture's own size the trigger area, so resizing it in the layout resizes the
// boundary as well.
void buildPlayArea(Room& room) {
    Image* outline = room.objects.image("Play Area");
    ui::trigger(outline->gameObject(), outline->size);
    room.touches->boundary_Collider = outline->gameObject().addComponent<game::Boundary_Collider>();
}

void buildPictureFrame(Room& room) {
    GameObject& frame = *room.objects.object("Picture Frame");
    auto* changer = frame.addComponent<game::ChangeFrames>();
    // The drawings are listed in the order of the layout's rows, so moving a row changes which
    // drawing the counter set below stands for.
    for (const eng::LayoutRow& picture : room.layout.kinds("picture").rows)
        changer->framses.push_back(art(picture.text("drawing")));
    // The sun already shows, so the first tap brings the rainbow.
    changer->counter = 1;
    // The frame takes the tap, while the drawing that changes belongs to a separate object.
    changer->animation_Object = room.objects.object("Picture");
    changer->audioSource = ui::sfxSource(frame, "click.sfx");
    changer->touchManager = room.touches;
    room.touches->touchItems.emplace_back(changer);
}

// The shade is what the child taps and the light is what it works on. Like the picture frame, it
// joins the touch manager's list beside the things that can be dragged.
void buildLamp(Room& room) {
    GameObject& shade = *room.objects.object("Lamp Shade");
    auto* toggle = shade.addComponent<game::Click_Animate>();
    toggle->animation_Object = room.objects.object("Light");
    toggle->isToogleOperation = true;
    toggle->audioSource = ui::sfxSource(shade, "click.sfx");
    toggle->touchManager = room.touches;
    room.touches->touchItems.emplace_back(toggle);
}

/// A hook with its holder: its hook point is where a hung item's bottom centre goes.
template <class H>
eng::Transform& buildHook(Room& room, const char* name, const char* hookPoint) {
    // The holder joins the list here, so the order of the buildHook calls is the order of the
    // hooks in it. The returned transform is where buildItems hangs the thing that starts on this
    // hook.
    H* holder = addHolder<H>(room, name);
    holder->position = place("Hook Point", room.at(name), room.layout.pointValue(hookPoint));
    room.holders->holders.emplace_back(holder);
    return holder->position->transform();
}

/// A holder with three levels (the highest first) as children of its object.
template <class H>
H* addLevels(Room& room, const char* name, const char* levels) {
    H* holder = addHolder<H>(room, name);
    const char* names[] = {"Level 0", "Level 1", "Level 2"};
    const std::vector<Vec3>& at = room.layout.points(levels);
    // Stops at the shorter of the two lists: two points in the layout give two levels, and a
    // fourth point would be ignored. The tub needs at least one, because the boat starts under its
    // first level.
    for (size_t i = 0; i < at.size() && i < std::size(names); ++i)
        holder->positions.emplace_back(place(names[i], room.at(name), at[i]));
    return holder;
}

// Leaves the stand out of the holder list; buildPlayroom puts it near the front, ahead of the
// hooks.
game::Head_Scarf_Holder* buildTowelStand(Room& room) {
    auto* holder = addHolder<game::Head_Scarf_Holder>(room, "Towel Stand");
    holder->towelPos = room.objects.object("Towel Place");
    return holder;
}

/// The lid follows "Dustbin State": shut at 0, tilted open at 1, with a sound for each move.
void buildLid(Room& room, game::Dustbin& dustbin) {
    Image* lid = room.objects.image("Lid");
    const std::string state(GC::dustbinState);
    // Each pose is a clip with one picture and one event, both at time 0, so entering a state
    // swaps the drawing and raises its sound event together.
    auto pose = [](const char* name, const eng::Sprite& look, const char* event) {
        return eng::ClipBuilder(name, 0.1f)
            .track("", eng::TrackProperty::Sprite)
            .key(0.0f, look)
            .event(0.0f, event)
            .build();
    };
    // The shut look is the sprite the layout gave the lid, and only the open one is loaded here.
    // The rules tie the two values of the state to the two clips, and the dustbin is handed the
    // animator below.
    auto* animator = lid->gameObject().addComponent<eng::Animator>();
    animator->addState("shut", pose("lid shut", lid->sprite, "lid shuts"))
        .addState("open", pose("lid open", art(room.layout.textValue("lidOpen")), "lid opens"))
        .addRule(state, GC::dustbinClose, "shut")
        .addRule(state, GC::dustbinOpen, "open")
        .setDefaultState("shut");
    dustbin.animator = animator;

    auto* voice = lid->gameObject().addComponent<eng::AudioSource>();
    auto* events = lid->gameObject().addComponent<eng::AnimationEvents>();
    eng::Ref<eng::AudioSource> speaker(voice);
    // The lid is shut when the room opens: it only clacks shut after it has been open.
    auto opened = std::make_shared<bool>(false);
    // Both listeners copy the shared pointer and so see one flag; a plain bool captured by value
    // would give each its own. Each also tests the speaker before playing.
    events->bind("lid opens", [speaker, opened, clip = ui::sfx("touch_bin_open.sfx")](auto&) {
        *opened = true;
        if (speaker) speaker->playOneShot(clip);
    });
    // The default state raises this event as well. At the start the flag is false and nothing
    // sounds; opening sets it, and the next shutting plays the clack and clears it again.
    events->bind("lid shuts", [speaker, opened, clip = ui::sfx("touch_bin_close.sfx")](auto&) {
        if (!*opened) return;
        *opened = false;
        if (speaker) speaker->playOneShot(clip);
    });
}

// Sets up a puff that stays idle until it is played: it does not start by itself or loop, its
// steady rate is 0, and one burst of 6 at time 0 makes all its particles.
eng::ParticleSystem* buildDustPuff(Room& room) {
    auto* puff = room.objects.object("Dust Puff")->addComponent<eng::ParticleSystem>();
    puff->sprite = art("dust_puff.svg");
    puff->playOnAwake = false;
    puff->looping = false;
    puff->duration = 0.5f;
    puff->setEmissionRate(0.0f);
    puff->bursts = {{0.0f, 6}};
    puff->coneAngle = 35.0f;
    puff->radius = 0.8f;
    puff->startSpeed = {0.8f, 1.6f};
    puff->startLifetime = {0.45f, 0.55f};
    // Particle sizes are in world units, so the 110 canvas units are converted first. A particle
    // starts at 0.4 of that, 44 canvas units, and grows by 2.5 to the full 110 while it fades.
    float puffWidth = 110.0f / eng::Camera::kCanvasUnitsPerWorldUnit;
    puff->startSize = {puffWidth * 0.4f, puffWidth * 0.4f};
    puff->endSizeScale = 2.5f;
    puff->fadeOut = true;
    puff->raycastTarget = false;
    return puff;
}

/// The bin swallows paper through its opening into its inside, behind its body.
game::Dustbin* buildDustbin(Room& room) {
    auto* dustbin = addHolder<game::Dustbin>(room, "Dustbin");
    // The order counts: the opening comes first, then the inside.
    dustbin->position = {room.objects.object("Opening"), room.objects.object("Inside")};
    buildLid(room, *dustbin);
    dustbin->audioSource = ui::sfxSource(*room.objects.object("Dustbin"), "touch_bin_swoosh.sfx");
    return dustbin;
}

void buildItems(Room& room, eng::Transform& wallHook, eng::Transform& coatHook,
                game::TubHolder& tub) {
    makeItem<game::Item>(room, "Hat", coatHook, "pickup", "touch_hang");
    makeItem<game::Item>(room, "Bag", wallHook, "pickup", "touch_hang");
    // The number picks the layer: 0 is the table, 1 the bench and 2 the floor. It sets only the
    // parent; where the thing stands still comes from the layout.
    const std::pair<int, const char*> things[] = {
        {1, "Teddy"}, {0, "Cup"}, {0, "Book"}, {2, "Ball"}};
    for (const auto& [layer, name] : things)
        makeItem<game::Touch_Drag>(room, name, *room.layer[layer], "pickup", "touch_shelf");

    auto* boat =
        makeItem<game::Toy>(room, "Boat", tub.positions[0]->transform(), "pickup", "touch_plop");
    boat->amplitude = room.layout.value("bobHeight");
    boat->frequency = room.layout.value("bobRate");
    // Read after makeItem has moved the boat under the tub's level, so the resting point is in
    // that level's units. Taken earlier, it would be relative to the old parent.
    boat->posOffset = boat->transform().localPosition();
    // The boat begins in the tub without having been dropped there, so its floating state is set
    // by hand.
    boat->isOnWater = true;

    auto* paper =
        makeItem<game::Paper>(room, "Paper", *room.layer[2], "touch_crumple", "touch_shelf");
    // Both looks reuse the drawing the layout gave the paper, so neither shows a different
    // picture.
    paper->holding = paper->through = paper->getComponent<Image>()->sprite;

    auto* scarf =
        makeItem<game::Head_Scarf>(room, "Scarf", *room.layer[2], "touch_scarf", "touch_scarf");
    // The look on the floor is the one the layout already shows; the other two are loaded from
    // names in the layout's values.
    scarf->onFloor = scarf->getComponent<Image>()->sprite;
    scarf->inHand = art(room.layout.textValue("scarfInHand"));
    scarf->onStand = art(room.layout.textValue("scarfOnStand"));
}

}  // namespace

void buildPlayroom(eng::Scene&) {
    Room room;
    GameObject* root = GameObject::create("Playroom");
    root->addComponent<eng::Canvas>();
    room.layout = eng::Layout::load(std::string(kArt) + "layout.toml");
    // Stopping here leaves just an empty canvas, with no managers, holders or items.
    if (!room.layout.ok()) return;  // it has said why
    room.objects = room.layout.build(root->transform());
    buildHub(room);
    buildPlayArea(room);
    buildPictureFrame(room);
    eng::Transform& wallHook = buildHook<game::WallHangHolder>(room, "Wall Hook", "wallHookPoint");
    buildLamp(room);
    auto* bookcase = addLevels<game::PlacementHolder>(room, "Bookcase", "bookcaseLevels");
    game::Head_Scarf_Holder* stand = buildTowelStand(room);
    eng::Transform& coatHook = buildHook<game::HangHolder>(room, "Coat Stand", "coatHookPoint");
    auto* tub = addLevels<game::TubHolder>(room, "Water", "waterLevels");
    game::Dustbin* dustbin = buildDustbin(room);
    dustbin->ps = buildDustPuff(room);
    for (const char* name : {"Table Things", "Bench Things", "Floor Things"})
        room.touches->parents.emplace_back(room.objects.object(name));
    // Has to come after the parents are filled and before buildItems, which places things under
    // these layers.
    for (int i = 0; i < 3; ++i) room.layer[i] = &room.touches->parents[i]->transform();

    // A thing over two targets goes to the first of them: the targets that take only one kind of
    // thing come before the ones that take anything.
    room.holders->holders.insert(room.holders->holders.begin(),
                                 {eng::Ref<game::Holder>(dustbin), eng::Ref<game::Holder>(stand)});
    // The finished order is dustbin, towel stand, wall hook, coat stand, tub, bookcase. The hooks
    // entered themselves when they were built, and the insertion above went in front of them.
    room.holders->holders.emplace_back(tub);
    room.holders->holders.emplace_back(bookcase);
    buildItems(room, wallHook, coatHook, *tub);
}

}  // namespace playroom
