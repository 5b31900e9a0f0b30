#pragma once
// Emits, moves and draws small sprites: sparkles, bubbles, tears, the water of a shower.
// Every length of a particle system is in world units wherever its object sits, under the canvas
// too (one world unit is 75 canvas units): sizes, speeds, shapes and gravity. The system's
// object gives the place and the direction (its local up, turned by its world rotation); its
// scale does not change the particles. Living particles are kept in a pool of maxParticles made
// when the system first plays, so playing allocates nothing. Random draws come from the engine's
// generator, so a seed replays the same particles.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace eng {

class BoxCollider2D;
class GameObject;
class Physics2D;

class ParticleSystem : public Graphic {
  public:
    /// A value drawn uniformly between min and max for each particle.
    struct Range {
        float min = 1.0f, max = 1.0f;
    };
    /// A colour drawn for each particle on the straight line between a and b.
    struct ColorRange {
        Color a{}, b{};
    };
    /// count particles at once, time seconds into each cycle.
    struct Burst {
        float time = 0.0f;
        int count = 10;
    };
    enum class Shape {
        Cone,    // from a line of 2 x radius across the direction, up to coneAngle to either side
        Circle,  // from a disc of radius, outwards
        Box,     // from a box of boxSize, along the direction
    };
    enum class Space {
        World,  // particles stay where they were emitted when the system moves
        Local,  // particles move and turn with the system
    };
    enum class CollisionResponse { Die, Bounce };
    /// A living particle as it is drawn.
    struct Particle {
        Vec2 position;  // world units
        Vec2 size;      // world units
        Color color;
    };

    ParticleSystem();

    Sprite sprite;
    /// Seconds of one emission cycle (bursts repeat each cycle when looping).
    float duration = 5.0f;
    bool looping = true;
    /// Plays each time the system becomes active.
    bool playOnAwake = true;
    /// Seconds.
    Range startLifetime{5.0f, 5.0f};
    /// World units per second.
    Range startSpeed{5.0f, 5.0f};
    /// Width in world units; the height follows the sprite's shape.
    Range startSize{1.0f, 1.0f};
    ColorRange startColor{};
    /// Alpha falls to 0 over each particle's life.
    bool fadeOut = false;
    /// The size at the end of a life as a share of the start size, reached in a straight line.
    float endSizeScale = 1.0f;
    /// Downward acceleration in world units per second squared.
    float gravityModifier = 0.0f;
    std::vector<Burst> bursts;
    Shape shape = Shape::Cone;
    /// Degrees to either side of the direction.
    float coneAngle = 25.0f;
    /// World units (cone and circle).
    float radius = 1.0f;
    /// World units (box).
    Vec2 boxSize{1.0f, 1.0f};
    Space simulationSpace = Space::Local;

    /// Particles test colliders (Physics2D::overlapPoint) on the mask's layers after every move;
    /// colliders of the system's own object are never hit.
    bool collisionEnabled = false;
    uint32_t collisionLayerMask = 0xFFFFFFFFu;
    CollisionResponse collisionResponse = CollisionResponse::Die;
    /// Share of the speed a bouncing particle keeps.
    float bounce = 0.5f;

    /// Particles per second while emitting; the game may change it at any time.
    float emissionRate() const { return emissionRate_; }
    void setEmissionRate(float perSecond);
    int maxParticles() const { return maxParticles_; }
    /// Caps the living particles (typical: a few hundred); emissions beyond it are dropped.
    void setMaxParticles(int count);

    /// Starts emitting from the start of a cycle; nothing happens while it already emits.
    void play();
    /// Stops emitting; living particles finish their lives unless clear is asked for.
    void stop(bool clear = false);
    /// Removes every living particle (emission goes on if it was on).
    void clear();
    /// Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || count_ > 0; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return count_; }
    /// Emits count particles now, playing or not.
    void emit(int count);
    /// The living particle at index (0 is the oldest), 0 <= index < particleCount().
    Particle particle(int index) const;

    /// Moves the system on by seconds of scaled time; its subsystem calls this each frame.
    void advance(float seconds);
    /// None: particles fly wherever they were sent.
    std::optional<Rect> drawnBounds() const override { return std::nullopt; }
    void draw(Renderer& renderer) override;
    void onEnable() override;
    void onDisable() override;

  private:
    struct Live {
        Vec2 position, velocity;  // world units, in the world or in the system's frame
        float age = 0.0f, lifetime = 1.0f, size = 1.0f;
        float due = 0.0f;  // seconds still to move this frame
        Color color;
    };

    void allocate();
    /// The system's place and turn, without its scale.
    Affine placement() const;
    /// Adds one particle born ago seconds before the end of this frame.
    void spawn(float ago, const Affine& placement);
    void emitOver(float seconds, const Affine& placement);
    /// Tests a moved particle against colliders; true when it dies of the hit.
    bool collide(Live& p, Vec2 before, const Affine& frame, Physics2D& physics);
    void deliverHits();
    /// A particle as drawn, from the frame its position is kept in.
    Particle view(const Live& p, const Affine& frame) const;

    std::vector<Live> pool_;
    int count_ = 0;
    int maxParticles_ = 1000;
    float emissionRate_ = 10.0f;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    double emissionDebt_ = 0.0;  // the part of a particle the rate has owed so far
    std::vector<Ref<GameObject>> hits_;
    std::vector<BoxCollider2D*> found_;
};

}  // namespace eng
