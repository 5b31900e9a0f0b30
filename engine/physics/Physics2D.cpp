/*
 * Mirrors box colliders and Rigidbody2D components into a Box2D world, steps it, and turns
 * touching pairs into enter, stay and exit calls. Components only register here; sync later builds
 * or updates bodies and fixtures from the transforms and component fields. A fixed step runs sync,
 * the solver, the write back of moved places, the search for touching pairs and the delivery of
 * events, in that order. Point and box queries work on the same records and sync first when
 * needed. Pairs are kept sorted, so two steps can be compared in one pass.
 */
#include "engine/physics/Physics2D.h"

#include <SDL.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D cannot build a box without area, and an object scaled to 0 is common (a spot that pops
// in), so boxes never get thinner than this half-size in world units.
constexpr float kMinHalfExtent = 0.0005f;
// Keeps the mass above zero, so its inverse stays finite when a Rigidbody2D asks for 0.
constexpr float kMinMass = 1e-4f;
constexpr float kPointSlack = 1e-4f;

// The index takes the high half: index 3 with generation 2 packs to 0x0000000300000002. Ids that
// differ only in generation still give different keys.
uint64_t pack(ObjectId id) {
    return (uint64_t(id.index) << 32) | id.generation;
}
ObjectId unpack(uint64_t v) {
    return {uint32_t(v >> 32), uint32_t(v & 0xFFFFFFFFu)};
}

/// Two colliders by handle, the smaller first, so a pair has one spelling.
struct PairKey {
    uint64_t a = 0, b = 0;
    auto operator<=>(const PairKey&) const = default;
};
// Handles that pack to 9 and 4 give {4, 9} whichever comes first. The set, the sort and the binary
// search below rely on this one spelling.
PairKey makeKey(ObjectId x, ObjectId y) {
    uint64_t px = pack(x), py = pack(y);
    return px < py ? PairKey{px, py} : PairKey{py, px};
}

/// How a body moves, from its Rigidbody2D.
enum class Mode {
    Fixed,      // no body, or a static one: placed by the game, never moves by itself
    Placed,     // dynamic with frozen position: placed by the game, pushes what it meets
    Kinematic,  // placed by the game, or moved by its velocity
    Free,       // simulated; writes its place back
};

// A dynamic body frozen on one axis stays Free and writeBack holds that axis; it takes both to
// make it Placed. Freezing has no effect on the mode of a kinematic body.
Mode modeOf(const Rigidbody2D* rb) {
    if (!rb || rb->bodyType == RigidbodyType2D::Static) return Mode::Fixed;
    if (rb->bodyType == RigidbodyType2D::Kinematic) return Mode::Kinematic;
    return rb->freezePositionX && rb->freezePositionY ? Mode::Placed : Mode::Free;
}

// Placed and Kinematic both become Box2D kinematic bodies, which push dynamic ones and are not
// pushed back. Box2D makes no contact unless one side is dynamic, so findTouching has to add the
// other pairs.
b2BodyType typeOf(Mode mode) {
    switch (mode) {
        case Mode::Fixed:
            return b2_staticBody;
        case Mode::Free:
            return b2_dynamicBody;
        default:
            return b2_kinematicBody;
    }
}

// The range is tested first because shifting by a negative count, or by 32 and more, is undefined.
// Layer 5 looks at bit 0x20.
bool inMask(const GameObject& object, uint32_t mask) {
    return object.layer >= 0 && object.layer < 32 && (mask & (1u << object.layer)) != 0;
}

// The fixture's user data points at this record, so it is held by unique_ptr to keep its address,
// and it must outlive the fixture.
struct ColliderRec {
    Ref<BoxCollider2D> collider;
    ObjectId id;
    uint64_t order = 0;  // entry into the world; queries answer in this order
    b2Fixture* fixture = nullptr;
    // What the fixture was built from.
    Vec2 half{}, centre{};
    bool trigger = false;
    PhysicsMaterial2D material;
    bool warnedSize = false;
};

// One object's body with its colliders. Held by pointer, so the entries of byObject stay right
// while the list of bodies grows and shrinks. body is null until the first sync.
struct BodyRec {
    Ref<GameObject> object;
    b2Body* body = nullptr;
    Ref<Rigidbody2D> rb;
    Mode mode = Mode::Fixed;
    std::vector<std::unique_ptr<ColliderRec>> colliders;
    bool dirty = true;  // colliders or bodies of the object came or went
    // Where body and object last agreed, and the transform's world version then: an unchanged
    // version means nothing moved, so the transform is not read again.
    Vec2 position{};
    float degrees = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    uint32_t worldVersion = 0;
};

struct Event {
    enum Kind { Enter, Stay, Exit } kind;
    PairKey key;
};

struct Reported {
    PairKey key;
    bool entered = false;  // its enter has been delivered, so it is owed an exit
};

ColliderRec& recOf(b2Fixture* f) {
    return *reinterpret_cast<ColliderRec*>(f->GetUserData().pointer);
}

}  // namespace

struct Physics2D::Impl : b2ContactListener, b2QueryCallback {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<std::unique_ptr<BodyRec>> bodies;  // in order of creation, for a steady order
    std::unordered_map<uint64_t, BodyRec*> byObject;
    uint64_t nextOrder = 1;
    bool dirty = true;
    // All ones, so frame 0 is not taken for a frame already synced.
    uint64_t querySyncedFrame = ~uint64_t(0);

    std::set<PairKey> solverTouching;  // kept by Box2D's begin and end during the step
    std::vector<PairKey> touching;     // every touching pair after the last step
    std::vector<Reported> reported, nextReported;
    std::vector<Event> events;
    bool dispatching = false;

    std::vector<b2Fixture*> found;
    std::vector<std::pair<uint64_t, BoxCollider2D*>> hits;

    Impl() {
        world.SetContactListener(this);
        // The game moves bodies through their transforms at any moment; a sleeping body would
        // miss contacts with them.
        world.SetAllowSleeping(false);
    }

    // The Box2D bodies go with the world, so the components give up their pointers to them first.
    ~Impl() override {
        for (auto& r : bodies) detachBody(*r);
    }

    // A collider has at most one fixture, so a pair of colliders is one contact. EndContact also
    // comes when a touching fixture or body is destroyed between steps, so both records must still
    // be alive at that moment.
    void BeginContact(b2Contact* c) override {
        solverTouching.insert(makeKey(recOf(c->GetFixtureA()).id, recOf(c->GetFixtureB()).id));
    }
    void EndContact(b2Contact* c) override {
        solverTouching.erase(makeKey(recOf(c->GetFixtureA()).id, recOf(c->GetFixtureB()).id));
    }
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }

    BodyRec& recordFor(GameObject& object) {
        auto it = byObject.find(pack(object.id()));
        if (it != byObject.end()) return *it->second;
        auto rec = std::make_unique<BodyRec>();
        rec->object = &object;
        BodyRec& r = *rec;
        bodies.push_back(std::move(rec));
        byObject[pack(object.id())] = &r;
        return r;
    }

    // Queued velocities and forces are dropped too, so a component that is attached again later
    // does not start with old ones.
    static void detachBody(BodyRec& r) {
        if (Rigidbody2D* rb = r.rb.get()) {
            rb->body_ = nullptr;
            rb->pendingVelocity_ = {};
            rb->pendingAngularVelocity_ = 0.0f;
            rb->pendingForce_ = rb->pendingImpulse_ = {};
        }
    }

    void destroyRecord(size_t index) {
        BodyRec& r = *bodies[index];
        detachBody(r);
        // This ends the body's contacts, and EndContact reads the collider records, so they may
        // only be freed afterwards.
        if (r.body) world.DestroyBody(r.body);
        for (auto& c : r.colliders) dropReported(c->id, false);
        byObject.erase(pack(r.object.id()));
        bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(index));
    }

    /// Forgets every reported pair of a collider, owing exits for the entered ones when asked.
    void dropReported(ObjectId collider, bool sendExits) {
        uint64_t me = pack(collider);
        auto gone = [&](const Reported& p) {
            if (p.key.a != me && p.key.b != me) return false;
            if (sendExits && p.entered) events.push_back({Event::Exit, p.key});
            return true;
        };
        // remove_if keeps the order of the pairs that remain, which findReported needs for its
        // binary search.
        reported.erase(std::remove_if(reported.begin(), reported.end(), gone), reported.end());
    }

    void sync() {
        for (size_t i = 0; i < bodies.size();) {
            // The index moves on only when the record stays, because a removal slides the next
            // record into the same slot. With three records and the second one gone, slot 1 is
            // visited twice.
            if (syncBody(*bodies[i]))
                ++i;
            else
                destroyRecord(i);
        }
        dirty = false;
    }

    /// Brings one body up to date with its object; false when it should leave the world.
    bool syncBody(BodyRec& r) {
        GameObject* object = r.object.get();
        if (!object) return false;
        if (r.dirty) {
            Rigidbody2D* rb = object->getComponent<Rigidbody2D>();
            if (rb && !rb->isActiveAndEnabled()) rb = nullptr;
            // The old component lets go of the body before the new one takes its place. Its body_
            // then differs from the record's body, which syncRigidbody reads as attaching.
            if (r.rb.get() != rb) {
                detachBody(r);
                r.rb = rb;
            }
            r.dirty = false;
        }
        Rigidbody2D* rb = r.rb.get();
        // With neither an enabled body nor a collider left there is nothing to simulate, and sync
        // removes the record.
        if (!rb && r.colliders.empty()) return false;

        r.mode = modeOf(rb);
        b2BodyType type = typeOf(r.mode);
        Transform& t = object->transform();
        bool moved = !r.body || t.worldVersion() != r.worldVersion;
        // Without a move these stay at the last agreed values, so the comparison further down
        // finds no difference and a simulated body keeps the exact place Box2D gave it.
        Vec2 position = r.position;
        float degrees = r.degrees;
        if (moved) {
            position = t.position().xy();
            degrees = t.rotationZ();
            Vec3 scale = t.lossyScale();
            r.scale = {scale.x, scale.y};
            r.worldVersion = t.worldVersion();
        }
        if (!r.body) {
            b2BodyDef def;
            def.type = type;
            def.position.Set(position.x, position.y);
            def.angle = degrees * kDegToRad;
            r.body = world.CreateBody(&def);
        } else {
            bool retyped = r.body->GetType() != type;
            if (retyped) r.body->SetType(type);
            // Placing the body also has Box2D look for its new contacts in the coming step;
            // after a change of type it would otherwise wait a step.
            if (retyped || position != r.position || degrees != r.degrees)
                r.body->SetTransform({position.x, position.y}, degrees * kDegToRad);
        }
        r.position = position;
        r.degrees = degrees;

        // Fixtures come before the rigidbody: creating or destroying one makes Box2D work out the
        // mass again from density, and syncRigidbody then puts the component's mass back.
        for (auto& c : r.colliders) syncFixture(r, *c, r.scale);
        if (rb) syncRigidbody(r, *rb);
        return true;
    }

    // A new scaled size or centre needs a new fixture, because the box is baked into its shape.
    // The trigger flag and the material are changed in place, which spares the existing contacts.
    void syncFixture(BodyRec& r, ColliderRec& c, Vec2 scale) {
        BoxCollider2D* col = c.collider.get();
        if (!col) return;
        if ((col->size.x == 0.0f || col->size.y == 0.0f) && !c.warnedSize) {
            c.warnedSize = true;
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "the box collider of '%s' has no area (%g x %g); it is kept tiny",
                        col->gameObject().name().c_str(), col->size.x, col->size.y);
        }
        // A size of 150 under a scale of 1/75 gives a half-size of 1. A mirrored (negative) scale
        // still gives a positive extent, while the centre keeps its sign and so moves to the other
        // side.
        Vec2 half{std::max(0.5f * std::fabs(col->size.x * scale.x), kMinHalfExtent),
                  std::max(0.5f * std::fabs(col->size.y * scale.y), kMinHalfExtent)};
        Vec2 centre{col->offset.x * scale.x, col->offset.y * scale.y};
        // The body's material as effectiveMaterial() has it, from the body already at hand.
        const Rigidbody2D* rb = r.rb.get();
        PhysicsMaterial2D material = col->material        ? *col->material
                                     : rb && rb->material ? *rb->material
                                                          : PhysicsMaterial2D{};
        if (!c.fixture || half != c.half || centre != c.centre) {
            if (c.fixture) r.body->DestroyFixture(c.fixture);
            b2PolygonShape shape;
            shape.SetAsBox(half.x, half.y, {centre.x, centre.y}, 0.0f);
            b2FixtureDef def;
            def.shape = &shape;
            def.density = 1.0f;
            def.friction = material.friction;
            def.restitution = material.bounciness;
            def.isSensor = col->isTrigger;
            // recOf reads this back in the contact callbacks and queries.
            def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
            c.fixture = r.body->CreateFixture(&def);
            c.half = half;
            c.centre = centre;
            c.trigger = col->isTrigger;
            c.material = material;
            return;
        }
        if (col->isTrigger != c.trigger) {
            c.fixture->SetSensor(col->isTrigger);
            c.trigger = col->isTrigger;
        }
        if (material != c.material) {
            c.fixture->SetFriction(material.friction);
            c.fixture->SetRestitution(material.bounciness);
            // Contacts already made keep the values they were made with.
            for (b2ContactEdge* e = r.body->GetContactList(); e; e = e->next) {
                if (e->contact->GetFixtureA() != c.fixture &&
                    e->contact->GetFixtureB() != c.fixture)
                    continue;
                e->contact->ResetFriction();
                e->contact->ResetRestitution();
            }
            c.material = material;
        }
    }

    void syncRigidbody(BodyRec& r, Rigidbody2D& rb) {
        b2Body& b = *r.body;
        // True when this component first meets this body. The queued velocity is applied only
        // then; applied at later syncs it would overwrite what the solver has made of it.
        bool attaching = rb.body_ != r.body;
        rb.body_ = r.body;
        b.SetGravityScale(r.mode == Mode::Free ? rb.gravityScale : 0.0f);
        bool fixedRotation = rb.freezeRotation || r.mode == Mode::Placed;
        if (b.IsFixedRotation() != fixedRotation) b.SetFixedRotation(fixedRotation);
        // These bodies move only with their transforms, so a velocity left from an earlier mode
        // must not carry them off.
        if (r.mode == Mode::Placed || r.mode == Mode::Fixed) {
            b.SetLinearVelocity({0.0f, 0.0f});
            b.SetAngularVelocity(0.0f);
        } else if (attaching) {
            b.SetLinearVelocity({rb.pendingVelocity_.x, rb.pendingVelocity_.y});
            b.SetAngularVelocity(rb.pendingAngularVelocity_ * kDegToRad);
        }
        // Forces act on Free bodies alone. What was queued in another mode is thrown away, so it
        // cannot burst out when the body becomes Free.
        if (r.mode != Mode::Free) {
            rb.pendingForce_ = rb.pendingImpulse_ = {};
            return;
        }
        float mass = std::max(rb.mass, kMinMass);
        // With density 1 a 2 x 2 box weighs 4 after its fixture is built, so the component's mass
        // has to be set again whenever Box2D has recomputed it.
        if (b.GetMass() != mass) {
            b2MassData data;
            // For that box and a wanted mass of 1 the inertia is multiplied by 0.25. The test
            // avoids dividing by zero for a body that has no mass yet.
            b.GetMassData(&data);
            // Same shape, other mass: the inertia scales with it.
            if (data.mass > 0.0f) data.I *= mass / data.mass;
            data.mass = mass;
            b.SetMassData(&data);
        }
        if (rb.pendingForce_ != Vec2{})
            b.ApplyForceToCenter({rb.pendingForce_.x, rb.pendingForce_.y}, true);
        // An impulse changes the velocity at once by impulse over mass, so the mass must be right
        // before this: an impulse of 2 on a mass of 4 adds 0.5.
        if (rb.pendingImpulse_ != Vec2{})
            b.ApplyLinearImpulseToCenter({rb.pendingImpulse_.x, rb.pendingImpulse_.y}, true);
        rb.pendingForce_ = rb.pendingImpulse_ = {};
    }

    // Places are written back before the events go out, so handlers see the objects where the step
    // left them. Delivery comes last, when Box2D is no longer locked and handlers may remove
    // fixtures.
    void step(float seconds) {
        sync();
        world.Step(seconds, kVelocityIterations, kPositionIterations);
        writeBack();
        findTouching();
        collectEvents();
        dispatch();
    }

    void writeBack() {
        for (auto& rp : bodies) {
            BodyRec& r = *rp;
            GameObject* object = r.object.get();
            Rigidbody2D* rb = r.rb.get();
            if (!r.body || !object || !rb) continue;
            b2Body& b = *r.body;
            // Box2D can lock rotation but not a single axis, so the frozen coordinate is put back
            // after the step and its speed cleared, or the speed would build up under gravity.
            if (r.mode == Mode::Free && (rb->freezePositionX || rb->freezePositionY)) {
                b2Vec2 p = b.GetPosition(), v = b.GetLinearVelocity();
                if (rb->freezePositionX) p.x = r.position.x, v.x = 0.0f;
                if (rb->freezePositionY) p.y = r.position.y, v.y = 0.0f;
                b.SetTransform(p, b.GetAngle());
                b.SetLinearVelocity(v);
            }
            // A kinematic body without velocity is placed by the game alone, so its transform is
            // left untouched.
            bool moved = r.mode == Mode::Free ||
                         (r.mode == Mode::Kinematic &&
                          (b.GetLinearVelocity() != b2Vec2_zero || b.GetAngularVelocity() != 0.0f));
            if (!moved) continue;
            Transform& t = object->transform();
            b2Vec2 p = b.GetPosition();
            // Only x and y come from physics; the object keeps its depth.
            if (Vec2{p.x, p.y} != r.position) t.setPosition({p.x, p.y, t.position().z});
            if (!b.IsFixedRotation()) t.setRotationZ(b.GetAngle() / kDegToRad);
            // Keep what the transform reads back, so rounding is not taken for a move.
            r.position = t.position().xy();
            r.degrees = t.rotationZ();
            r.worldVersion = t.worldVersion();
        }
    }

    /// The step's touching pairs: Box2D's, plus those it leaves out because neither body is
    /// dynamic (a held item over a holder, say), tested here by overlap.
    void findTouching() {
        touching.assign(solverTouching.begin(), solverTouching.end());
        for (auto& rp : bodies) {
            b2Body* kb = rp->body;
            // Starting from kinematic bodies is enough: a kinematic and a static body are found
            // from the kinematic side, and two static ones are not reported.
            if (!kb || kb->GetType() != b2_kinematicBody) continue;
            for (b2Fixture* f = kb->GetFixtureList(); f; f = f->GetNext()) {
                found.clear();
                world.QueryAABB(this, f->GetAABB(0));
                for (b2Fixture* g : found) {
                    b2Body* gb = g->GetBody();
                    // Colliders of the same body do not touch each other here, and pairs with a
                    // dynamic body are already in solverTouching.
                    if (gb == kb || gb->GetType() == b2_dynamicBody) continue;
                    if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, kb->GetTransform(),
                                      gb->GetTransform()))
                        touching.push_back(makeKey(recOf(f).id, recOf(g).id));
                }
            }
        }
        // Two kinematic bodies find each other once from either side, so their pair is in the list
        // twice until unique drops one.
        std::sort(touching.begin(), touching.end());
        touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    }

    // Walks this step's pairs and the reported ones side by side, both sorted. With A and B
    // reported and B and C touching, A gets an exit, B a stay and C an enter. A fixture rebuilt
    // during sync does not break a contact for the handlers, as only the state after the step is
    // compared. The new list comes out sorted as well.
    void collectEvents() {
        nextReported.clear();
        size_t i = 0, j = 0;
        while (i < touching.size() || j < reported.size()) {
            if (j == reported.size() || (i < touching.size() && touching[i] < reported[j].key)) {
                events.push_back({Event::Enter, touching[i]});
                nextReported.push_back({touching[i++], false});
            } else if (i == touching.size() || reported[j].key < touching[i]) {
                // A pair whose enter was not delivered ends without an exit.
                if (reported[j].entered) events.push_back({Event::Exit, reported[j].key});
                ++j;
            } else {
                events.push_back({Event::Stay, touching[i++]});
                nextReported.push_back(reported[j++]);
            }
        }
        reported.swap(nextReported);
    }

    Reported* findReported(PairKey key) {
        auto it = std::lower_bound(reported.begin(), reported.end(), key,
                                   [](const Reported& p, PairKey k) { return p.key < k; });
        return it != reported.end() && it->key == key ? &*it : nullptr;
    }

    /// Delivers the queued events; handlers may queue more (exits of colliders they switch
    /// off), which are delivered in the same run.
    void dispatch() {
        // A handler that switches a collider off gets here again through removeCollider. That
        // inner call returns, and the outer loop, which reads the size anew on each turn, delivers
        // the queued exit.
        if (dispatching) return;
        dispatching = true;
        for (size_t i = 0; i < events.size(); ++i) {
            // A copy, because a handler may queue exits and make the vector move its elements.
            Event e = events[i];
            if (e.kind != Event::Exit) {
                // A pair whose collider left the world during this run has had its exit.
                Reported* pair = findReported(e.key);
                if (!pair || (e.kind == Event::Stay && !pair->entered)) continue;
                // Set before the handlers run, so a collider switched off inside its own enter
                // call is still owed the exit.
                pair->entered = true;
            }
            auto* a = static_cast<BoxCollider2D*>(Object::find(unpack(e.key.a)));
            auto* b = static_cast<BoxCollider2D*>(Object::find(unpack(e.key.b)));
            // The queue holds handles, not pointers, so a collider destroyed since the event was
            // queued is simply not found.
            if (!a || !b) continue;
            deliver(e.kind, *a, *b);
            deliver(e.kind, *b, *a);
        }
        events.clear();
        dispatching = false;
    }

    // Tells one side about the other; dispatch calls it twice with the roles swapped. Activity is
    // checked again for each component, since an earlier handler may have switched a later one
    // off.
    static void deliver(Event::Kind kind, BoxCollider2D& own, BoxCollider2D& other) {
        GameObject& receiver = own.gameObject();
        if (!receiver.activeInHierarchy()) return;
        Collision2D collision{&other, &other.gameObject(), other.attachedRigidbody(), &own};
        // By index: a handler may add components to its object.
        for (size_t i = 0; i < receiver.components().size(); ++i) {
            Component* c = receiver.components()[i].get();
            auto* handler = dynamic_cast<ICollisionHandler2D*>(c);
            if (!handler || !c->isActiveAndEnabled()) continue;
            switch (kind) {
                case Event::Enter:
                    handler->onCollisionEnter2D(collision);
                    break;
                case Event::Stay:
                    handler->onCollisionStay2D(collision);
                    break;
                case Event::Exit:
                    handler->onCollisionExit2D(collision);
                    break;
            }
        }
    }

    // Syncs at the first query of a frame, and again only after colliders or bodies came or went.
    // An object moved between two queries of one frame is therefore seen at its old place by the
    // second, unless syncTransforms or a step ran in between.
    void prepareQuery() {
        Engine* engine = Engine::current();
        uint64_t frame = engine ? engine->time().frameCount() : 0;
        if (!dirty && frame == querySyncedFrame) return;
        sync();
        querySyncedFrame = frame;
    }

    /// Colliders whose fixture passes test, on the mask's layers, in world-entry order.
    template <class Test>
    void query(const b2AABB& box, uint32_t mask, Test test) {
        // The answer stays in hits until the next query; callers copy what they need from it.
        hits.clear();
        found.clear();
        world.QueryAABB(this, box);
        for (b2Fixture* f : found) {
            ColliderRec& c = recOf(f);
            BoxCollider2D* col = c.collider.get();
            if (col && inMask(col->gameObject(), mask) && test(*f)) hits.push_back({c.order, col});
        }
        // Order numbers are unique, so the sort does not get as far as comparing pointers.
        std::sort(hits.begin(), hits.end());
    }

    // The slack only widens the search for candidates; TestPoint then decides with the exact
    // point.
    void queryPoint(Vec2 p, uint32_t mask) {
        prepareQuery();
        b2AABB box;
        box.lowerBound.Set(p.x - kPointSlack, p.y - kPointSlack);
        box.upperBound.Set(p.x + kPointSlack, p.y + kPointSlack);
        query(box, mask, [&](b2Fixture& f) { return f.TestPoint({p.x, p.y}); });
    }

    void queryBox(Vec2 centre, Vec2 size, float degrees, uint32_t mask) {
        prepareQuery();
        b2PolygonShape shape;
        // A query box without area is widened like a collider, because Box2D cannot build it
        // otherwise.
        shape.SetAsBox(std::max(0.5f * std::fabs(size.x), kMinHalfExtent),
                       std::max(0.5f * std::fabs(size.y), kMinHalfExtent));
        shape.m_radius = 0.0f;  // the query box has no skin; colliders keep theirs
        b2Transform xf({centre.x, centre.y}, b2Rot(degrees * kDegToRad));
        b2AABB box;
        shape.ComputeAABB(&box, xf, 0);
        query(box, mask, [&](b2Fixture& f) {
            return b2TestOverlap(&shape, 0, f.GetShape(), 0, xf, f.GetBody()->GetTransform());
        });
    }
};

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}

Physics2D::~Physics2D() = default;

// Null when there is no engine or it has no physics. The warning is given once per run of the
// program, not once per collider.
Physics2D* Physics2D::current() {
    Engine* engine = Engine::current();
    Physics2D* physics = engine ? engine->subsystem<Physics2D>() : nullptr;
    static bool told = false;
    if (!physics && !told) {
        told = true;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "colliders and bodies are ignored: the engine has no Physics2D subsystem");
    }
    return physics;
}

Vec2 Physics2D::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void Physics2D::setGravity(Vec2 g) {
    impl_->world.SetGravity({g.x, g.y});
}

void Physics2D::onPhase(FramePhase phase) {
    if (phase == FramePhase::FixedStep) impl_->step(Engine::get().time().fixedDeltaTime());
}

// Makes moved transforms visible to queries at once, without advancing the simulation.
void Physics2D::syncTransforms() {
    impl_->sync();
}

// Counts Box2D bodies, so an object registered since the last sync is not included yet.
int Physics2D::bodyCount() const {
    return impl_->world.GetBodyCount();
}

// Where boxes overlap, the one that entered the world first wins: of orders 3 and 7 it returns 3.
BoxCollider2D* Physics2D::overlapPoint(Vec2 world, uint32_t layerMask) {
    impl_->queryPoint(world, layerMask);
    return impl_->hits.empty() ? nullptr : impl_->hits.front().second;
}

std::vector<BoxCollider2D*> Physics2D::overlapPointAll(Vec2 world, uint32_t layerMask) {
    std::vector<BoxCollider2D*> out;
    overlapPointAll(world, layerMask, out);
    return out;
}

// Clears out but keeps its capacity, so a caller that passes the same vector again can avoid
// allocating.
void Physics2D::overlapPointAll(Vec2 world, uint32_t layerMask, std::vector<BoxCollider2D*>& out) {
    impl_->queryPoint(world, layerMask);
    out.clear();
    for (auto& hit : impl_->hits) out.push_back(hit.second);
}

BoxCollider2D* Physics2D::overlapBox(Vec2 centre, Vec2 size, float degrees, uint32_t layerMask) {
    impl_->queryBox(centre, size, degrees, layerMask);
    return impl_->hits.empty() ? nullptr : impl_->hits.front().second;
}

std::vector<BoxCollider2D*> Physics2D::overlapBoxAll(Vec2 centre, Vec2 size, float degrees,
                                                     uint32_t layerMask) {
    impl_->queryBox(centre, size, degrees, layerMask);
    std::vector<BoxCollider2D*> out;
    for (auto& hit : impl_->hits) out.push_back(hit.second);
    return out;
}

void Physics2D::addCollider(BoxCollider2D& collider) {
    BodyRec& r = impl_->recordFor(collider.gameObject());
    // Adding a collider that is already known changes nothing, and it keeps its place in the query
    // order.
    for (auto& c : r.colliders)
        if (c->id == collider.id()) return;
    auto rec = std::make_unique<ColliderRec>();
    rec->collider = &collider;
    rec->id = collider.id();
    // A collider switched off and on again gets a new number and so moves behind those that
    // stayed.
    rec->order = impl_->nextOrder++;
    r.colliders.push_back(std::move(rec));
    r.dirty = impl_->dirty = true;
}

void Physics2D::removeCollider(BoxCollider2D& collider) {
    auto it = impl_->byObject.find(pack(collider.gameObject().id()));
    if (it == impl_->byObject.end()) return;
    BodyRec& r = *it->second;
    auto c = std::find_if(r.colliders.begin(), r.colliders.end(),
                          [&](auto& rec) { return rec->id == collider.id(); });
    if (c == r.colliders.end()) return;
    // Must come before the record is erased, as EndContact still reads it. The fixture is null
    // when no sync has run since the collider was added.
    if ((*c)->fixture) r.body->DestroyFixture((*c)->fixture);  // Box2D ends its contacts here
    r.colliders.erase(c);
    r.dirty = impl_->dirty = true;
    impl_->dropReported(collider.id(), true);
    // Exits go out before this returns, or later in the current run when a handler caused the
    // removal.
    impl_->dispatch();
}

void Physics2D::bodyChanged(GameObject& object) {
    // Makes a record even for an object without colliders, so a body alone is simulated too. If
    // the body has gone and no collider is left, the next sync drops the record.
    impl_->recordFor(object).dirty = impl_->dirty = true;
}

}  // namespace eng
