#pragma once
// A smooth curve through a list of points (uniform Catmull-Rom), walked by distance so that an
// object following it moves at constant speed. Open curves run from the first point to the last;
// closed ones come back to the first. Segment lengths are measured once, when the path is made.
// An open path can also be walked from another point first (where the object stands), joining
// the first point smoothly.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// A walk that starts at another point and joins a path at its first point.
struct PathLeadIn {
    bool used = false;
    Vec3 from;
    float leadLength = 0.0f;   // from the start point to the first point
    float firstLength = 0.0f;  // the first segment, bent to meet the lead-in smoothly
};

class CatmullRomPath {
  public:
    /// A curve through two or more points (any units); closed needs three or more.
    CatmullRomPath(std::vector<Vec3> points, bool closed);

    using LeadIn = PathLeadIn;
    /// The lead-in from a point; unused for a closed path (every lap is the same) or when the
    /// point already lies on the first point.
    LeadIn leadInFrom(Vec3 from) const;

    /// Units of the points along the whole curve, with its lead-in when there is one.
    float length(const LeadIn& lead = {}) const;
    /// The point at this distance along the walk (clamped to 0..length()); with a tangent
    /// (unnormalised direction of travel) when asked.
    Vec3 pointAtDistance(float distance, Vec3* tangent = nullptr, const LeadIn& lead = {}) const;

  private:
    // The four control points of a segment (the curve runs between the middle two); segment
    // -1 is the lead-in.
    struct Controls {
        Vec3 p0, p1, p2, p3;
    };
    Controls controls(int segment, const LeadIn& lead = {}) const;
    int segmentCount() const { return static_cast<int>(cumulative_.size()); }

    static Vec3 evaluate(const Controls& c, float u);
    static Vec3 derivative(const Controls& c, float u);
    // Length of a segment from its start to parameter u (0..1).
    static float arcLength(const Controls& c, float u);
    // Parameter of the point at this distance from the segment's start.
    static float parameterAtDistance(const Controls& c, float distance, float segmentLength);

    std::vector<Vec3> points_;
    std::vector<float> cumulative_;  // length at the end of each segment
    bool closed_ = false;
};

}  // namespace eng
