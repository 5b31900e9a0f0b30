/*
 * Looks names up among the built objects; image() and transform() both go through object(), which
 * reports an unknown name.
 */
#include "engine/layout/LayoutObjects.h"

#include "engine/layout/LayoutMiss.h"
#include "engine/render/Image.h"

namespace eng {

GameObject* LayoutObjects::object(std::string_view name) const {
    auto it = objects_.find(name);
    if (it != objects_.end()) return it->second.get();
    noteLayoutMiss(path_ + ": no object named '" + std::string(name) + "'", quiet_);
    return nullptr;
}

Image* LayoutObjects::image(std::string_view name) const {
    GameObject* o = object(name);
    Image* image = o ? o->getComponent<Image>() : nullptr;
    // object() has already counted an unknown name, so this counts just an object that exists
    // without an Image.
    if (o && !image) noteLayoutMiss(path_ + ": object '" + std::string(name) + "' has no drawing");
    return image;
}

Transform* LayoutObjects::transform(std::string_view name) const {
    GameObject* o = object(name);
    return o ? &o->transform() : nullptr;
}

}  // namespace eng
