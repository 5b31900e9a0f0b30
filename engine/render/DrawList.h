#pragma once
// What a frame draws, in order: every enabled graphic of an active object, and the masks that
// clip the graphics below them, flattened from the active and then the persistent scene depth
// first in sibling order. Walking the tree reads every object's flags, children and components;
// the list is made again only when the tree's shape changed, so most frames go straight down
// one array and read only the objects' placements and the graphics themselves. Its pointers
// last from frame to frame only because freeing any object or component changes the shape too,
// so a list is never read after anything in it went.
#include <cstdint>
#include <vector>

namespace eng {

class Engine;
class GameObject;
class Graphic;
class RectMask2D;
class Scene;

class DrawList {
  public:
    /// One graphic to draw, or a mask to apply to the steps up to its end.
    struct Step {
        GameObject* object = nullptr;
        Graphic* graphic = nullptr;  // null for a mask
        const RectMask2D* mask = nullptr;
        uint32_t end = 0;  // a mask's: the first step after those it clips
    };

    /// The steps for the engine's tree as it is now, made again if its shape changed.
    const std::vector<Step>& steps(Engine& engine);

  private:
    void add(Scene* scene);
    void add(GameObject& object);

    std::vector<Step> steps_;
    const Engine* madeFor_ = nullptr;
    uint64_t madeAt_ = 0;  // Engine::treeShapeVersion then
};

}  // namespace eng
