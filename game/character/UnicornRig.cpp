/*
 * Builds the unicorn as a tree of images and connects it to the Character component and the scene
 * manager. buildUnicornTree() creates the parts in one character's colours and records in the rig
 * those the manager paints. setUpUnicorn() then finds parts by their path in that tree and fills
 * the component's references, sounds and sprite lists, so the rig's character must be set between
 * the two calls. attachTo() hands the recorded parts and the sprites of all characters to a
 * manager. Part names and sibling order are shared knowledge between these steps.
 */
#include "game/character/UnicornRig.h"

#include <SDL.h>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/character/PaletteTable.h"
#include "game/character/UnicornClips.h"
#include "game/character/WardrobeCatalogue.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/UiManager.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

namespace GC = GameConstants;
using eng::GameObject;
using eng::Image;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;

// Every position below is in canvas units from the part's parent, worked out from the root
// positions of RIG.md (the root is between the feet): the body's pivot is at root (0, 82), the
// neck (the face's pivot) at (0, 350).
constexpr Vec3 kNeckInBody{0.0f, 268.0f, 0.0f};
// A negative x scale flips a part and also what hangs below it. Children of a mirrored limb
// therefore use the same offsets as on the right: the hand at x 37.5 in the left arm (x -100) ends
// up at -137.5 in the body, the right one at 137.5.
constexpr Vec3 kMirror{-1.0f, 1.0f, 1.0f};

// Drawings of one character: the shared files with that character's colour tokens.
struct CharacterArt {
    // artOf() fills these by position, so the order here and the order there must change together.
    Sprite faceBack, leg, body, arm, hand, face, horn, eyeBackground, eye, eyelidBase, eyelidFull,
        eyelidPain, nose;
};

// Without tokens the drawing is loaded with no character's colours, as for the mouths, the tear
// streams and the empty eyelid.
Sprite unicornArt(const char* file, const eng::ColorTokens& tokens = {}) {
    return Sprite::load(std::string("art/unicorn/") + file, tokens);
}

CharacterArt artOf(const eng::ColorTokens& t) {
    return {unicornArt("face_back.svg", t),   unicornArt("leg.svg", t),
            unicornArt("body.svg", t),        unicornArt("arm.svg", t),
            unicornArt("hand.svg", t),        unicornArt("face_front.svg", t),
            unicornArt("horn.svg", t),        unicornArt("eye_bg.svg", t),
            unicornArt("eye.svg", t),         unicornArt("eyelid_base.svg", t),
            unicornArt("eyelid_full.svg", t), unicornArt("eyelid_pain.svg", t),
            unicornArt("nose.svg", t)};
}

// The index in the result is the character number. A number without a palette still gets an entry,
// through the fallback in PaletteTable::tokens(), so the list has kCharacterCount entries and
// nothing shifts.
std::vector<CharacterArt> everyCharacter() {
    PaletteTable palettes = PaletteTable::load();
    std::vector<CharacterArt> art;
    for (int n = 0; n < kCharacterCount; ++n) art.push_back(artOf(palettes.tokens(n)));
    return art;
}

// Takes one drawing out of every character's set; part is a member pointer such as
// &CharacterArt::eye. The result keeps the order of art, so it is indexed by character number as
// well.
template <class Part>
std::vector<Sprite> column(const std::vector<CharacterArt>& art, Part part) {
    std::vector<Sprite> sprites;
    for (const CharacterArt& a : art) sprites.push_back(a.*part);
    return sprites;
}

GameObject* node(const char* name, eng::Transform& parent, Vec3 at = {}, Vec3 scale = {1, 1, 1}) {
    GameObject* o = GameObject::create(name, &parent);
    o->transform().setLocalPosition(at);
    o->transform().setLocalScale(scale);
    return o;
}

// An image at its drawing's native size around pivot; hidden ones are wardrobe slots.
Image* part(const char* name, eng::Transform& parent, Vec3 at, const Sprite& sprite,
            Vec2 pivot = {0.5f, 0.5f}, Vec3 scale = {1, 1, 1}) {
    Image* image = node(name, parent, at, scale)->addComponent<Image>();
    // The sprite has to be set before setNativeSize(), which takes the size from it.
    image->sprite = sprite;
    image->setNativeSize();
    image->pivot = pivot;
    return image;
}

// The object exists from the start, empty and switched off, so that setUpUnicorn() can find it by
// path and later siblings keep their places whether or not anything is worn.
Image* slot(const char* name, eng::Transform& parent, Vec3 at, Vec2 pivot = {0.5f, 0.5f},
            Vec3 scale = {1, 1, 1}) {
    Image* image = part(name, parent, at, Sprite(), pivot, scale);
    image->gameObject().setActive(false);
    return image;
}

// Adds an invisible spot and records it in rig.dirt. The order of the calls is the order the
// manager receives: legs, body, arms, head, left before right on the limbs. Index picks one of six
// drawings and is not the place in that list; the head reuses drawings 0 and 3.
Image* dirtSpot(int index, eng::Transform& parent, Vec3 at, UnicornRig& rig) {
    std::string file = "art/effects/dirt_" + std::to_string(index % 6) + ".svg";
    Image* spot = part("Dirt", parent, at, Sprite::load(file));
    // Lets a tap on the spot go through to the unicorn below it.
    spot->raycastTarget = false;
    spot->setAlpha(0.0f);
    rig.dirt.push_back(spot);
    return spot;
}

eng::ParticleSystem* tears(const char* name, eng::Transform& face, Vec3 at) {
    GameObject* o = node(name, face, at);
    o->transform().setLocalRotationZ(180.0f);  // drops leave downwards and fall
    auto* ps = o->addComponent<eng::ParticleSystem>();
    ps->raycastTarget = false;
    ps->sprite = Sprite::load("art/unicorn/tear_drop.svg");
    ps->playOnAwake = false;
    ps->startLifetime = {0.8f, 1.0f};
    ps->startSpeed = {0.4f, 0.7f};
    ps->startSize = {0.4f, 0.5f};
    ps->gravityModifier = 5.0f;
    ps->coneAngle = 12.0f;
    ps->radius = 0.05f;
    ps->fadeOut = true;
    // Drops that have left the eye keep falling where they are when the head moves.
    ps->simulationSpace = eng::ParticleSystem::Space::World;
    // At 2.5 drops a second, each living 1 s at most, about three are in the air per eye, far
    // below the limit of 16.
    ps->setEmissionRate(2.5f);
    ps->setMaxParticles(16);
    return ps;
}

eng::ParticleSystem* bees(eng::Transform& root) {
    GameObject* o = node("Bees", root, {0.0f, 430.0f, 0.0f});
    auto* ps = o->addComponent<eng::ParticleSystem>();
    ps->raycastTarget = false;
    ps->sprite = Sprite::load("art/effects/bee.svg");
    ps->playOnAwake = false;
    ps->shape = eng::ParticleSystem::Shape::Circle;
    ps->radius = 3.2f;
    ps->startLifetime = {4.0f, 6.0f};
    ps->startSpeed = {0.25f, 0.6f};
    ps->startSize = {0.6f, 0.75f};
    ps->fadeOut = true;
    // With a rate of 0 the system gives off no bees by itself, even while playing; whoever wants
    // them has to raise the rate or emit them.
    ps->setEmissionRate(0.0f);
    ps->setMaxParticles(30);
    return ps;
}

void thoughtBubble(eng::Transform& root) {
    // Beside the head on the left, mirrored so its little circles lead to the head: above the
    // head it would stand over what the rooms hang up high (the gold shower, the frames).
    Image* bubble = part("Buble", root, {-380.0f, 512.0f, 0.0f},
                         Sprite::load("art/bubble/bubble.svg"), {0.5f, 0.5f}, {-1, 1, 1});
    // Takes the tap itself, so tapping the bubble never counts as tapping the unicorn.
    bubble->gameObject().addComponent<eng::Button>();
    // Must stay the bubble's first child, because that is where the suggested room's picture is
    // shown. The parent's mirroring also flips its offset: x 22 puts it 22 units left of the
    // bubble's centre, at -402 from the root.
    Image* icon = part("Icon", bubble->transform(), {22.0f, 24.0f, 0.0f}, Sprite());
    // The two flips cancel out: -1 from the bubble times -0.7 here gives 0.7.
    icon->transform().setLocalScale({-0.7f, 0.7f, 1.0f});  // the right way round again
    icon->raycastTarget = false;
    bubble->gameObject().setActive(false);
}

// Where the wardrobe's drawings hang on the unicorn (the catalogue's anchors, in their parent's
// units) and the pivot most pieces of a slot share: dresses and shirts hang from the neck, pants
// from the waist, brows and glasses sit on the eyes' line.
constexpr Vec3 kNeckOnBody = kNeckInBody;
// In the body's units: 118 above its pivot at root height 82, so the waist is at root height 200.
constexpr Vec3 kWaistOnBody{0.0f, 118.0f, 0.0f};
constexpr Vec2 kDressPivot{0.5f, 0.86f}, kShirtPivot{0.5f, 0.82f}, kPantsPivot{0.5f, 0.87f};
// Wings hang from the pose, not the body, so this is measured from the root's origin, unlike the
// constants above.
constexpr Vec3 kWingInPose{170.0f, 330.0f, 0.0f};
// The x is that of the eye centres, 92 either side of the middle, and the y lies 92 above them.
constexpr Vec3 kBrowInFace{92.0f, 242.0f, 0.0f};
constexpr Vec2 kBrowPivot{0.5f, 0.45f};
// Same height as the eye centres in buildUnicornTree(); moving the eyes means moving this too.
constexpr Vec3 kGlassesInFace{0.0f, 150.0f, 0.0f};
constexpr Vec3 kHairInFace{0.0f, 350.0f, 0.0f};
constexpr Vec3 kAccessoryInFace{0.0f, 420.0f, 0.0f};

// Gives the position of the left twin of a right-hand part. The drawing itself is flipped
// separately, with kMirror.
Vec3 left(Vec3 right) {
    return {-right.x, right.y, right.z};
}

// Key-frame events and the unicorn operation each calls.
struct EventBinding {
    const char* name;
    // Called through a member pointer, which still respects virtual: for setNormalMouth or
    // changeAnimToIdleState a room's override runs.
    void (Character::*operation)();
};
// The names have to match the event names written in the clips. Only operations without arguments
// fit here; setMouthOfCharacter takes a number and is bound on its own in bindEvents().
const EventBinding kEvents[] = {
    {"setBaseEyeShed", &Character::setBaseEyeShed},
    {"setEmptyEyeShed", &Character::setEmptyEyeShed},
    {"setFullEyeShed", &Character::setFullEyeShed},
    {"setBaseLeftEyeShed", &Character::setBaseLeftEyeShed},
    {"setLeftFullEyeShed", &Character::setLeftFullEyeShed},
    {"setBaseRightEyeShed", &Character::setBaseRightEyeShed},
    {"setRightFullEyeShed", &Character::setRightFullEyeShed},
    {"setPainEyes", &Character::setPainEyes},
    {"playWeepingParticles", &Character::playWeepingParticles},
    {"offTears", &Character::offTears},
    {"changeWeepExpression", &Character::changeWeepExpression},
    {"changeSadExpression", &Character::changeSadExpression},
    {"setDrinkBottle1Mouth", &Character::setDrinkBottle1Mouth},
    {"setDrinkBottle2Mouth", &Character::setDrinkBottle2Mouth},
    {"tongueOutMouth", &Character::tongueOutMouth},
    {"setFeelHungerMouth", &Character::setFeelHungerMouth},
    {"setPooMouth", &Character::setPooMouth},
    {"setNormalMouth", &Character::setNormalMouth},
    {"setOpenMouth", &Character::setOpenMouth},
    {"setSurpriseMouth", &Character::setSurpriseMouth},
    {"playEating2Animation", &Character::playEating2Animation},
    {"changeAnimToIdleState", &Character::changeAnimToIdleState},
    {"playHappySoundOfCharacter", &Character::playHappySoundOfCharacter},
    {"playLaughingSound", &Character::playLaughingSound},
};

// Connects the clips' key-frame events to the unicorn. The handlers live in a component of the
// root and hold only a reference to the Character, which they test on each event, so an event that
// comes after the Character has gone does nothing.
void bindEvents(GameObject& root, Character& unicorn) {
    auto* events = root.addComponent<eng::AnimationEvents>();
    eng::Ref<Character> self(&unicorn);
    for (const EventBinding& e : kEvents)
        events->bind(e.name, [self, op = e.operation](const eng::AnimationEventArg&) {
            if (self) (self.get()->*op)();
        });
    events->bind("setMouthOfCharacter", [self](const eng::AnimationEventArg& arg) {
        if (self) self->setMouthOfCharacter(arg.asInt(1));
    });
}

// Looks up a part by its names below the root, as given in buildUnicornTree(). A wrong path is
// logged and gives null, which the caller stores as it is, so renaming a part there without
// changing the path here leaves that reference empty.
Image* imageAt(GameObject& root, const char* path) {
    eng::Transform* t = root.transform().find(path);
    Image* image = t ? t->gameObject().getComponent<Image>() : nullptr;
    if (!image) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "the unicorn has no image '%s'", path);
    return image;
}

}  // namespace

// Creates the parts from back to front, since a later sibling is drawn over an earlier one: back
// of the head and wings, then legs, then the body with its clothes, arms and face. Only this
// character's drawings are loaded. The result has no Character yet; the caller adds one to the
// root and stores it in the rig before setUpUnicorn().
UnicornRig buildUnicornTree(eng::Transform& parent, Vec3 at, const std::string& name,
                            int characterNumber) {
    // The table is a temporary that lives until the end of this statement, long enough for artOf()
    // to load its sprites from the tokens.
    const CharacterArt art = artOf(PaletteTable::load().tokens(characterNumber));
    UnicornRig rig;
    rig.root = node(name.c_str(), parent, at);
    // The body parts hang from this node, while the bees and the thought bubble hang from the
    // root, so moving the pose leaves those two where they are.
    eng::Transform& pose = node("Pose", rig.root->transform())->transform();

    // The back of the head belongs to the pose so that it can lie behind wings and body. Its
    // height of 350 is the neck's, 82 + 268, which makes it meet the face that hangs from the
    // body.
    rig.faceBackImage =
        part("Face Back", pose, {0.0f, 350.0f, 0.0f}, art.faceBack, {0.5f, 0.1786f});
    slot("Wing L", pose, left(kWingInPose), {0.5f, 0.5f}, kMirror);
    slot("Wing R", pose, kWingInPose);
    // Pivots are fractions of the drawing, with y counted from the bottom. The pivot is the point
    // that lands on the given position and that the part turns around, so each leg swings from
    // near its top.
    const Vec2 hip{0.5f, 0.85f};
    Image* legL = part("Leg L", pose, {-58.0f, 136.0f, 0.0f}, art.leg, hip, kMirror);
    Image* legR = part("Leg R", pose, {58.0f, 136.0f, 0.0f}, art.leg, hip);
    rig.legImages = {legL, legR};
    dirtSpot(0, legL->transform(), {0.0f, -70.0f, 0.0f}, rig);
    dirtSpot(1, legR->transform(), {-5.0f, -60.0f, 0.0f}, rig);

    Image* body = part("Body", pose, {0.0f, 82.0f, 0.0f}, art.body, {0.5f, 0.0387f});
    rig.bodyImage = body;
    eng::Transform& torso = body->transform();
    // The clothes must sit at these sibling places: a worn dress moves the shirt to 4, over it,
    // and a new shirt goes back to 3, under it.
    dirtSpot(2, torso, {-70.0f, 148.0f, 0.0f}, rig);
    // The two spots take places 0 and 1, which makes the pants 2, the shirt 3 and the dress 4.
    // Another child added before the clothes would shift them all.
    dirtSpot(3, torso, {80.0f, 78.0f, 0.0f}, rig);
    slot("Pants", torso, kWaistOnBody, kPantsPivot);
    slot("Shirt", torso, kNeckOnBody, kShirtPivot);
    slot("Dress", torso, kNeckOnBody, kDressPivot);
    const Vec2 shoulder{0.3387f, 0.7647f}, wrist{0.5f, 0.7556f};
    const Vec3 handInArm{37.5f, -92.7f, 0.0f};
    // Arms come after the clothes so that they are drawn over a dress or shirt.
    Image* armL = part("Arm L", torso, {-100.0f, 263.0f, 0.0f}, art.arm, shoulder, kMirror);
    Image* armR = part("Arm R", torso, {100.0f, 263.0f, 0.0f}, art.arm, shoulder);
    rig.armImages = {armL, armR};
    // The hands are children of the arms and follow them when they turn.
    rig.handImages = {part("Hand L", armL->transform(), handInArm, art.hand, wrist),
                      part("Hand R", armR->transform(), handInArm, art.hand, wrist)};
    dirtSpot(4, armL->transform(), {15.0f, -40.0f, 0.0f}, rig);
    dirtSpot(5, armR->transform(), {15.0f, -45.0f, 0.0f}, rig);

    // Created last in the body, so the head lies over clothes and arms.
    Image* face = part("Face", torso, kNeckInBody, art.face, {0.5f, 0.0833f});
    rig.faceImages = {face};
    eng::Transform& head = face->transform();
    rig.hornImage = part("Horn", head, {0.0f, 336.0f, 0.0f}, art.horn, {0.5f, 0.0882f});
    dirtSpot(0, head, {-175.0f, 80.0f, 0.0f}, rig);
    dirtSpot(3, head, {160.0f, 300.0f, 0.0f}, rig);
    // Left goes first, so index 0 of eyesBGImages is the left eye. The background is not mirrored,
    // only the eye and eyelid on it are. The eyelid comes after the eye so that it covers it.
    for (bool isLeft : {true, false}) {
        const Vec3 at{isLeft ? -92.0f : 92.0f, 150.0f, 0.0f};
        Image* background = part(isLeft ? "Eye BG L" : "Eye BG R", head, at, art.eyeBackground);
        const Vec3 flip = isLeft ? kMirror : Vec3{1, 1, 1};
        part(isLeft ? "Eye L" : "Eye R", background->transform(), {}, art.eye, {0.5f, 0.5f}, flip);
        part(isLeft ? "Eyelid L" : "Eyelid R", background->transform(), {}, art.eyelidBase,
             {0.5f, 0.5f}, flip);
        rig.eyesBGImages.push_back(background);
    }
    slot("Brow L", head, left(kBrowInFace), kBrowPivot, kMirror);
    slot("Brow R", head, kBrowInFace, kBrowPivot);
    part("Nose", head, {0.0f, 98.0f, 0.0f}, art.nose);
    part("Mouth", head, {0.0f, 35.0f, 0.0f}, unicornArt("mouth_1.svg"));
    const Sprite stream = unicornArt("tear_stream.svg");
    // Close to the top of the drawing, so the stream hangs down from the point given as its
    // position.
    const Vec2 lowerLid{0.5f, 0.9692f};
    part("Tear Stream L", head, {-104.0f, 116.0f, 0.0f}, stream, lowerLid, kMirror)
        ->gameObject()
        .setActive(false);
    part("Tear Stream R", head, {104.0f, 116.0f, 0.0f}, stream, lowerLid)
        ->gameObject()
        .setActive(false);
    tears("Tears L", head, {-120.0f, 90.0f, 0.0f});
    tears("Tears R", head, {120.0f, 90.0f, 0.0f});
    // Glasses, hair and accessory come last in the face, in this order, so they cover eyes, horn
    // and brows, and the accessory lies over the hair.
    slot("Glasses", head, kGlassesInFace);
    slot("Hairs", head, kHairInFace);
    slot("Assesories", head, kAccessoryInFace);

    rig.bees = bees(rig.root->transform());
    thoughtBubble(rig.root->transform());
    return rig;
}

// Needs a rig from buildUnicornTree() whose character is set, as both pointers are used without a
// test. Run it once per unicorn, because it adds an animator, an event binder and a voice to the
// root. It loads the drawings of every character, not just this one, because the eyelids and nose
// are picked by character number later on.
void setUpUnicorn(UnicornRig& rig, int characterNumber) {
    Character& c = *rig.character;
    GameObject& root = *rig.root;
    const std::vector<CharacterArt> art = everyCharacter();

    auto* animator = root.addComponent<eng::Animator>();
    UnicornClips::addStatesTo(*animator);
    c.characterAnimator = animator;
    bindEvents(root, c);
    // Without a bubble in the tree the reference simply stays empty.
    if (eng::Transform* bubble = root.transform().find("Buble")) c.buble = &bubble->gameObject();

    auto* voice = root.addComponent<eng::AudioSource>();
    c.audioSource = voice;
    // The number of sounds here also limits the random expressions: four sounds give 0 to 3, hence
    // mouths 0 to 3. A fifth sound would bring mouth_4 into the draw, and there must never be more
    // sounds than mouths.
    c.audioClips = {ui::sfx("giggle_small.sfx"), eng::AudioClip::load("audio/voices/yay.wav"),
                    eng::AudioClip::load("audio/voices/hee_hee.wav"), ui::sfx("chime.sfx")};
    c.lauhgingClips = {ui::sfx("giggle.sfx"), eng::AudioClip::load("audio/voices/giggle.wav")};
    c.happyAnimation = {GC::EnjoyArmWavingAnim, GC::HappyAnim, GC::HappyWithArmLegAnim,
                        GC::EnjoyArmFootAnim, GC::HappyWavingAnim};
    c.bathAnimation = {GC::EnjoyBathAnim, GC::WaterEnjoyingAnim};
    c.eatingAnimation = {GC::Eating1Anim, GC::Eating2Anim, GC::Eating3Anim, GC::Eating4Anim};
    c.characterNumber = characterNumber;

    c.dress = imageAt(root, "Pose/Body/Dress");
    c.shirt = imageAt(root, "Pose/Body/Shirt");
    c.pent = imageAt(root, "Pose/Body/Pants");
    c.glasses = imageAt(root, "Pose/Body/Face/Glasses");
    c.assesories = imageAt(root, "Pose/Body/Face/Assesories");
    c.hairs = imageAt(root, "Pose/Body/Face/Hairs");
    c.mouth = imageAt(root, "Pose/Body/Face/Mouth");
    c.nose = imageAt(root, "Pose/Body/Face/Nose");
    // Left before right, here and in the pairs below: the eyelid setters count on 0 being left,
    // and the left eye is the mirrored one.
    c.eyeSheds = {imageAt(root, "Pose/Body/Face/Eye BG L/Eyelid L"),
                  imageAt(root, "Pose/Body/Face/Eye BG R/Eyelid R")};
    c.eyes = {imageAt(root, "Pose/Body/Face/Eye BG L/Eye L"),
              imageAt(root, "Pose/Body/Face/Eye BG R/Eye R")};
    c.wings = {imageAt(root, "Pose/Wing L"), imageAt(root, "Pose/Wing R")};
    c.eyeBrows = {imageAt(root, "Pose/Body/Face/Brow L"), imageAt(root, "Pose/Body/Face/Brow R")};
    for (const char* path : {"Pose/Body/Face/Tears L", "Pose/Body/Face/Tears R"})
        if (eng::Transform* t = root.transform().find(path))
            c.weepingParticles.push_back(t->gameObject().getComponent<eng::ParticleSystem>());

    c.diffrentExp.clear();
    // The place in the list is the expression number, so mouth_0 to mouth_9 must be added in
    // order.
    for (int i = 0; i < 10; ++i)
        c.diffrentExp.push_back(unicornArt(("mouth_" + std::to_string(i) + ".svg").c_str()));
    // These four lists hold one sprite per character, indexed by character number.
    c.painEyes = column(art, &CharacterArt::eyelidPain);
    c.baseEyeSheds = column(art, &CharacterArt::eyelidBase);
    c.fullEyeSheds = column(art, &CharacterArt::eyelidFull);
    c.noseSprites = column(art, &CharacterArt::nose);
    c.emptyEyeSheds = unicornArt("eyelid_empty.svg");
}

// Gives the manager two kinds of lists. The first nine are indexed by character number and serve
// to repaint the body; the rest come from the wardrobe catalogue, one list per slot. Palettes and
// catalogue are read anew on each call.
void fillCharacterSprites(GameManager& m) {
    const std::vector<CharacterArt> art = everyCharacter();
    m.defaultEyesSprites = column(art, &CharacterArt::eye);
    m.hornsSprites = column(art, &CharacterArt::horn);
    m.legsSprites = column(art, &CharacterArt::leg);
    m.armSprites = column(art, &CharacterArt::arm);
    m.handSprites = column(art, &CharacterArt::hand);
    m.faceSprites = column(art, &CharacterArt::face);
    m.bodySprites = column(art, &CharacterArt::body);
    m.eyesBGSprites = column(art, &CharacterArt::eyeBackground);
    m.faceBackSprites = column(art, &CharacterArt::faceBack);

    const WardrobeCatalogue wardrobe = WardrobeCatalogue::load();
    m.dressSprites = wardrobe.sprites(WardrobeSlot::Dress);
    m.shirtSprites = wardrobe.sprites(WardrobeSlot::Shirt);
    m.pantSprites = wardrobe.sprites(WardrobeSlot::Pant);
    m.hairsSprites = wardrobe.sprites(WardrobeSlot::Hairs);
    m.eyeBrowsSprites = wardrobe.sprites(WardrobeSlot::EyeBrows);
    m.eyesSprites = wardrobe.sprites(WardrobeSlot::Eyes);
    m.glassesSprites = wardrobe.sprites(WardrobeSlot::Glasses);
    m.wingsSprites = wardrobe.sprites(WardrobeSlot::Wings);
    m.assesoriesSprites = wardrobe.sprites(WardrobeSlot::Assesories);
}

// Links both ways: the manager learns its unicorn and the unicorn its manager. The manager's lists
// are replaced, not extended, so attaching another rig leaves no parts of the previous one in
// them. A rig without a character still hands over its images.
void UnicornRig::attachTo(GameManager& manager) const {
    manager.selectedCharacter = character;
    if (character) character->gameManager = &manager;
    manager.legImages = legImages;
    manager.eyesBGImages = eyesBGImages;
    manager.armImages = armImages;
    manager.handImages = handImages;
    manager.faceImages = faceImages;
    manager.bodyImage = bodyImage;
    manager.hornImage = hornImage;
    manager.faceBackImage = faceBackImage;
    manager.dirt = dirt;
    manager.beesPs = bees;
    fillCharacterSprites(manager);
}

}  // namespace game
