/*
 * Builds the kitchen from its layout: the shared shell first, then the unicorn's eating gear, the
 * plates, one template per food and drink, and the tissues, feeder, bowl, hints and shop. Objects
 * are looked up by their layout names and wired into KitchenManager, CharacterEating and the
 * items. KitchenRefs carries what the items share, so it is filled before the first item is made.
 * The order in buildKitchenScene matters, because later steps read fields that earlier ones set,
 * such as the unicorn's dirt and the first tissue.
 */
#include "game/rooms/kitchen/KitchenScene.h"

#include <map>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/ClipParser.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/GameConstants.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/kit/Particles.h"
#include "game/kit/RoomShell.h"
#include "game/kit/StuckHint.h"
#include "game/kit/TissueCorner.h"
#include "game/kit/UiParts.h"
#include "game/rooms/kitchen/CharacterEating.h"
#include "game/rooms/kitchen/DirtOnFace.h"
#include "game/rooms/kitchen/EatingFruits.h"
#include "game/rooms/kitchen/Feeder.h"
#include "game/rooms/kitchen/Juice.h"
#include "game/rooms/kitchen/KitchenManager.h"
#include "game/rooms/kitchen/Mixture.h"
#include "game/rooms/kitchen/Plate.h"
#include "game/rooms/kitchen/random.h"
#include "game/rooms/kitchen/shop/KitchenShopBuilder.h"

namespace game {
namespace {

namespace GC = GameConstants;
using ui::picture;
using ui::sfx;
using ui::sfxSource;
using ui::trigger;

using eng::AudioSource;
using eng::GameObject;
using eng::Image;
using eng::Layout;
using eng::LayoutRow;
using eng::Ref;
using eng::Sprite;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

constexpr const char* kLayout = "art/rooms/kitchen/layout.toml";
constexpr const char* kPropsClips[] = {"kitchen_rest",   "kitchen_eat",   "kitchen_vegetable",
                                       "kitchen_bottle", "kitchen_straw", "kitchen_feeder",
                                       "kitchen_cool"};
// The random mouths of the eating clips are the unicorn's first few.
constexpr size_t kEatingMouths = 3;
constexpr float kLabelFontSize = 44.0f;
constexpr Vec2 kLabelBox{120.0f, 60.0f};

Sprite kitchenArt(const std::string& file) {
    return Sprite::load("art/rooms/kitchen/" + file);
}

Vec2 size(const Layout& layout, const char* name) {
    Vec3 v = layout.pointValue(name);
    return {v.x, v.y};
}

// What every food and drink of the room shares.
struct KitchenRefs {
    Ref<TouchManager> touchManager;
    Ref<CharacterEating> unicorn;
    Ref<eng::ParticleSystem> sparkles;
    /// The eating sounds by file: they play on the unicorn, since an eaten item is hidden.
    std::map<std::string, Ref<AudioSource>> voices;
    // Held by value, because the template builders keep a copy of this struct and can run after
    // the scene function and its shell are gone.
    Layout layout;
};

// Adds a new AudioSource on each call, so it is meant to run once per item.
void giveSounds(Touch_Drag& item, const char* hold, const char* drop) {
    item.audioSource = item.gameObject().addComponent<AudioSource>();
    item.holdSound = sfx(hold);
    item.dropSound = sfx(drop);
}

// Gives an item the wiring common to the room. It sets neither plate nor orignalPos, so the feeder
// and the spoon get their resting place from their own builders.
void setUpFood(FoodItems& food, const KitchenRefs& refs, const std::string& sound) {
    food.touchManager = refs.touchManager;
    food.eatCharacter = refs.unicorn;
    food.ps = refs.sparkles;
    food.defaultScale = refs.layout.value("itemScale");
    // Looked up with find, since refs is const. A file name that eatingVoices did not add leaves
    // eatSound unset, and the item is then eaten without its sound.
    if (auto it = refs.voices.find(sound); it != refs.voices.end()) food.eatSound = it->second;
    trigger(food.gameObject(), size(refs.layout, "foodBox"));
    giveSounds(food, "pickup.sfx", "kitchen/kitchen_plate.sfx");
}

GameObject* foodOfKind(size_t k, Transform* parent, const KitchenRefs& refs) {
    const LayoutRow& kind = refs.layout.kinds("food").rows[k];
    Image* image =
        picture("Food " + kind.text("name"), *parent, {}, kitchenArt(kind.text("drawing")), true);
    auto* food = image->gameObject().addComponent<EatingFruits>();
    // The row number becomes the enum value, so the rows of the "food" table have to keep the
    // order of EATINGTHINGS: row 0 is value 0, row 3 is value 3.
    food->eATINGTHINGS = static_cast<EATINGTHINGS>(k);
    food->isVegetable = kind.flag("vegetable");
    food->priceOfItem = kind.integer("price");
    setUpFood(*food, refs, kind.text("sound"));
    return &image->gameObject();
}

GameObject* drinkOfKind(size_t k, Transform* parent, const KitchenRefs& refs) {
    const LayoutRow& kind = refs.layout.kinds("drink").rows[k];
    Image* image =
        picture("Drink " + kind.text("name"), *parent, {}, kitchenArt(kind.text("drawing")), true);
    auto* drink = image->gameObject().addComponent<Juice>();
    // Any text other than "bottle" makes a glass with a straw, which changes both the drinking
    // animation and the mirroring of the held picture.
    const bool bottle = kind.text("drink") == "bottle";
    // Row order has to match JuiceThings. The stored count is kept under this value, so moving a
    // row would give a drink another drink's stock.
    drink->juiceThings = static_cast<JuiceThings>(k);
    drink->drinkingAnimation = bottle ? GC::playJuiceDrinkAnim : GC::playJuiceDrinkAnim2;
    // A glass stands on the unicorn's right with its straw leaning to the mouth.
    drink->isRightPipeGlass = !bottle;
    drink->feelsCool = kind.flag("cool");
    drink->isChewy = kind.flag("chewy");
    drink->priceOfItem = kind.integer("price");
    setUpFood(*drink, refs, "kitchen/kitchen_slurp.sfx");
    return &image->gameObject();
}

using KindBuilder = GameObject* (*)(size_t, Transform*, const KitchenRefs&);

// Makes one template per layout row and gives it a builder for further copies, so a copy goes
// through the same set-up as its template. Templates join allItemsOfKitchen in row order, which is
// the order in which startGame has them fill the basket.
void addTemplates(KitchenManager& manager, const char* kinds, KindBuilder build,
                  Transform& templates, const KitchenRefs& refs) {
    const size_t count = refs.layout.kinds(kinds).rows.size();
    for (size_t k = 0; k < count; ++k) {
        GameObject* item = build(k, &templates, refs);
        // The captures are by value: the builder is called later for new copies, when the caller's
        // refs no longer exists.
        item->setPrefab([k, build, refs](Transform* parent) { return build(k, parent, refs); });
        manager.allItemsOfKitchen.emplace_back(item->getComponent<FoodItems>());
    }
}

// The plates are "Plate 0", "Plate 1" ... as far as the layout goes.
void addPlates(KitchenManager& manager, const RoomShell& shell) {
    const eng::LayoutObjects& objects = shell.objects;
    for (int i = 0;; ++i) {
        const std::string name = "Plate " + std::to_string(i);
        // The first gap ends the search: a layout with "Plate 0", "Plate 1" and "Plate 3" gives
        // two plates.
        if (!shell.layout.find(name)) break;
        GameObject* object = objects.object(name);
        auto* plate = object->addComponent<Plate>();
        plate->ItemPosition = objects.object(name + " Place");
        plate->ItemsParent = objects.object(name + " Items");
        plate->plusSign = objects.object(name + " Plus");
        eng::Text* label = ui::label(*objects.transform(name + " Label"), {}, "", kLabelFontSize,
                                     kLabelBox, eng::Color::hex(0xFFFFFF));
        label->outlineWidth = 4.0f;
        label->gameObject().setActive(false);
        plate->numberOfItmsText = label;
        // The place in the list equals the number in the name, so plates[0] is "Plate 0", the one
        // startGame leaves alone on the first visit.
        manager.plates.emplace_back(plate);
    }
}

// What the unicorn holds and wears while it eats, on its face, and the clips that show them.
void dressForEating(CharacterEating& unicorn, KitchenManager& manager, const Layout& layout) {
    // faceImages must already hold the face, since its first entry is used unchecked. The pictures
    // become its children and so move with it.
    Transform& face = manager.faceImages[0]->transform();
    // Makes a picture at its layout place, hidden until it is needed and with raycastTarget off so
    // that it takes no touches.
    auto prop = [&](const char* name, const char* place, const Sprite& sprite) {
        Image* image = picture(name, face, layout.pointValue(place), sprite);
        image->raycastTarget = false;
        image->gameObject().setActive(false);
        return image;
    };
    unicorn.eatingFruitImage = prop("Eating Fruit", "fruitOnFace", kitchenArt("foods/food_1.svg"));
    unicorn.juiceImage = prop("Juice", "juiceOnFace", kitchenArt("drinks/drink_1.svg"));
    // Filled before the held feeder is made, because that picture starts with frame 0.
    unicorn.feederReplacement = {kitchenArt("feeder.svg"), kitchenArt("feeder_half.svg")};
    unicorn.feeder = prop("Held Feeder", "feederOnFace", unicorn.feederReplacement[0]);
    manager.eatingLip = prop("Eating Lip", "lipOnFace", kitchenArt("eating_lip.svg"));

    Image* dirt =
        picture("Face Dirt", face, layout.pointValue("dirtOnFace"), kitchenArt("face_dirt.svg"));
    dirt->raycastTarget = false;
    // Unlike the props, the dirt stays active and starts out fully transparent, so showing it is a
    // matter of alpha.
    dirt->setAlpha(0.0f);
    trigger(dirt->gameObject(), size(layout, "dirtBox"));
    auto* wipe = dirt->gameObject().addComponent<DirtOnFace>();
    wipe->characterEating = &unicorn;
    unicorn.dirt = dirt;
    unicorn.dirtOnFace = wipe;
    // The same DirtOnFace goes to the unicorn and the manager, so the task bar and the hints read
    // the very dirt that is on the face.
    manager.dirtOnFace = wipe;

    // Stops at the shorter of the two limits: five expressions give the first three, two
    // expressions give both.
    for (size_t i = 0; i < kEatingMouths && i < unicorn.diffrentExp.size(); ++i)
        unicorn.aithMouth.push_back(unicorn.diffrentExp[i]);
    unicorn.angerSound = sfx("kitchen/kitchen_hmm.sfx");
    unicorn.excitedSound = {sfx("giggle_small.sfx"), sfx("chime.sfx")};
    GameObject* mouth = ui::child("Crumbs", face, layout.pointValue("lipOnFace"));
    unicorn.startEatSound = sfxSource(*mouth, "pop.sfx");
    unicorn.eatingParticles =
        particles::burst(*mouth, Sprite::load("art/effects/sparkle.svg"), 10, 0.4f);

    // The trigger sits on the unicorn's own object, so it is shifted by "mouthAt" to cover the
    // mouth.
    eng::BoxCollider2D* box = trigger(unicorn.gameObject(), size(layout, "mouthBox"));
    Vec3 at = layout.pointValue("mouthAt");
    box->offset = {at.x, at.y};

    auto* props = unicorn.gameObject().addComponent<eng::Animation>();
    // A clip that fails to load is passed over, and the others are still added.
    for (const char* name : kPropsClips)
        if (auto clip = eng::ClipParser::load(std::string("anim/kitchen/") + name + ".clip"))
            props->addClip(clip);
    unicorn.props = props;
    // The strings are event names and must be spelled as the clips spell them. Without an
    // AnimationEvents on the unicorn nothing is bound.
    if (auto* events = unicorn.getComponent<eng::AnimationEvents>()) {
        ui::onEvent(*events, "ChangeItemScale", &unicorn, &CharacterEating::ChangeItemScale);
        ui::onEvent(*events, "changeFeederFrame1", &unicorn, &CharacterEating::changeFeederFrame1);
        ui::onEvent(*events, "changeFeederFrame2", &unicorn, &CharacterEating::changeFeederFrame2);
        ui::onEvent(*events, "playAngerSound", &unicorn, &CharacterEating::playAngerSound);
        ui::onEvent(*events, "playExcitedSounds", &unicorn, &CharacterEating::playExcitedSounds);
        ui::onEvent(*events, "playEatingParticles", &unicorn,
                    &CharacterEating::playEatingParticles);
        ui::onEvent(*events, "playAithMouth", &unicorn, &CharacterEating::playAithMouth);
    }
}

// Builds the tissue box and returns the first tissue, which the feeder needs for its pointing
// hand. The two wipe points go to the manager, whose wiping lesson shows no hand unless both are
// there.
GameObject* addTissues(KitchenManager& manager, const RoomShell& shell, const KitchenRefs& refs) {
    const TissueLook look{kitchenArt("tissue.svg"), kitchenArt("tissue_used.svg"),
                          "kitchen/kitchen_tissue.sfx", "kitchen/kitchen_wipe.sfx"};
    GameObject* first = buildTissueBox(shell, refs.touchManager, look);
    manager.tissueBox = shell.objects.object("Tissue Box");
    manager.dirt1 = shell.objects.object("Dirt Wipe From");
    manager.dirt2 = shell.objects.object("Dirt Wipe To");
    return first;
}

void addFeeder(const RoomShell& shell, const KitchenRefs& refs, GameObject* firstTissue) {
    auto* feeder = shell.objects.object("Feeder")->addComponent<Feeder>();
    setUpFood(*feeder, refs, "kitchen/kitchen_feeder.sfx");
    // No plate is set here. While plate is null, a feeder let go away from the mouth skips the
    // reparenting and just slides to this place.
    feeder->orignalPos = shell.objects.object("Feeder Place");
    feeder->tissue = firstTissue;
}

void addBowl(CharacterEating& unicorn, KitchenManager& manager, const RoomShell& shell,
             const KitchenRefs& refs) {
    manager.spoon = shell.objects.object("Spoon");
    auto* spoon = manager.spoon->addComponent<Mixture>();
    setUpFood(*spoon, refs, "kitchen/kitchen_chew.sfx");
    // Must come after setUpFood, which sets defaultScale to the layout's "itemScale".
    spoon->defaultScale = 1.0f;
    spoon->mixtureInSpoon = shell.objects.object("Spoon Food");
    spoon->mixtureInBowl = shell.objects.object("Porridge");
    spoon->orignalPos = shell.objects.object("Spoon Place");
    spoon->spoonPositionOnCharacter =
        ui::child("Spoon At Mouth", manager.faceImages[0]->transform(),
                  shell.layout.pointValue("spoonOnFace"));
    // Set by dressForEating, so that has to run before the bowl is added.
    spoon->dirt = unicorn.dirt;
    spoon->mixtureAmount = shell.layout.value("porridgeLevel");
    Transform& porridge = spoon->mixtureInBowl->transform();
    // The porridge picture starts at the height stored in mixtureAmount, so the number and the
    // picture agree from the start.
    porridge.setLocalPosition({0.0f, spoon->mixtureAmount, 0.0f});
}

void addHints(const RoomShell& shell) {
    // The component sits on plate 0 but holds the plus signs and fingers of plates 0 and 1, so the
    // layout has to name the objects of both.
    auto* hint = shell.objects.object("Plate 0")->addComponent<random>();
    hint->plus1 = shell.objects.object("Plate 0 Plus");
    hint->plus2 = shell.objects.object("Plate 1 Plus");
    hint->fi1 = shell.objects.object("Plate 0 Finger");
    hint->fi2 = shell.objects.object("Plate 1 Finger");
}

std::map<std::string, Ref<AudioSource>> eatingVoices(CharacterEating& unicorn,
                                                     const Layout& layout) {
    std::map<std::string, Ref<AudioSource>> voices;
    auto add = [&](const std::string& file) {
        // One source per file: foods that name the same sound share it, and a repeated name adds
        // no second child to the unicorn.
        if (!voices.count(file))
            voices[file] = sfxSource(*ui::child("Eating Sound", unicorn.transform()), file);
    };
    for (const LayoutRow& kind : layout.kinds("food").rows) add(kind.text("sound"));
    // These are the names that the drinks, the feeder and the spoon pass to setUpFood. They must
    // match letter for letter, or the lookup there finds nothing.
    for (const char* file :
         {"kitchen/kitchen_slurp.sfx", "kitchen/kitchen_feeder.sfx", "kitchen/kitchen_chew.sfx"})
        add(file);
    return voices;
}

}  // namespace

void buildKitchenScene(eng::Scene&) {
    RoomShell shell;
    KitchenManager& manager = buildRoomShell<KitchenManager, CharacterEating>(kLayout, shell);
    // The static cast holds because buildRoomShell is told to use CharacterEating as its character
    // type.
    auto* unicorn = static_cast<CharacterEating*>(manager.selectedCharacter.get());
    const Layout& layout = shell.layout;
    dressForEating(*unicorn, manager, layout);

    GameObject* sparkleAt = ui::child("Food Sparkles", manager.faceImages[0]->transform(),
                                      layout.pointValue("lipOnFace"));
    // The voices are made here, ahead of the items, because setUpFood only looks sounds up and
    // never creates one.
    const KitchenRefs refs{
        manager.touchManager, unicorn,
        particles::burst(*sparkleAt, Sprite::load("art/effects/sparkle.svg"), 16, 0.8f),
        eatingVoices(*unicorn, layout), layout};
    manager.liveCopiesPerKind = layout.integerValue("liveCopiesPerKind");
    addPlates(manager, shell);
    Transform& templates = *shell.objects.transform("Food Templates");
    // Foods go in before drinks, so their copies are also the first to be asked for when the
    // basket is filled.
    addTemplates(manager, "food", &foodOfKind, templates, refs);
    addTemplates(manager, "drink", &drinkOfKind, templates, refs);
    for (const LayoutRow& kind : layout.kinds("food").rows)
        manager.fruitsIcons.push_back(kitchenArt(kind.text("drawing")));
    // One row per character, in the order of the character numbers, since changeColorOfLips gets
    // its values by that index.
    for (const LayoutRow& lips : layout.kinds("lips").rows) {
        eng::Color c = lips.color("color");
        // Scaled up to the 0..255 that the manager's lists hold; changeColorOfLips divides by 255
        // again, so 0.5 is stored as 127.5 and comes back as 0.5.
        manager.r.push_back(c.r * 255.0f);
        manager.g.push_back(c.g * 255.0f);
        manager.b.push_back(c.b * 255.0f);
    }

    // The inner call runs first: the tissues are built, and their first one is handed to the
    // feeder.
    addFeeder(shell, refs, addTissues(manager, shell, refs));
    buildDustbin(manager, shell);
    addBowl(*unicorn, manager, shell, refs);
    addHints(shell);
    // The same object as the feeder's orignalPos, so the first-visit hand starts where the bottle
    // rests.
    manager.feederPos = shell.objects.object("Feeder Place");
    manager.bubleForAskingFood = shell.objects.object("Food Bubble");
    StuckHint& hint = addStuckHint(shell, manager, manager);
    if (manager.uiManager) buildKitchenShop(manager, *manager.uiManager, shell.content());
    // Read after the shop step, so that a kitchenShop set during it is the one the hint gets.
    hint.covers.emplace_back(manager.kitchenShop);
    Image* fill = shell.objects.image("Task Fill");
    // The manager changes nothing but fillAmount, and the horizontal method makes that show as a
    // bar growing sideways. It starts at 0, an empty bar.
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    manager.fillBar = fill;
}

}  // namespace game
