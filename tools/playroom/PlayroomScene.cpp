#include "tools/playroom/PlayroomScene.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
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
#include "game/rooms/kitchen/Paper.h"

namespace playroom {
namespace {

using eng::GameObject;
using eng::Image;
using eng::Vec2;

namespace GC = game::GameConstants;

// Every place below is in room units: the 1920 x 1080 canvas, origin at the centre, y up.
constexpr float kTableTop = -40.0f, kBenchSeat = -150.0f, kFloor = -330.0f;
// Items are held by a thin strip down their middle, so a hook or a shelf feels an item only
// when the item is really in front of it, not when its edge brushes past.
constexpr float kGripShare = 0.4f;
// Height of the floating toy's bob (room units) and its half-waves per second.
constexpr float kBobHeight = 7.0f;
constexpr float kBobRate = 0.8f;
// The basin's centre: set back on the floor so its water line (36 above) is above -187.5, the
// lowest a carried thing goes. A floating toy's pivot sits 40 below the water line.
constexpr float kTubX = -330.0f, kTubY = -170.0f;
constexpr float kToyLine = kTubY + 36.0f - 40.0f;

std::string art(const char* file) {
    return std::string("art/touchdemo/") + file + ".svg";
}

/// Where an object's origin is in the room. Everything under the canvas keeps scale 1 and no
/// turn, so the local positions add up (the canvas's own scale only comes in at its first frame).
Vec2 roomPoint(const eng::Transform& t) {
    Vec2 at{};
    for (const eng::Transform* p = &t; p && p->parent(); p = p->parent())
        at = at + p->localPosition().xy();
    return at;
}

/// An empty object whose origin sits at a room point, whatever its parent.
GameObject* placeAt(const char* name, eng::Transform& parent, Vec2 room) {
    GameObject* o = GameObject::create(name, &parent);
    Vec2 local = room - roomPoint(parent);
    o->transform().setLocalPosition({local.x, local.y, 0.0f});
    return o;
}

/// A drawing that does not take the pointer, centred on a room point.
Image* drawing(const char* name, eng::Transform& parent, Vec2 room, const char* file) {
    Image* image = placeAt(name, parent, room)->addComponent<Image>();
    image->sprite = eng::Sprite::load(art(file));
    image->setNativeSize();
    image->raycastTarget = false;
    return image;
}

/// A trigger box on the object, centred on a room point.
void senseArea(GameObject& o, Vec2 centre, Vec2 size) {
    auto* box = o.addComponent<eng::BoxCollider2D>();
    box->size = size;
    box->offset = centre - roomPoint(o.transform());
    box->isTrigger = true;
}

struct Room {
    eng::Transform* canvas = nullptr;
    game::GameManager* manager = nullptr;
    game::HoldersManager* holders = nullptr;
    game::TouchManager* touches = nullptr;
    eng::Transform* layer[3] = {};
};

template <class H>
H* addHolder(Room& room, GameObject& o) {
    H* holder = o.addComponent<H>();
    holder->holderManager = room.holders;
    return holder;
}

struct ItemLook {
    const char* name;
    const char* file;
    Vec2 start;  // where the bottom centre stands
    const char* holdSound;
    const char* dropSound;
};

/// A touch item of kind T standing on its start point under parent.
template <class T>
T* makeItem(Room& room, eng::Transform& parent, const ItemLook& look) {
    Image* image = placeAt(look.name, parent, look.start)->addComponent<Image>();
    image->sprite = eng::Sprite::load(art(look.file));
    image->setNativeSize();
    image->pivot = {0.5f, 0.0f};
    GameObject& o = image->gameObject();
    auto* grip = o.addComponent<eng::BoxCollider2D>();
    grip->size = {image->size.x * kGripShare, image->size.y};
    grip->offset = {0.0f, image->size.y * 0.5f};
    T* item = o.addComponent<T>();
    item->touchManager = room.touches;
    item->audioSource = o.addComponent<eng::AudioSource>();
    item->holdSound = game::ui::sfx(std::string(look.holdSound) + ".sfx");
    item->dropSound = game::ui::sfx(std::string(look.dropSound) + ".sfx");
    room.touches->touchItems.push_back(eng::Ref<game::Touch>(item));
    return item;
}

void buildHub(Room& room) {
    GameObject* hub = GameObject::create("Game Manager");
    room.manager = hub->addComponent<game::GameManager>();
    room.holders = hub->addComponent<game::HoldersManager>();
    room.touches = hub->addComponent<game::TouchManager>();
    room.manager->holdersManager = room.holders;
    room.manager->touchManager = room.touches;
    room.holders->gameManagers = room.manager;
    room.touches->gameManager = room.manager;
    for (auto [name, y] : {std::pair{"Table Height", kTableTop},
                           {"Bench Height", kBenchSeat},
                           {"Floor Height", kFloor}})
        room.touches->itemPostionRefs.emplace_back(placeAt(name, *room.canvas, {0.0f, y}));
}

void buildPlayArea(Room& room) {
    Image* outline = drawing("Play Area", *room.canvas, {0.0f, 20.0f}, "boundary_outline");
    senseArea(outline->gameObject(), {0.0f, 20.0f}, outline->size);
    room.touches->boundary_Collider = outline->gameObject().addComponent<game::Boundary_Collider>();
}

void buildPictureFrame(Room& room) {
    Image* frame = drawing("Picture Frame", *room.canvas, {-380.0f, 260.0f}, "picture_frame");
    frame->raycastTarget = true;
    Image* picture = drawing("Picture", frame->transform(), {-380.0f, 243.0f}, "picture_sun");
    auto* changer = frame->gameObject().addComponent<game::ChangeFrames>();
    for (const char* file : {"picture_sun", "picture_rainbow", "picture_flower", "picture_night"})
        changer->framses.push_back(eng::Sprite::load(art(file)));
    // The sun already shows, so the first tap brings the rainbow.
    changer->counter = 1;
    changer->animation_Object = &picture->gameObject();
    changer->audioSource =
        frame->gameObject().addComponent<eng::AudioSource>(game::ui::sfx("click.sfx"));
    changer->touchManager = room.touches;
    room.touches->touchItems.emplace_back(changer);
}

void buildLamp(Room& room) {
    Image* lamp = drawing("Lamp", *room.canvas, {60.0f, 350.0f}, "lamp_off");
    Image* light = drawing("Light", lamp->transform(), {60.0f, 350.0f}, "lamp_on");
    light->gameObject().setActive(false);
    // Only the shade and the bulb answer a tap, not the long cord.
    Image* shade = placeAt("Lamp Shade", lamp->transform(), {60.0f, 315.0f})->addComponent<Image>();
    shade->size = {168.0f, 150.0f};
    shade->color.a = 0.0f;
    auto* toggle = shade->gameObject().addComponent<game::Click_Animate>();
    toggle->animation_Object = &light->gameObject();
    toggle->isToogleOperation = true;
    toggle->audioSource =
        shade->gameObject().addComponent<eng::AudioSource>(game::ui::sfx("click.sfx"));
    toggle->touchManager = room.touches;
    room.touches->touchItems.emplace_back(toggle);
}

/// A hook drawing with its holder: the hook point is where a hung item's bottom centre goes.
template <class H>
GameObject* buildHook(Room& room, const char* name, const char* file, Vec2 at, Vec2 hookPoint,
                      Vec2 areaCentre, Vec2 areaSize) {
    Image* hook = drawing(name, *room.canvas, at, file);
    senseArea(hook->gameObject(), areaCentre, areaSize);
    H* holder = addHolder<H>(room, hook->gameObject());
    holder->position = placeAt("Hook Point", hook->transform(), hookPoint);
    room.holders->holders.emplace_back(holder);
    return holder->position.get();
}

/// A holder with three levels (the highest first) as children of its object.
template <class H>
H* addLevels(Room& room, GameObject& o, const float (&levelY)[3], float x) {
    H* holder = addHolder<H>(room, o);
    const char* names[] = {"Level 0", "Level 1", "Level 2"};
    for (int i = 0; i < 3; ++i)
        holder->positions.emplace_back(placeAt(names[i], o.transform(), {x, levelY[i]}));
    return holder;
}

game::PlacementHolder* buildBookcase(Room& room) {
    Image* bookcase = drawing("Bookcase", *room.canvas, {420.0f, -11.0f}, "bookcase");
    senseArea(bookcase->gameObject(), {420.0f, -11.0f}, {240.0f, 528.0f});
    return addLevels<game::PlacementHolder>(room, bookcase->gameObject(), {93.0f, -89.0f, -271.0f},
                                            420.0f);
}

game::Head_Scarf_Holder* buildTowelStand(Room& room) {
    Image* stand = drawing("Towel Stand", *room.canvas, {720.0f, -119.0f}, "towel_stand");
    senseArea(stand->gameObject(), {720.0f, 10.0f}, {240.0f, 120.0f});
    auto* holder = addHolder<game::Head_Scarf_Holder>(room, stand->gameObject());
    holder->towelPos = placeAt("Towel Place", stand->transform(), {720.0f, -183.0f});
    return holder;
}

/// The basin: the water's levels sit between its back and its front, so a floating toy's hull
/// shows under the water line. It stands back on the floor, with its water line above the
/// lowest point a carried thing reaches, so a toy let go over the water floats in it.
game::TubHolder* buildTub(Room& room) {
    drawing("Tub Back", *room.canvas, {kTubX, kTubY}, "tub_back");
    GameObject* water = placeAt("Water", *room.canvas, {kTubX, kTubY + 36.0f});
    senseArea(*water, {kTubX, kTubY + 36.0f}, {340.0f, 120.0f});
    auto* tub = addLevels<game::TubHolder>(room, *water, {kToyLine, kToyLine, kToyLine}, kTubX);
    drawing("Tub Front", *room.canvas, {kTubX, kTubY}, "tub_front");
    return tub;
}

/// The lid follows "Dustbin State": shut at 0, tilted open at 1, with a sound for each move.
void buildLid(GameObject& bin, game::Dustbin& dustbin) {
    Image* lid = drawing("Lid", bin.transform(), {830.0f, -65.0f}, "bin_lid_closed");
    const std::string state(GC::dustbinState);
    auto pose = [](const char* name, const eng::Sprite& look, const char* event) {
        return eng::ClipBuilder(name, 0.1f)
            .track("", eng::TrackProperty::Sprite)
            .key(0.0f, look)
            .event(0.0f, event)
            .build();
    };
    auto* animator = lid->gameObject().addComponent<eng::Animator>();
    animator->addState("shut", pose("lid shut", lid->sprite, "lid shuts"))
        .addState("open", pose("lid open", eng::Sprite::load(art("bin_lid_open")), "lid opens"))
        .addRule(state, GC::dustbinClose, "shut")
        .addRule(state, GC::dustbinOpen, "open")
        .setDefaultState("shut");
    dustbin.animator = animator;

    auto* voice = lid->gameObject().addComponent<eng::AudioSource>();
    auto* events = lid->gameObject().addComponent<eng::AnimationEvents>();
    eng::Ref<eng::AudioSource> speaker(voice);
    // The lid is shut when the room opens: it only clacks shut after it has been open.
    auto opened = std::make_shared<bool>(false);
    events->bind("lid opens", [speaker, opened, clip = game::ui::sfx("touch_bin_open.sfx")](auto&) {
        *opened = true;
        if (speaker) speaker->playOneShot(clip);
    });
    events->bind("lid shuts",
                 [speaker, opened, clip = game::ui::sfx("touch_bin_close.sfx")](auto&) {
                     if (!*opened) return;
                     *opened = false;
                     if (speaker) speaker->playOneShot(clip);
                 });
}

eng::ParticleSystem* buildDustPuff(eng::Transform& parent) {
    auto* puff =
        placeAt("Dust Puff", parent, {830.0f, -160.0f})->addComponent<eng::ParticleSystem>();
    puff->sprite = eng::Sprite::load(art("dust_puff"));
    puff->playOnAwake = false;
    puff->looping = false;
    puff->duration = 0.5f;
    puff->setEmissionRate(0.0f);
    puff->bursts = {{0.0f, 6}};
    puff->coneAngle = 35.0f;
    puff->radius = 0.8f;
    puff->startSpeed = {0.8f, 1.6f};
    puff->startLifetime = {0.45f, 0.55f};
    float puffWidth = 110.0f / eng::Camera::kCanvasUnitsPerWorldUnit;
    puff->startSize = {puffWidth * 0.4f, puffWidth * 0.4f};
    puff->endSizeScale = 2.5f;
    puff->fadeOut = true;
    puff->raycastTarget = false;
    return puff;
}

/// The bin: its opening and inside come before the body, so a swallowed paper sinks behind the
/// rim.
game::Dustbin* buildDustbin(Room& room) {
    GameObject* bin = placeAt("Dustbin", *room.canvas, {830.0f, -243.0f});
    senseArea(*bin, {830.0f, -110.0f}, {200.0f, 160.0f});
    auto* dustbin = addHolder<game::Dustbin>(room, *bin);
    dustbin->position = {placeAt("Opening", bin->transform(), {830.0f, -165.0f}),
                         placeAt("Inside", bin->transform(), {830.0f, -245.0f})};
    drawing("Bin Body", bin->transform(), {830.0f, -243.0f}, "bin_body");
    buildLid(*bin, *dustbin);
    dustbin->audioSource =
        bin->addComponent<eng::AudioSource>(game::ui::sfx("touch_bin_swoosh.sfx"));
    return dustbin;
}

void buildItems(Room& room, eng::Transform& wallHook, eng::Transform& coatHook,
                game::TubHolder& tub) {
    makeItem<game::Item>(room, coatHook, {"Hat", "hat", {-766.0f, -71.0f}, "pickup", "touch_hang"});
    makeItem<game::Item>(room, wallHook, {"Bag", "bag", {-638.0f, 20.0f}, "pickup", "touch_hang"});
    const std::pair<int, ItemLook> things[] = {
        {1, {"Teddy", "teddy", {0.0f, kBenchSeat}, "pickup", "touch_shelf"}},
        {0, {"Cup", "cup", {-480.0f, kTableTop}, "pickup", "touch_shelf"}},
        {0, {"Book", "book", {-300.0f, kTableTop}, "pickup", "touch_shelf"}},
        {2, {"Ball", "ball", {200.0f, kFloor}, "pickup", "touch_shelf"}},
    };
    for (const auto& [layer, look] : things)
        makeItem<game::Touch_Drag>(room, *room.layer[layer], look);

    eng::Transform& water = tub.positions[0]->transform();
    auto* boat = makeItem<game::Toy>(
        room, water, {"Boat", "toy_boat", {kTubX, kToyLine}, "pickup", "touch_plop"});
    boat->amplitude = kBobHeight;
    boat->frequency = kBobRate;
    boat->posOffset = boat->transform().localPosition();
    boat->isOnWater = true;

    auto* paper = makeItem<game::Paper>(
        room, *room.layer[2],
        {"Paper", "paper_ball", {300.0f, kFloor}, "touch_crumple", "touch_shelf"});
    paper->holding = paper->through = paper->getComponent<Image>()->sprite;

    auto* scarf = makeItem<game::Head_Scarf>(
        room, *room.layer[2],
        {"Scarf", "scarf_on_floor", {-40.0f, kFloor}, "touch_scarf", "touch_scarf"});
    scarf->onFloor = scarf->getComponent<Image>()->sprite;
    scarf->inHand = eng::Sprite::load(art("scarf_in_hand"));
    scarf->onStand = eng::Sprite::load(art("scarf_on_stand"));
}

}  // namespace

void buildPlayroom(eng::Scene&) {
    Room room;
    GameObject* root = GameObject::create("Playroom");
    root->addComponent<eng::Canvas>();
    room.canvas = &root->transform();
    drawing("Background", *room.canvas, {0.0f, 0.0f}, "background");
    buildHub(room);
    buildPlayArea(room);
    buildPictureFrame(room);
    eng::Transform& wallHook =
        buildHook<game::WallHangHolder>(room, "Wall Hook", "wall_hook", {-640.0f, 250.0f},
                                        {-638.0f, 20.0f}, {-638.0f, 150.0f}, {120.0f, 120.0f})
            ->transform();
    buildLamp(room);
    game::PlacementHolder* bookcase = buildBookcase(room);
    game::Head_Scarf_Holder* stand = buildTowelStand(room);
    drawing("Bench", *room.canvas, {60.0f, -215.0f}, "bench");
    drawing("Table", *room.canvas, {-400.0f, -170.0f}, "table");
    eng::Transform& coatHook =
        buildHook<game::HangHolder>(room, "Coat Stand", "coat_stand", {-830.0f, -30.0f},
                                    {-766.0f, -71.0f}, {-766.0f, 110.0f}, {100.0f, 130.0f})
            ->transform();
    game::TubHolder* tub = buildTub(room);
    game::Dustbin* dustbin = buildDustbin(room);

    // Table and bench things, then the floor, which is also where a held thing is carried, so it
    // draws over everything else.
    room.layer[0] = &placeAt("Table Things", *room.canvas, {})->transform();
    room.layer[1] = &placeAt("Bench Things", *room.canvas, {})->transform();
    dustbin->ps = buildDustPuff(*room.canvas);
    room.layer[2] = &placeAt("Floor Things", *room.canvas, {})->transform();
    for (eng::Transform* layer : room.layer)
        room.touches->parents.emplace_back(&layer->gameObject());

    // A thing over two targets goes to the first of them: the targets that take only one kind of
    // thing come before the ones that take anything.
    room.holders->holders.insert(room.holders->holders.begin(),
                                 {eng::Ref<game::Holder>(dustbin), eng::Ref<game::Holder>(stand)});
    room.holders->holders.emplace_back(tub);
    room.holders->holders.emplace_back(bookcase);
    buildItems(room, wallHook, coatHook, *tub);
}

}  // namespace playroom
