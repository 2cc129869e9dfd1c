// SPDX-License-Identifier: GPL-3.0-or-later
// A profile of the builder's own: points read from a text file, joined by a parametric
// natural cubic spline over the chord length, so that the meridian is smooth through them.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/detail/failure.h"
#include "core/number_format.h"
#include "core/pattern/shapes.h"
#include "core/pattern/shapes/gauss_legendre.h"
#include "core/pattern/shapes/sampled_meridian.h"
#include "core/pattern/shapes/simple_line.h"

namespace core::pattern {
using namespace core::detail;
using namespace core::pattern::shapes;

namespace {

constexpr std::size_t kFewestPoints = 3;
constexpr double kSampleGap = 1.0;  // mm along a spline piece between two samples
constexpr int kMostSamplesPerPiece = 2048;

[[noreturn]] void FailOnLine(ProfileFault fault, std::string_view text, int line,
                             int otherLine = 0) {
    CalcError error;
    error.kind = fault == ProfileFault::NotPair ? ErrorKind::Conversion : ErrorKind::OutOfRange;
    error.text = std::string(text);
    error.field = InputField::Profile;
    error.line = line;
    error.profileFault = fault;
    error.otherLine = otherLine;
    throw CalcFailure(error);
}

[[noreturn]] void FailBeyond(ProfileFault fault, std::string_view text, int line, double value,
                             RangeBound bound, double limit, int otherLine = 0) {
    CalcError error;
    error.kind = ErrorKind::OutOfRange;
    error.text = std::string(text);
    error.field = InputField::Profile;
    error.value = value;
    error.bound = bound;
    error.limit = limit;
    error.line = line;
    error.profileFault = fault;
    error.otherLine = otherLine;
    throw CalcFailure(error);
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A number written with a point (or, where `commaIsDecimal`, a comma), nothing else.
bool ReadNumber(std::string_view text, bool commaIsDecimal, double& value) {
    std::string digits(Trim(text));
    if (commaIsDecimal) std::replace(digits.begin(), digits.end(), ',', '.');
    if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    return !digits.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}

// The points must describe a meridian: enough of them, no radius below 0, no point twice in
// a row, no longer than any envelope, and a simple line. `lines` gives the line of each point
// and `texts` its text, for the message.
void CheckPoints(const std::vector<MeridianPoint>& points, const std::vector<int>& lines,
                 const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const MeridianPoint& p = points[i];
        if (!std::isfinite(p.radius) || !std::isfinite(p.height)) {
            FailOnLine(ProfileFault::NotPair, texts[i], lines[i]);
        }
        if (p.radius < 0) {
            FailBeyond(ProfileFault::NegativeRadius, texts[i], lines[i], p.radius,
                       RangeBound::Minimum, 0.0);
        }
        if (i > 0 && p.radius == points[i - 1].radius && p.height == points[i - 1].height) {
            FailOnLine(ProfileFault::Repeated, texts[i], lines[i]);
        }
    }
    if (points.size() < kFewestPoints) {
        FailBeyond(ProfileFault::TooFew, {}, 0, static_cast<double>(points.size()),
                   RangeBound::Minimum, static_cast<double>(kFewestPoints));
    }
    // The meridian is no shorter than the chords through its points; past the longest, the
    // points may lie light-years apart, and their sum beyond any double.
    double chord = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        chord += std::hypot(points[i].radius - points[i - 1].radius,
                            points[i].height - points[i - 1].height);
    }
    if (!(chord <= kLongestMeridian)) {
        const double shown = std::isfinite(chord) ? chord : std::numeric_limits<double>::max();
        FailBeyond(ProfileFault::TooLong, {}, 0, shown, RangeBound::Maximum, kLongestMeridian);
    }
    const LineFault fault = FindLineFault(points);
    const auto lineOf = [&lines](std::size_t stretch) { return lines[stretch]; };
    switch (fault.kind) {
        case LineFault::Kind::None:
            return;
        case LineFault::Kind::OnAxis:
            FailBeyond(ProfileFault::OnAxis, texts[fault.first], lineOf(fault.first), 0.0,
                       RangeBound::Minimum, 0.0);
        case LineFault::Kind::Crosses:
        case LineFault::Kind::Touches:
        case LineFault::Kind::RunsBack:
            break;
    }
    if (fault.second + 1 == points.size()) {
        // The stretch after the last point is the crown's line.
        FailOnLine(ProfileFault::MeetsCrown, {}, lineOf(fault.first), lineOf(fault.second));
    }
    const ProfileFault kind = fault.kind == LineFault::Kind::Crosses   ? ProfileFault::Crosses
                              : fault.kind == LineFault::Kind::Touches ? ProfileFault::Touches
                                                                       : ProfileFault::RunsBack;
    FailOnLine(kind, {}, lineOf(fault.first), lineOf(fault.second));
}

std::vector<MeridianPoint> Read(std::string_view text, std::vector<int>& lines) {
    std::vector<MeridianPoint> points;
    lines.clear();
    std::vector<std::string> texts;
    // A byte-order mark, as some editors write before UTF-8, is no part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    int line = 0;
    bool headerAllowed = true;
    while (!text.empty() || line == 0) {
        const std::size_t newline = text.find('\n');
        const std::string_view row = Trim(text.substr(0, newline));
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        ++line;
        if (row.empty() || row.front() == '#') {
            if (text.empty()) break;
            continue;
        }
        const std::size_t semicolon = row.find_first_of(";\t");
        const bool commaIsDecimal = semicolon != std::string_view::npos;
        const std::size_t split = commaIsDecimal ? semicolon : row.find(',');
        MeridianPoint point;
        const bool read = split != std::string_view::npos &&
                          ReadNumber(row.substr(0, split), commaIsDecimal, point.radius) &&
                          ReadNumber(row.substr(split + 1), commaIsDecimal, point.height);
        if (!read) {
            // A first line of words names the columns.
            const bool words =
                std::none_of(row.begin(), row.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!(headerAllowed && words)) FailOnLine(ProfileFault::NotPair, row, line);
        } else {
            points.push_back(point);
            lines.push_back(line);
            texts.emplace_back(row);
        }
        headerAllowed = false;
        if (text.empty()) break;
    }
    CheckPoints(points, lines, texts);
    return points;
}

// Natural cubic spline of `values` over the parameter `t`: the second derivatives at the knots.
std::vector<double> SecondDerivatives(const std::vector<double>& t, const std::vector<double>& v) {
    const std::size_t n = t.size();
    std::vector<double> m(n, 0.0);
    if (n < 3) return m;
    std::vector<double> diagonal(n, 0.0);
    std::vector<double> right(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h0 = t[i] - t[i - 1];
        const double h1 = t[i + 1] - t[i];
        diagonal[i] = 2 * (h0 + h1);
        right[i] = 6 * ((v[i + 1] - v[i]) / h1 - (v[i] - v[i - 1]) / h0);
    }
    // Thomas algorithm on the interior knots.
    for (std::size_t i = 2; i + 1 < n; ++i) {
        const double h = t[i] - t[i - 1];
        const double factor = h / diagonal[i - 1];
        diagonal[i] -= factor * h;
        right[i] -= factor * right[i - 1];
    }
    for (std::size_t i = n - 1; i-- > 1;) {
        const double h = t[i + 1] - t[i];
        m[i] = (right[i] - (i + 2 < n ? h * m[i + 1] : 0.0)) / diagonal[i];
    }
    return m;
}

struct Spline {
    std::vector<double> t;
    std::vector<double> v;
    std::vector<double> m;

    // Value and derivative on the piece i at parameter u.
    void At(std::size_t i, double u, double& value, double& slope) const {
        const double h = t[i + 1] - t[i];
        const double a = (t[i + 1] - u) / h;
        const double b = (u - t[i]) / h;
        value = a * v[i] + b * v[i + 1] +
                ((a * a * a - a) * m[i] + (b * b * b - b) * m[i + 1]) * h * h / 6;
        slope =
            (v[i + 1] - v[i]) / h + (-(3 * a * a - 1) * m[i] + (3 * b * b - 1) * m[i + 1]) * h / 6;
    }
};

ShapePtr Make(const std::vector<MeridianPoint>& points, const EnvelopeCut& cut,
              const Locale& locale) {
    std::vector<int> numbers(points.size());
    std::vector<std::string> texts(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        numbers[i] = static_cast<int>(i + 1);
        const MeridianPoint& p = points[i];
        if (std::isfinite(p.radius) && std::isfinite(p.height)) {
            texts[i] = DisplayText(p.radius, locale) + "; " + DisplayText(p.height, locale);
        }
    }
    CheckPoints(points, numbers, texts);
    CheckCut(cut, locale);

    Spline radius;
    Spline height;
    double chord = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            chord = Finite(chord + std::hypot(points[i].radius - points[i - 1].radius,
                                              points[i].height - points[i - 1].height));
        }
        radius.t.push_back(chord);
        height.t.push_back(chord);
        radius.v.push_back(points[i].radius);
        height.v.push_back(points[i].height);
    }
    radius.m = SecondDerivatives(radius.t, radius.v);
    height.m = SecondDerivatives(height.t, height.v);

    SampledMeridian meridian;
    double s = 0.0;
    const std::size_t lastPiece = points.size() - 2;
    auto sample = [&](std::size_t piece, double u) {
        double r = 0, dr = 0, z = 0, dz = 0;
        radius.At(piece, u, r, dr);
        height.At(piece, u, z, dz);
        // Between its ends the meridian stays off the axis: touching it there pinches the
        // envelope shut, and a spline that swings across it has no radius at all.
        const bool start = piece == 0 && u == radius.t[0];
        const bool crown = piece == lastPiece && u == radius.t.back();
        if (r <= 0 && !start && !crown) {
            FailBeyond(ProfileFault::SwingsToAxis, {}, numbers[piece], 0.0, RangeBound::Minimum,
                       0.0, numbers[piece + 1]);
        }
        const double speed = std::hypot(dr, dz);
        const double sr = speed > 0 ? dr / speed : 0.0;
        const double sz = speed > 0 ? dz / speed : 0.0;
        meridian.Add({s, std::max(r, 0.0), z, sr, sz});
    };
    sample(0, radius.t[0]);
    for (std::size_t piece = 0; piece + 1 < points.size(); ++piece) {
        const double t0 = radius.t[piece];
        const double t1 = radius.t[piece + 1];
        // Clamped as a double: the points of a hostile file lie light-years apart.
        const int parts = static_cast<int>(std::clamp(std::ceil((t1 - t0) / kSampleGap), 8.0,
                                                      static_cast<double>(kMostSamplesPerPiece)));
        for (int part = 1; part <= parts; ++part) {
            const double a = t0 + (t1 - t0) * (part - 1) / parts;
            const double b = part == parts ? t1 : t0 + (t1 - t0) * part / parts;
            double arc = 0.0;
            for (std::size_t k = 0; k < kGaussNodes.size(); ++k) {
                const double u = a + (b - a) * (kGaussNodes[k] + 1) / 2;
                double r = 0, dr = 0, z = 0, dz = 0;
                radius.At(piece, u, r, dr);
                height.At(piece, u, z, dz);
                arc += kGaussWeights[k] * std::hypot(dr, dz);
            }
            s = Finite(s + arc * (b - a) / 2);
            sample(piece, b);
        }
    }
    // A profile that stops off the axis is closed by its crown, straight across.
    const MeridianPoint last = points.back();
    if (last.radius > 0) {
        meridian.Add({s, last.radius, last.height, -1.0, 0.0});
        s = Finite(s + last.radius);
        meridian.Add({s, 0.0, last.height, -1.0, 0.0});
    }
    if (s < kShortestMeridian) {
        FailBeyond(ProfileFault::TooShort, {}, 0, s, RangeBound::Minimum, kShortestMeridian);
    }
    if (s > kLongestMeridian) {
        FailBeyond(ProfileFault::TooLong, {}, 0, s, RangeBound::Maximum, kLongestMeridian);
    }
    ShapePtr shape = SampledShape::Cut(std::move(meridian), cut, InputField::Profile, locale);
    // A meridian that never leaves the axis or never rises encloses nothing to sew.
    if (!(shape->MaxRadius() > 0) || !(shape->Height() > 0) || !(shape->Volume() > 0))
        FailOnLine(ProfileFault::EnclosesNothing, {}, 0);
    return shape;
}

}  // namespace

Result<std::vector<MeridianPoint>> ReadProfile(std::string_view text) {
    std::vector<int> lines;
    return ReadProfile(text, lines);
}

Result<std::vector<MeridianPoint>> ReadProfile(std::string_view text, std::vector<int>& lines) {
    return Capture([&] { return Read(text, lines); });
}

Result<ShapePtr> MakeProfileShape(const std::vector<MeridianPoint>& points, const EnvelopeCut& cut,
                                  const Locale& locale) {
    return Capture([&] { return Make(points, cut, locale); });
}

}  // namespace core::pattern
