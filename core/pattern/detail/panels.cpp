// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/detail/panels.h"
#include "core/detail/failure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/errors.h"
#include "core/number_format.h"
#include "core/pattern/detail/clipper_paths.h"
#include "core/pattern/detail/cutting_line.h"

namespace core::pattern::detail {
using namespace core::detail;

namespace {

constexpr double kShortestPiece = 10.0;  // mm of sewing line: anything shorter is no piece
constexpr double kHandyExtra = 20.0;     // mm beyond twice the overlap: a piece worth cutting
constexpr int kMostStrips = 26;          // strips are lettered a … z
constexpr int kMostPieces = 1000;        // pieces along one gore
constexpr double kSlack = 1e-6;          // mm
constexpr double kSearchStep = 0.001;    // mm: where the search for the longest piece stops

struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void Add(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

// The cutting line as two chains ascending in y, for quick estimates of a piece's size.
struct Chains {
    std::vector<Point> right, left;
    double minY = 0.0, maxY = 0.0;
    bool monotone = true;  // neither chain turns back down
};

Chains SplitChains(const Polygon& cut) {
    Chains chains;
    const std::size_t n = cut.size();
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (cut[i].y < cut[lowest].y || (cut[i].y == cut[lowest].y && cut[i].x > cut[lowest].x)) {
            lowest = i;
        }
    }
    chains.minY = cut[lowest].y;
    chains.maxY = chains.minY;
    for (const Point& p : cut) chains.maxY = std::max(chains.maxY, p.y);
    std::size_t i = lowest;
    do {
        chains.right.push_back(cut[i]);
        i = (i + 1) % n;
    } while (cut[(i + n - 1) % n].y < chains.maxY && i != lowest);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t at = (lowest + n - k) % n;
        chains.left.push_back(cut[at]);
        if (cut[at].y == chains.maxY) break;
    }
    for (const auto* chain : {&chains.right, &chains.left}) {
        for (std::size_t k = 1; k < chain->size(); ++k) {
            if ((*chain)[k].y < (*chain)[k - 1].y) chains.monotone = false;
        }
    }
    return chains;
}

// The part of a chain that reaches from below ya to above yb.
void AddReach(const std::vector<Point>& chain, double ya, double yb, bool upwards, Polygon& out) {
    const auto below = [](const Point& p, double y) { return p.y < y; };
    auto first = std::lower_bound(chain.begin(), chain.end(), ya, below);
    if (first != chain.begin()) --first;
    auto last = std::upper_bound(chain.begin(), chain.end(), yb,
                                 [](double y, const Point& p) { return y < p.y; });
    if (last != chain.end()) ++last;
    if (upwards) {
        out.insert(out.end(), first, last);
    } else {
        out.insert(out.end(), std::make_reverse_iterator(last), std::make_reverse_iterator(first));
    }
}

// The cutting line between ya and yb for Clipper to cut there. Where the outline is
// y-monotone, the vertices far above and below the band cannot change the cut and are
// left out; each side keeps one vertex beyond the band so the shortcut lies outside it.
Paths Reach(const Chains& chains, const Paths& whole, double ya, double yb) {
    if (!chains.monotone) return whole;
    Polygon part;
    AddReach(chains.right, ya, yb, true, part);
    AddReach(chains.left, ya, yb, false, part);
    return {ToPath(part)};
}

double XAt(const Point& a, const Point& b, double y) {
    if (b.y == a.y) return a.x;
    return a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y));
}

void AddChain(const std::vector<Point>& chain, double ya, double yb, Extent& extent) {
    auto it = std::lower_bound(chain.begin(), chain.end(), ya,
                               [](const Point& p, double y) { return p.y < y; });
    if (it != chain.begin() && it != chain.end()) extent.Add(XAt(*(it - 1), *it, ya));
    for (; it != chain.end() && it->y <= yb; ++it) extent.Add(it->x);
    if (it != chain.begin() && it != chain.end()) extent.Add(XAt(*(it - 1), *it, yb));
}

struct Size {
    double length = 0.0;
    double width = 0.0;
};

Size BoxOf(const Polygon& polygon) {
    Extent x, y;
    for (const Point& p : polygon) {
        x.Add(p.x);
        y.Add(p.y);
    }
    if (polygon.empty()) return {};
    return {y.high - y.low, x.high - x.low};
}

// The sewing line's samples from y0 to y1, the ends included.
struct Samples {
    std::vector<double> y, halfWidth;
};

class Splitter {
  public:
    // `cut` is the whole gore's cutting line; a half gore is split exactly as it, and its
    // pieces are then drawn on the fold or once for a mirrored pair.
    Splitter(const SewingLine& line, const Polygon& cut, const Material& material,
             bool quarterTurns, bool halfGore, const Locale& locale)
        : line_(line),
          locale_(locale),
          material_(material),
          quarterTurns_(quarterTurns),
          halfGore_(halfGore),
          cutPath_{ToPath(cut)},
          chains_(SplitChains(cut)),
          far_(FarAway(line, material.overlap + (chains_.maxY - line.end))) {}

    // Up from the lower end, each piece as long as it still fits: on a sheet upright, or
    // turned by 90° where the layout may turn it, on a roll across its width (a lengthwise strip
    // bends with the gore, so even a roll needs cuts across once the gore is split).
    PanelLayout Walk();

  private:
    struct Choice {
        int strips = 0;  // 0: nothing fits
        double y1 = 0.0;
    };
    double LongestEstimate(double y0, double shortest, int strips) const;
    Choice ChooseStrips(double y0, double shortest) const;
    bool Fits(Size size) const {
        if (material_.kind == MaterialKind::Roll) return size.width <= material_.rollWidth + kSlack;
        const double w = material_.sheetWidth + kSlack;
        const double h = material_.sheetHeight + kSlack;
        return (size.width <= w && size.length <= h) ||
               (quarterTurns_ && size.width <= h && size.length <= w);
    }
    bool Upright(Size size) const {
        return material_.kind == MaterialKind::Roll ||
               (size.width <= material_.sheetWidth + kSlack &&
                size.length <= material_.sheetHeight + kSlack);
    }
    // The strips' boundaries as factors of the half-width, -1 … 1. An even count puts one
    // exactly on the centre line: 2j / strips is then exactly 1.
    static double Boundary(int strips, int j) { return -1.0 + 2.0 * j / strips; }
    bool IsLast(double y1) const { return y1 >= line_.end; }
    double LongestRow() const {
        return material_.kind == MaterialKind::Roll ? std::numeric_limits<double>::infinity()
               : quarterTurns_ ? std::max(material_.sheetWidth, material_.sheetHeight)
                               : material_.sheetHeight;
    }

    Samples Sample(double y0, double y1) const;
    bool EstimateFits(double y0, double y1, int strips) const;
    std::vector<Piece> BuildBand(double y0, double y1, int strips, int band) const;
    std::vector<Piece> BuildHalfBand(double y0, double y1, int strips, int band) const;
    Paths BandCut(double y0, double y1) const;
    Polygon StripCut(const Paths& bandCut, const Samples& s, double y0, double y1, int strips,
                     int j, double overlap) const;
    // Every piece as it lies on single-layer material: a piece on the fold opened out.
    bool AllFit(const std::vector<Piece>& pieces) const {
        return std::all_of(pieces.begin(), pieces.end(),
                           [&](const Piece& p) { return Fits(BoxOf(UnfoldedOutline(p))); });
    }
    [[noreturn]] void TooSmall() const;

    const SewingLine& line_;
    const Locale& locale_;
    const Material& material_;
    bool quarterTurns_;
    bool halfGore_;
    Paths cutPath_;
    Chains chains_;
    double far_;
};

Samples Splitter::Sample(double y0, double y1) const {
    Samples s;
    s.y.push_back(y0);
    s.halfWidth.push_back(line_.HalfWidthAt(y0));
    auto it = std::upper_bound(line_.y.begin(), line_.y.end(), y0);
    for (; it != line_.y.end() && *it < y1; ++it) {
        s.y.push_back(*it);
        s.halfWidth.push_back(line_.halfWidth[static_cast<std::size_t>(it - line_.y.begin())]);
    }
    s.y.push_back(y1);
    s.halfWidth.push_back(line_.HalfWidthAt(y1));
    return s;
}

// The pieces' sizes from the chains and the sewing line without any clipping; exact for a
// piece of the whole width, close for strips, whose overlap follows a slanting edge.
bool Splitter::EstimateFits(double y0, double y1, int strips) const {
    const double ya = y0 <= 0 ? chains_.minY : y0 - material_.overlap;
    const double yb = IsLast(y1) ? chains_.maxY : y1;
    Extent cut;
    AddChain(chains_.right, ya, yb, cut);
    AddChain(chains_.left, ya, yb, cut);
    const double length = yb - ya;
    if (strips == 1) return Fits({length, cut.high - cut.low});

    const Samples s = Sample(y0, y1);
    Extent halfWidth;
    double steepest = 0.0;
    for (std::size_t i = 0; i < s.y.size(); ++i) {
        halfWidth.Add(s.halfWidth[i]);
        if (i > 0 && s.y[i] > s.y[i - 1]) {
            steepest = std::max(
                steepest, std::abs((s.halfWidth[i] - s.halfWidth[i - 1]) / (s.y[i] - s.y[i - 1])));
        }
    }
    for (int j = 0; j < strips; ++j) {
        const double cl = Boundary(strips, j);
        const double cr = Boundary(strips, j + 1);
        const double overlap = material_.overlap * std::hypot(1.0, cl * steepest);
        const double left =
            j == 0 ? cut.low : std::min(cl * halfWidth.low, cl * halfWidth.high) - overlap;
        const double right =
            j == strips - 1 ? cut.high : std::max(cr * halfWidth.low, cr * halfWidth.high);
        if (!Fits({length, right - left})) return false;
    }
    return true;
}

void AddPoint(Polygon& polygon, Point p) {
    if (!polygon.empty() && polygon.back().x == p.x && polygon.back().y == p.y) return;
    polygon.push_back(p);
}

// A lengthwise boundary x = factor * halfWidth(y), run on straight up and down beyond the
// band so that allowances and overlaps above and below it fall on the same side.
void AddBoundary(Polygon& polygon, const Samples& s, double factor, double far, bool upwards) {
    const std::size_t n = s.y.size();
    for (std::size_t k = 0; k < n + 2; ++k) {
        const std::size_t step = upwards ? k : n + 1 - k;
        if (step == 0) {
            AddPoint(polygon, {factor * s.halfWidth.front(), s.y.front() - far});
        } else if (step == n + 1) {
            AddPoint(polygon, {factor * s.halfWidth.back(), s.y.back() + far});
        } else {
            AddPoint(polygon, {factor * s.halfWidth[step - 1], s.y[step - 1]});
        }
    }
}

// The part of a strip's sewing line between the boundaries cl and cr.
Polygon SewPart(const Samples& s, double cl, double cr) {
    Polygon sew;
    const std::size_t n = s.y.size();
    for (std::size_t i = 0; i < n; ++i) AddPoint(sew, {cr * s.halfWidth[i], s.y[i]});
    for (std::size_t i = n; i-- > 0;) AddPoint(sew, {cl * s.halfWidth[i], s.y[i]});
    if (sew.size() > 1 && sew.front().x == sew.back().x && sew.front().y == sew.back().y) {
        sew.pop_back();
    }
    return WithoutClosePoints(std::move(sew));
}

std::string PieceId(int band, int strips, int j) {
    std::string id = std::to_string(band + 1);
    if (strips > 1) id += static_cast<char>('a' + j);
    return id;
}

Paths Splitter::BandCut(double y0, double y1) const {
    const double ya = y0 <= 0 ? -far_ : y0 - material_.overlap;
    const double yb = IsLast(y1) ? 2 * far_ : y1;
    return Intersection(Reach(chains_, cutPath_, ya, yb), {Box(-2 * far_, ya, 2 * far_, yb)});
}

// Strip j of the band's cutting line, with `overlap` along its left edge; the outermost
// strips reach out to the gore's own cutting line.
Polygon Splitter::StripCut(const Paths& bandCut, const Samples& s, double y0, double y1, int strips,
                           int j, double overlap) const {
    if (strips == 1) return LargestPolygon(bandCut);
    const double cl = Boundary(strips, j);
    const double cr = Boundary(strips, j + 1);
    Polygon region;
    if (j == strips - 1) {
        AddPoint(region, {2 * far_, y0 - far_});
        AddPoint(region, {2 * far_, y1 + far_});
    } else {
        AddBoundary(region, s, cr, far_, true);
    }
    if (j == 0) {
        AddPoint(region, {-2 * far_, y1 + far_});
        AddPoint(region, {-2 * far_, y0 - far_});
    } else {
        AddBoundary(region, s, cl, far_, false);
    }
    Paths strip{ToPath(region)};
    if (j > 0 && overlap > 0) {
        // The overlap strip lies along the left edge, as wide as the overlap.
        Polygon leftSide{{-3 * far_, y0 - far_}};
        AddBoundary(leftSide, s, (cl + cr) / 2, far_, true);
        AddPoint(leftSide, {-3 * far_, y1 + far_});
        strip = Union(strip, Intersection(Offset(strip, overlap), {ToPath(leftSide)}));
    }
    return LargestPolygon(Intersection(bandCut, strip));
}

std::vector<Piece> Splitter::BuildBand(double y0, double y1, int strips, int band) const {
    const Paths bandCut = BandCut(y0, y1);
    const Samples s = Sample(y0, y1);
    std::vector<Piece> pieces;
    for (int j = 0; j < strips; ++j) {
        Piece piece;
        piece.id = PieceId(band, strips, j);
        piece.sew = SewPart(s, Boundary(strips, j), Boundary(strips, j + 1));
        piece.cut = StripCut(bandCut, s, y0, y1, strips, j, material_.overlap);
        const Size size = BoxOf(piece.cut);
        piece.length = size.length;
        piece.width = size.width;
        piece.turned = !Upright(size);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// The whole gore's band as a half gore draws it. The strip across the centre line carries no
// overlap, so that it opens out symmetric from the fold; its neighbours bring theirs, laid
// towards the centre on both sides. Where the centre is a seam (an even strip count), each
// side carries half its overlap, and laid over each other they overlap by the whole. So the
// seams and overlaps are the whole gore's, and no opened-out piece is wider than its strip.
std::vector<Piece> Splitter::BuildHalfBand(double y0, double y1, int strips, int band) const {
    const Paths bandCut = BandCut(y0, y1);
    const Samples s = Sample(y0, y1);
    std::vector<Piece> pieces;
    for (int j = 0; j < strips; ++j) {
        const double cl = Boundary(strips, j);
        const double cr = Boundary(strips, j + 1);
        if (cr <= 0) continue;  // the mirror image of a strip on the right
        Piece piece;
        piece.id = PieceId(band, strips, j);
        if (cl < 0) {
            piece.cutAs = PieceCut::OnFold;
            piece.unfolded = StripCut(bandCut, s, y0, y1, strips, j, 0.0);
            piece.cut = LargestPolygon(Intersection(
                {ToPath(piece.unfolded)}, {Box(0, y0 - 2 * far_, 2 * far_, y1 + 2 * far_)}));
            piece.sew = SewPart(s, 0.0, cr);
        } else {
            piece.cutAs = PieceCut::Mirrored;
            const double overlap = cl == 0 ? material_.overlap / 2 : material_.overlap;
            piece.cut = StripCut(bandCut, s, y0, y1, strips, j, overlap);
            piece.sew = SewPart(s, cl, cr);
        }
        const Size size = BoxOf(piece.cut);
        piece.length = size.length;
        piece.width = size.width;
        piece.turned = !Upright(BoxOf(UnfoldedOutline(piece)));
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void Splitter::TooSmall() const {
    if (material_.kind == MaterialKind::Roll) {
        Fail(ErrorKind::OutOfRange, DisplayText(material_.rollWidth, locale_),
             InputField::RollWidth);
    }
    if (material_.sheetWidth <= material_.sheetHeight) {
        Fail(ErrorKind::OutOfRange, DisplayText(material_.sheetWidth, locale_),
             InputField::SheetWidth);
    }
    Fail(ErrorKind::OutOfRange, DisplayText(material_.sheetHeight, locale_),
         InputField::SheetHeight);
}

double Splitter::LongestEstimate(double y0, double shortest, int strips) const {
    if (EstimateFits(y0, line_.end, strips)) return line_.end;
    double fits = shortest;
    double fails = line_.end;
    while (fails - fits > kSearchStep) {
        const double mid = (fits + fails) / 2;
        (EstimateFits(y0, mid, strips) ? fits : fails) = mid;
    }
    return fits;
}

// Where the gore widens, the fewest strips that fit give ever shorter rows (each about half
// the one before) and end in slivers. So each row takes the strip count that costs the
// fewest pieces per millimetre of gore, among those whose pieces are not too short to
// handle and to join.
Splitter::Choice Splitter::ChooseStrips(double y0, double shortest) const {
    const double handy = std::min(y0 + 2 * material_.overlap + kHandyExtra, line_.end);
    Choice best;
    double bestRate = std::numeric_limits<double>::infinity();
    bool bestHandy = false;
    for (int strips = 1; strips <= kMostStrips; ++strips) {
        if (!EstimateFits(y0, shortest, strips)) continue;
        const double y1 = LongestEstimate(y0, shortest, strips);
        const double rate = strips / (y1 - y0);
        const bool isHandy = y1 >= handy;
        if (best.strips > 0 && bestHandy && (!isHandy || rate >= bestRate)) break;
        if ((isHandy && !bestHandy) || (isHandy == bestHandy && rate < bestRate)) {
            best = {strips, y1};
            bestRate = rate;
            bestHandy = isHandy;
        }
        if (IsLast(y1)) break;  // more strips cannot reach further
        // No row is longer than a sheet's longer side: once this one is that close to it,
        // one strip more costs more per millimetre whatever it reaches.
        if (bestHandy && (y1 - y0) * (strips + 1) >= strips * LongestRow()) break;
    }
    return best;
}

PanelLayout Splitter::Walk() {
    PanelLayout layout;
    double y0 = 0.0;
    for (int band = 0;; ++band) {
        if (band == kMostPieces) TooSmall();
        const double shortest = std::min(y0 + kShortestPiece, line_.end);
        std::vector<Piece> pieces;
        double y1 = y0;
        const Choice choice = ChooseStrips(y0, shortest);
        if (choice.strips > 0) {
            // The estimate can miss a strip's slanting overlap by a little: shorten until
            // the real pieces fit.
            y1 = choice.y1;
            while (y1 >= shortest) {
                std::vector<Piece> candidate = BuildBand(y0, y1, choice.strips, band);
                if (AllFit(candidate) && halfGore_) {
                    candidate = BuildHalfBand(y0, y1, choice.strips, band);
                }
                if (AllFit(candidate)) {
                    pieces = std::move(candidate);
                    if (halfGore_ && choice.strips % 2 == 0) ++layout.centreSeamRows;
                    break;
                }
                if (y1 == shortest) break;
                y1 = std::max(shortest, y0 + (y1 - y0) * 0.99);
            }
        }
        if (pieces.empty()) TooSmall();
        layout.pieces.insert(layout.pieces.end(), pieces.begin(), pieces.end());
        if (IsLast(y1)) break;
        layout.cutPositions.push_back(y1);
        y0 = y1;
    }
    return layout;
}

}  // namespace

PanelLayout SplitIntoPieces(const SewingLine& line, const Polygon& sew, const Polygon& cut,
                            const Polygon& wholeCut, const Material& material, bool quarterTurns,
                            bool halfGore, const Locale& locale) {
    if (material.kind == MaterialKind::None) {
        PanelLayout layout;
        Piece piece;
        piece.id = "1";
        piece.sew = sew;
        piece.cut = cut;
        if (halfGore) {
            piece.cutAs = PieceCut::OnFold;
            piece.unfolded = wholeCut;
        }
        const Size size = BoxOf(cut);
        piece.length = size.length;
        piece.width = size.width;
        layout.pieces.push_back(std::move(piece));
        return layout;
    }
    Splitter splitter(line, wholeCut, material, quarterTurns, halfGore, locale);
    return splitter.Walk();
}

}  // namespace core::pattern::detail
