#pragma once
// The named paths a room's decorations drift along ("path0", ...). The room owns them: they are
// defined when it is built and forgotten when it goes, so no path outlives its scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class RoomPaths : public eng::Component {
  public:
    /// Defines a path for the room's path moves (points in the mover's parent's units).
    void define(const std::string& name, std::vector<eng::Vec3> points, bool closed = false);
    void onDestroy() override;

  private:
    std::vector<std::string> names_;
};

}  // namespace game
