#pragma once
// How a path move follows its named path.
namespace eng {

struct PathOptions {
    /// Turn the object's z rotation along the direction of travel.
    bool orientToPath = false;
    /// Degrees added to the travel direction (art drawn facing up wants -90).
    float orientOffsetDegrees = 0.0f;
    /// The points are in the parent's units (local position) instead of world units.
    bool local = false;
    /// An open path is first joined smoothly from where the object stands; off, the object
    /// starts on the first point. Closed paths always start on their first point.
    bool fromCurrentPosition = true;
};

}  // namespace eng
