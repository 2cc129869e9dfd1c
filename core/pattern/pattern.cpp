// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/pattern.h"
#include "core/detail/failure.h"

#include <algorithm>
#include <cmath>

#include "core/detail/gore_profile.h"
#include "core/detail/step_layout.h"
#include "core/number_format.h"
#include "core/pattern/detail/clipper_paths.h"
#include "core/pattern/detail/cutting_line.h"
#include "core/pattern/detail/panels.h"
#include "core/pattern/detail/sewing_line.h"
#include "core/pattern/layout.h"
#include "core/pattern/setting_table.h"
#include "core/pattern/shapes.h"

namespace core::pattern {
using namespace core::detail;
using namespace core::pattern::detail;

namespace {

// The settings table's bounds; the first setting out of them fails with its text.
void CheckSettings(const PatternSettings& settings, const Locale& locale) {
    SettingValues values;
    values.pattern = settings;
    for (CalcError problem : pattern::CheckSettings(values)) {
        const double value = ValueOf(values, problem.field);
        if (std::isfinite(value)) problem.text = DisplayText(value, locale);
        throw CalcFailure(problem);
    }
}

// The material is counted per gore and for all of them, so the count must be whole. The
// design's box takes far more gores than anyone cuts; beyond the other shapes' bound the
// pieces, pages and placements would run into gigabytes.
int CheckGoreCount(const GoreProfile& profile) {
    const double count = profile.GoreCount;
    const double most = RowOf(InputField::ShapeGores).upper;
    if (count == 0) Fail(ErrorKind::DivisionByZero, profile.GoreCountText, InputField::GoreCount);
    if (count > most) {
        FailOutOfRange(profile.GoreCountText, InputField::GoreCount, count, RangeBound::Maximum,
                       most);
    }
    if (count < 0) {
        FailOutOfRange(profile.GoreCountText, InputField::GoreCount, count, RangeBound::Minimum,
                       0.0);
    }
    if (count != std::floor(count)) {
        FailOutOfRange(profile.GoreCountText, InputField::GoreCount, count, RangeBound::Whole, 0.0);
    }
    return static_cast<int>(count);
}

// Every piece as cut from single-layer material: a piece on the fold opened out, a mirrored
// piece twice. Before the layout, each takes a lane of its own along the roll, one gap apart.
MaterialSummary Summarize(const std::vector<Piece>& pieces, const PatternSettings& settings,
                          int goreCount) {
    const Material& material = settings.material;
    MaterialSummary s;
    double squareMillimetres = 0.0;
    for (const Piece& piece : pieces) {
        const int copies = CopiesPerGore(piece);
        const Polygon& outline = UnfoldedOutline(piece);
        s.piecesPerGore += copies;
        squareMillimetres += copies * Area(outline);
        if (material.kind == MaterialKind::Roll) {
            double low = outline.empty() ? 0.0 : outline.front().y;
            double high = low;
            for (const Point& p : outline) {
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
            s.rollLengthPerGore += copies * (high - low + settings.layout.gap);
        }
        if (piece.cutAs == PieceCut::OnFold) ++s.foldPieces;
        if (piece.cutAs == PieceCut::Mirrored) ++s.mirroredPieces;
    }
    s.piecesInAll = s.piecesPerGore * goreCount;
    if (material.kind == MaterialKind::Sheet) {
        s.sheetsPerGore = s.piecesPerGore;
        s.sheetsInAll = s.piecesInAll;
    }
    s.rollLengthInAll = s.rollLengthPerGore * goreCount;
    s.areaPerGore = squareMillimetres / 1e6;
    s.areaInAll = s.areaPerGore * goreCount;
    s.massPerGore = s.areaPerGore * material.massPerSquareMetre / 1000;
    s.massInAll = s.areaInAll * material.massPerSquareMetre / 1000;
    return s;
}

Pattern Finish(const SewingLine& line, const PatternSettings& settings, int goreCount,
               const Locale& locale);

Pattern Build(const OrvoPara& state, const PatternSettings& settings, const Locale& locale) {
    // Read in the table's order, so that both report the same error for the same texts.
    const double span = GoreSpan(state, locale);
    CheckSettings(settings, locale);
    const StepLayout layout = LayoutForSteps(settings.steps, span);
    const GoreProfile profile = ReadGoreProfile(state, locale);
    const int goreCount = CheckGoreCount(profile);

    return Finish(SampleSewingLine(profile, layout, settings.withTip), settings, goreCount, locale);
}

// Everything downstream of the sewing line, the same for every shape.
Pattern Finish(const SewingLine& line, const PatternSettings& settings, int goreCount,
               const Locale& locale) {
    Pattern pattern;
    pattern.sew = WithoutClosePoints(SewingPolygon(line, settings.halfGore));
    pattern.cut = CuttingLine(line, settings.allowances, settings.halfGore, settings.corners);
    // A half gore is split as the whole gore it opens out to: the outer allowance on both sides.
    Allowances opened = settings.allowances;
    if (settings.halfGore) opened.left = opened.right;
    const Polygon wholeCut =
        settings.halfGore ? CuttingLine(line, opened, false, settings.corners) : pattern.cut;
    // A gore narrower than the offsets' micrometre grid leaves no outline to cut.
    if (pattern.sew.size() < 3 || pattern.cut.size() < 3) Fail(ErrorKind::OutOfRange);
    pattern.stations = line.stations;
    pattern.goreLength = line.end;
    const double widest = *std::max_element(line.halfWidth.begin(), line.halfWidth.end());
    pattern.maxWidth = settings.halfGore ? widest : 2 * widest;
    pattern.topEdgeY = line.topEdgeY;
    pattern.topEdgeHalfWidth = line.topEdgeHalfWidth;
    pattern.withTip = settings.withTip;
    pattern.halfGore = settings.halfGore;
    pattern.goreCount = goreCount;

    // On a roll the pieces are cut for the width between the selvedges.
    PanelLayout panels = SplitIntoPieces(
        line, pattern.sew, pattern.cut, wholeCut,
        MaterialForPieces(settings.material, settings.layout),
        MayTurnByQuarter(settings.material.kind, settings.layout.turn), settings.halfGore, locale);
    pattern.cutPositions = std::move(panels.cutPositions);
    pattern.pieces = std::move(panels.pieces);
    pattern.summary = Summarize(pattern.pieces, settings, goreCount);
    pattern.summary.centreSeamRows = panels.centreSeamRows;
    return pattern;
}

Pattern BuildFromShape(const Shape& shape, const PatternSettings& settings, const Locale& locale) {
    CheckSettings(settings, locale);
    return Finish(SampleShapeSewingLine(shape, settings.steps, settings.withTip), settings,
                  shape.GoreCount(), locale);
}

}  // namespace

const Polygon& UnfoldedOutline(const Piece& piece) {
    return piece.cutAs == PieceCut::OnFold ? piece.unfolded : piece.cut;
}

int CopiesPerGore(const Piece& piece) { return piece.cutAs == PieceCut::Mirrored ? 2 : 1; }

Result<Pattern> BuildPattern(const Shape& shape, const PatternSettings& settings,
                             const Locale& locale) {
    // The design keeps its own path, so that its pattern stays exactly what it was.
    if (const auto* design = dynamic_cast<const DesignShape*>(&shape)) {
        return BuildPattern(design->State(), settings, design->StateLocale());
    }
    return Capture([&] { return BuildFromShape(shape, settings, locale); });
}

Result<Pattern> BuildPattern(const OrvoPara& state, const PatternSettings& settings,
                             const Locale& locale) {
    return Capture([&] { return Build(state, settings, locale); });
}

Result<ProfilePoint> ProfileAt(const OrvoPara& state, const Locale& locale, double y) {
    return Capture([&] {
        const GoreProfile profile = ReadGoreProfile(state, locale);
        return GoreProfileAt(profile, Finite(y + profile.RopeLength));
    });
}

}  // namespace core::pattern
