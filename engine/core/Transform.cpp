#include "engine/core/Transform.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Transform* Transform::parent() const {
    // The hidden root of a scene is nobody's parent as far as the game can see.
    if (!parentObject_ || !parentObject_->transform_.parentObject_) return nullptr;
    return &parentObject_->transform_;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[index]->transform_;
}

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
    auto& siblings = parentObject_->transform_.children_;
    int from = siblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(moving));
}

void Transform::setAsLastSibling() {
    setSiblingIndex(1 << 30);
}
void Transform::setAsFirstSibling() {
    setSiblingIndex(0);
}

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
    if (!target || !parentObject_) return;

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

    if (worldPositionStays) {
        Transform* p = parent();
        Vec3 ps = p ? p->lossyScale() : Vec3{1.0f, 1.0f, 1.0f};
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
        localRotationZ_ = worldRot - (p ? p->rotationZ() : 0.0f);
        setPosition(worldPos);
    }
    owner_.refreshActive();
}

Affine Transform::localMatrix() const {
    return Affine::trs(localPosition_.xy(), localRotationZ_, {localScale_.x, localScale_.y});
}

Affine Transform::localToWorld() const {
    const Transform* p = parent();
    return p ? p->localToWorld() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition_;
    return p->transformPoint(localPosition_);
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
    const Transform* p = parent();
    return (p ? p->rotationZ() : 0.0f) + localRotationZ_;
}

void Transform::setRotationZ(float degrees) {
    const Transform* p = parent();
    localRotationZ_ = degrees - (p ? p->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    Vec3 s = p->lossyScale();
    return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec2 xy = localToWorld().apply(local.xy());
    return {xy.x, xy.y, position().z + local.z * lossyScale().z};
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec2 xy = localToWorld().inverse().apply(world.xy());
    float sz = lossyScale().z;
    float z = std::fabs(sz) > 1e-9f ? (world.z - position().z) / sz : 0.0f;
    return {xy.x, xy.y, z};
}

}  // namespace eng
