/*
 * Keeps each object's place in the tree and works out its world placement from the local values.
 * Setters change local values and mark this transform and its descendants dirty; the world getters
 * go through world(), which recomputes dirty transforms from the top down and caches the result.
 * World setters convert into the parent's space and then use the local setters. A parent's
 * children_ list owns its objects, so moves hand over the unique_ptr and must keep parentObject_
 * in step with it.
 */
#include "engine/core/Transform.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

// Null for a hidden root and for the objects directly under it alike, so world placement starts at
// the top-level object and ignores the root's own transform.
Transform* Transform::parent() const {
    // The hidden root of a scene is nobody's parent as far as the game can see.
    if (!parentObject_ || !parentObject_->transform_.parentObject_) return nullptr;
    return &parentObject_->transform_;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[index]->transform_;
}

// Takes one name off the path per round: "a/b" looks for "a" here, then for "b" under it. The
// first child with a matching name is followed, with no return to a later sibling of the same
// name. An empty path gives this transform itself.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : at->children_)
            if (c->name() == part) {
                next = &c->transform_;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
    if (!parentObject_) return 0;
    auto& siblings = parentObject_->transform_.children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &owner_) return static_cast<int>(i);
    return 0;
}

void Transform::setSiblingIndex(int index) {
    if (!parentObject_) return;
    Engine::get().treeReordered("move an object among its siblings");
    auto& siblings = parentObject_->transform_.children_;
    int from = siblingIndex();
    // The index is the final position, counted with the object already taken out: moving A to 2 in
    // A B C D leaves B C D, then gives B C A D. The largest allowed value then equals the
    // shortened list's size, which inserts at the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(moving));
}

void Transform::setAsLastSibling() {
    // Larger than any real sibling count; the clamp in setSiblingIndex brings it down to the last
    // place.
    setSiblingIndex(1 << 30);
}
void Transform::setAsFirstSibling() {
    setSiblingIndex(0);
}

// A transform counts as a child of itself here, which is how setParent also refuses to put an
// object under itself.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent && newParent->isChildOf(*this)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' cannot be moved under its own child",
                    owner_.name().c_str());
        return;
    }
    Scene* scene = newParent ? newParent->owner_.scene() : owner_.scene();
    GameObject* target = newParent ? &newParent->owner_ : (scene ? &scene->root() : nullptr);
    // An object without a scene has no top level to move to, and a hidden root has no parent list
    // to leave.
    if (!target || !parentObject_) return;
    Engine& engine = Engine::get();
    engine.treeReordered("move an object to a new parent");

    // Read while the old parent is still linked, since these values come from the parent chain.
    Vec3 worldPos = position();
    float worldRot = rotationZ();
    Vec3 worldScale = lossyScale();

    auto& from = parentObject_->transform_.children_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& c) { return c.get() == &owner_; });
    std::unique_ptr<GameObject> moving = std::move(*it);
    from.erase(it);
    target->transform_.children_.push_back(std::move(moving));
    parentObject_ = target;
    if (owner_.scene() != target->scene()) owner_.setSceneRecursive(target->scene());
    // The reads above left this transform clean, so the call cannot return early: the version goes
    // up and the subtree is marked dirty.
    invalidateWorld();

    if (worldPositionStays) {
        Transform* p = parent();
        Vec3 ps = p ? p->lossyScale() : Vec3{1.0f, 1.0f, 1.0f};
        // Where the parent's scale is almost zero no local scale could restore the world one, so
        // the world value is used undivided. Normally a world scale of 3 under a parent scale of 2
        // gives 1.5.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
        // Scale and rotation may be written straight to the fields because the transform is
        // already dirty from the call above.
        localRotationZ_ = worldRot - (p ? p->rotationZ() : 0.0f);
        setPosition(worldPos);
    }
    // Destroying is for good: an object whose destroy is under way (say a dying parent's
    // child, moved out by a sibling's onDestroy) still goes at the end of this frame.
    if (owner_.destroyRequested_ && !target->destroyRequested_) engine.queueDestroy(owner_);
    owner_.refreshActive();
}

Affine Transform::localMatrix() const {
    return Affine::trs(localPosition_.xy(), localRotationZ_, {localScale_.x, localScale_.y});
}

void Transform::setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    invalidateWorld();
}

void Transform::setLocalRotationZ(float degrees) {
    if (degrees == localRotationZ_) return;
    localRotationZ_ = degrees;
    invalidateWorld();
}

void Transform::setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    invalidateWorld();
}

void Transform::invalidateWorld() {
    if (worldDirty_) return;  // and so is everything below
    worldDirty_ = true;
    // Goes up once per change from clean to dirty, so several moves between two reads count as
    // one.
    ++worldVersion_;
    for (auto& c : children_) c->transform_.invalidateWorld();
}

const Transform& Transform::world() const {
    if (!worldDirty_) return *this;
    Affine local = localMatrix();
    if (const Transform* p = parent()) {
        // Asking the parent first cleans every visible ancestor before this one, which is what
        // lets invalidateWorld stop at a dirty transform.
        const Transform& pw = p->world();
        world_ = pw.world_ * local;
        // Depth is scaled by the parent like x and y: parent depth 10, parent z scale 2 and local
        // z 3 give 16.
        worldZ_ = pw.worldZ_ + localPosition_.z * pw.worldScale_.z;
        worldRotationZ_ = pw.worldRotationZ_ + localRotationZ_;
        worldScale_ = {pw.worldScale_.x * localScale_.x, pw.worldScale_.y * localScale_.y,
                       pw.worldScale_.z * localScale_.z};
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
        worldRotationZ_ = localRotationZ_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
    return *this;
}

Affine Transform::localToWorld() const {
    return world().world_;
}

Vec3 Transform::position() const {
    const Transform& w = world();
    return {w.world_.tx, w.world_.ty, w.worldZ_};
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

float Transform::rotationZ() const {
    return world().worldRotationZ_;
}

void Transform::setRotationZ(float degrees) {
    const Transform* p = parent();
    setLocalRotationZ(degrees - (p ? p->rotationZ() : 0.0f));
}

Vec3 Transform::lossyScale() const {
    return world().worldScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    const Transform& w = world();
    Vec2 xy = w.world_.apply(local.xy());
    return {xy.x, xy.y, w.worldZ_ + local.z * w.worldScale_.z};
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform& w = this->world();
    Vec2 xy = w.world_.inverse().apply(world.xy());
    float sz = w.worldScale_.z;
    // A flattened parent has no depth to convert back, so z becomes 0 rather than infinite.
    float z = std::fabs(sz) > 1e-9f ? (world.z - w.worldZ_) / sz : 0.0f;
    return {xy.x, xy.y, z};
}

}  // namespace eng
