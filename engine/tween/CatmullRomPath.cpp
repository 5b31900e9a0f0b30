/*
 * Walks a smooth curve through a list of points by distance rather than by curve parameter. The
 * constructor measures each segment and keeps running totals in cumulative_; pointAtDistance
 * searches those totals for the segment, inverts the arc length to get the parameter, and
 * evaluates the cubic there. A lead-in is a separate record that leaves the path unchanged, so one
 * path can serve several walks. Pass the same record to length and pointAtDistance, or the
 * distances will not match.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <array>

namespace eng {
namespace {

Vec3 add(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return a + b + c + d;
}

// Five-point Gauss-Legendre rule on [0, 1]: exact for polynomials up to degree nine, and the
// speed of a cubic is smooth, so a few sub-intervals measure a segment to well below a pixel.
constexpr std::array<float, 5> kNodes = {0.0469100770f, 0.2307653449f, 0.5f, 0.7692346551f,
                                         0.9530899230f};
constexpr std::array<float, 5> kWeights = {0.1184634425f, 0.2393143352f, 0.2844444444f,
                                           0.2393143352f, 0.1184634425f};
// With five nodes in each sub-interval, one arcLength call evaluates the derivative 20 times.
constexpr int kSubIntervals = 4;

}  // namespace

// closed_ reads the size of points_, so points_ must stay declared before it. Two points asked to
// be closed are treated as an open path.
CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, bool closed)
    : points_(std::move(points)), closed_(closed && points_.size() > 2) {
    // Four points give three segments when open and four when closed, the last one returning to
    // the first point. Fewer than two points give none, and an empty cumulative_ is how the other
    // methods recognise that there is no curve.
    int segments = points_.size() < 2 ? 0 : int(points_.size()) - (closed_ ? 0 : 1);
    float total = 0.0f;
    for (int i = 0; i < segments; ++i) {
        total += arcLength(controls(i), 1.0f);
        cumulative_.push_back(total);
    }
}

// Segment i runs from point i to point i + 1; the neighbours on both sides only shape its
// tangents. Needs at least two points, since the reflections read the second and the last but one.
CatmullRomPath::Controls CatmullRomPath::controls(int segment, const LeadIn& lead) const {
    int n = int(points_.size());
    auto at = [&](int i) {
        // The remainder of a negative index is negative in C++, hence the second step: for i = -1
        // and n = 4, -1 + 4 = 3 picks the last point.
        if (closed_) return points_[size_t(((i % n) + n) % n)];
        // With a lead-in, its start point stands in as point -1. Segments -1 and 0 then both have
        // the tangent (points_[1] - from) / 2 at the first point, which is what makes the join
        // smooth.
        if (lead.used && i == -1) return lead.from;
        if (lead.used && i == -2) return lead.from * 2.0f - points_[0];
        // Past either end the curve continues straight on, so it leaves the end points smoothly.
        if (i < 0) return points_[0] * 2.0f - points_[1];
        if (i >= n) return points_[size_t(n - 1)] * 2.0f - points_[size_t(n - 2)];
        return points_[size_t(i)];
    };
    return {at(segment - 1), at(segment), at(segment + 1), at(segment + 2)};
}

// The curve runs from p1 at u = 0 to p2 at u = 1, with tangent (p2 - p0) / 2 at the start and (p3
// - p1) / 2 at the end.
Vec3 CatmullRomPath::evaluate(const Controls& c, float u) {
    // Pinned ends keep the curve exactly on its points.
    if (u <= 0.0f) return c.p1;
    if (u >= 1.0f) return c.p2;
    float u2 = u * u, u3 = u2 * u;
    return add(c.p1 * 2.0f, (c.p2 - c.p0) * u,
               (c.p0 * 2.0f - c.p1 * 5.0f + c.p2 * 4.0f - c.p3) * u2,
               (c.p1 * 3.0f - c.p0 - c.p2 * 3.0f + c.p3) * u3) *
           0.5f;
}

// Term by term derivative of the polynomial in evaluate, so the two must be changed together. Its
// length is the speed in point units per unit of u, not per second.
Vec3 CatmullRomPath::derivative(const Controls& c, float u) {
    u = clamp01(u);
    return ((c.p2 - c.p0) + (c.p0 * 2.0f - c.p1 * 5.0f + c.p2 * 4.0f - c.p3) * (2.0f * u) +
            (c.p1 * 3.0f - c.p0 - c.p2 * 3.0f + c.p3) * (3.0f * u * u)) *
           0.5f;
}

// Integrates the speed from 0 to u. The weights sum to 1, so the sum is scaled by the width of a
// sub-interval at the end: a constant speed of 10 up to u = 1 sums to 40, and 40 * 0.25 = 10.
float CatmullRomPath::arcLength(const Controls& c, float u) {
    u = clamp01(u);
    float step = u / kSubIntervals, sum = 0.0f;
    for (int s = 0; s < kSubIntervals; ++s)
        for (size_t k = 0; k < kNodes.size(); ++k)
            sum += kWeights[k] * derivative(c, step * (float(s) + kNodes[k])).length();
    return sum * step;
}

float CatmullRomPath::parameterAtDistance(const Controls& c, float distance, float segmentLength) {
    // Also covers a segment between coinciding points, whose zero length would otherwise be a
    // divisor below.
    if (segmentLength <= 0.0f || distance <= 0.0f) return 0.0f;
    if (distance >= segmentLength) return 1.0f;
    // Newton steps on the arc length, kept inside a shrinking bracket so a cusp (zero speed)
    // falls back to halving instead of jumping away.
    float lo = 0.0f, hi = 1.0f, u = distance / segmentLength;
    // Twelve rounds bound the cost, as each one measures the arc length again. The loop usually
    // leaves earlier through the tolerance, which scales with segments longer than one unit.
    for (int i = 0; i < 12; ++i) {
        float error = arcLength(c, u) - distance;
        if (std::fabs(error) < 1e-5f * std::max(1.0f, segmentLength)) break;
        (error > 0.0f ? hi : lo) = u;
        float speed = derivative(c, u).length();
        // At near zero speed the division would blow up; -1 lies outside the bracket, so the next
        // line halves instead.
        float next = speed > 1e-6f ? u - error / speed : -1.0f;
        u = next > lo && next < hi ? next : 0.5f * (lo + hi);
    }
    return u;
}

// The returned record has used = false when no lead-in applies, and length and pointAtDistance
// then work on the plain path.
CatmullRomPath::LeadIn CatmullRomPath::leadInFrom(Vec3 from) const {
    LeadIn lead;
    if (closed_ || cumulative_.empty() || (from - points_[0]).length() < 1e-4f) return lead;
    lead.used = true;
    lead.from = from;
    // used and from must be set before this, because controls reads them. The first segment is
    // measured again since its tangent now depends on from, so its length can differ from
    // cumulative_[0].
    lead.leadLength = arcLength(controls(-1, lead), 1.0f);
    lead.firstLength = arcLength(controls(0, lead), 1.0f);
    return lead;
}

float CatmullRomPath::length(const LeadIn& lead) const {
    if (cumulative_.empty()) return 0.0f;
    if (!lead.used) return cumulative_.back();
    // The bent first segment replaces the plain one. With totals 10 and 25, a lead-in of 4 and a
    // bent first segment of 11, the walk is 4 + 11 + (25 - 10) = 30 long.
    return lead.leadLength + lead.firstLength + (cumulative_.back() - cumulative_[0]);
}

Vec3 CatmullRomPath::pointAtDistance(float distance, Vec3* tangent, const LeadIn& lead) const {
    if (cumulative_.empty()) {
        if (tangent) *tangent = {};
        return points_.empty() ? Vec3{} : points_[0];
    }
    // From here on there is at least one segment, so cumulative_[0] and the last entry exist.
    distance = std::clamp(distance, 0.0f, length(lead));
    int segment = 0;
    float start = 0.0f, end = 0.0f;
    if (lead.used && distance < lead.leadLength) {
        segment = -1;
        end = lead.leadLength;
    } else if (lead.used && distance < lead.leadLength + lead.firstLength) {
        start = lead.leadLength;
        end = start + lead.firstLength;
    } else {
        // On the path's own segments, measured as if the walk had started at its first point.
        float shift = lead.used ? lead.leadLength + lead.firstLength - cumulative_[0] : 0.0f;
        // Continuing the numbers above, shift is 4 + 11 - 10 = 5. Distance 20 becomes 15 on the
        // path, which falls in segment 1; that segment spans 15 to 30 on the walk, so the point
        // lies 5 units into it.
        float onPath = distance - shift;
        segment = int(std::lower_bound(cumulative_.begin(), cumulative_.end(), onPath) -
                      cumulative_.begin());
        // Rounding in shift can push onPath just past the last total, where the search returns one
        // past the end.
        segment = std::min(segment, segmentCount() - 1);
        start = (segment == 0 ? 0.0f : cumulative_[size_t(segment - 1)]) + shift;
        end = cumulative_[size_t(segment)] + shift;
    }
    Controls c = controls(segment, lead);
    float u = parameterAtDistance(c, distance - start, end - start);
    if (tangent) *tangent = derivative(c, u);
    return evaluate(c, u);
}

}  // namespace eng
