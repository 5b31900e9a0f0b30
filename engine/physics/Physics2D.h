#pragma once
// The 2D physics of the game: one world in world units with gravity (0, -9.81), stepped once per
// fixed step (1/60 s of scaled time, so a time scale of 0 stops it). Before each step every body
// the game places (collider-only objects, kinematic bodies, frozen dynamic ones, and anything the
// game moved since the last step) takes its object's world position and rotation; after the step
// the free dynamic bodies write theirs back. Contacts are gathered during the step and handed to
// ICollisionHandler2D components after it, in a fixed order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace eng {

class BoxCollider2D;
class Rigidbody2D;

class Physics2D : public Subsystem {
  public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    Physics2D();
    ~Physics2D() override;

    /// The physics of the running engine, or null (said once in the log) when there is none.
    static Physics2D* current();

    /// World units per second squared; (0, -9.81) to begin with.
    Vec2 gravity() const;
    void setGravity(Vec2 worldUnitsPerSecondSquared);

    /// The first collider, in the order colliders entered the world, that contains the world
    /// point and whose object's layer bit is in the mask; triggers count. Null when none.
    BoxCollider2D* overlapPoint(Vec2 world, uint32_t layerMask = kAllLayers);
    /// Every such collider, in the order they entered the world.
    std::vector<BoxCollider2D*> overlapPointAll(Vec2 world, uint32_t layerMask = kAllLayers);
    /// The same into out (emptied first), for callers that ask often and keep the vector.
    void overlapPointAll(Vec2 world, uint32_t layerMask, std::vector<BoxCollider2D*>& out);
    /// The first collider that overlaps a box of size (world units) around centre, turned by
    /// degrees counter-clockwise.
    BoxCollider2D* overlapBox(Vec2 centre, Vec2 size, float degrees = 0.0f,
                              uint32_t layerMask = kAllLayers);
    std::vector<BoxCollider2D*> overlapBoxAll(Vec2 centre, Vec2 size, float degrees = 0.0f,
                                              uint32_t layerMask = kAllLayers);

    /// Gives the world every change of transforms, colliders and bodies since the last step.
    /// Queries do this by themselves once a frame and after any collider or body change; call it
    /// to query again after moving objects within the same frame.
    void syncTransforms();

    /// Number of bodies in the world (each object with colliders or a body has one).
    int bodyCount() const;

    void onPhase(FramePhase phase) override;

  private:
    friend class BoxCollider2D;
    friend class Rigidbody2D;
    struct Impl;

    void addCollider(BoxCollider2D& collider);
    void removeCollider(BoxCollider2D& collider);
    void bodyChanged(GameObject& object);

    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
