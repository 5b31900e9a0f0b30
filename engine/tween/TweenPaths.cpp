/*
 * Keeps named curves in a map for path moves. The static calls forward to the current
 * TweenManager's own store, so without a manager define() and undefine() change nothing. find()
 * hands out shared ownership, which lets a curve outlive its map entry.
 */
#include "engine/tween/TweenPaths.h"

#include <SDL.h>

#include "engine/tween/TweenManager.h"

namespace eng {

void TweenPaths::define(const std::string& name, std::vector<Vec3> points, bool closed) {
    if (TweenManager* manager = TweenManager::require())
        manager->paths().add(name, std::move(points), closed);
}

void TweenPaths::undefine(const std::string& name) {
    if (TweenManager* manager = TweenManager::current()) manager->paths().remove(name);
}

bool TweenPaths::add(const std::string& name, std::vector<Vec3> points, bool closed) {
    if (points.size() < 2) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "path '%s' needs at least two points, has %zu",
                     name.c_str(), points.size());
        return false;
    }
    paths_[name] = std::make_shared<const CatmullRomPath>(std::move(points), closed);
    // Once a name is defined, a miss after a later remove() counts as new and is logged again.
    reportedMissing_.erase(name);
    return true;
}

std::shared_ptr<const CatmullRomPath> TweenPaths::find(const std::string& name) {
    auto it = paths_.find(name);
    if (it != paths_.end()) return it->second;
    if (reportedMissing_.insert(name).second)
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no path is called '%s'; the move is skipped",
                     name.c_str());
    return nullptr;
}

}  // namespace eng
