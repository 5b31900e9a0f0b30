/*
 * Assembles the tub room from a layout file and wires its parts to one TubManager. buildTubRoom
 * has the shell create the room, manager and unicorn, then hangs lather, wet coat, shelf, soap
 * templates, showers, towels and task bars on them; buildTubScene adds the bath bombs and the
 * shop. The helpers run in order, because later ones read what earlier ones stored in the manager
 * or in RoomRefs. Soaps are built by a function that their templates also keep, so a copy is wired
 * just like the template.
 */
#include "game/rooms/tub/TubScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/core/VideoOffers.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/kit/Particles.h"
#include "game/kit/PhysicsLayers.h"
#include "game/kit/RoomShell.h"
#include "game/kit/ScrollingRow.h"
#include "game/kit/StuckHint.h"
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
#include "game/rooms/tub/shop/TubShopBuilder.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {
namespace {

using ui::picture;
using ui::sfx;
using ui::sfxSource;
using ui::trigger;

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Layout;
using eng::LayoutObjects;
using eng::Ref;
using eng::Sprite;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

constexpr const char* kLayout = "art/rooms/tub/layout.toml";

Sprite tubArt(const std::string& file) {
    return Sprite::load("art/rooms/tub/" + file);
}

// What every touch item of the room shares.
struct RoomRefs {
    Ref<TouchManager> touchManager;
    Ref<TubCharacter> unicorn;
    Ref<eng::ParticleSystem> soapBurst;
    // Held by value, not by reference: the soap templates' builder functions capture RoomRefs and
    // can run long after the RoomShell local to buildTubRoom is gone.
    Layout layout;
};

// Adds a new audio source to the item at each call, so call it once per item. The pickup and drop
// sounds are the same for soaps and towels.
void giveSounds(Touch_Drag& item) {
    item.audioSource = item.gameObject().addComponent<eng::AudioSource>();
    item.holdSound = sfx("pickup.sfx");
    item.dropSound = sfx("drop.sfx");
}

// A soap in its dish, as a template and as every copy of it: the dish is what the shelf holds.
GameObject* soapInDish(SoapNumber number, Transform* parent, const RoomRefs& refs) {
    // The enum value is the row index, so the layout's soap rows must stand in the order of
    // SoapNumber. The drawing number is read from the row and may differ from the index: row 0
    // with drawing 3 shows soap_3.svg.
    const eng::LayoutRow& kind = refs.layout.kinds("soap").rows[static_cast<size_t>(number)];
    const std::string n = std::to_string(kind.integer("drawing"));
    GameObject* dish = GameObject::create("Soap Dish " + n, parent);
    Image* plate = dish->addComponent<Image>();
    plate->sprite = tubArt("soaps/soap_dish.svg");
    plate->setNativeSize();
    plate->raycastTarget = false;

    // The soap has to stay the dish's first child: addSoapTemplates and copyWithShelfUnit both
    // find it with child(0). Anything added to the dish must come after it.
    Image* bar = picture(("Soap " + n).c_str(), dish->transform(), {},
                         tubArt("soaps/soap_" + n + ".svg"), true);
    GameObject& body = bar->gameObject();
    // The shelf copy gets this box enabled in startMakingCloneOfRemainingTubItems.
    trigger(body, refs.layout.sizeValue("soapCollider"), false);
    auto* soap = body.addComponent<Soap>();
    soap->soapNumber = number;
    soap->priceOfItem = kind.integer("price");
    soap->bubleSprite = tubArt("lather/lather_" + n + ".svg");
    soap->colorOfSoap = kind.color("burst");
    // A released soap flies back to this dish and is put at its local zero, so the dish may be
    // moved along the shelf without the soap losing its place.
    soap->parent = dish;
    soap->touchManager = refs.touchManager;
    soap->tubCharacter = refs.unicorn;
    // One burst system serves all the soaps; each copy points at the same one.
    soap->ps = refs.soapBurst;
    giveSounds(*soap);
    soap->soapRubbing =
        sfxSource(*ui::child("Rub Sound", body.transform()), "tub/tub_soap_rub.sfx", true);
    return dish;
}

// Makes one template per soap row and appends its Soap, not its dish, to allTubItems.
// buildBathBombs appends later, so the soaps come first in that list.
void addSoapTemplates(TubManager& manager, Transform& templates, const RoomRefs& refs) {
    const size_t kinds = refs.layout.kinds("soap").rows.size();
    for (size_t k = 0; k < kinds; ++k) {
        auto number = static_cast<SoapNumber>(k);
        GameObject* dish = soapInDish(number, &templates, refs);
        // The function takes number and refs by value, since both are locals here and the template
        // keeps the function after this loop ends.
        dish->setPrefab(
            [number, refs](Transform* parent) { return soapInDish(number, parent, refs); });
        manager.allTubItems.emplace_back(
            dish->transform().child(0)->gameObject().getComponent<Soap>());
    }
}

// Lays out the scrolling shelf and stores its content object in the manager. It must run before
// the bombs are built, because makeBomb reads scrollParent as each bomb's place to return to.
void buildShelf(TubManager& manager, const RoomShell& shell) {
    const Layout& layout = shell.layout;
    GameObject* view = shell.objects.object("Shelf View");
    GameObject* content = shell.objects.object("Shelf Content");
    const float length = layout.value("shelfViewLength"), cell = layout.value("shelfCell");
    // The row lays the items out and tells the view how far they reach.
    eng::ScrollRect* scroll = makeScrollingRow(*view, *content).scroll;
    auto* row = content->addComponent<eng::HorizontalLayoutGroup>();
    row->cellWidth = cell;
    row->spacing = layout.value("shelfGap");
    // The row starts at the view's left edge, measured from its middle: a view 10 long starts at
    // -5.
    row->left = -length / 2;
    row->rowHeight = layout.value("shelfViewDepth");
    row->scrollRect = scroll;
    row->arrange();  // the view starts with the row's bounds, not a guess
    manager.scrollParent = content;

    // The signs are children of the same content as the items, so they take part in the row's
    // sibling order, which itemUsed relies on when it passes an index to adjustPlusSignOnTable.
    for (int i = 0; i < layout.integerValue("plusSigns"); ++i) {
        Image* plus =
            picture("Plus Sign", content->transform(), {}, tubArt("shelf/shelf_plus.svg"));
        plus->transform().setLocalRotationZ(90.0f);
        plus->gameObject().setActive(false);  // the room shows the ones it needs
        manager.plusSign.emplace_back(&plus->gameObject());
    }
    // The hand's anchor is the middle of the first cell: with left at -5 and a cell of 2 it sits
    // at -4. It hangs on the view, not on the content, so scrolling the row does not carry it
    // away.
    manager.soapPos =
        ui::child("Soap Tutorial", view->transform(), {row->left + cell / 2, 0.0f, 0.0f});
}

// Lather spots over the unicorn, hidden until a soap touches them.
void addLatherSpots(TubManager& manager, Transform& unicorn, const Layout& layout) {
    const Sprite foam = tubArt("lather/lather_1.svg");
    const Vec2 box = layout.sizeValue("latherCollider");
    for (Vec3 at : layout.points("lather")) {
        Image* image = picture("Lather", unicorn, at, foam);
        // Alpha zero and the disabled image both hide the spot; whoever shows lather has to undo
        // both.
        image->setAlpha(0.0f);
        image->setEnabled(false);
        // The shower drops collide with this layer alone (see water), so a spot on another layer
        // could not be washed.
        image->gameObject().layer = layers::Lather;
        image->gameObject().addComponent<SoapBubles>();
        trigger(image->gameObject(), box, false);
        manager.bubles.emplace_back(image);
    }
}

// Hangs the coat on the first face image, so it follows the head. The shell must already have
// filled faceImages, as the first entry is used unchecked.
void addWetCoat(TubManager& manager, TubCharacter& unicorn, const Layout& layout) {
    Image* coat = picture("Wet Coat", manager.faceImages[0]->transform(),
                          layout.pointValue("wetCoatOnFace"), tubArt("wet_coat.svg"));
    coat->setAlpha(0.0f);
    trigger(coat->gameObject(), layout.sizeValue("wetCoatCollider"));
    auto* wet = coat->gameObject().addComponent<WaterSlpashes>();
    wet->tubCharacter = &unicorn;
    manager.waterSlpashes = wet;
    manager.waterSplashesOnFace = coat;
    // Listed with the room's colliders so the coat is not rubbed while the shop is open; addTowels
    // does the same for each towel.
    manager.boxColliders.emplace_back(coat->gameObject().getComponent<eng::BoxCollider2D>());
}

// Drops live until about the water line of the tub, and do not fade before it.
eng::ParticleSystem* water(GameObject& nozzle, TubManager& manager) {
    eng::ParticleSystem* ps =
        particles::stream(nozzle, tubArt("shower/water_drop.svg"), 70.0f, 10.0f);
    ps->fadeOut = false;
    ps->startLifetime = {0.62f, 0.7f};
    ps->startSpeed = {8.0f, 10.0f};
    ps->startSize = {0.3f, 0.45f};
    ps->gravityModifier = 4.0f;
    ps->radius = 0.8f;
    // In world space, drops already falling keep their own path when the child drags the head.
    ps->simulationSpace = eng::ParticleSystem::Space::World;
    ps->setMaxParticles(120);
    ps->collisionEnabled = true;
    ps->collisionLayerMask = layers::mask(layers::Lather);
    nozzle.addComponent<ParticleCollision>()->tubManager = &manager;
    return ps;
}

// Builds what both heads share; the caller sets wash strength and name. The layout must hold the
// head, the nozzle and an object called name plus " Rest", so "Video Shower" goes back to "Video
// Shower Rest".
BathRoomshower* showerHead(const char* name, const char* nozzle, TubManager& manager,
                           const RoomShell& shell, const RoomRefs& refs) {
    GameObject& head = *shell.objects.object(name);
    trigger(head, shell.layout.sizeValue("showerCollider"), false);
    auto* shower = head.addComponent<BathRoomshower>();
    shower->touchManager = refs.touchManager;
    shower->character = refs.unicorn;
    shower->backPos = shell.objects.object(std::string(name) + " Rest");
    shower->ps = water(*shell.objects.object(nozzle), manager);
    shower->audioSource = sfxSource(head, "tub/tub_shower.sfx", true);
    shower->audioSource->setVolume(shell.layout.value("showerVolume"));
    return shower;
}

void addShowers(TubManager& manager, const RoomShell& shell, const RoomRefs& refs) {
    BathRoomshower* lesson = showerHead("Shower", "Water", manager, shell, refs);
    lesson->valueOfWash = shell.layout.value("lessonShowerWash");
    lesson->showerName = "SHOWER_DEFAULT";
    // The finger comes and goes with the arrows (from the bath after the towel lesson) until the
    // head is first touched.
    lesson->arrows = shell.objects.object("Shower Arrows");
    lesson->fingr = shell.objects.object("Shower Finger");
    manager.defaultShower = lesson;
    manager.showerPos = shell.objects.object("Shower Tutorial");

    BathRoomshower* special = showerHead("Video Shower", "Video Water", manager, shell, refs);
    special->valueOfWash = shell.layout.value("videoShowerWash");
    special->showerName = "SHOWER_GOLD";
    // The golden head cannot be dragged until the reward arrives; the listener below then makes it
    // available and lifts this lock.
    special->isDragable = false;
    special->watchVideoIcon = shell.objects.object("Video Badge");
    auto* offer = special->gameObject().addComponent<RewardedAdAdapter>();
    offer->PlacementName = "ShowerHead2";
    // The reward can arrive at some later time, so the listener keeps a Ref and tests it before
    // touching the head.
    offer->OnRewardComplete.addListener([target = Ref<BathRoomshower>(special)] {
        if (!target) return;
        target->makeshowerAvailable();
        target->isDragable = true;
    });
    // Switched off by a grown-up, the golden head that asks for a video is not there.
    if (!VideoOffers::allowed()) special->gameObject().setActive(false);
}

// Each layout row gives a hook, a place and a towel. The place stays on the wall while the towel
// is dragged, and as the towel's parent it marks where a released towel returns.
void addTowels(TubManager& manager, const RoomShell& shell, const RoomRefs& refs) {
    Transform& wall = *shell.objects.transform("Towels");
    const Vec2 box = shell.layout.sizeValue("towelCollider");
    for (const eng::LayoutRow& kind : shell.layout.kinds("towel").rows) {
        picture("Towel Hook", wall, kind.point("hook"), tubArt("towels/towel_hook.svg"));
        GameObject* place = ui::child("Towel Place", wall, kind.point("at"));
        Image* image = picture("Towel", place->transform(), {}, tubArt(kind.text("rest")));
        trigger(image->gameObject(), box);
        auto* towel = image->gameObject().addComponent<Towel>();
        // The sprite the towel hangs with is kept here, because the held one replaces it during a
        // drag and it has to be restored afterwards.
        towel->placeSprite = image->sprite;
        towel->holdingSprite = tubArt(kind.text("held"));
        towel->parent = place;
        towel->touchManager = refs.touchManager;
        towel->tubCharacter = refs.unicorn;
        giveSounds(*towel);
        towel->towelSound =
            sfxSource(*ui::child("Rub Sound", image->transform()), "tub/tub_towel_rub.sfx");
        manager.towells.emplace_back(image);
        manager.boxColliders.emplace_back(image->gameObject().getComponent<eng::BoxCollider2D>());
    }
    manager.towelPos = shell.objects.object("Towel Tutorial");
    manager.towelDrag1 = shell.objects.object("Towel Slide From");
    manager.towelDrag2 = shell.objects.object("Towel Slide To");
}

// Turns a layout image into a bar that fills sideways, starting empty. The manager and
// WaterSlpashes then drive it by writing fillAmount between passes.
Image* taskBar(const RoomShell& shell, const char* fill) {
    Image* bar = shell.objects.image(fill);
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.0f;
    return bar;
}

// Along the water across the tub, rising.
eng::ParticleSystem* bubbles(Transform& unicorn, const Layout& layout) {
    // A child of the unicorn, so the strip of bubbles moves with it. The box is wide and flat, 8
    // by 0.3, to spread them along the water line.
    GameObject* at = ui::child("Bubbles", unicorn, layout.pointValue("bubblesOnUnicorn"));
    eng::ParticleSystem* ps = particles::stream(*at, tubArt("foam/bubble.svg"), 12.0f, 25.0f);
    ps->shape = eng::ParticleSystem::Shape::Box;
    ps->boxSize = {8.0f, 0.3f};
    ps->startLifetime = {1.5f, 2.5f};
    ps->startSpeed = {0.8f, 1.6f};
    ps->startSize = {0.35f, 0.7f};
    ps->setMaxParticles(60);
    return ps;
}

eng::ParticleSystem* soapBurst(GameObject& at) {
    eng::ParticleSystem* ps = particles::burst(at, tubArt("foam/bubble.svg"), 30, 1.5f);
    ps->startLifetime = {0.8f, 1.4f};
    ps->startSpeed = {1.5f, 3.0f};
    ps->startSize = {0.4f, 0.8f};
    // World space leaves the bubbles where they were released while the soap moves on.
    ps->simulationSpace = eng::ParticleSystem::Space::World;
    ps->setMaxParticles(40);
    return ps;
}

}  // namespace

// Returns the room without bombs or shop. The pointers in the result belong to the built objects,
// not to the caller.
TubRoom buildTubRoom() {
    RoomShell shell;
    TubManager& manager = buildRoomShell<TubManager, TubCharacter>(kLayout, shell);
    // The back layer must come first and the front last: waterSprites gives index 0 the back
    // drawing, and effectsRoot puts the bombs' effects over the last layer.
    TubRoom tub{shell.room,
                &manager,
                {shell.objects.image("Water Back"), shell.objects.image("Water Front")}};
    // The cast holds because the shell was built with TubCharacter as its character type.
    auto* unicorn = static_cast<TubCharacter*>(manager.selectedCharacter.get());
    addLatherSpots(manager, unicorn->transform(), shell.layout);
    addWetCoat(manager, *unicorn, shell.layout);
    manager.bublesPS = bubbles(unicorn->transform(), shell.layout);

    // Made only now, since it needs the manager's touch manager and the unicorn from the shell.
    const RoomRefs refs{manager.touchManager, unicorn,
                        soapBurst(*shell.objects.object("Soap Burst")), shell.layout};
    buildShelf(manager, shell);
    addSoapTemplates(manager, *shell.objects.transform("Soap Templates"), refs);
    addShowers(manager, shell, refs);
    addTowels(manager, shell, refs);
    manager.fillBar = taskBar(shell, "Fill");
    manager.towellBar = taskBar(shell, "Towel Fill");
    manager.fin = shell.objects.object("Fin");
    tub.hint = &addStuckHint(shell, manager, manager);
    return tub;
}

// Finishes the room in a fixed order. The bombs need the shelf, touch manager and unicorn that
// buildTubRoom stored, and the hint can only be told about tubShop once the shop exists.
void buildTubScene(eng::Scene&) {
    TubRoom tub = buildTubRoom();
    // The bombs join the soaps on the shelf; the shop then has an entry for each of them.
    buildBathBombs(*tub.manager, tub.room->transform(), tub.waterLayers);
    buildTubShop(*tub.manager, *tub.manager->uiManager, tub.room->transform());
    tub.hint->covers.emplace_back(tub.manager->tubShop);
}

}  // namespace game
