/*
 * Hit-tests a world point by undoing the object's placement, rotation and scale included.
 */
#include "engine/render/Graphic.h"

#include "engine/core/GameObject.h"

namespace eng {

bool Graphic::containsWorldPoint(Vec2 world) const {
    Vec2 local = transform().localToWorld().inverse().apply(world);
    return localRect().contains(local);
}

}  // namespace eng
