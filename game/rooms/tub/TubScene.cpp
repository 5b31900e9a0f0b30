#include "game/rooms/tub/TubScene.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/character/UnicornRig.h"
#include "game/core/GameConstants.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/framework/touch/Boundary_Collider.h"
#include "game/kit/UiParts.h"
#include "game/rooms/tub/BathRoomshower.h"
#include "game/rooms/tub/ParticleCollision.h"
#include "game/rooms/tub/Soap.h"
#include "game/rooms/tub/SoapBubles.h"
#include "game/rooms/tub/Towel.h"
#include "game/rooms/tub/TubCharacter.h"
#include "game/rooms/tub/TubManager.h"
#include "game/rooms/tub/WaterSlpashes.h"
#include "game/rooms/tub/bombs/BathBombsBuilder.h"
#include "game/kit/HudBuilder.h"
#include "game/kit/PersistentObjects.h"
#include "game/rooms/tub/shop/TubShopBuilder.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {
namespace {

using ui::child;
using ui::picture;

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Ref;
using eng::Sprite;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

// Canvas units (1920 x 1080, origin at the centre, y up) unless a name says otherwise, laid out
// as the room's drawings are meant to line up: the tub in the middle, the shelf on the left, the
// towels on the right, the shower rail and the task bar along the top.
constexpr Vec3 kRailAt{0.0f, 450.0f, 0.0f};
constexpr Vec3 kTubBackAt{0.0f, -110.0f, 0.0f};
constexpr Vec3 kWaterBackAt{0.0f, -124.0f, 0.0f};
constexpr Vec3 kWaterFrontAt{0.0f, -152.0f, 0.0f};
constexpr Vec3 kTubFrontAt{0.0f, -290.0f, 0.0f};
// The unicorn sits in the water up to its chest; its feet are the root.
constexpr Vec3 kUnicornAt{0.0f, -380.0f, 0.0f};

// Sixty lather spots, in the unicorn's units from its feet: forehead, ears, cheeks, mane and
// chest, leaving the eyes, nose and mouth free.
constexpr Vec2 kLatherSpots[] = {
    {-145, 711}, {-29, 711},  {29, 711},   {145, 711},  {-116, 661}, {-58, 661},  {0, 661},
    {58, 661},   {116, 661},  {-145, 611}, {-87, 611},  {-29, 611},  {29, 611},   {87, 611},
    {145, 611},  {-290, 561}, {-232, 561}, {-174, 561}, {0, 561},    {174, 561},  {232, 561},
    {290, 561},  {-261, 511}, {-203, 511}, {203, 511},  {261, 511},  {-232, 462}, {232, 462},
    {-261, 412}, {-203, 412}, {-145, 412}, {-87, 412},  {87, 412},   {145, 412},  {203, 412},
    {261, 412},  {-290, 362}, {-232, 362}, {-116, 362}, {-58, 362},  {0, 362},    {58, 362},
    {116, 362},  {232, 362},  {290, 362},  {-261, 312}, {-203, 312}, {-145, 312}, {-87, 312},
    {-29, 312},  {29, 312},   {87, 312},   {145, 312},  {203, 312},  {261, 312},  {-116, 262},
    {-58, 262},  {0, 262},    {58, 262},   {116, 262}};
constexpr Vec2 kLatherCollider{90.0f, 76.0f};
// Lather spots sit on a physics layer of their own, the only one the shower's water hits.
constexpr int kLatherLayer = 8;

// The wet coat tilts with the head (in the face's units, from the neck), and the part of it a
// towel has to cross is smaller than the drawing, so every rub leaves it and comes back.
constexpr Vec3 kWetCoatOnFace{0.0f, 160.0f, 0.0f};
constexpr Vec2 kWetCoatCollider{340.0f, 380.0f};

// The shelf's scroll view is its inner area; its row runs down the shelf from the top slot, so
// the view is turned a quarter and each item turned back upright.
constexpr Vec3 kShelfAt{-655.0f, -60.0f, 0.0f};
constexpr Vec3 kShelfViewAt{0.0f, -18.0f, 0.0f};
constexpr float kShelfViewLength = 742.0f, kShelfViewDepth = 200.0f;
constexpr float kShelfCell = 110.0f, kShelfGap = 12.0f;
constexpr int kPlusSigns = 3;
constexpr Vec2 kSoapCollider{120.0f, 90.0f};

// One template per soap kind: drawing number, price in stars, colour of its burst when used up.
struct SoapKind {
    int drawing;
    int price;
    unsigned burstColour;
};
constexpr std::array<SoapKind, 8> kSoaps{{{1, 10, 0xA8DBFF},
                                          {2, 10, 0xFFB3D1},
                                          {3, 15, 0xFFE27A},
                                          {4, 15, 0xCDB8FF},
                                          {5, 20, 0xA8EBCF},
                                          {6, 20, 0xFFC4A1},
                                          {7, 25, 0xFF9F70},
                                          {8, 25, 0xFFE27A}}};

// The rail: a head hangs at world height 6 (450 canvas units) and slides between world x -3
// and 3; the lesson head rests left of the tub, the video head right of it.
constexpr Vec3 kDefaultShowerAt{-330.0f, 450.0f, 0.0f};
constexpr Vec3 kVideoShowerAt{330.0f, 450.0f, 0.0f};
constexpr Vec2 kShowerPivot{0.5f, 0.857f};
constexpr Vec2 kShowerCollider{150.0f, 170.0f};
constexpr Vec3 kNozzleAt{0.0f, -125.0f, 0.0f};
constexpr Vec3 kArrowsAt{0.0f, -80.0f, 0.0f};
constexpr Vec3 kFingerAt{110.0f, -60.0f, 0.0f};
constexpr float kFingerScale = 0.5f;
constexpr Vec3 kVideoBadgeAt{60.0f, -50.0f, 0.0f};
// Meter raise per half second. After a soap (0.2), a rinse of about three seconds (as long as the
// water takes to wash the lather off) brings the meter to 0.8, and drying (0.2) fills it: the
// stars come as the unicorn is dry. The special head rinses faster.
constexpr float kLessonShowerWash = 0.1f;
constexpr float kVideoShowerWash = 0.15f;
constexpr float kShowerVolume = 0.6f;

// Towels hang folded over hooks on the right wall.
constexpr std::array<Vec3, 2> kHooksAt{{{640.0f, 200.0f, 0.0f}, {640.0f, -140.0f, 0.0f}}};
constexpr std::array<Vec3, 2> kTowelsAt{{{640.0f, 91.0f, 0.0f}, {640.0f, -249.0f, 0.0f}}};
constexpr Vec2 kTowelCollider{110.0f, 100.0f};
struct TowelLook {
    const char* rest;
    const char* held;
};
constexpr std::array<TowelLook, 2> kTowelLooks{
    {{"towels/towel_pink_rest.svg", "towels/towel_pink_held.svg"},
     {"towels/towel_yellow_rest.svg", "towels/towel_yellow_held.svg"}}};

constexpr Vec3 kTaskBarAt{0.0f, 500.0f, 0.0f};
constexpr Vec3 kTaskFillAt{26.0f, 0.0f, 0.0f};
constexpr Vec3 kFinAt{360.0f, 130.0f, 0.0f};
constexpr Vec3 kBubblesAt{0.0f, 280.0f, 0.0f};  // in the unicorn's units: its chest

// Where the tutorial hand points besides the soap, shower and towel: a slide over the face.
constexpr Vec3 kShowerHandAt{-330.0f, 380.0f, 0.0f};
constexpr Vec3 kTowelDragFrom{-120.0f, 200.0f, 0.0f};
constexpr Vec3 kTowelDragTo{120.0f, 120.0f, 0.0f};

// The touch hub's rest heights (highest first) and the area where released items may rest.
constexpr std::array<float, 3> kRestHeights{150.0f, -100.0f, -300.0f};
constexpr Vec2 kPlayArea{1900.0f, 1080.0f};

Sprite tubArt(const std::string& file) {
    return Sprite::load("art/rooms/tub/" + file);
}

eng::BoxCollider2D* collider(GameObject& on, Vec2 size, bool enabled = true) {
    auto* box = on.addComponent<eng::BoxCollider2D>();
    box->size = size;
    box->isTrigger = true;
    box->setEnabled(enabled);
    return box;
}

eng::AudioSource* sound(GameObject& on, const char* file, bool loop = false) {
    auto* source = on.addComponent<eng::AudioSource>(eng::AudioClip::load(file));
    source->loop = loop;
    return source;
}

// What every touch item of the room shares.
struct RoomRefs {
    Ref<TouchManager> touchManager;
    Ref<TubCharacter> unicorn;
    Ref<eng::ParticleSystem> soapBurst;
};

void giveSounds(Touch_Drag& item) {
    item.audioSource = item.gameObject().addComponent<eng::AudioSource>();
    item.holdSound = eng::AudioClip::load("audio/sfx/pickup.sfx");
    item.dropSound = eng::AudioClip::load("audio/sfx/drop.sfx");
}

// A soap in its dish, as a template and as every copy of it: the dish is what the shelf holds.
GameObject* soapInDish(SoapNumber number, Transform* parent, const RoomRefs& refs) {
    const SoapKind& kind = kSoaps[static_cast<size_t>(number)];
    const std::string n = std::to_string(kind.drawing);
    GameObject* dish = GameObject::create("Soap Dish " + n, parent);
    Image* plate = dish->addComponent<Image>();
    plate->sprite = tubArt("soaps/soap_dish.svg");
    plate->setNativeSize();
    plate->raycastTarget = false;

    Image* bar = picture(("Soap " + n).c_str(), dish->transform(), {},
                         tubArt("soaps/soap_" + n + ".svg"), true);
    GameObject& body = bar->gameObject();
    collider(body, kSoapCollider, false);
    auto* soap = body.addComponent<Soap>();
    soap->soapNumber = number;
    soap->priceOfItem = kind.price;
    soap->bubleSprite = tubArt("lather/lather_" + n + ".svg");
    soap->colorOfSoap = Color::hex(kind.burstColour);
    soap->parent = dish;
    soap->touchManager = refs.touchManager;
    soap->tubCharacter = refs.unicorn;
    soap->ps = refs.soapBurst;
    giveSounds(*soap);
    soap->soapRubbing =
        sound(*child("Rub Sound", body.transform()), "audio/sfx/tub/tub_soap_rub.sfx", true);
    return dish;
}

void addSoapTemplates(TubManager& manager, Transform& room, const RoomRefs& refs) {
    // The templates wait out of sight; their copies go on the shelf.
    GameObject* templates = child("Soap Templates", room);
    templates->setActive(false);
    for (size_t k = 0; k < kSoaps.size(); ++k) {
        auto number = static_cast<SoapNumber>(k);
        GameObject* dish = soapInDish(number, &templates->transform(), refs);
        dish->setPrefab(
            [number, refs](Transform* parent) { return soapInDish(number, parent, refs); });
        manager.allTubItems.emplace_back(
            dish->transform().child(0)->gameObject().getComponent<Soap>());
    }
}

void buildShelf(TubManager& manager, Transform& room) {
    GameObject* shelf = child("Shelf", room, kShelfAt);
    picture("Shelf Board", shelf->transform(), {}, tubArt("shelf/shelf.svg"));

    GameObject* view = child("Shelf View", shelf->transform(), kShelfViewAt);
    view->transform().setLocalRotationZ(-90.0f);  // the row's x runs down the shelf
    Image* area = view->addComponent<Image>();
    area->size = {kShelfViewLength, kShelfViewDepth};
    area->color.a = 0.0f;  // takes the drags that scroll the shelf
    view->addComponent<eng::RectMask2D>();
    GameObject* content = child("Shelf Content", view->transform());
    auto* scroll = view->addComponent<eng::ScrollRect>();
    scroll->viewport = view;
    scroll->content = content;
    scroll->vertical = false;
    auto* row = content->addComponent<eng::HorizontalLayoutGroup>();
    row->cellWidth = kShelfCell;
    row->spacing = kShelfGap;
    row->left = -kShelfViewLength / 2;
    row->rowHeight = kShelfViewDepth;
    row->scrollRect = scroll;
    manager.scrollParent = content;

    for (int i = 0; i < kPlusSigns; ++i) {
        Image* plus =
            picture("Plus Sign", content->transform(), {}, tubArt("shelf/shelf_plus.svg"));
        plus->transform().setLocalRotationZ(90.0f);
        plus->gameObject().setActive(false);  // the room shows the ones it needs
        manager.plusSign.emplace_back(&plus->gameObject());
    }
    manager.soapPos =
        child("Soap Tutorial", view->transform(), {row->left + kShelfCell / 2, 0.0f, 0.0f});
}

// Lather spots over the unicorn, hidden until a soap touches them.
void addLatherSpots(TubManager& manager, Transform& unicorn) {
    const Sprite foam = tubArt("lather/lather_1.svg");
    for (Vec2 at : kLatherSpots) {
        Image* image = picture("Lather", unicorn, {at.x, at.y, 0.0f}, foam);
        image->setAlpha(0.0f);
        image->setEnabled(false);
        image->gameObject().layer = kLatherLayer;
        image->gameObject().addComponent<SoapBubles>();
        collider(image->gameObject(), kLatherCollider, false);
        manager.bubles.emplace_back(image);
    }
}

void addWetCoat(TubManager& manager, TubCharacter& unicorn) {
    Image* coat = picture("Wet Coat", manager.faceImages[0]->transform(), kWetCoatOnFace,
                          tubArt("wet_coat.svg"));
    coat->setAlpha(0.0f);
    collider(coat->gameObject(), kWetCoatCollider);
    auto* wet = coat->gameObject().addComponent<WaterSlpashes>();
    wet->tubCharacter = &unicorn;
    manager.waterSlpashes = wet;
    manager.waterSplashesOnFace = coat;
    manager.boxColliders.emplace_back(coat->gameObject().getComponent<eng::BoxCollider2D>());
}

eng::ParticleSystem* water(Transform& head, TubManager& manager) {
    GameObject* nozzle = child("Water", head, kNozzleAt);
    nozzle->transform().setLocalRotationZ(180.0f);  // the drops leave downwards
    auto* ps = nozzle->addComponent<eng::ParticleSystem>();
    ps->raycastTarget = false;
    ps->sprite = tubArt("shower/water_drop.svg");
    ps->playOnAwake = false;
    // Drops live until about the water line of the tub.
    ps->startLifetime = {0.62f, 0.7f};
    ps->startSpeed = {8.0f, 10.0f};
    ps->startSize = {0.3f, 0.45f};
    ps->gravityModifier = 4.0f;
    ps->coneAngle = 10.0f;
    ps->radius = 0.8f;
    ps->simulationSpace = eng::ParticleSystem::Space::World;
    ps->setEmissionRate(70.0f);
    ps->setMaxParticles(120);
    ps->collisionEnabled = true;
    ps->collisionLayerMask = 1u << kLatherLayer;
    nozzle->addComponent<ParticleCollision>()->tubManager = &manager;
    return ps;
}

BathRoomshower* showerHead(const char* name, Transform& room, Vec3 at, const Sprite& look,
                           TubManager& manager, const RoomRefs& refs) {
    GameObject* rest = child((std::string(name) + " Rest").c_str(), room, at);
    Image* image = picture(name, room, at, look, true);
    image->pivot = kShowerPivot;
    GameObject& head = image->gameObject();
    collider(head, kShowerCollider, false);
    auto* shower = head.addComponent<BathRoomshower>();
    shower->touchManager = refs.touchManager;
    shower->character = refs.unicorn;
    shower->backPos = rest;
    shower->ps = water(head.transform(), manager);
    shower->audioSource = sound(head, "audio/sfx/tub/tub_shower.sfx", true);
    shower->audioSource->setVolume(kShowerVolume);
    return shower;
}

void addShowers(TubManager& manager, Transform& room, const RoomRefs& refs) {
    BathRoomshower* lesson = showerHead("Shower", room, kDefaultShowerAt,
                                        tubArt("shower/shower_head.svg"), manager, refs);
    lesson->valueOfWash = kLessonShowerWash;
    lesson->showerName = "SHOWER_DEFAULT";
    lesson->arrows = &picture("Shower Arrows", lesson->transform(), kArrowsAt,
                              tubArt("shower/shower_arrows.svg"))
                          ->gameObject();
    // The finger comes and goes with the arrows (from the bath after the towel lesson) until the
    // head is first touched.
    Image* finger = picture("Shower Finger", lesson->arrows->transform(), kFingerAt,
                            Sprite::load("art/hud/hand.svg"));
    finger->transform().setLocalScale({kFingerScale, kFingerScale, 1.0f});
    lesson->fingr = &finger->gameObject();
    manager.defaultShower = lesson;
    manager.showerPos = child("Shower Tutorial", room, kShowerHandAt);

    BathRoomshower* special = showerHead("Video Shower", room, kVideoShowerAt,
                                         tubArt("shower/shower_head_gold.svg"), manager, refs);
    special->valueOfWash = kVideoShowerWash;
    special->showerName = "SHOWER_GOLD";
    special->isDragable = false;
    special->watchVideoIcon = &picture("Video Badge", special->transform(), kVideoBadgeAt,
                                       tubArt("shower/video_badge.svg"))
                                   ->gameObject();
    auto* offer = special->gameObject().addComponent<RewardedAdAdapter>();
    offer->PlacementName = "ShowerHead2";
    offer->OnRewardComplete.addListener([target = Ref<BathRoomshower>(special)] {
        if (!target) return;
        target->makeshowerAvailable();
        target->isDragable = true;
    });
}

void addTowels(TubManager& manager, Transform& room, const RoomRefs& refs) {
    for (size_t i = 0; i < kTowelsAt.size(); ++i) {
        picture("Towel Hook", room, kHooksAt[i], tubArt("towels/towel_hook.svg"));
        GameObject* place = child("Towel Place", room, kTowelsAt[i]);
        Image* image = picture("Towel", place->transform(), {}, tubArt(kTowelLooks[i].rest));
        collider(image->gameObject(), kTowelCollider);
        auto* towel = image->gameObject().addComponent<Towel>();
        towel->placeSprite = image->sprite;
        towel->holdingSprite = tubArt(kTowelLooks[i].held);
        towel->parent = place;
        towel->touchManager = refs.touchManager;
        towel->tubCharacter = refs.unicorn;
        giveSounds(*towel);
        towel->towelSound =
            sound(*child("Rub Sound", image->transform()), "audio/sfx/tub/tub_towel_rub.sfx");
        manager.towells.emplace_back(image);
        manager.boxColliders.emplace_back(image->gameObject().getComponent<eng::BoxCollider2D>());
    }
    manager.towelPos = child("Towel Tutorial", room, kTowelsAt[0]);
    manager.towelDrag1 = child("Towel Slide From", room, kTowelDragFrom);
    manager.towelDrag2 = child("Towel Slide To", room, kTowelDragTo);
}

Image* taskBar(const char* name, Transform& room, const char* frame, const char* fill) {
    Image* back = picture(name, room, kTaskBarAt, tubArt(frame));
    Image* bar = picture("Fill", back->transform(), kTaskFillAt, tubArt(fill));
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.0f;
    back->gameObject().setActive(false);
    return bar;
}

eng::ParticleSystem* bubbles(Transform& unicorn) {
    GameObject* o = child("Bubbles", unicorn, kBubblesAt);
    auto* ps = o->addComponent<eng::ParticleSystem>();
    ps->raycastTarget = false;
    ps->sprite = tubArt("foam/bubble.svg");
    ps->playOnAwake = false;
    // Along the water across the tub, rising.
    ps->shape = eng::ParticleSystem::Shape::Box;
    ps->boxSize = {8.0f, 0.3f};
    ps->startLifetime = {1.5f, 2.5f};
    ps->startSpeed = {0.8f, 1.6f};
    ps->startSize = {0.35f, 0.7f};
    ps->fadeOut = true;
    ps->setEmissionRate(12.0f);
    ps->setMaxParticles(60);
    return ps;
}

eng::ParticleSystem* soapBurst(Transform& room) {
    auto* ps = child("Soap Burst", room)->addComponent<eng::ParticleSystem>();
    ps->raycastTarget = false;
    ps->sprite = tubArt("foam/bubble.svg");
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 1.0f;
    ps->bursts = {{0.0f, 30}};
    ps->setEmissionRate(0.0f);
    ps->shape = eng::ParticleSystem::Shape::Circle;
    ps->radius = 1.5f;
    ps->startLifetime = {0.8f, 1.4f};
    ps->startSpeed = {1.5f, 3.0f};
    ps->startSize = {0.4f, 0.8f};
    ps->fadeOut = true;
    ps->simulationSpace = eng::ParticleSystem::Space::World;
    ps->setMaxParticles(40);
    return ps;
}

// The touch hub: three parents (a held item lives in the last, drawn over the whole room), the
// three rest heights and the area where released items may rest.
void setUpTouchHub(TouchManager& hub, Transform& room) {
    for (const char* name : {"Upper Items", "Lower Items", "Held Items"})
        hub.parents.emplace_back(child(name, room));
    for (float y : kRestHeights)
        hub.itemPostionRefs.emplace_back(child("Rest Height", room, {0.0f, y, 0.0f}));
    GameObject* area = child("Play Area", room);
    collider(*area, kPlayArea);
    hub.boundary_Collider = area->addComponent<Boundary_Collider>();
}

}  // namespace

TubRoom buildTubRoom() {
    ensurePersistentObjects();
    TubRoom tub;
    GameObject* room = GameObject::create("Room");
    room->addComponent<eng::Canvas>();
    tub.room = room;
    Transform& content = room->transform();
    picture("Background", content, {}, tubArt("background.svg"));
    picture("Shower Rail", content, kRailAt, tubArt("shower/shower_rail.svg"));
    picture("Tub Back", content, kTubBackAt, tubArt("tub_back.svg"));
    tub.waterLayers.emplace_back(
        picture("Water Back", content, kWaterBackAt, tubArt("water/water_back_plain.svg")));

    UiManager* hud = buildHud(room);
    auto* manager = GameObject::create("Game Manager")->addComponent<TubManager>();
    tub.manager = manager;
    setUpRoomManager(*manager, hud, content, kUnicornAt, &buildUnicorn<TubCharacter>);
    auto* unicorn = static_cast<TubCharacter*>(manager->selectedCharacter.get());
    addLatherSpots(*manager, unicorn->transform());
    addWetCoat(*manager, *unicorn);
    manager->bublesPS = bubbles(unicorn->transform());

    tub.waterLayers.emplace_back(
        picture("Water Front", content, kWaterFrontAt, tubArt("water/water_front_plain.svg")));
    picture("Tub Front", content, kTubFrontAt, tubArt("tub_front.svg"));

    const RoomRefs refs{manager->touchManager, unicorn, soapBurst(content)};
    buildShelf(*manager, content);
    addSoapTemplates(*manager, content, refs);
    addShowers(*manager, content, refs);
    addTowels(*manager, content, refs);
    manager->fillBar =
        taskBar("Task Bar", content, "taskbar/task_frame.svg", "taskbar/task_fill.svg");
    manager->towellBar =
        taskBar("Towel Bar", content, "taskbar/towel_frame.svg", "taskbar/towel_fill.svg");
    Image* fin = picture("Fin", content, kFinAt, tubArt("fin.svg"));
    fin->gameObject().setActive(false);
    manager->fin = &fin->gameObject();
    setUpTouchHub(*manager->touchManager, content);
    return tub;
}

void buildTubScene(eng::Scene&) {
    TubRoom tub = buildTubRoom();
    // The bombs join the soaps on the shelf; the shop then has an entry for each of them.
    buildBathBombs(*tub.manager, tub.room->transform(), tub.waterLayers);
    buildTubShop(*tub.manager, *tub.manager->uiManager, tub.room->transform());
}

}  // namespace game
