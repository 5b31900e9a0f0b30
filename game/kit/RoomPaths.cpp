/*
 * Registers paths in the shared TweenPaths table and remembers their names, so that onDestroy can
 * undefine the same ones.
 */
#include "game/kit/RoomPaths.h"

#include "engine/tween/TweenPaths.h"

namespace game {

void RoomPaths::define(const std::string& name, std::vector<eng::Vec3> points, bool closed) {
    eng::TweenPaths::define(name, std::move(points), closed);
    names_.push_back(name);
}

void RoomPaths::onDestroy() {
    for (const std::string& name : names_) eng::TweenPaths::undefine(name);
    names_.clear();
}

}  // namespace game
