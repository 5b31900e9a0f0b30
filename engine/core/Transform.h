#pragma once
// Position, rotation and scale of a game object and its place in the tree. Sibling order is draw
// order. Positions are in the parent's units: canvas units under the canvas, world units above it.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Scene;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    /// The parent, or null for an object at the top of its scene.
    Transform* parent() const;
    /// Moves under a new parent (null: the top of the object's scene), last among its siblings.
    /// With worldPositionStays the world position, rotation and scale are kept.
    void setParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    /// Child by name, or by a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    bool isChildOf(const Transform& ancestor) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    /// Degrees, counter-clockwise.
    float localRotationZ() const { return localRotationZ_; }
    void setLocalRotationZ(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    /// World units; z is the depth (larger is farther from the camera).
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotationZ() const;
    void setRotationZ(float degrees);
    /// World scale (products of the local scales, ignoring skew).
    Vec3 lossyScale() const;

    Affine localMatrix() const;
    Affine localToWorld() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    /// Changes whenever the world placement may have changed since it was last read (a move
    /// here or above, a new parent); those who copy the placement compare it to skip what stayed.
    uint32_t worldVersion() const { return worldVersion_; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    GameObject& owner_;
    GameObject* parentObject_ = nullptr;  // null only for a scene root holder
    std::vector<std::unique_ptr<GameObject>> children_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};

    // The world placement, worked out when first asked for after a change here or above. A
    // clean transform has clean ancestors, so a dirty one has dirty descendants.
    void invalidateWorld();
    const Transform& world() const;
    mutable Affine world_;
    mutable float worldZ_ = 0.0f;
    mutable float worldRotationZ_ = 0.0f;
    mutable Vec3 worldScale_{1.0f, 1.0f, 1.0f};
    mutable bool worldDirty_ = true;
    uint32_t worldVersion_ = 0;
};

}  // namespace eng
