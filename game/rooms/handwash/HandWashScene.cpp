/*
 * Builds the hand wash room from its layout: it finds the named objects in the room shell, adds
 * components to them and wires these to each other and to the manager. The soap, basin, hands,
 * hints and way back are built in turn, and the basin must come before the hands, because the
 * bubbles and the basin each hold a link to the other. The washing clip closes the loop: its last
 * event calls back into the bubbles component, which ends the washing. Objects are looked up by
 * name, so the names here must match those in the layout.
 */
#include "game/rooms/handwash/HandWashScene.h"

#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "game/character/Character.h"
#include "game/framework/UiManager.h"
#include "game/kit/Motions.h"
#include "game/kit/Particles.h"
#include "game/kit/PhysicsLayers.h"
#include "game/kit/RoomShell.h"
#include "game/kit/StuckHint.h"
#include "game/kit/UiParts.h"
#include "game/rooms/handwash/HandWashBason.h"
#include "game/rooms/handwash/HandWashBubles.h"
#include "game/rooms/handwash/HandWashManager.h"
#include "game/rooms/tub/Soap.h"
#include "game/rooms/tub/SoapBubles.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Image;
using eng::Sprite;

constexpr const char* kLayout = "art/rooms/handwash/layout.toml";
constexpr const char* kLather = "art/rooms/tub/lather/lather_1.svg";
// The clip fires this name and buildHands listens for it; both use the constant so that they can't
// drift apart and leave the end of the washing unheard.
constexpr const char* kOffEvent = "offBaison";

// The hands rub each other while the water runs; the clip ends by turning the basin off.
std::shared_ptr<const eng::AnimationClip> washingClip(const eng::Layout& layout) {
    // Times are in seconds. One rub is a move out and back, so a rate of 2 rubs per second gives a
    // step of 0.5, with the far point 0.25 after the start.
    const float length = layout.value("washingSeconds");
    const float reach = layout.value("rubReach");
    const float step = 1.0f / layout.value("rubsPerSecond");
    eng::ClipBuilder clip(HandWashBason::kWashingClip, length);
    for (const char* arm : {"Arm L", "Arm R"}) {
        clip.track(arm, eng::TrackProperty::LocalPositionY);
        // Keys are offsets from the arm's own height in the layout, which must therefore contain
        // both arms.
        const float rest = layout.find(arm)->at.y;
        // Only rubs that fit whole are keyed. With a length of 1 and a step of 0.3 they start at
        // 0, 0.3 and 0.6; one at 0.9 would end at 1.2 and is left out.
        for (float t = 0.0f; t + step <= length; t += step)
            clip.key(t, rest, eng::KeyEase::Smooth)
                .key(t + step / 2, rest + reach, eng::KeyEase::Smooth);
        // Brings the arm back to rest at the very end, also when the last whole rub stops short of
        // the length.
        clip.key(length, rest, eng::KeyEase::Smooth);
    }
    // Placed at the full length, so the basin isn't turned off before the last rub is over.
    clip.event(length, kOffEvent);
    return clip.build();
}

// Bubble spots on both hands, unseen until the soap reaches them. They hang from the hands' root
// (upright, never mirrored like the right arm) around each hand, so they go with the hands.
std::vector<eng::Ref<Image>> addBubbleSpots(const RoomShell& shell) {
    std::vector<eng::Ref<Image>> spots;
    const Sprite foam = Sprite::load(kLather);
    const eng::Vec2 box = shell.layout.sizeValue("bubbleCollider");
    const float scale = shell.layout.value("bubbleScale");
    eng::Transform& hands = *shell.objects.transform("Hands");
    // The spots are children of the hands' root but the hand positions are read in world space, so
    // they are first brought into the root's space.
    const eng::Affine toHands = hands.localToWorld().inverse();
    for (const char* hand : {"Hand L", "Hand R"}) {
        const eng::Vec2 centre = toHands.apply(shell.objects.transform(hand)->position().xy());
        // The same list of offsets serves both hands, so ten points in the layout make twenty
        // spots, those of the left hand first.
        for (eng::Vec3 at : shell.layout.points("bubbles")) {
            Image* spot =
                ui::picture("Bubble", hands, {centre.x + at.x, centre.y + at.y, 0.0f}, foam);
            // Both the alpha and the enabled flag start off, so showing a spot takes a change to
            // each of them.
            spot->setAlpha(0.0f);
            spot->setEnabled(false);
            spot->transform().setLocalScale({scale, scale, 1.0f});
            spot->gameObject().layer = layers::Lather;
            spot->gameObject().addComponent<SoapBubles>();
            ui::trigger(spot->gameObject(), box);
            spots.emplace_back(spot);
        }
    }
    return spots;
}

// Needs the manager's touchManager already set, since the soap takes it over here.
void buildSoap(HandWashManager& manager, const RoomShell& shell) {
    Image* bar = shell.objects.image("Soap");
    GameObject& body = bar->gameObject();
    ui::trigger(body, shell.layout.sizeValue("soapCollider"));
    auto* soap = body.addComponent<Soap>();
    soap->isHandWashScene = true;
    soap->bubleSprite = Sprite::load(kLather);
    // The same object is the soap's parent, the manager's slide target and the carrier of the
    // arrival sound, so moving it in the layout moves all of these.
    soap->parent = shell.objects.object("Soap Place");
    soap->touchManager = manager.touchManager;
    soap->audioSource = body.addComponent<eng::AudioSource>();
    soap->holdSound = ui::sfx("pickup.sfx");
    soap->dropSound = ui::sfx("drop.sfx");
    // The rubbing has a source of its own on a child, apart from the one on the body that goes
    // with the pick-up and drop sounds.
    soap->soapRubbing = ui::sfxSource(*ui::child("Rub Sound", body.transform()),
                                      "handwash/handwash_soap_rub.sfx", true);
    manager.soap = &body;
    manager.soapArriveSound =
        ui::sfxSource(*shell.objects.object("Soap Place"), "handwash/handwash_soap_arrive.sfx");
    manager.soapInOutPos = {shell.objects.object("Soap Place")};
}

// Returns the basin so that buildHands can finish it: its handWash link is still unset here.
HandWashBason& buildBasin(HandWashManager& manager, const RoomShell& shell) {
    GameObject& basinObject = *shell.objects.object("Basin");
    auto* basin = basinObject.addComponent<HandWashBason>();
    basin->manager = &manager;
    basin->audioSource = ui::sfxSource(basinObject, "handwash/handwash_water.sfx", true);
    basin->animation_Object = shell.objects.object("Running Water");
    Image* water = shell.objects.image("Basin Water");
    // The water image is cut off by its fill amount, and 0 shows an empty basin at the start.
    water->fillMethod = Image::FillMethod::Vertical;
    water->fillAmount = 0.0f;
    basin->basonFillLayer = water;
    basin->fillSeconds = shell.layout.value("basinFillSeconds");
    basin->hand = shell.objects.object("Hands");
    basin->handsPos = shell.objects.object("Hands At Tap");
    // The manager's fing is this same finger, so the basin and the manager act on one object, not
    // on two copies.
    basin->fin = shell.objects.object("Finger");
    basin->cleanSound = ui::sfxSource(*ui::child("Clean Sound", basinObject.transform()),
                                      "handwash/handwash_clean.sfx");
    basin->cleanVoice = eng::AudioClip::load("audio/voices/all_clean.wav");
    // Splashes and bubbles rise from the hands while the water runs.
    GameObject& stream = *shell.objects.object("Running Water");
    // The particles sit on the object the basin holds as animation_Object, so they share its
    // active state with the running water.
    eng::ParticleSystem* splash =
        particles::stream(stream, Sprite::load("art/rooms/tub/foam/bubble.svg"), 10.0f, 40.0f);
    splash->startLifetime = {0.8f, 1.4f};
    splash->startSpeed = {1.0f, 2.0f};
    splash->startSize = {0.3f, 0.6f};
    splash->setMaxParticles(24);
    return *basin;
}

// Joins the hands, their bubbles and the basin; it must run after buildBasin.
void buildHands(HandWashManager& manager, HandWashBason& basin, const RoomShell& shell) {
    GameObject& hands = *shell.objects.object("Hands");
    manager.handImages = {shell.objects.image("Hand L"), shell.objects.image("Hand R")};
    manager.armImages = {shell.objects.image("Arm L"), shell.objects.image("Arm R")};
    // The spots are made before the bubbles component gets its list, which would otherwise be
    // empty.
    manager.bubles = addBubbleSpots(shell);
    auto* bubbles = hands.addComponent<HandWashBubles>();
    bubbles->bubles = manager.bubles;
    bubbles->bason = &basin;
    basin.handWash = bubbles;
    auto* washing = hands.addComponent<eng::Animation>();
    washing->addClip(washingClip(shell.layout));
    // Playing by itself, the clip would reach its closing event and call offBaison with no washing
    // done.
    washing->playAutomatically = false;
    auto* events = hands.addComponent<eng::AnimationEvents>();
    ui::onEvent(*events, kOffEvent, bubbles, &HandWashBubles::offBaison);
}

void buildHints(HandWashManager& manager, const RoomShell& shell) {
    // The manager reads these by index, so the order matters: the two ends of the soap lesson, the
    // pointing place, then the basin whose touch area gets locked.
    manager.positionsOfTutorial = {
        shell.objects.object("Soap Place"), shell.objects.object("Soap Lesson End"),
        shell.objects.object("Basin Lesson"), shell.objects.object("Basin")};
    Image* fill = shell.objects.image("Fill");
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    manager.fillBar = fill;
    GameObject& finger = *shell.objects.object("Finger");
    finger.addComponent<eng::Animation>()->setDefaultClip(
        motion::pulse("point", 1.15f, 0.5f, 1.0f));
    manager.fing = &finger;
}

void buildWayBack(HandWashManager& manager, const RoomShell& shell) {
    // The cast gives onTap an object of the same class as the method pointer.
    ui::onTap(shell.objects.image("Washroom Button"), static_cast<GameManager*>(&manager),
              &GameManager::MoveBackToScene);
}

}  // namespace

void buildHandWashScene(eng::Scene&) {
    RoomShell shell;
    // Creates the manager and fills the shell; the builders below read both, so nothing can be
    // wired before this.
    HandWashManager& manager = buildRoomShell<HandWashManager>(kLayout, shell);
    // Only the unicorn's hands are in the picture.
    if (manager.selectedCharacter) manager.selectedCharacter->gameObject().setActive(false);
    buildSoap(manager, shell);
    HandWashBason& basin = buildBasin(manager, shell);
    buildHands(manager, basin, shell);
    buildHints(manager, shell);
    buildWayBack(manager, shell);
    // The manager is passed twice because it is both the room's manager and the HintSource that
    // names what to point at.
    addStuckHint(shell, manager, manager);
}

}  // namespace game
