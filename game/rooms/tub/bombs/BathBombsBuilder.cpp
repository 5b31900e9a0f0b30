/*
 * Builds the bath bombs from a layout: first every kind's effect objects, hidden over the water,
 * then one template bomb per kind that knows which of them to show. Each layout row becomes a
 * BombKind, EffectsBuilder turns that into Effects, and both go into a BombRecipe from which
 * makeBomb builds the template and later its copies. All copies of a kind therefore share one set
 * of effects, while the manager keeps a list of every effect so it can hide them.
 */
#include "game/rooms/tub/bombs/BathBombsBuilder.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/layout/Layout.h"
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

using eng::GameObject;
using eng::Image;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;
using Objects = std::vector<eng::Ref<GameObject>>;

constexpr const char* kLayout = "art/rooms/tub/bombs/layout.toml";

std::string tubArt(const std::string& file) {
    return "art/rooms/tub/" + file;
}

Image* tubPicture(const std::string& name, eng::Transform& parent, Vec3 at,
                  const std::string& art) {
    return picture(name, parent, at, tubArt(art));
}

// Hides the object and hands it back, so creation and hiding fit in one expression.
GameObject* hidden(GameObject* o) {
    o->setActive(false);
    return o;
}

// Reads a width and height that the layout stores as a point; z is dropped.
Vec2 size(const eng::Layout& layout, const char* name) {
    Vec3 v = layout.pointValue(name);
    return {v.x, v.y};
}

// How the water looks with a bomb: one of the drawn looks, or the tinted one in a colour.
std::vector<Sprite> waterSprites(const std::string& water, size_t layers) {
    const bool tinted = water.starts_with('#');
    eng::ColorTokens tokens;
    // For a drawn look the tokens stay empty, so its own colours are kept.
    if (tinted) tokens["water"] = water;
    const std::string look = tinted ? "tint" : water;
    std::vector<Sprite> sprites;
    for (size_t i = 0; i < layers; ++i)
        sprites.push_back(Sprite::load(
            tubArt(std::string("water/water_") + (i == 0 ? "back_" : "front_") + look + ".svg"),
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

// Matches the row's effect text exactly, including case. An unknown word is logged with its layout
// line and yields a plain bomb, so a typing error costs the extra effect but not the bomb.
Extra extraOf(const eng::LayoutRow& row) {
    static const std::pair<const char*, Extra> kNames[] = {
        {"plain", Extra::Plain},           {"candies", Extra::Candies},
        {"slimeCandy", Extra::SlimeCandy}, {"oranges", Extra::Oranges},
        {"candyCrush", Extra::CandyCrush}, {"monster", Extra::Monster},
        {"spiral", Extra::Spiral},         {"slime", Extra::Slime},
        {"galaxy", Extra::Galaxy}};
    const std::string& name = row.text("effect");
    for (const auto& [text, extra] : kNames)
        if (name == text) return extra;
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s:%d: no bomb effect '%s'; the bomb is plain",
                kLayout, row.line(), name.c_str());
    return Extra::Plain;
}

// One layout row in typed form. The art names are bare, without folder or ".svg"; the builders add
// both.
struct BombKind {
    BOMBEFFECT kind = BOMBEFFECT::CHOCOLATE;
    std::string art;  // under bombs/
    int price = 0;    // stars
    std::string water;
    Extra extra = Extra::Plain;
    std::string floatArt;  // a plain kind's layer on the water, under effects/; empty: none
    std::string bitArt;    // what sprinkles out as it lands, under effects/; empty: none

    BombKind(BOMBEFFECT k, const eng::LayoutRow& row)
        : kind(k),
          art(row.text("drawing")),
          price(row.integer("price")),
          water(row.text("water")),
          extra(extraOf(row)),
          floatArt(row.text("float")),
          bitArt(row.text("bits")) {}
    // Needed because a BombRecipe is created empty and its kind assigned afterwards.
    BombKind() = default;
};

// A handful of bits that jump out of the water once, each time their object is shown.
eng::ParticleSystem* sprinkle(GameObject& on, const std::string& art, int count, float spread,
                              bool once = true) {
    auto* ps = on.addComponent<eng::ParticleSystem>();
    ps->raycastTarget = false;
    ps->sprite = Sprite::load(tubArt("effects/" + art + ".svg"));
    ps->playOnAwake = once;
    ps->looping = !once;
    ps->duration = 1.0f;
    // The looping callers pass 0 and get no burst, only the steady rate set below.
    if (count > 0) ps->bursts = {{0.0f, count}};
    ps->setEmissionRate(once ? 0.0f : 12.0f);
    ps->startLifetime = {1.2f, 1.6f};
    ps->startSpeed = {0.5f, 1.5f};
    ps->startSize = {0.5f, 0.9f};
    ps->coneAngle = 10.0f;
    ps->radius = spread;
    ps->gravityModifier = 2.5f;
    ps->fadeOut = true;
    // Bits already in the air do not follow the object that released them.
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

// Creates the effect objects under one root. It keeps only references to the manager, root and
// layout, and the layout is a local of buildBathBombs, so a function that outlives the build must
// copy what it needs, as the one in burstingSweet does.
class EffectsBuilder {
  public:
    EffectsBuilder(TubManager& manager, eng::Transform& root, const eng::Layout& layout)
        : manager_(manager), root_(root), layout_(layout) {}

    // Builds the objects of one bomb and returns them. Kinds made of simple parts push them onto
    // `shown` here; the sweet, the monsters and the galaxy fill the whole result themselves. The
    // slime candy kind is a float layer plus the candy drop, so it reuses both helpers.
    Effects build(const BombKind& bomb) {
        Effects e;
        const std::string name = std::string(GameConstants::memberName(bomb.kind));
        switch (bomb.extra) {
            case Extra::Plain:
                e.shown.push_back(floatLayer(name, bomb));
                break;
            case Extra::Candies:
                e.candies =
                    drop<CandiesDropEffect>(name, bomb, "candy", &CandiesDropEffect::candiesInTub);
                e.shown.push_back(&e.candies->gameObject());
                break;
            case Extra::SlimeCandy:
                e.shown.push_back(floatLayer(name, bomb));
                e.candies =
                    drop<CandiesDropEffect>(name, bomb, "candy", &CandiesDropEffect::candiesInTub);
                e.shown.push_back(&e.candies->gameObject());
                break;
            case Extra::Oranges:
                e.oranges =
                    drop<OrangesDropEffect>(name, bomb, "orange", &OrangesDropEffect::orangesInTub);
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
    // Every object a bomb shows has to pass through here: it starts hidden, and being in
    // effectsOfBath lets offPriviousEffect hide it again when another bomb is used.
    void effect(GameObject* o) { manager_.effectsOfBath.emplace_back(hidden(o)); }

    float spread() const { return layout_.value("rainSpread"); }

    // Builds one named layout entry under the effects root and returns the object of the same
    // name.
    GameObject* placed(const char* name) { return layout_.buildOne(name, root_).object(name); }

    // Makes the layer that floats on the water, with an optional sprinkle of bits that goes off
    // when the layer is shown.
    GameObject* floatLayer(const std::string& name, const BombKind& bomb) {
        const Vec3 at = layout_.pointValue("floatAt");
        Image* layer = tubPicture(name + " Float", root_, at, "effects/" + bomb.floatArt + ".svg");
        // The sprinkle is a child of the layer, so its place is given relative to it: with floatAt
        // at y -2 and rainAt at y 3 it gets y 5, which is rainAt again as seen from the root.
        if (!bomb.bitArt.empty())
            sprinkle(*child("Sprinkle", layer->transform(), layout_.pointValue("rainAt") - at),
                     bomb.bitArt, layout_.integerValue("landingBits"), spread());
        effect(&layer->gameObject());
        return &layer->gameObject();
    }

    // Builds a rain of items for either drop class. `looks` names the layout rows with the
    // drawings, and `items` is the member list of Drop that receives the objects, which lets
    // candies and oranges share this code.
    template <class Drop>
    Drop* drop(const std::string& name, const BombKind& bomb, const char* looks,
               Objects Drop::*items) {
        GameObject* o = child(name + " Drop", root_);
        auto* d = o->addComponent<Drop>();
        // No burst and no loop start of its own: the splash waits until it is played through
        // d->ps.
        d->ps = sprinkle(*child("Splash", o->transform(), layout_.pointValue("rainAt")),
                         bomb.bitArt, 0, spread(), false);
        d->dropSound = o->addComponent<eng::AudioSource>();
        d->landSound = sfx("tub/tub_candy_drop.sfx");
        const std::vector<eng::LayoutRow>& art = layout_.kinds(looks).rows;
        const std::vector<Vec3>& places = layout_.points("dropPlaces");
        // The drawings repeat when there are more places than art: 3 drawings over 7 places go 0,
        // 1, 2, 0, 1, 2, 0. The test for empty art also keeps the modulo from dividing by zero.
        // Each item is hidden on its own, so showing the drop object does not yet reveal any of
        // them.
        for (size_t i = 0; i < places.size() && !art.empty(); ++i) {
            Image* item =
                tubPicture("Sweet", o->transform(), places[i], art[i % art.size()].text("drawing"));
            (d->*items).emplace_back(hidden(&item->gameObject()));
        }
        effect(o);
        return d;
    }

    // Adds the splat with a looping wobble as its default clip. The clip does not start by itself.
    GameObject* slime(const std::string& name) {
        Image* splat = tubPicture(name + " Splat", root_, layout_.pointValue("slimeAt"),
                                  "effects/slime/slime_splash.svg");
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
        // The splashes are registered for hiding but are not part of e.shown, so they do not
        // appear with the bomb; the copies of the sweet receive the list instead. The files count
        // from 1, so place 0 uses sweet_splash_1.svg.
        Objects splashes;
        const std::vector<Vec3>& places = layout_.points("sweetSplashes");
        for (size_t i = 0; i < places.size(); ++i) {
            Image* splash =
                tubPicture("Sweet Splash", root_, places[i],
                           "effects/sweet_burst/sweet_splash_" + std::to_string(i + 1) + ".svg");
            effect(&splash->gameObject());
            splashes.emplace_back(&splash->gameObject());
        }
        GameObject* glitterAt = placed("Sweet Glitter");
        eng::Ref<eng::ParticleSystem> glitter =
            sprinkle(*glitterAt, bomb.bitArt, layout_.integerValue("glitterBits"), spread());
        // sprinkle has just set this to true. The glitter object is shown together with the sweet,
        // so without this line it would go off at once instead of waiting for the burst.
        glitter->playOnAwake = false;
        effect(glitterAt);
        // The burst is heard from the glitter: each copy is gone before its sound ends.
        eng::Ref<eng::AudioSource> burst = glitterAt->addComponent<eng::AudioSource>();
        // Captures by value, the layout included, because copies are built during play when this
        // builder and its layout no longer exist. The splashes, glitter and sound stay shared by
        // all copies.
        auto build = [layout = layout_, splashes, glitter, burst](eng::Transform* parent) {
            GameObject* sweet = layout.buildOne("Big Sweet", *parent).object("Big Sweet");
            auto* clips = sweet->addComponent<eng::Animation>();
            clips->playAutomatically = false;
            // The last two numbers of the clips form a chain, 1 to 1, 1 to 1.25, 1.25 to 1.25,
            // 1.25 to 1, so each clip takes over where the one before ends and the sweet does not
            // jump.
            clips->addClip(motion::wobbleAndScale("wobble", 8.0f, 0.2f, 1.0f, 1.0f));
            clips->addClip(motion::wobbleAndScale("swell", 4.0f, 0.6f, 1.0f, 1.25f));
            clips->addClip(motion::wobbleAndScale("shake", 10.0f, 1.0f, 1.25f, 1.25f));
            clips->addClip(motion::wobbleAndScale("burst", 0.0f, 0.3f, 1.25f, 1.0f));
            auto* candy = sweet->addComponent<CandyEffect>();
            // These must equal the clip names added above, in playing order.
            candy->AnimationNames = {"wobble", "swell", "shake", "burst"};
            candy->splashes = splashes;
            candy->ps = glitter;
            candy->burstSound = burst;
            candy->burstClip = sfx("tub/tub_bomb_burst.sfx");
            return sweet;
        };
        GameObject* sweet = build(&root_);
        // The function is stored before the images are switched off, and it builds a new sweet
        // each time, so the copies come out visible.
        sweet->setPrefab(build);
        // Only its copies are seen.
        for (Image* image : sweet->getComponentsInChildren<Image>(true)) image->setEnabled(false);
        effect(sweet);
        e.sweet = sweet->getComponent<CandyEffect>();
        e.shown = {sweet, glitterAt};
    }

    // Sets up the spawner, the walls that hold the monsters, the places where they appear and one
    // template for each kind.
    void monsterSpawner(Effects& e) {
        eng::LayoutObjects parts = layout_.buildOne("Monster Spawner", root_);
        GameObject* spawner = parts.object("Monster Spawner");
        auto* spawn = spawner->addComponent<SpawnMonsters>();
        // The spawner's voice also carries the pops, which outlive the monsters that make them.
        eng::Ref<eng::AudioSource> voice = spawner->addComponent<eng::AudioSource>();
        spawn->spawnSound = voice;
        spawn->spawnClip = sfx("tub/tub_monster_spawn.sfx");
        for (const char* name : {"Water Surface", "Left Side", "Right Side"}) {
            GameObject* wall = parts.object(name);
            const eng::LayoutEntry* entry = layout_.find(name);
            // A wall needs both its object and a size in the layout; one that lacks either is left
            // out and gets no collider.
            if (!wall || !entry || !entry->size) continue;
            // Walls and monsters are put on the same layer.
            wall->layer = layers::BathEffects;
            wall->addComponent<eng::BoxCollider2D>()->size = *entry->size;
        }
        eng::Transform& places = *parts.transform("Monster Places");
        for (Vec3 at : layout_.points("monsterPlaces"))
            spawn->positions.emplace_back(child("Monster Place", places, at));
        GameObject* templates = placed("Monster Templates");
        // Kinds count from 1 to match the file names monster_1.svg and onwards.
        for (int k = 1; k <= layout_.integerValue("monsterKinds"); ++k) {
            std::string art = "effects/monsters/monster_" + std::to_string(k) + ".svg";
            // Takes the art name and the voice by value, as the loop's variables are gone by the
            // time a copy is made.
            auto build = [art, voice](eng::Transform* parent) {
                Image* monster = tubPicture("Monster", *parent, {}, art);
                monster->raycastTarget = true;
                GameObject& o = monster->gameObject();
                o.layer = layers::BathEffects;
                // A little smaller than the drawing, so a monster 100 wide collides as if it were
                // 80.
                o.addComponent<eng::BoxCollider2D>()->size = monster->size * 0.8f;
                auto* body = o.addComponent<eng::Rigidbody2D>();
                // Keeps the monster upright when it hits a wall or another monster.
                body->freezeRotation = true;
                // Each one jumps out of the water a little differently.
                eng::Random& random = eng::Engine::get().random();
                body->setVelocity({random.range(-2.5f, 2.5f), random.range(4.0f, 7.0f)});
                auto* click = o.addComponent<MonsterClick>();
                click->audioSource = voice;
                click->popSound = sfx("tub/tub_monster_pop.sfx");
                // The pop picture is a hidden child of the monster, handed to MonsterClick to be
                // used when the monster is popped.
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

    // Registers the paths on the effects root and places a looping sparkle at the first point of
    // path 0, or at the origin when that path is empty. The layout needs spiralPath0 up to kPaths
    // - 1, which become path0, path1 and so on.
    GameObject* spiral(const BombKind& bomb) {
        auto* paths = root_.gameObject().addComponent<RoomPaths>();
        for (int i = 0; i < SpiralEffect::kPaths; ++i)
            paths->define("path" + std::to_string(i),
                          layout_.points("spiralPath" + std::to_string(i)));
        const std::vector<Vec3>& first = layout_.points("spiralPath0");
        GameObject* at = child("Spiral", root_, first.empty() ? Vec3{} : first.front());
        // Starts from the looping sprinkle and then changes it to a trail: more bits, no gravity,
        // all directions and a narrow source.
        eng::ParticleSystem* ps = sprinkle(*at, bomb.bitArt, 0, spread(), false);
        ps->setEmissionRate(18.0f);
        ps->startSpeed = {0.3f, 0.8f};
        ps->gravityModifier = 0.0f;
        ps->coneAngle = 180.0f;
        ps->radius = 0.2f;
        // The looping mode leaves this off; here the trail has to start as soon as the object is
        // shown.
        ps->playOnAwake = true;
        at->addComponent<SpiralEffect>();
        effect(at);
        return at;
    }

    // The swirl twinkles, and each body on it swells and drifts up and back in turn.
    void galaxy(Effects& e) {
        GameObject* swirl = placed("Galaxy");
        eng::ClipBuilder clip("galaxy", 4.0f);
        clip.loop();
        clip.track("", eng::TrackProperty::Alpha)
            .key(0.0f, 0.7f)
            .key(2.0f, 1.0f, eng::KeyEase::Smooth)
            .key(4.0f, 0.7f, eng::KeyEase::Smooth);
        eng::Transform& sky = swirl->transform();
        for (int i = 0; i < sky.childCount(); ++i) {
            const GameObject& body = sky.child(i)->gameObject();
            const float y = body.transform().localPosition().y;
            // Each body swells half a second after the one before: body 0 peaks at 1 s, body 1 at
            // 1.5 s, body 2 at 2 s. The peak has to stay before the closing key at 4 s, which
            // holds up to body 5 at 3.5 s.
            float phase = 0.5f * float(i);
            for (auto axis : {eng::TrackProperty::ScaleX, eng::TrackProperty::ScaleY})
                clip.track(body.name(), axis)
                    .key(0.0f, 1.0f)
                    .key(1.0f + phase, 1.25f, eng::KeyEase::Smooth)
                    .key(4.0f, 1.0f, eng::KeyEase::Smooth);
            // The drift starts and ends at the body's own height from the layout, so the loop
            // closes without a jump.
            clip.track(body.name(), eng::TrackProperty::LocalPositionY)
                .key(0.0f, y)
                .key(2.0f, y + 18.0f, eng::KeyEase::Smooth)
                .key(4.0f, y, eng::KeyEase::Smooth);
        }
        auto* animation = swirl->addComponent<eng::Animation>();
        animation->playAutomatically = false;
        animation->setDefaultClip(clip.build());
        effect(swirl);
        // The manager needs this animation too, as offPriviousEffect stops it when the effects are
        // cleared.
        manager_.tubAnimation = animation;
        e.galaxy = animation;
        e.shown = {swirl};
    }

    TubManager& manager_;
    eng::Transform& root_;
    const eng::Layout& layout_;
};

// Everything a bomb is given, kept for its copies.
struct BombRecipe {
    BombKind kind;
    Vec2 size;
    Effects effects;
    std::vector<Sprite> water;
    std::vector<eng::Ref<Image>> waterImages;
    eng::Ref<eng::AudioSource> bombSound, itemSound;
    eng::Ref<TubManager> manager;
    eng::Ref<GameObject> templ;  // its price is the one the shop has set
};

// Adds the one component that makes the object a bomb and gives it the effect it drives. Plain,
// spiral and slime bombs take the default, since showing their objects is all they need. The
// result is fetched through the base class, so makeBomb can fill the common fields without knowing
// the kind.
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

// Builds a bomb from its recipe, for the template and for each copy alike, so a field set here
// reaches both.
GameObject* makeBomb(const BombRecipe& r, eng::Transform* parent) {
    const std::string name =
        std::string("Bomb ") + std::string(GameConstants::memberName(r.kind.kind));
    Image* look = tubPicture(name, *parent, {}, "bombs/" + r.kind.art + ".svg");
    look->size = r.size;
    GameObject& o = look->gameObject();
    auto* box = o.addComponent<eng::BoxCollider2D>();
    box->size = r.size;
    box->setEnabled(false);  // a copy on the shelf or in the basket turns it on
    BombEffect* bomb = addBombClass(o, r);
    bomb->bOMBEFFECT = r.kind.kind;
    // These are the shared effect objects, not copies: two bombs of one kind show and hide the
    // same ones.
    bomb->effectImages = r.effects.shown;
    bomb->waterLayers = r.water;
    bomb->waterLayerImages = r.waterImages;
    bomb->bombEffectSound = r.bombSound;
    bomb->bombEffectSoundClips = {sfx("tub/tub_" + r.kind.art + ".sfx")};
    bomb->landSound = sfx("tub/tub_bomb_drop.sfx");
    bomb->audioSource = r.itemSound;
    bomb->holdSound = sfx("pickup.sfx");
    bomb->dropSound = sfx("drop.sfx");
    bomb->priceOfItem = r.kind.price;
    // The template itself is built while r.templ is still empty and takes the layout's price. A
    // copy takes the template's current price: if the layout says 5 and the shop has set 3, the
    // copy costs 3.
    if (r.templ)
        if (auto* original = r.templ->getComponent<BombEffect>())
            bomb->priceOfItem = original->priceOfItem;
    if (TubManager* manager = r.manager.get()) {
        bomb->touchManager = manager->touchManager;
        // Read when the bomb is made, so the shelf must exist by then.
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
    // The last layer that is set wins: normally the front, or the back if the front is null.
    for (const auto& image : waterLayerImages)
        if (image) front = image.get();
    if (!front || !front->transform().parent()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "the bath bombs have no water to float on");
        return child("Bath Bomb Effects", room)->transform();
    }
    eng::Transform& water = const_cast<eng::Transform&>(front->transform());
    GameObject* effects = child("Bath Bomb Effects", *water.parent(), water.localPosition());
    // With the water at sibling index 4 the effects go to 5, and whatever stood there moves up and
    // still draws over them.
    effects->transform().setSiblingIndex(water.siblingIndex() + 1);
    return effects->transform();
}

}  // namespace

// Fills the manager with a template per bomb kind. Call it after the shelf, touch manager and
// unicorn are in the manager, and before the shop, which lists the templates.
void buildBathBombs(TubManager& manager, eng::Transform& room,
                    const std::vector<eng::Ref<Image>>& waterLayerImages) {
    const eng::Layout layout = eng::Layout::load(kLayout);
    if (!layout.ok()) return;  // it has said why; the room has no bombs
    eng::Transform& effects = effectsRoot(room, waterLayerImages);
    EffectsBuilder effectsOf(manager, effects, layout);
    std::vector<BombKind> kinds;
    const std::vector<eng::LayoutRow>& rows = layout.kinds("bomb").rows;
    // The row index becomes the enum value, so the layout's bomb rows must follow the order of
    // BOMBEFFECT.
    for (size_t k = 0; k < rows.size(); ++k)
        kinds.emplace_back(static_cast<BOMBEFFECT>(k), rows[k]);
    // Runs parallel to kinds: entry k holds the effects of kind k.
    std::vector<Effects> shown;
    for (const BombKind& kind : kinds) shown.push_back(effectsOf.build(kind));

    eng::LayoutObjects bombs = layout.buildOne("Bath Bombs", effects);
    // One source for the bath sounds and one for pickup and drop serve all bombs, so a sound does
    // not depend on the bomb that started it still being there.
    auto* bombSound = bombs.object("Bomb Sound")->addComponent<eng::AudioSource>();
    auto* itemSound = bombs.object("Bomb Item Sound")->addComponent<eng::AudioSource>();
    // The templates are shown under a hidden parent: a copy moved onto the shelf shows at once.
    eng::Transform& templates = *bombs.transform("Bomb Templates");
    for (size_t k = 0; k < kinds.size(); ++k) {
        // Shared, because the template's copy function keeps using the recipe after this function
        // has returned.
        auto recipe = std::make_shared<BombRecipe>();
        recipe->kind = kinds[k];
        recipe->size = size(layout, "bombSize");
        recipe->effects = shown[k];
        recipe->water = waterSprites(kinds[k].water, waterLayerImages.size());
        recipe->waterImages = waterLayerImages;
        recipe->bombSound = bombSound;
        recipe->itemSound = itemSound;
        recipe->manager = &manager;
        GameObject* templ = makeBomb(*recipe, &templates);
        // Set only after the template is built, and before any copy can be made, so that makeBomb
        // can tell the two cases apart.
        recipe->templ = templ;
        templ->setPrefab([recipe](eng::Transform* parent) { return makeBomb(*recipe, parent); });
        manager.allTubItems.emplace_back(templ->getComponent<BombEffect>());
    }
}

}  // namespace game
