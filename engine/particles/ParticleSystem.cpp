/*
 * Simulates and draws particles held in a pool whose first count_ slots are the live ones. Each
 * step, advance() gives the living particles the full step, lets emitOver() add new ones with the
 * part of the step left after their birth, then moves them all in one loop that closes the gaps
 * left by the dead. Hits are gathered in that loop and delivered after it. Positions are stored in
 * world or object space according to simulationSpace, and converted when drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/particles/IParticleCollisionHandler.h"
#include "engine/particles/ParticleSubsystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

// A cycle shorter than this would spin the emission loop without end.
constexpr float kMinDuration = 1e-3f;
// Lets a sum that rounding left just short of a whole number count as whole: 2.9999999 owed
// particles give 3.
constexpr double kCountSlack = 1e-6;

Color tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 normalised(Vec2 v, Vec2 fallback) {
    float len = v.length();
    return len > 1e-9f ? v * (1.0f / len) : fallback;
}

/// The outward normal of the collider's side nearest to a world point, in world units.
Vec2 surfaceNormal(const BoxCollider2D& collider, Vec2 world) {
    Affine m = collider.boxToWorld();
    Vec2 q = m.inverse().apply(world);
    // How far the point lies beyond each pair of sides, negative when within them; the larger one
    // picks the side. For a 2 by 2 box and the point (1.5, 0.2) these are 0.5 and -0.8, so the
    // normal is (1, 0).
    float outX = std::fabs(q.x) - 0.5f * std::fabs(collider.size.x);
    float outY = std::fabs(q.y) - 0.5f * std::fabs(collider.size.y);
    Vec2 local =
        outX > outY ? Vec2{q.x < 0.0f ? -1.0f : 1.0f, 0.0f} : Vec2{0.0f, q.y < 0.0f ? -1.0f : 1.0f};
    // Normals go through the inverse transpose, so stretched boxes keep them square to a side.
    Vec2 n{m.d * local.x - m.b * local.y, -m.c * local.x + m.a * local.y};
    return normalised(n, {0.0f, 1.0f});
}

}  // namespace

ParticleSystem::ParticleSystem() {
    raycastTarget = false;
}

void ParticleSystem::setEmissionRate(float perSecond) {
    emissionRate_ = std::max(perSecond, 0.0f);
}

// Before the first allocation this just stores the limit; an existing pool is resized at once.
void ParticleSystem::setMaxParticles(int count) {
    maxParticles_ = std::max(count, 0);
    if (!pool_.empty()) allocate();
}

// Shrinking cuts off the particles past the new limit, so count_ never exceeds the pool. A
// particle makes at most one hit a step, hence the same reserve for hits_.
void ParticleSystem::allocate() {
    if (static_cast<int>(pool_.size()) == maxParticles_) return;
    pool_.resize(static_cast<size_t>(maxParticles_));
    hits_.reserve(static_cast<size_t>(maxParticles_));
    count_ = std::min(count_, maxParticles_);
}

// Has no effect while already emitting, so it doesn't restart the cycle. Particles still alive
// from before are kept.
void ParticleSystem::play() {
    if (emitting_) return;
    allocate();
    emitting_ = true;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0;
}

// Without clearParticles the living particles play out, since advance() goes on while any are
// left.
void ParticleSystem::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    count_ = 0;
}

// Works whether or not the system is playing; particles that don't fit in the pool are dropped.
void ParticleSystem::emit(int count) {
    allocate();
    Affine at = placement();
    for (int i = 0; i < count; ++i) spawn(0.0f, at);
}

// Leaves out the object's scale, so scaling the object doesn't stretch the particles or their
// paths.
Affine ParticleSystem::placement() const {
    return Affine::trs(transform().position().xy(), transform().rotationZ(), {1.0f, 1.0f});
}

// ago is how much of the current step the particle has already lived; it is kept in due for
// advance() to move it by. A full pool drops the particle.
void ParticleSystem::spawn(float ago, const Affine& at) {
    if (count_ >= static_cast<int>(pool_.size())) return;
    Random& random = Engine::get().random();
    Live p;
    p.lifetime = random.range(startLifetime.min, startLifetime.max);
    float speed = random.range(startSpeed.min, startSpeed.max);
    p.size = random.range(startSize.min, startSize.max);
    p.color = lerp(startColor.a, startColor.b, random.value());
    Vec2 from, direction{0.0f, 1.0f};
    switch (shape) {
        case Shape::Cone: {
            from = {random.range(-radius, radius), 0.0f};
            // The angle is measured to either side of straight up: 30 gives a fan 60 degrees wide.
            // A turn of 0 points to (0, 1), and positive turns lean left.
            float turn = random.range(-coneAngle, coneAngle) * kDegToRad;
            direction = {-std::sin(turn), std::cos(turn)};
            break;
        }
        case Shape::Circle: {
            float around = random.range(0.0f, 360.0f) * kDegToRad;
            direction = {std::cos(around), std::sin(around)};
            // The square root spreads the particles evenly over the disc. A random 0.25 gives half
            // the radius, and that inner circle holds a quarter of the area.
            from = direction * (radius * std::sqrt(random.value()));
            break;
        }
        case Shape::Box:
            from = {random.range(-0.5f * boxSize.x, 0.5f * boxSize.x),
                    random.range(-0.5f * boxSize.y, 0.5f * boxSize.y)};
            break;
    }
    bool world = simulationSpace == Space::World;
    p.position = world ? at.apply(from) : from;
    p.velocity = (world ? at.applyVector(direction) : direction) * speed;
    p.due = ago;
    pool_[static_cast<size_t>(count_++)] = p;
}

// Splits the step where a cycle ends. With a duration of 1, a cycle time of 0.9 and a step of 0.3,
// the spans are 0.1 and 0.2, the second in a new cycle if looping.
void ParticleSystem::emitOver(float seconds, const Affine& at) {
    float remaining = seconds;
    while (emitting_ && remaining > 0.0f) {
        float cycle = std::max(duration, kMinDuration);
        float span = std::min(remaining, cycle - cycleTime_);
        for (const Burst& b : bursts) {
            // The start of the span counts and its end doesn't, so a burst that falls on the
            // border between two spans fires once.
            if (b.time < cycleTime_ || b.time >= cycleTime_ + span) continue;
            for (int i = 0; i < b.count; ++i) spawn(remaining - (b.time - cycleTime_), at);
        }
        double owed = emissionDebt_;
        // Fractions carry over between steps. At rate 10 with 0.5 owed, a span of 0.1 makes 1.5:
        // one particle is due, born 0.05 into the span, and 0.5 stays owed.
        emissionDebt_ += double(emissionRate_) * span;
        int due = static_cast<int>(std::floor(emissionDebt_ + kCountSlack));
        // Each particle is born when the debt reaches its whole number, not all at the frame end.
        for (int k = 1; k <= due; ++k) {
            float bornAt = static_cast<float>((k - owed) / std::max(double(emissionRate_), 1e-9));
            spawn(std::max(remaining - bornAt, 0.0f), at);
        }
        // The slack can count a particle slightly early, which would leave a tiny negative debt;
        // it is held at zero.
        emissionDebt_ = std::max(emissionDebt_ - due, 0.0);
        cycleTime_ += span;
        remaining -= span;
        // The tolerance ends the cycle even when rounding leaves the time just short. Clearing
        // emitting_ also ends the loop, so a system that doesn't loop emits nothing in the rest of
        // the step.
        if (cycleTime_ >= cycle - 1e-6f) {
            cycleTime_ = 0.0f;
            if (!looping) emitting_ = false;
        }
    }
}

void ParticleSystem::advance(float seconds) {
    if (seconds <= 0.0f || (count_ == 0 && !emitting_)) return;
    allocate();
    Affine at = placement();
    // Must come before emitOver(), whose new particles set a shorter due of their own.
    for (int i = 0; i < count_; ++i) pool_[static_cast<size_t>(i)].due = seconds;
    emitOver(seconds, at);

    bool world = simulationSpace == Space::World;
    Affine frame = world ? Affine{} : at;
    // Gravity pulls down in the world, so it is turned into the space the particles are stored in;
    // a rotated object's local particles still fall straight down.
    Vec2 gravity = frame.inverse().applyVector({0.0f, -gravityModifier});
    Physics2D* physics = collisionEnabled && count_ > 0 ? Physics2D::current() : nullptr;
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        // A copy, written back at kept. As kept never passes i, no unread particle is overwritten,
        // and the survivors keep their order.
        Live p = pool_[static_cast<size_t>(i)];
        float s = p.due;
        p.age += s;
        if (p.age >= p.lifetime) continue;
        Vec2 before = p.position;
        // Uses the velocity from before the step, so it must precede the next line. From rest with
        // gravity -10 and a step of 0.1, the particle moves -0.05 and ends with velocity -1.
        p.position = p.position + p.velocity * s + gravity * (0.5f * s * s);
        p.velocity = p.velocity + gravity * s;
        if (physics && collide(p, before, frame, *physics)) continue;
        pool_[static_cast<size_t>(kept++)] = p;
    }
    count_ = kept;
    // Comes after the loop because a handler may emit or clear particles, which would upset count_
    // and the pool halfway through.
    deliverHits();
}

// Returns true when the particle must die. The system's own colliders are ignored, and the first
// other one found is the only hit recorded.
bool ParticleSystem::collide(Live& p, Vec2 before, const Affine& frame, Physics2D& physics) {
    physics.overlapPointAll(frame.apply(p.position), collisionLayerMask, found_);
    BoxCollider2D* hit = nullptr;
    for (BoxCollider2D* c : found_)
        if (&c->gameObject() != &gameObject()) {
            hit = c;
            break;
        }
    if (!hit) return false;
    hits_.emplace_back(&hit->gameObject());
    if (collisionResponse == CollisionResponse::Die) return true;
    // Measured from the position before the move, so the normal belongs to the side the particle
    // came from, then turned into the particles' space.
    Vec2 n = normalised(frame.inverse().applyVector(surfaceNormal(*hit, frame.apply(before))),
                        {0.0f, 1.0f});
    float into = dot(p.velocity, n);
    // Reflects only motion towards the surface; a particle already leaving isn't sent back.
    // Velocity (3, -4) on normal (0, 1) becomes (3, 4), and a bounce of 0.5 then makes it (1.5,
    // 2).
    if (into < 0.0f) p.velocity = p.velocity - n * (2.0f * into);
    p.velocity = p.velocity * bounce;
    // Put back where it was before the move, so the next step doesn't start inside the box.
    p.position = before;
    return false;
}

void ParticleSystem::deliverHits() {
    // A handler may destroy either object, so both references are looked at again for each hit.
    Ref<GameObject> self(&gameObject());
    auto notify = [](GameObject& receiver, GameObject& other) {
        // By index: a handler may add components to its object.
        for (size_t i = 0; i < receiver.components().size(); ++i) {
            Component* c = receiver.components()[i].get();
            auto* handler = dynamic_cast<IParticleCollisionHandler*>(c);
            if (handler && c->isActiveAndEnabled()) handler->onParticleCollision(other);
        }
    };
    for (size_t i = 0; i < hits_.size(); ++i) {
        GameObject* other = hits_[i].get();
        GameObject* me = self.get();
        if (!other || !me) continue;
        notify(*me, *other);
        notify(*other, *me);
    }
    hits_.clear();
}

ParticleSystem::Particle ParticleSystem::particle(int index) const {
    if (index < 0 || index >= count_) return {};
    Affine frame = simulationSpace == Space::World ? Affine{} : placement();
    return view(pool_[static_cast<size_t>(index)], frame);
}

// Works out the look from age. Size 2 with endSizeScale 0.5 is 1.5 wide at half its life, and a
// 100 by 50 sprite makes it 0.75 high. A sprite without a width gives a square.
ParticleSystem::Particle ParticleSystem::view(const Live& p, const Affine& frame) const {
    float life = clamp01(p.age / std::max(p.lifetime, 1e-6f));
    float width = p.size * lerp(1.0f, endSizeScale, life);
    Vec2 native = sprite.nativeSize();
    float height = native.x > 0.0f ? width * native.y / native.x : width;
    Color c = tint(p.color, color);
    if (fadeOut) c.a *= 1.0f - life;
    return {frame.apply(p.position), {width, height}, c};
}

void ParticleSystem::draw(Renderer& renderer) {
    Affine frame = simulationSpace == Space::World ? Affine{} : placement();
    for (int i = 0; i < count_; ++i) {
        Particle p = view(pool_[static_cast<size_t>(i)], frame);
        // The rotation is 0, so sprites stay upright even when the object is turned.
        renderer.drawSprite(sprite, Affine::trs(p.position, 0.0f, {1.0f, 1.0f}), p.size,
                            {0.5f, 0.5f}, p.color);
    }
}

// With playOnAwake set, emission starts again each time the system is enabled, not just the first.
void ParticleSystem::onEnable() {
    if (ParticleSubsystem* particles = ParticleSubsystem::current()) particles->add(*this);
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    if (ParticleSubsystem* particles = ParticleSubsystem::current()) particles->remove(*this);
    // Clears as well, so a system enabled again starts with no old particles.
    stop(true);
}

}  // namespace eng
