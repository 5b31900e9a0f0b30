#pragma once
// One placed object of a layout file, as read: where it hangs, what it shows and how it sits.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct LayoutEntry {
    std::string name;
    /// An object named earlier in the file; empty: the root given to build.
    std::string parent;
    /// Path under the layout's art folder ("tub_back.svg"); empty: an empty object.
    std::string drawing;
    /// Canvas units in the parent's frame; z is 0 unless given.
    Vec3 at;
    /// 0..1 in each axis; (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    /// Canvas units; absent: the drawing's native size.
    std::optional<Vec2> size;
    /// Degrees about z, counter-clockwise.
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    /// Built inactive.
    bool hidden = false;
    /// The drawing takes pointer input.
    bool touch = false;
    float alpha = 1.0f;
    /// A tint of the drawing, or the colour of an area without one.
    std::optional<Color> color;
    /// Physics layer, 0..31.
    int layer = 0;
    /// Where the object's [[object]] line is in the file.
    int line = 0;
};

}  // namespace eng
