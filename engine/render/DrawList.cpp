/*
 * Flattens the scene trees into one array of steps, parents before children, and keeps it until
 * another engine asks or the tree's shape version moves. A mask's step comes after its own
 * object's graphics, so it clips only the descendants.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace eng {

const std::vector<DrawList::Step>& DrawList::steps(Engine& engine) {
    if (madeFor_ == &engine && madeAt_ == Engine::treeShapeVersion()) return steps_;
    steps_.clear();
    add(engine.scenes().activeScene());
    add(&engine.scenes().persistentScene());
    madeFor_ = &engine;
    madeAt_ = Engine::treeShapeVersion();
    return steps_;
}

void DrawList::add(Scene* scene) {
    if (!scene || !scene->activated()) return;
    Transform& root = scene->root().transform();
    for (int i = 0, n = root.childCount(); i < n; ++i) {
        GameObject& top = root.child(i)->gameObject();
        if (top.activeInHierarchy()) add(top);
    }
}

void DrawList::add(GameObject& object) {
    const RectMask2D* mask = nullptr;
    for (auto& component : object.components()) {
        if (!component->enabled()) continue;
        // The cast below is unchecked and relies on drawn() being true only for a Graphic.
        if (component->drawn())
            steps_.push_back({&object, static_cast<Graphic*>(component.get())});
        else if (!mask)
            mask = dynamic_cast<const RectMask2D*>(component.get());
    }
    Transform& t = object.transform();
    int n = t.childCount();
    if (n == 0) return;
    // Kept as an index, because the recursion may reallocate steps_.
    size_t maskStep = steps_.size();
    if (mask) steps_.push_back({&object, nullptr, mask});
    for (int i = 0; i < n; ++i) {
        GameObject& child = t.child(i)->gameObject();
        if (child.activeInHierarchy()) add(child);
    }
    // A mask at step 4 with three steps below it gets end 8.
    if (mask) steps_[maskStep].end = uint32_t(steps_.size());
}

}  // namespace eng
