#pragma once
// Paths by name, for the decorations that drift along a drawn route. A scene defines its paths
// while it is built; a path move looks its path up by name when it starts. Redefining a name
// replaces the path for later moves; moves already running keep the curve they started on.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/CatmullRomPath.h"

namespace eng {

class TweenPaths {
  public:
    /// Defines (or replaces) a path through points (world units, or the parent's units for a
    /// local path move); closed paths come back to their first point.
    static void define(const std::string& name, std::vector<Vec3> points, bool closed = false);
    /// Forgets a path (its owner is going); moves already running keep their curve.
    static void undefine(const std::string& name);

    /// Stores a path; false (and a log line) when it has fewer than two points.
    bool add(const std::string& name, std::vector<Vec3> points, bool closed);
    void remove(const std::string& name) { paths_.erase(name); }
    /// The path of a name, or null; an unknown name is logged the first time it is asked for.
    std::shared_ptr<const CatmullRomPath> find(const std::string& name);

  private:
    std::map<std::string, std::shared_ptr<const CatmullRomPath>> paths_;
    std::set<std::string> reportedMissing_;
};

}  // namespace eng
