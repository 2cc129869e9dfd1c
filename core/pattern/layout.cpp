// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/layout.h"
#include "core/detail/failure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

#include "core/number_format.h"
#include "core/pattern/detail/arrangement.h"
#include "core/pattern/detail/clipper_paths.h"
#include "core/pattern/detail/nesting.h"

namespace core::pattern {
using namespace core::detail;

namespace {

// Lengths in mm become integer micrometres for the Clipper-based nesting.
constexpr double kMicrometres = 1000.0;      // per mm
constexpr double kLargestGap = 1000.0;       // mm, gap and selvedge, like the allowances
// These micrometres are added to the gap, so rounding each coordinate to whole µm cannot bring
// pieces closer than the gap.
constexpr ClipperLib::cInt kRoundingUm = 3;  // µm kept on top of the gap against rounding
// Pieces laid out at most, all gores together: beyond this the placements alone, the plan
// and the summary outgrow what a builder can use, and the layout what they wait for.
constexpr std::size_t kMostPieces = 200000;
// µm the hull may grow where it drops vertices: the cutting line has one every few
// millimetres, and thousands of them make every no-fit polygon slow.
constexpr double kLoosenUm = 500.0;

// The value is rounded to the nearest µm, e.g. 12.3456 mm → 12346.
ClipperLib::cInt Micrometres(double mm) { return std::llround(mm * kMicrometres); }

// A non-finite value is a Conversion failure. A value below 0 or above kLargestGap is OutOfRange,
// reported in the locale's number text.
void CheckLength(double value, const Locale& locale) {
    if (!std::isfinite(value)) Fail(ErrorKind::Conversion, {}, InputField::None);
    const std::string text = DisplayText(value, locale);
    if (value < 0) FailOutOfRange(text, InputField::None, value, RangeBound::Minimum, 0.0);
    if (value > kLargestGap) {
        FailOutOfRange(text, InputField::None, value, RangeBound::Maximum, kLargestGap);
    }
}

// Half turns are always allowed. Quarter turns are added only where MayTurnByQuarter allows them.
std::vector<int> Turns(MaterialKind kind, TurnMode mode) {
    if (MayTurnByQuarter(kind, mode)) return {0, 90, 180, 270};
    return {0, 180};
}

// Turns counter-clockwise by a quarter, half or three-quarter turn: at 90, (1, 0) goes to (0, 1).
// Any other angle leaves the point as it is.
Point Turn(Point p, int degrees) {
    switch (degrees) {
        case 90:
            return {-p.y, p.x};
        case 180:
            return {-p.x, -p.y};
        case 270:
            return {p.y, -p.x};
        default:
            return p;
    }
}

// On a roll 270 is added, so rotation 0 turns by 270 and rotation 90 by 0 (450 mod 360 = 90, plus
// 270 = 360, mod 360 = 0). Placements keep the unadjusted rotation, and PlacedOutline applies the
// same adjustment again.
int Degrees(int rotation, MaterialKind kind) {
    // On a roll the pattern's length first goes along the roll.
    return kind == MaterialKind::Roll ? (rotation + 270) % 360 : rotation;
}

// The outline turned onto the material, its bounding box starting at (0, 0).
Polygon TurnedOutline(const Polygon& cut, int rotation, MaterialKind kind) {
    const int degrees = Degrees(rotation, kind);
    Polygon out;
    out.reserve(cut.size());
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    for (const Point& p : cut) {
        out.push_back(Turn(p, degrees));
        minX = std::min(minX, out.back().x);
        minY = std::min(minY, out.back().y);
    }
    // The shift makes the smallest x and y zero, so the placement offset is the bounding box's
    // corner.
    for (Point& p : out) p = {p.x - minX, p.y - minY};
    return out;
}

// The same for the hull in micrometres, where a quarter turn is exact.
detail::Path TurnedHull(const detail::Path& hull, int rotation, MaterialKind kind) {
    const int degrees = Degrees(rotation, kind);
    detail::Path out;
    ClipperLib::cInt minX = std::numeric_limits<ClipperLib::cInt>::max();
    ClipperLib::cInt minY = minX;
    for (const auto& p : hull) {
        switch (degrees) {
            case 90:
                out.emplace_back(-p.Y, p.X);
                break;
            case 180:
                out.emplace_back(-p.X, -p.Y);
                break;
            case 270:
                out.emplace_back(p.Y, -p.X);
                break;
            default:
                out.push_back(p);
        }
        minX = std::min(minX, out.back().X);
        minY = std::min(minY, out.back().Y);
    }
    // The same zero-corner shift as for the outline, so hull and outline line up at one placement
    // offset.
    for (auto& p : out) p = {p.X - minX, p.Y - minY};
    return out;
}

// Mirrored across the centre line, still counter-clockwise.
Polygon Mirrored(const Polygon& polygon) {
    // Negating x alone would reverse the winding, and reading the points backwards restores it.
    Polygon out(polygon.rbegin(), polygon.rend());
    for (Point& p : out) p.x = -p.x;
    return out;
}

// The signed area's magnitude: a piece may run either way round.
double PolygonArea(const Polygon& polygon) { return std::abs(detail::Area(polygon)); }

// A roll blames its roll width. A sheet blames its width when that is not larger than its height,
// otherwise its height.
[[noreturn]] void TooSmall(const Material& material, const Locale& locale) {
    if (material.kind == MaterialKind::Roll) {
        Fail(ErrorKind::OutOfRange, DisplayText(material.rollWidth, locale), InputField::RollWidth);
    }
    if (material.sheetWidth <= material.sheetHeight) {
        Fail(ErrorKind::OutOfRange, DisplayText(material.sheetWidth, locale),
             InputField::SheetWidth);
    }
    Fail(ErrorKind::OutOfRange, DisplayText(material.sheetHeight, locale), InputField::SheetHeight);
}

[[noreturn]] void TooMany(std::size_t inAll, int goreCount, const Material& material,
                          const Locale& locale) {
    // The error carries the piece total, the limit and the gore count. It also carries the
    // material size so the message can show it.
    CalcError error{ErrorKind::TooManyPieces, std::to_string(goreCount), InputField::GoreCount};
    error.value = static_cast<double>(inAll);
    error.bound = RangeBound::Maximum;
    error.limit = static_cast<double>(kMostPieces);
    error.gores = goreCount;
    const bool roll = material.kind == MaterialKind::Roll;
    error.materialWidth = DisplayText(roll ? material.rollWidth : material.sheetWidth, locale);
    if (!roll) error.materialHeight = DisplayText(material.sheetHeight, locale);
    throw CalcFailure(std::move(error));
}

// The order is: check settings, return an empty layout for no material or no pieces, cap the piece
// total, build one hull per turn for each piece, confirm each piece fits, arrange, then convert
// back to mm.
Layout Compute(const std::vector<Piece>& pieces, int goreCount, const Material& material,
               const LayoutSettings& settings, const Locale& locale, const std::stop_token& stop) {
    CheckLength(settings.gap, locale);
    if (material.kind == MaterialKind::Roll) CheckLength(settings.selvedge, locale);
    if (goreCount < 1) {
        FailOutOfRange(std::to_string(goreCount), InputField::GoreCount, goreCount,
                       RangeBound::Minimum, 1.0);
    }
    Layout layout;
    layout.kind = material.kind;
    if (material.kind == MaterialKind::None || pieces.empty()) return layout;
    // Drawn pieces times gores, e.g. 40 × 24 = 960.
    const std::size_t inAll = pieces.size() * static_cast<std::size_t>(goreCount);
    if (inAll > kMostPieces) TooMany(inAll, goreCount, material, locale);

    const std::vector<int> turns = Turns(material.kind, settings.turn);
    std::vector<detail::Kind> kinds;
    for (const Piece& piece : pieces) {
        detail::Kind kind;
        // The nester gets the exact cut area in µm². Placement itself uses the simplified convex
        // hull, so the gap is kept from the hull and not from the cutting line.
        kind.area = PolygonArea(piece.cut) * kMicrometres * kMicrometres;
        detail::Path points;
        for (const Point& p : piece.cut) points.emplace_back(Micrometres(p.x), Micrometres(p.y));
        const detail::Path hull =
            detail::FewerVertices(detail::ConvexHull(std::move(points)), kLoosenUm);
        for (const int rotation : turns) {
            detail::Variant variant;
            variant.rotation = rotation;
            variant.hull = TurnedHull(hull, rotation, material.kind);
            // Each turned hull starts at (0, 0), so its largest coordinates are its width and
            // height.
            for (const auto& p : variant.hull) {
                variant.width = std::max(variant.width, p.X);
                variant.height = std::max(variant.height, p.Y);
            }
            kind.variants.push_back(std::move(variant));
        }
        kinds.push_back(std::move(kind));
        // Piece area stays in mm², like the material area below, so the utilisation is a plain
        // ratio.
        layout.pieceArea += PolygonArea(piece.cut) * goreCount;
    }

    detail::Bins bins;
    // On a roll only the band between the two selvedges is usable. A sheet is used whole.
    if (material.kind == MaterialKind::Roll) {
        bins.roll = true;
        bins.low = Micrometres(settings.selvedge);
        bins.high = Micrometres(material.rollWidth - settings.selvedge);
    } else {
        bins.width = Micrometres(material.sheetWidth);
        bins.height = Micrometres(material.sheetHeight);
    }
    const ClipperLib::cInt gap = Micrometres(settings.gap) + kRoundingUm;
    // Each piece is checked on its own against the material before any arranging. The first one
    // reported as not fitting stops the layout with TooSmall.
    const detail::Nester check(kinds, bins, gap);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (!check.Fits(k)) TooSmall(material, locale);
    }

    const detail::Arrangement arranged = detail::Arrange(kinds, bins, gap, goreCount, stop);
    layout.placements.reserve(arranged.placed.size());
    for (const detail::Placed& placed : arranged.placed) {
        const detail::Spot& spot = placed.spot;
        Placement placement;
        placement.piece = placed.kind;
        placement.id = pieces[placed.kind].id;
        placement.gore = placed.gore;
        // Sheets are numbered from 1, and a roll placement gets sheet 0.
        placement.sheet = material.kind == MaterialKind::Sheet ? spot.bin + 1 : 0;
        placement.x = static_cast<double>(spot.x) / kMicrometres;
        placement.y = static_cast<double>(spot.y) / kMicrometres;
        // The stored rotation is the material-independent one, not the angle after Degrees.
        placement.rotation = kinds[placed.kind].variants[spot.variant].rotation;
        layout.placements.push_back(std::move(placement));
    }
    std::sort(layout.placements.begin(), layout.placements.end(),
              [](const Placement& a, const Placement& b) {
                  return a.gore != b.gore ? a.gore < b.gore : a.piece < b.piece;
              });

    // Roll length and material area are kept in mm and mm².
    if (material.kind == MaterialKind::Roll) {
        layout.rollLength = static_cast<double>(arranged.length) / kMicrometres;
        layout.materialArea = layout.rollLength * material.rollWidth;
    } else {
        layout.sheets = arranged.sheets;
        layout.materialArea = layout.sheets * material.sheetWidth * material.sheetHeight;
    }
    layout.utilisation = Divide(layout.pieceArea, layout.materialArea);
    return layout;
}

CalcError SelvedgeError(const LayoutSettings& settings, const Locale& locale) {
    return CalcError{ErrorKind::OutOfRange, DisplayText(settings.selvedge, locale),
                     InputField::Selvedge};
}

// If the two selvedges use up the roll width, the selvedge is reported at once. If the build fails
// on the roll width while a selvedge is set, it is built again without the selvedge. When that
// succeeds the selvedge is blamed; otherwise the roll-width error is kept, with its text set to
// the roll width. Example: a 1500 mm roll with 800 mm selvedges gives 1500 − 1600 ≤ 0, a selvedge
// error.
template <class Source>
Result<Pattern> BuildFor(const Source& source, const PatternSettings& settings,
                         const Locale& locale) {
    const Material& material = settings.material;
    const bool roll = material.kind == MaterialKind::Roll;
    if (roll && std::isfinite(settings.layout.selvedge) && settings.layout.selvedge > 0 &&
        material.rollWidth - 2 * settings.layout.selvedge <= 0) {
        return SelvedgeError(settings.layout, locale);
    }
    auto built = BuildPattern(source, settings, locale);
    if (built.ok() || !roll || built.error().field != InputField::RollWidth ||
        settings.layout.selvedge <= 0) {
        return built;
    }
    PatternSettings withoutSelvedge = settings;
    withoutSelvedge.layout.selvedge = 0;
    if (BuildPattern(source, withoutSelvedge, locale).ok()) {
        return SelvedgeError(settings.layout, locale);
    }
    CalcError error = built.error();
    error.text = DisplayText(material.rollWidth, locale);
    return error;
}

}  // namespace

Result<Pattern> BuildPatternForLayout(const OrvoPara& state, const PatternSettings& settings,
                                      const Locale& locale) {
    return BuildFor(state, settings, locale);
}

Result<Pattern> BuildPatternForLayout(const Shape& shape, const PatternSettings& settings,
                                      const Locale& locale) {
    return BuildFor(shape, settings, locale);
}

Result<Layout> LayOut(const std::vector<Piece>& pieces, int goreCount, const Material& material,
                      const LayoutSettings& settings, const Locale& locale, std::stop_token stop) {
    return Capture([&] { return Compute(pieces, goreCount, material, settings, locale, stop); });
}

// Also90 allows quarter turns on any material, and Material allows them only on sheets.
bool MayTurnByQuarter(MaterialKind kind, TurnMode mode) {
    return mode == TurnMode::Also90 || (mode == TurnMode::Material && kind == MaterialKind::Sheet);
}

// A roll loses both selvedges, e.g. 1500 − 2 × 20 = 1460 mm. Sheets are unchanged.
Material MaterialForPieces(const Material& material, const LayoutSettings& settings) {
    Material cut = material;
    if (material.kind == MaterialKind::Roll) cut.rollWidth -= 2 * settings.selvedge;
    return cut;
}

Result<Layout> LayOutPattern(Pattern& pattern, const PatternSettings& settings,
                             const Locale& locale, std::stop_token stop) {
    // The nester sees every copy as it lies on single-layer material; its placements are
    // then told which drawn piece and which copy they hold.
    std::vector<Piece> laid;
    // A mirrored piece adds a second entry right after its first. `drawn[k]` maps laid index k
    // back to the drawn piece and which copy it is.
    std::vector<std::pair<std::size_t, bool>> drawn;  // drawn piece, mirrored copy
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        const Piece& piece = pattern.pieces[i];
        Piece copy = piece;
        copy.cut = UnfoldedOutline(piece);
        copy.cutAs = PieceCut::Single;
        copy.unfolded.clear();
        laid.push_back(copy);
        drawn.emplace_back(i, false);
        if (piece.cutAs == PieceCut::Mirrored) {
            copy.cut = Mirrored(piece.cut);
            laid.push_back(std::move(copy));
            drawn.emplace_back(i, true);
        }
    }
    auto layout = LayOut(laid, pattern.goreCount, settings.material, settings.layout, locale,
                         std::move(stop));
    if (!layout.ok()) return layout;
    for (Placement& placement : layout.value().placements) {
        // The nester's piece index refers to `laid`, and here it is turned back into the pattern's
        // piece and its mirrored flag.
        std::tie(placement.piece, placement.mirrored) = drawn[placement.piece];
    }
    const Layout& l = layout.value();
    MaterialSummary& s = pattern.summary;
    // Per-gore figures are divided by at least 1 and rounded to one decimal, as SumFabrics does.
    const double gores = std::max(1, pattern.goreCount);
    auto oneDecimal = [](double value) { return std::round(value * 10) / 10; };
    if (l.kind == MaterialKind::Sheet) {
        s.sheetsInAll = l.sheets;
        s.sheetsPerGore = oneDecimal(l.sheets / gores);
    } else if (l.kind == MaterialKind::Roll) {
        s.rollLengthInAll = l.rollLength;
        s.rollLengthPerGore = oneDecimal(l.rollLength / gores);
    }
    s.laidOut = l.kind != MaterialKind::None;
    s.utilisation = l.utilisation;
    return layout;
}

// The mirror is applied before the turn, and the turn and corner shift match the layout's own.
// Only then is the placement offset in mm added.
Polygon PlacedOutline(const Piece& piece, const Placement& placement, MaterialKind kind) {
    const Polygon& outline = UnfoldedOutline(piece);
    Polygon out =
        TurnedOutline(placement.mirrored ? Mirrored(outline) : outline, placement.rotation, kind);
    for (Point& p : out) p = {p.x + placement.x, p.y + placement.y};
    return out;
}

}  // namespace core::pattern
