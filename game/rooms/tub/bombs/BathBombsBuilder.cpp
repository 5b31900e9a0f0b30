#include "game/rooms/tub/bombs/BathBombsBuilder.h"

#include <SDL.h>

#include <iterator>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/Motions.h"
#include "game/kit/PhysicsLayers.h"
#include "game/kit/RoomPaths.h"
#include "game/kit/UiParts.h"
#include "game/rooms/tub/TubCharacter.h"
#include "game/rooms/tub/TubManager.h"
#include "game/rooms/tub/bombs/CandiesEffect.h"
#include "game/rooms/tub/bombs/CandyCrushEffect.h"
#include "game/rooms/tub/bombs/GlaxyEffect.h"
#include "game/rooms/tub/bombs/MonsterClick.h"
#include "game/rooms/tub/bombs/MonsterEffect.h"
#include "game/rooms/tub/bombs/OrangeEffect.h"
#include "game/rooms/tub/bombs/SlimeAndCandy.h"
#include "game/rooms/tub/bombs/SlimeEffect.h"
#include "game/rooms/tub/bombs/SpiralEffect.h"

namespace game {
namespace {

using ui::child;
using ui::picture;
using ui::sfx;

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;
using Objects = std::vector<eng::Ref<GameObject>>;

// Every position of an effect is in canvas units from the centre of the water's front, y up.
// (The room's art puts that centre at (0, -152).)
constexpr Vec3 kFloatAt{0.0f, 22.0f, 0.0f};
constexpr Vec3 kDropPlaces[] = {{-400.0f, 26.0f, 0.0f}, {-240.0f, 16.0f, 0.0f},
                                {-80.0f, 10.0f, 0.0f},  {90.0f, 10.0f, 0.0f},
                                {250.0f, 16.0f, 0.0f},  {410.0f, 26.0f, 0.0f}};
// The drops and the bits of a plain bomb fall from above the tub.
constexpr Vec3 kRainAt{0.0f, 452.0f, 0.0f};
constexpr float kRainSpread = 5.5f;  // world units to either side
// Beside the unicorn's head, over the tub's right side, so the show never hides its face.
constexpr Vec3 kSweetAt{330.0f, 272.0f, 0.0f};
constexpr Vec3 kSweetPieces[] = {
    {-62.0f, 52.0f, 0.0f}, {62.0f, 52.0f, 0.0f}, {-70.0f, -40.0f, 0.0f}, {70.0f, -40.0f, 0.0f}};
constexpr Vec3 kSplashes[] = {
    {-360.0f, 18.0f, 0.0f}, {-150.0f, 10.0f, 0.0f}, {150.0f, 10.0f, 0.0f}, {360.0f, 18.0f, 0.0f}};
constexpr Vec3 kSweetDive{0.0f, 32.0f, 0.0f};
constexpr Vec3 kMonsterPlaces[] = {
    {-360.0f, 92.0f, 0.0f}, {-180.0f, 112.0f, 0.0f}, {180.0f, 112.0f, 0.0f}, {360.0f, 92.0f, 0.0f}};
// The monsters bounce on the water between the tub's sides.
constexpr Vec3 kFloorAt{0.0f, -18.0f, 0.0f};
constexpr Vec2 kFloorSize{1000.0f, 40.0f};
constexpr float kWallX = 500.0f;
constexpr Vec2 kWallSize{40.0f, 1200.0f};
constexpr Vec3 kGalaxyAt{0.0f, 212.0f, 0.0f};
constexpr Vec3 kSlimeAt{0.0f, -38.0f, 0.0f};
// The spiral's four routes over the tub, in the effects' units.
const std::vector<Vec3> kSpiralPaths[] = {
    {{-430, 42, 0}, {-330, 302, 0}, {0, 482, 0}, {330, 302, 0}, {430, 42, 0}},
    {{-420, 52, 0}, {-200, 212, 0}, {0, 92, 0}, {200, 212, 0}, {420, 52, 0}},
    {{300, 52, 0},
     {360, 292, 0},
     {160, 482, 0},
     {-120, 452, 0},
     {-260, 272, 0},
     {-120, 152, 0},
     {0, 232, 0}},
    {{-300, 52, 0},
     {-360, 292, 0},
     {-160, 482, 0},
     {120, 452, 0},
     {260, 272, 0},
     {120, 152, 0},
     {0, 232, 0}},
};
// Where a bomb template stands: copies start here and move onto the shelf or into the basket.
constexpr Vec3 kTemplatesAt{0.0f, 200.0f, 0.0f};
constexpr Vec2 kBombSize{130.0f, 130.0f};

std::string tubArt(const std::string& file) {
    return "art/rooms/tub/" + file;
}

Image* tubPicture(const std::string& name, eng::Transform& parent, Vec3 at,
                  const std::string& art) {
    return picture(name, parent, at, tubArt(art));
}

GameObject* hidden(GameObject* o) {
    o->setActive(false);
    return o;
}

// How the water looks with a bomb: one of the drawn looks, or the tinted one in a colour.
struct WaterLook {
    const char* look;
    unsigned tint = 0;
};

std::vector<Sprite> waterSprites(WaterLook water, size_t layers) {
    eng::ColorTokens tokens;
    if (water.tint) {
        char hex[8];
        SDL_snprintf(hex, sizeof hex, "#%06X", water.tint);
        tokens["water"] = hex;
    }
    std::vector<Sprite> sprites;
    for (size_t i = 0; i < layers; ++i)
        sprites.push_back(Sprite::load(tubArt(std::string("water/water_") +
                                              (i == 0 ? "back_" : "front_") + water.look + ".svg"),
                                       tokens));
    return sprites;
}

// What a bomb does beyond the water and its look.
enum class Extra {
    Plain,
    Candies,
    SlimeCandy,
    Oranges,
    CandyCrush,
    Monster,
    Spiral,
    Slime,
    Galaxy
};

struct BombKind {
    BOMBEFFECT kind;
    const char* art;  // under bombs/
    int price;        // stars
    WaterLook water;
    Extra extra;
    const char* floatArt;  // a plain kind's layer on the water, under effects/
    const char* bitArt;    // what sprinkles out as it lands, under effects/
};

// Prices are in stars, mostly in fives so each five flies a star; the playful kinds cost most.
const BombKind kBombs[] = {
    {BOMBEFFECT::CHOCOLATE,
     "bomb_00_chocolate",
     10,
     {"chocolate"},
     Extra::Plain,
     "chocolate/chocolate_float",
     "chocolate/chocolate_piece"},
    {BOMBEFFECT::DRAGON_TEETH,
     "bomb_01_dragon_teeth",
     15,
     {"tint", 0xA8EBCF},
     Extra::Plain,
     "dragon_teeth/teeth_float",
     "dragon_teeth/gummy_tooth"},
    {BOMBEFFECT::CANDIES,
     "bomb_02_candies",
     20,
     {"tint", 0xFFB3D1},
     Extra::Candies,
     nullptr,
     "candies/sprinkle_1"},
    {BOMBEFFECT::CHOCOLATE_ICECREAM,
     "bomb_03_chocolate_icecream",
     15,
     {"tint", 0xD9B59A},
     Extra::Plain,
     "icecream/chocolate_icecream_float",
     "icecream/scoop"},
    {BOMBEFFECT::ORANGES,
     "bomb_04_oranges",
     10,
     {"tint", 0xFFC4A1},
     Extra::Oranges,
     nullptr,
     "oranges/juice_drop"},
    {BOMBEFFECT::CANDYCRUSH,
     "bomb_05_candycrush",
     25,
     {"tint", 0xCDB8FF},
     Extra::CandyCrush,
     nullptr,
     "candies/sprinkle_2"},
    {BOMBEFFECT::CANDY_COTTON,
     "bomb_06_candy_cotton",
     10,
     {"rainbow"},
     Extra::Plain,
     "cotton/cotton_float",
     "cotton/cotton_puff"},
    {BOMBEFFECT::SLIM_CANDY,
     "bomb_07_slime_candy",
     20,
     {"slime"},
     Extra::SlimeCandy,
     "slime/slime_float",
     "candies/sprinkle_3"},
    {BOMBEFFECT::SPIRAL,
     "bomb_08_spiral",
     25,
     {"tint", 0xA8DBFF},
     Extra::Spiral,
     nullptr,
     "spiral/heart"},
    {BOMBEFFECT::MONSTER,
     "bomb_09_monster",
     30,
     {"tint", 0xD5C2FF},
     Extra::Monster,
     nullptr,
     nullptr},
    {BOMBEFFECT::CHOCOLATE_CANDY,
     "bomb_10_chocolate_candy",
     15,
     {"tint", 0xC79A7E},
     Extra::Plain,
     "bonbons/bonbon_float",
     "bonbons/bonbon"},
    {BOMBEFFECT::SLIM,
     "bomb_11_slime",
     20,
     {"slime"},
     Extra::Slime,
     "slime/slime_float",
     "slime/slime_blob_1"},
    {BOMBEFFECT::GLAXY, "bomb_12_galaxy", 30, {"galaxy"}, Extra::Galaxy, nullptr, nullptr},
    {BOMBEFFECT::ROSES,
     "bomb_13_roses",
     10,
     {"tint", 0xFFD6E8},
     Extra::Plain,
     "roses/roses_float",
     "roses/rose_petal"},
    {BOMBEFFECT::LEAFES,
     "bomb_14_leaves",
     5,
     {"tint", 0xBDEFD2},
     Extra::Plain,
     "leaves/leaves_float",
     "leaves/leaf"},
    {BOMBEFFECT::ICECREAM,
     "bomb_15_icecream",
     15,
     {"tint", 0xFFC9DC},
     Extra::Plain,
     "icecream/icecream_float",
     "icecream/scoop"},
    {BOMBEFFECT::ICE,
     "bomb_16_ice",
     5,
     {"tint", 0xE4F6FF},
     Extra::Plain,
     "ice/ice_float",
     "ice/snowflake"},
};

// A handful of bits that jump out of the water once, each time their object is shown.
eng::ParticleSystem* sprinkle(const std::string& name, eng::Transform& parent, Vec3 at,
                              const char* art, int count, bool once = true) {
    auto* ps = child(name, parent, at)->addComponent<eng::ParticleSystem>();
    ps->raycastTarget = false;
    ps->sprite = Sprite::load(tubArt(std::string("effects/") + art + ".svg"));
    ps->playOnAwake = once;
    ps->looping = !once;
    ps->duration = 1.0f;
    if (count > 0) ps->bursts = {{0.0f, count}};
    ps->setEmissionRate(once ? 0.0f : 12.0f);
    ps->startLifetime = {1.2f, 1.6f};
    ps->startSpeed = {0.5f, 1.5f};
    ps->startSize = {0.5f, 0.9f};
    ps->coneAngle = 10.0f;
    ps->radius = kRainSpread;
    ps->gravityModifier = 2.5f;
    ps->fadeOut = true;
    ps->simulationSpace = eng::ParticleSystem::Space::World;
    ps->setMaxParticles(80);
    return ps;
}

// The effects of one bomb and the component its class needs from them.
struct Effects {
    Objects shown;
    eng::Ref<CandiesDropEffect> candies;
    eng::Ref<OrangesDropEffect> oranges;
    eng::Ref<CandyEffect> sweet;
    eng::Ref<SpawnMonsters> monsters;
    eng::Ref<eng::Animation> galaxy;
};

class EffectsBuilder {
  public:
    EffectsBuilder(TubManager& manager, eng::Transform& root) : manager_(manager), root_(root) {}

    Effects build(const BombKind& bomb) {
        Effects e;
        const std::string name = std::string(GameConstants::memberName(bomb.kind));
        switch (bomb.extra) {
            case Extra::Plain:
                e.shown.push_back(floatLayer(name, bomb));
                break;
            case Extra::Candies:
                e.candies = drop<CandiesDropEffect>(name, bomb, candyArt(),
                                                    &CandiesDropEffect::candiesInTub);
                e.shown.push_back(&e.candies->gameObject());
                break;
            case Extra::SlimeCandy:
                e.shown.push_back(floatLayer(name, bomb));
                e.candies = drop<CandiesDropEffect>(name, bomb, candyArt(),
                                                    &CandiesDropEffect::candiesInTub);
                e.shown.push_back(&e.candies->gameObject());
                break;
            case Extra::Oranges:
                e.oranges =
                    drop<OrangesDropEffect>(name, bomb, {"oranges/orange", "oranges/orange_slice"},
                                            &OrangesDropEffect::orangesInTub);
                e.shown.push_back(&e.oranges->gameObject());
                break;
            case Extra::CandyCrush:
                burstingSweet(e, bomb);
                break;
            case Extra::Monster:
                monsterSpawner(e);
                break;
            case Extra::Spiral:
                e.shown.push_back(spiral(bomb));
                break;
            case Extra::Slime:
                e.shown.push_back(floatLayer(name, bomb));
                e.shown.push_back(slime(name));
                break;
            case Extra::Galaxy:
                galaxy(e);
                break;
        }
        return e;
    }

  private:
    void effect(GameObject* o) { manager_.effectsOfBath.emplace_back(hidden(o)); }

    static std::vector<const char*> candyArt() {
        return {"candies/candy_1", "candies/candy_2", "candies/candy_3", "candies/candy_4",
                "candies/candy_5"};
    }

    GameObject* floatLayer(const std::string& name, const BombKind& bomb) {
        Image* layer = tubPicture(name + " Float", root_, kFloatAt,
                                  std::string("effects/") + bomb.floatArt + ".svg");
        if (bomb.bitArt)
            sprinkle("Sprinkle", layer->transform(), kRainAt - kFloatAt, bomb.bitArt, 14);
        effect(&layer->gameObject());
        return &layer->gameObject();
    }

    template <class Drop>
    Drop* drop(const std::string& name, const BombKind& bomb, std::vector<const char*> art,
               Objects Drop::*items) {
        GameObject* o = child(name + " Drop", root_);
        auto* d = o->addComponent<Drop>();
        d->ps = sprinkle("Splash", o->transform(), kRainAt, bomb.bitArt, 0, false);
        d->dropSound = o->addComponent<eng::AudioSource>();
        d->landSound = sfx("tub/tub_candy_drop.sfx");
        for (size_t i = 0; i < std::size(kDropPlaces); ++i) {
            Image* item = tubPicture("Sweet", o->transform(), kDropPlaces[i],
                                     std::string("effects/") + art[i % art.size()] + ".svg");
            (d->*items).emplace_back(hidden(&item->gameObject()));
        }
        effect(o);
        return d;
    }

    GameObject* slime(const std::string& name) {
        Image* splat =
            tubPicture(name + " Splat", root_, kSlimeAt, "effects/slime/slime_splash.svg");
        auto* wobble = splat->gameObject().addComponent<eng::Animation>();
        wobble->playAutomatically = false;
        wobble->setDefaultClip(motion::wobble("wobble", 3.0f, 0.8f, true));
        splat->gameObject().addComponent<SlimeEffect>();
        effect(&splat->gameObject());
        return &splat->gameObject();
    }

    // The big sweet stays unseen; each burst is a copy of it. The copy's pieces fly to the
    // splashes on the water, then the copy dives into the glitter.
    void burstingSweet(Effects& e, const BombKind& bomb) {
        Objects splashes;
        for (size_t i = 0; i < std::size(kSplashes); ++i) {
            Image* splash =
                tubPicture("Sweet Splash", root_, kSplashes[i],
                           "effects/sweet_burst/sweet_splash_" + std::to_string(i + 1) + ".svg");
            effect(&splash->gameObject());
            splashes.emplace_back(&splash->gameObject());
        }
        eng::Ref<eng::ParticleSystem> glitter =
            sprinkle("Sweet Glitter", root_, kSweetDive, bomb.bitArt, 30);
        glitter->playOnAwake = false;
        effect(&glitter->gameObject());
        // The burst is heard from the glitter: each copy is gone before its sound ends.
        eng::Ref<eng::AudioSource> burst = glitter->gameObject().addComponent<eng::AudioSource>();
        auto build = [splashes, glitter, burst](eng::Transform* parent) {
            Image* sweet =
                tubPicture("Big Sweet", *parent, kSweetAt, "effects/sweet_burst/sweet_big.svg");
            for (size_t i = 0; i < std::size(kSweetPieces); ++i)
                tubPicture("Sweet Piece", sweet->transform(), kSweetPieces[i],
                           "effects/sweet_burst/sweet_piece_" + std::to_string(i + 1) + ".svg");
            auto* clips = sweet->gameObject().addComponent<eng::Animation>();
            clips->playAutomatically = false;
            clips->addClip(motion::wobbleAndScale("wobble", 8.0f, 0.2f, 1.0f, 1.0f));
            clips->addClip(motion::wobbleAndScale("swell", 4.0f, 0.6f, 1.0f, 1.25f));
            clips->addClip(motion::wobbleAndScale("shake", 10.0f, 1.0f, 1.25f, 1.25f));
            clips->addClip(motion::wobbleAndScale("burst", 0.0f, 0.3f, 1.25f, 1.0f));
            auto* candy = sweet->gameObject().addComponent<CandyEffect>();
            candy->AnimationNames = {"wobble", "swell", "shake", "burst"};
            candy->splashes = splashes;
            candy->ps = glitter;
            candy->burstSound = burst;
            candy->burstClip = sfx("tub/tub_bomb_burst.sfx");
            return &sweet->gameObject();
        };
        GameObject* sweet = build(&root_);
        sweet->setPrefab(build);
        // Only its copies are seen.
        for (Image* image : sweet->getComponentsInChildren<Image>(true)) image->setEnabled(false);
        effect(sweet);
        e.sweet = sweet->getComponent<CandyEffect>();
        e.shown = {sweet, &glitter->gameObject()};
    }

    void monsterSpawner(Effects& e) {
        GameObject* spawner = child("Monster Spawner", root_);
        auto* spawn = spawner->addComponent<SpawnMonsters>();
        // The spawner's voice also carries the pops, which outlive the monsters that make them.
        eng::Ref<eng::AudioSource> voice = spawner->addComponent<eng::AudioSource>();
        spawn->spawnSound = voice;
        spawn->spawnClip = sfx("tub/tub_monster_spawn.sfx");
        auto wall = [spawner](const char* name, Vec3 at, Vec2 size) {
            GameObject* w = child(name, spawner->transform(), at);
            w->layer = layers::BathEffects;
            w->addComponent<eng::BoxCollider2D>()->size = size;
        };
        wall("Water Surface", kFloorAt, kFloorSize);
        wall("Left Side", {-kWallX, 0.0f, 0.0f}, kWallSize);
        wall("Right Side", {kWallX, 0.0f, 0.0f}, kWallSize);
        GameObject* places = child("Monster Places", spawner->transform());
        for (Vec3 at : kMonsterPlaces)
            spawn->positions.emplace_back(child("Monster Place", places->transform(), at));
        GameObject* templates = hidden(child("Monster Templates", root_));
        for (int k = 1; k <= 3; ++k) {
            std::string art = "effects/monsters/monster_" + std::to_string(k) + ".svg";
            auto build = [art, voice](eng::Transform* parent) {
                Image* monster = tubPicture("Monster", *parent, {}, art);
                monster->raycastTarget = true;
                GameObject& o = monster->gameObject();
                o.layer = layers::BathEffects;
                o.addComponent<eng::BoxCollider2D>()->size = monster->size * 0.8f;
                auto* body = o.addComponent<eng::Rigidbody2D>();
                body->freezeRotation = true;
                // Each one jumps out of the water a little differently.
                eng::Random& random = eng::Engine::get().random();
                body->setVelocity({random.range(-2.5f, 2.5f), random.range(4.0f, 7.0f)});
                auto* click = o.addComponent<MonsterClick>();
                click->audioSource = voice;
                click->popSound = sfx("tub/tub_monster_pop.sfx");
                click->splashClone =
                    hidden(&tubPicture("Pop", o.transform(), {}, "effects/monsters/monster_pop.svg")
                                ->gameObject());
                return &o;
            };
            GameObject* templ = build(&templates->transform());
            templ->setPrefab(build);
            spawn->monsters.emplace_back(templ);
        }
        effect(spawner);
        e.monsters = spawn;
        e.shown = {spawner};
    }

    GameObject* spiral(const BombKind& bomb) {
        auto* paths = root_.gameObject().addComponent<RoomPaths>();
        for (size_t i = 0; i < std::size(kSpiralPaths); ++i)
            paths->define("path" + std::to_string(i), kSpiralPaths[i]);
        eng::ParticleSystem* ps =
            sprinkle("Spiral", root_, kSpiralPaths[0].front(), bomb.bitArt, 0, false);
        ps->setEmissionRate(18.0f);
        ps->startSpeed = {0.3f, 0.8f};
        ps->gravityModifier = 0.0f;
        ps->coneAngle = 180.0f;
        ps->radius = 0.2f;
        ps->playOnAwake = true;
        ps->gameObject().addComponent<SpiralEffect>();
        effect(&ps->gameObject());
        return &ps->gameObject();
    }

    // The tub turns into a night sky: a swirl of stars over the water, twinkling and drifting.
    void galaxy(Effects& e) {
        Image* swirl = tubPicture("Galaxy", root_, kGalaxyAt, "effects/galaxy/galaxy_swirl.svg");
        struct Body {
            const char* art;
            Vec3 at;
        };
        const Body bodies[] = {{"galaxy_planet", {-330, 100, 0}}, {"galaxy_moon", {330, 170, 0}},
                               {"galaxy_star", {-250, 270, 0}},   {"galaxy_star", {260, 0, 0}},
                               {"galaxy_star", {-430, -20, 0}},   {"galaxy_star", {430, 240, 0}}};
        std::string names[std::size(bodies)];
        eng::ClipBuilder clip("galaxy", 4.0f);
        clip.loop();
        clip.track("", eng::TrackProperty::Alpha)
            .key(0.0f, 0.7f)
            .key(2.0f, 1.0f, eng::KeyEase::Smooth)
            .key(4.0f, 0.7f, eng::KeyEase::Smooth);
        for (size_t i = 0; i < std::size(bodies); ++i) {
            names[i] = std::string(bodies[i].art) + " " + std::to_string(i);
            tubPicture(names[i], swirl->transform(), bodies[i].at,
                       std::string("effects/galaxy/") + bodies[i].art + ".svg");
            float phase = 0.5f * float(i);
            for (auto axis : {eng::TrackProperty::ScaleX, eng::TrackProperty::ScaleY})
                clip.track(names[i], axis)
                    .key(0.0f, 1.0f)
                    .key(1.0f + phase, 1.25f, eng::KeyEase::Smooth)
                    .key(4.0f, 1.0f, eng::KeyEase::Smooth);
            clip.track(names[i], eng::TrackProperty::LocalPositionY)
                .key(0.0f, bodies[i].at.y)
                .key(2.0f, bodies[i].at.y + 18.0f, eng::KeyEase::Smooth)
                .key(4.0f, bodies[i].at.y, eng::KeyEase::Smooth);
        }
        auto* animation = swirl->gameObject().addComponent<eng::Animation>();
        animation->playAutomatically = false;
        animation->setDefaultClip(clip.build());
        effect(&swirl->gameObject());
        manager_.tubAnimation = animation;
        e.galaxy = animation;
        e.shown = {&swirl->gameObject()};
    }

    TubManager& manager_;
    eng::Transform& root_;
};

// Everything a bomb is given, kept for its copies.
struct BombRecipe {
    BombKind kind;
    Effects effects;
    std::vector<Sprite> water;
    std::vector<eng::Ref<Image>> waterImages;
    eng::Ref<eng::AudioSource> bombSound, itemSound;
    eng::Ref<TubManager> manager;
    eng::Ref<GameObject> templ;  // its price is the one the shop has set
};

BombEffect* addBombClass(GameObject& o, const BombRecipe& r) {
    switch (r.kind.extra) {
        case Extra::Candies:
            o.addComponent<CandiesEffect>()->candyEffect = r.effects.candies;
            break;
        case Extra::SlimeCandy:
            o.addComponent<SlimeAndCandy>()->candiesEffect = r.effects.candies;
            break;
        case Extra::Oranges:
            o.addComponent<OrangeEffect>()->orangesEffect = r.effects.oranges;
            break;
        case Extra::CandyCrush:
            o.addComponent<CandyCrushEffect>()->candiesEffect = r.effects.sweet;
            break;
        case Extra::Monster:
            o.addComponent<MonsterEffect>()->spawnMonsters = r.effects.monsters;
            break;
        case Extra::Galaxy:
            o.addComponent<GlaxyEffect>()->tubanimation = r.effects.galaxy;
            break;
        default:
            o.addComponent<BombEffect>();
            break;
    }
    return o.getComponent<BombEffect>();
}

GameObject* makeBomb(const BombRecipe& r, eng::Transform* parent) {
    const std::string name =
        std::string("Bomb ") + std::string(GameConstants::memberName(r.kind.kind));
    Image* look = tubPicture(name, *parent, {}, std::string("bombs/") + r.kind.art + ".svg");
    look->size = kBombSize;
    GameObject& o = look->gameObject();
    auto* box = o.addComponent<eng::BoxCollider2D>();
    box->size = kBombSize;
    box->setEnabled(false);  // a copy on the shelf or in the basket turns it on
    BombEffect* bomb = addBombClass(o, r);
    bomb->bOMBEFFECT = r.kind.kind;
    bomb->effectImages = r.effects.shown;
    bomb->waterLayers = r.water;
    bomb->waterLayerImages = r.waterImages;
    bomb->bombEffectSound = r.bombSound;
    bomb->bombEffectSoundClips = {sfx((std::string("tub/tub_") + r.kind.art + ".sfx").c_str())};
    bomb->landSound = sfx("tub/tub_bomb_drop.sfx");
    bomb->audioSource = r.itemSound;
    bomb->holdSound = sfx("pickup.sfx");
    bomb->dropSound = sfx("drop.sfx");
    bomb->priceOfItem = r.kind.price;
    if (r.templ)
        if (auto* original = r.templ->getComponent<BombEffect>())
            bomb->priceOfItem = original->priceOfItem;
    if (TubManager* manager = r.manager.get()) {
        bomb->touchManager = manager->touchManager;
        bomb->parent = manager->scrollParent;
        if (manager->selectedCharacter)
            bomb->tubCharacter = dynamic_cast<TubCharacter*>(manager->selectedCharacter.get());
    }
    return &o;
}

// Just over the water's front, in its parent, so the effects draw on the water.
eng::Transform& effectsRoot(eng::Transform& room,
                            const std::vector<eng::Ref<Image>>& waterLayerImages) {
    const Image* front = nullptr;
    for (const auto& image : waterLayerImages)
        if (image) front = image.get();
    if (!front || !front->transform().parent()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "the bath bombs have no water to float on");
        return child("Bath Bomb Effects", room, {0.0f, -250.0f, 0.0f})->transform();
    }
    eng::Transform& water = const_cast<eng::Transform&>(front->transform());
    GameObject* effects = child("Bath Bomb Effects", *water.parent(), water.localPosition());
    effects->transform().setSiblingIndex(water.siblingIndex() + 1);
    return effects->transform();
}

}  // namespace

void buildBathBombs(TubManager& manager, eng::Transform& room,
                    const std::vector<eng::Ref<Image>>& waterLayerImages) {
    eng::Transform& effects = effectsRoot(room, waterLayerImages);
    GameObject* bombs = child("Bath Bombs", room);
    auto* bombSound = child("Bomb Sound", bombs->transform())->addComponent<eng::AudioSource>();
    auto* itemSound =
        child("Bomb Item Sound", bombs->transform())->addComponent<eng::AudioSource>();
    // The templates are shown under a hidden parent: a copy moved onto the shelf shows at once.
    GameObject* templates = hidden(child("Bomb Templates", bombs->transform(), kTemplatesAt));
    EffectsBuilder effectsOf(manager, effects);
    for (const BombKind& kind : kBombs) {
        auto recipe = std::make_shared<BombRecipe>();
        recipe->kind = kind;
        recipe->effects = effectsOf.build(kind);
        recipe->water = waterSprites(kind.water, waterLayerImages.size());
        recipe->waterImages = waterLayerImages;
        recipe->bombSound = bombSound;
        recipe->itemSound = itemSound;
        recipe->manager = &manager;
        GameObject* templ = makeBomb(*recipe, &templates->transform());
        recipe->templ = templ;
        templ->setPrefab([recipe](eng::Transform* parent) { return makeBomb(*recipe, parent); });
        manager.allTubItems.emplace_back(templ->getComponent<BombEffect>());
    }
}

}  // namespace game
