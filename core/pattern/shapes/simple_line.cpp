// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/shapes/simple_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <set>

namespace core::pattern::shapes {

namespace {

using Kind = LineFault::Kind;

// a + b as the rounded sum and its rounding error, both exact.
struct Two {
    double hi = 0.0;
    double lo = 0.0;
};

Two TwoSum(double a, double b) {
    const double sum = a + b;
    const double bPart = sum - a;
    const double aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

Two TwoProduct(double a, double b) {
    const double product = a * b;
    return {product, std::fma(a, b, -product)};
}

// The sign of the exact sum of the terms: they are added into an expansion of parts that do
// not overlap, whose largest part then carries the sign of the whole.
template <std::size_t N>
int SignOfSum(const std::array<double, N>& terms) {
    std::array<double, N> parts{};
    std::size_t count = 0;
    for (double carry : terms) {
        for (std::size_t i = 0; i < count; ++i) {
            const Two sum = TwoSum(carry, parts[i]);
            parts[i] = sum.lo;
            carry = sum.hi;
        }
        parts[count++] = carry;
    }
    for (std::size_t i = count; i-- > 0;) {
        if (parts[i] != 0) return parts[i] > 0 ? 1 : -1;
    }
    return 0;
}

// The sign of (a - b)(c - d) + sign·(e - f)(g - h), exactly. Each difference is split into
// its rounded value and its error, each product of those into its rounded value and error.
// All four differences are first scaled by one power of two, which keeps the sign, so that
// the largest lies near 2^500: no product overflows, and differences of tiny numbers give
// products well above the smallest double. Only where one difference is some 2^500 times
// another's rounding error can the product of two such errors fall below it; that last bit
// would count only if all else cancelled.
int ExactSign(std::array<double, 4> first, std::array<double, 4> second, double sign) {
    std::array<Two, 4> differences = {TwoSum(first[0], -first[1]), TwoSum(first[2], -first[3]),
                                      TwoSum(second[0], -second[1]), TwoSum(second[2], -second[3])};
    double largest = 0.0;
    for (const Two& d : differences) largest = std::max(largest, std::fabs(d.hi));
    if (largest == 0) return 0;
    const int shift = 500 - std::ilogb(largest);
    for (Two& d : differences) d = {std::ldexp(d.hi, shift), std::ldexp(d.lo, shift)};
    std::array<double, 16> terms{};
    std::size_t k = 0;
    for (std::size_t pair = 0; pair < 2; ++pair) {
        const double factor = pair == 0 ? 1.0 : sign;
        const Two& u = differences[2 * pair];
        const Two& v = differences[2 * pair + 1];
        for (const double x : {u.hi, u.lo}) {
            for (const double y : {v.hi, v.lo}) {
                const Two p = TwoProduct(x, y);
                terms[k++] = factor * p.hi;
                terms[k++] = factor * p.lo;
            }
        }
    }
    return SignOfSum(terms);
}

// Which side of the line from a to b the point c lies on: 1 left, -1 right, 0 on it.
int Orient(const MeridianPoint& a, const MeridianPoint& b, const MeridianPoint& c) {
    const double left = (a.radius - c.radius) * (b.height - c.height);
    const double right = (a.height - c.height) * (b.radius - c.radius);
    const double det = left - right;
    const double sum = std::fabs(left) + std::fabs(right);
    // The rounding error of the three differences, two products and one difference stays
    // below this share of `sum`; far above the smallest doubles, the quick sign is sure.
    constexpr double kEpsilon = 0x1p-53;
    constexpr double kErrorShare = (3.0 + 16.0 * kEpsilon) * kEpsilon;
    if (sum > 1e-250 && std::fabs(det) > kErrorShare * sum) return det > 0 ? 1 : -1;
    return ExactSign({a.radius, c.radius, b.height, c.height},
                     {a.height, c.height, b.radius, c.radius}, -1.0);
}

// The sign of (a - b)·(c - b): positive where a and c lie on the same side of b.
int DotSign(const MeridianPoint& a, const MeridianPoint& b, const MeridianPoint& c) {
    return ExactSign({a.radius, b.radius, c.radius, b.radius},
                     {a.height, b.height, c.height, b.height}, 1.0);
}

// The sweep runs over the radius, ties broken by the height.
bool Before(const MeridianPoint& a, const MeridianPoint& b) {
    return a.radius < b.radius || (a.radius == b.radius && a.height < b.height);
}

bool Same(const MeridianPoint& a, const MeridianPoint& b) {
    return a.radius == b.radius && a.height == b.height;
}

struct Stretch {
    MeridianPoint from;  // the earlier of its ends in the sweep
    MeridianPoint to;
};

// How two stretches meet, if at all.
Kind Meet(const Stretch& s, const Stretch& t) {
    const int o1 = Orient(s.from, s.to, t.from);
    const int o2 = Orient(s.from, s.to, t.to);
    if (o1 == o2 && o1 != 0) return Kind::None;
    const int o3 = Orient(t.from, t.to, s.from);
    const int o4 = Orient(t.from, t.to, s.to);
    if (o3 == o4 && o3 != 0) return Kind::None;
    if (o1 == 0 && o2 == 0) {
        // On one line: they share the stretch between the later start and the earlier end.
        const MeridianPoint& start = Before(s.from, t.from) ? t.from : s.from;
        const MeridianPoint& end = Before(s.to, t.to) ? s.to : t.to;
        if (Before(end, start)) return Kind::None;
        return Same(start, end) ? Kind::Touches : Kind::RunsBack;
    }
    return o1 * o2 < 0 && o3 * o4 < 0 ? Kind::Crosses : Kind::Touches;
}

// Stops the sweep where the order of the stretches shows them meeting.
struct Found {
    LineFault fault;
};

LineFault Fault(Kind kind, std::size_t a, std::size_t b) {
    return {kind, std::min(a, b), std::max(a, b)};
}

// Shamos and Hoey's sweep: stretches are kept in their order across the sweep line, and only
// neighbours in that order are tested against each other. The first meeting point is always
// between neighbours before the sweep passes it.
class Sweep {
  public:
    explicit Sweep(std::vector<Stretch> stretches)
        : stretches_(std::move(stretches)), order_(Below{this}) {}

    LineFault Run() {
        struct Event {
            MeridianPoint at;
            bool start;
            std::size_t stretch;
        };
        std::vector<Event> events;
        events.reserve(2 * stretches_.size());
        for (std::size_t k = 0; k < stretches_.size(); ++k) {
            events.push_back({stretches_[k].from, true, k});
            events.push_back({stretches_[k].to, false, k});
        }
        // At one point, the stretches that end there leave before those that start there:
        // only neighbours along the meridian share a point, and they may.
        std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            if (!Same(a.at, b.at)) return Before(a.at, b.at);
            if (a.start != b.start) return !a.start;
            return a.stretch < b.stretch;
        });
        std::vector<std::set<std::size_t, Below>::iterator> where(stretches_.size());
        try {
            for (const Event& event : events) {
                if (event.start) {
                    inserting_ = event.stretch;
                    const auto at = order_.insert(event.stretch).first;
                    where[event.stretch] = at;
                    if (at != order_.begin()) Test(*std::prev(at), event.stretch);
                    if (std::next(at) != order_.end()) Test(event.stretch, *std::next(at));
                } else {
                    const auto at = where[event.stretch];
                    const auto next = std::next(at);
                    if (at != order_.begin() && next != order_.end()) Test(*std::prev(at), *next);
                    order_.erase(at);
                }
            }
        } catch (const Found& found) {
            return found.fault;
        }
        return {};
    }

  private:
    // Orders the stretch being inserted against one already in the order, at the point where
    // the new one starts.
    struct Below {
        const Sweep* sweep;
        bool operator()(std::size_t x, std::size_t y) const {
            if (x == y) return false;
            return x == sweep->inserting_ ? sweep->Lower(x, y) : !sweep->Lower(y, x);
        }
    };

    // Whether the new stretch s lies below t where s starts.
    bool Lower(std::size_t s, std::size_t t) const {
        const Stretch& a = stretches_[s];
        const Stretch& b = stretches_[t];
        const int side = Orient(b.from, b.to, a.from);
        if (side != 0) return side < 0;
        if (Same(a.from, b.from)) {
            // Neighbours along the meridian that both start here: their other ends decide.
            const int other = Orient(b.from, b.to, a.to);
            if (other != 0) return other < 0;
            throw Found{Fault(Kind::RunsBack, s, t)};
        }
        // s starts on t.
        throw Found{Fault(Kind::Touches, s, t)};
    }

    void Test(std::size_t s, std::size_t t) const {
        if (s + 1 == t || t + 1 == s) return;  // neighbours along the meridian share one point
        const Kind kind = Meet(stretches_[s], stretches_[t]);
        if (kind != Kind::None) throw Found{Fault(kind, s, t)};
    }

    std::vector<Stretch> stretches_;
    std::set<std::size_t, Below> order_;
    std::size_t inserting_ = 0;
};

}  // namespace

bool HasCrownLine(const std::vector<MeridianPoint>& points) {
    return !points.empty() && points.back().radius > 0;
}

LineFault FindLineFault(const std::vector<MeridianPoint>& points) {
    if (points.size() < 2) return {};
    // Between its ends the meridian stays off the axis.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (points[i].radius == 0) return {Kind::OnAxis, i, i};
    }
    std::vector<MeridianPoint> corners = points;
    if (HasCrownLine(points)) corners.push_back({0.0, points.back().height});
    // A turn straight back at a point.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        if (Orient(corners[i - 1], corners[i], corners[i + 1]) == 0 &&
            DotSign(corners[i - 1], corners[i], corners[i + 1]) > 0) {
            return Fault(Kind::RunsBack, i - 1, i);
        }
    }
    // A point met again later: the stretches from the first and into the second touch there.
    std::vector<std::size_t> sorted(corners.size());
    std::iota(sorted.begin(), sorted.end(), std::size_t{0});
    std::sort(sorted.begin(), sorted.end(), [&corners](std::size_t a, std::size_t b) {
        return Before(corners[a], corners[b]) || (Same(corners[a], corners[b]) && a < b);
    });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const std::size_t a = sorted[i - 1];
        const std::size_t b = sorted[i];
        if (Same(corners[a], corners[b]))
            return Fault(Kind::Touches, std::min(a, b), std::max(a, b) - 1);
    }
    std::vector<Stretch> stretches;
    stretches.reserve(corners.size() - 1);
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
        const MeridianPoint& a = corners[k];
        const MeridianPoint& b = corners[k + 1];
        stretches.push_back(Before(a, b) ? Stretch{a, b} : Stretch{b, a});
    }
    return Sweep(std::move(stretches)).Run();
}

}  // namespace core::pattern::shapes
