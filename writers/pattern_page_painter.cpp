// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pattern_page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/number_format.h"
#include "texts/page_texts.h"
#include "texts/pattern_file_texts.h"
#include "texts/plan_texts.h"
#include "writers/label_locale.h"
#include "writers/layer_style.h"
#include "writers/paper_page_size.h"

namespace writers {

namespace {

using core::pattern::PaperKind;

QFont FontOf(double size, bool bold, double dotsPerMm) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * dotsPerMm))));
    font.setBold(bold);
    return font;
}

// The table of widths' font: every character as wide as the next, so that its columns of
// figures stand under each other.
QFont FixedFontOf(double size, double dotsPerMm) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * dotsPerMm))));
    return font;
}

// The page in millimetres from the top-left corner; device units are dots.
class Canvas {
  public:
    explicit Canvas(QPainter& painter) : p_(painter), k_(painter.device()->logicalDpiX() / 25.4) {}

    QPainter& painter() { return p_; }
    double k() const { return k_; }
    QPointF at(double x, double y) const { return {x * k_, y * k_}; }
    QRectF rect(double x, double y, double w, double h) const {
        return {x * k_, y * k_, w * k_, h * k_};
    }

    // `along`: how far along its line the next stroke begins, so that its dashes continue
    // those of the neighbouring tile.
    void pen(unsigned rgb, double width, Stroke stroke = Stroke::Solid, double along = 0.0) {
        QPen pen(QColor::fromRgb(rgb), width * k_);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        if (stroke != Stroke::Solid) {
            QList<qreal> dashes{kDash / width, kDashGap / width};
            if (stroke == Stroke::DashDot) dashes << kDotLength / width << kDashGap / width;
            pen.setDashPattern(dashes);
            double period = 0.0;
            for (const qreal dash : dashes) period += dash * width;
            pen.setDashOffset(std::fmod(along, period) / width);
        }
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }

    void line(double x1, double y1, double x2, double y2) { p_.drawLine(at(x1, y1), at(x2, y2)); }

    void font(double size, bool bold = false) { p_.setFont(FontOf(size, bold, k_)); }
    void fixedFont(double size) { p_.setFont(FixedFontOf(size, k_)); }

    void text(double x, double y, const QString& text, Anchor anchor = Anchor::Left) {
        const double width = QFontMetricsF(p_.font(), p_.device()).horizontalAdvance(text) / k_;
        if (anchor == Anchor::Centre) x -= width / 2.0;
        if (anchor == Anchor::Right) x -= width;
        p_.drawText(at(x, y), text);
    }

  private:
    QPainter& p_;
    double k_;
};

QPageLayout Unmargined(const QPageSize& size) {
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

std::vector<const std::vector<Point>*> Outlines(const PatternDrawing& drawing) {
    std::vector<const std::vector<Point>*> outlines;
    for (const auto& line : drawing.lines) {
        if (line.layer == Layer::Cut) outlines.push_back(&line.points);
    }
    return outlines;
}

QString PageText(int page, int count) { return texts::PageOfPages(page, count); }

constexpr unsigned kCrossColour = 0xc800c8;
constexpr unsigned kGuideColour = 0xb4b4b4;
constexpr unsigned kTileFill = 0xdcdcdc;
constexpr double kSquare = 100.0;    // the check square, mm
constexpr double kSquareLine = 0.1;  // its line, mm (at most 0.2)
constexpr double kScaleBar = 50.0;
constexpr double kOverviewTextSize = 3.2;  // title block on the overview
constexpr double kOverviewLineGap = 1.4;
constexpr double kLineHeight = 1.3;      // line pitch per text size
constexpr double kHeadingSize = 4.0;     // heads a page of the tile map
constexpr double kMapTextSize = 2.5;     // names and page numbers in the tile map …
constexpr double kMinMapTextSize = 1.6;  // … no smaller than this (4.5 pt)
constexpr double kDigitWidth = 0.64;     // a digit's advance per text size (DejaVu Sans)

// Texts are measured at the PDF's resolution, so that the planned lines fit every device.
constexpr double kMeasureDotsPerMm = 1200.0 / 25.4;

double TextWidth(const QString& text, double size, bool bold) {
    return QFontMetricsF(FontOf(size, bold, kMeasureDotsPerMm)).horizontalAdvance(text) /
           kMeasureDotsPerMm;
}

// The table of widths: its lines at this size where they fit the page's width, smaller where
// they do not; a gap between its heading and the table.
constexpr double kTableTextSize = 3.5;
constexpr double kTableGap = 3.0;

// Lines of at most `width` mm, broken at blanks; a word longer than that stands alone.
QStringList Wrap(const QString& text, double size, bool bold, double width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && TextWidth(longer, size, bold) > width * 0.98) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

// The largest size up to `size`, but not below the smallest map text, at which the text
// fits `width`.
double FittingSize(const QString& text, double size, double width) {
    const double natural = TextWidth(text, size, false);
    if (natural > width && natural > 0.0) size *= width / natural;
    return std::max(kMinMapTextSize, size);
}

// The cutting plan's pages: what a piece or sheet needs around it on paper.
constexpr double kPlanGap = 6.0;           // between two sheets or stretches on a page
constexpr double kPlanSheetLabel = 3.2;    // "Bogen 3" below each sheet
constexpr double kPlanPieceText = 3.5;     // a piece's label …
constexpr double kPlanMinPieceText = 1.6;  // … no smaller than this (4.5 pt)
constexpr double kPlanMetreRoom = 12.0;    // metre marks left of a stretch of roll …
constexpr double kPlanMetreText = 2.5;     // … in this size
constexpr double kPlanLegendSize = 3.0;
// A sheet or the roll's width is drawn at least this large where the page allows it: then a
// piece a tenth as wide as the material is still 8 mm wide on paper, room for its label in
// 2.5 mm letters. Beyond that, as many sheets or stretches share a page as fit at that size,
// so that hundreds of tissue sheets take tens of pages, not hundreds.
constexpr double kPlanReadableSide = 80.0;

QString Whole(double value) { return QString::number(static_cast<qint64>(std::lround(value))); }

// The runs inside `polygon` along the line at `at` (y = at, or x = at where `upright`), as
// pairs of the other coordinate.
std::vector<std::pair<double, double>> RunsAt(const QPolygonF& polygon, double at, bool upright) {
    std::vector<double> crossings;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        const double a1 = upright ? a.x() : a.y(), b1 = upright ? b.x() : b.y();
        if ((a1 <= at) == (b1 <= at)) continue;
        const double a2 = upright ? a.y() : a.x(), b2 = upright ? b.y() : b.x();
        crossings.push_back(a2 + (b2 - a2) * (at - a1) / (b1 - a1));
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<std::pair<double, double>> runs;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        runs.emplace_back(crossings[i], crossings[i + 1]);
    }
    return runs;
}

// Where a line of text `height` high has the most room inside the piece and `box`: the
// middle of the longest run that stays inside over the text's whole height, where no run is
// counted longer than `enough`. Slanted strips
// and tips have their middle near an edge or outside, so the box's centre will not do.
struct Chord {
    QPointF centre;
    double length = 0.0;
};
Chord WidestChord(const QPolygonF& polygon, const QRectF& box, bool upright, double height,
                  double enough) {
    Chord best;
    double bestOff = 0.0;
    const double from = upright ? box.left() : box.top();
    const double span = upright ? box.width() : box.height();
    const double low = upright ? box.top() : box.left();
    const double high = upright ? box.bottom() : box.right();
    constexpr int kLines = 40;
    for (int k = 1; k < kLines; ++k) {
        const double at = from + span * k / kLines;
        for (auto [a, b] : RunsAt(polygon, at, upright)) {
            a = std::max(a, low);
            b = std::min(b, high);
            for (const double edge : {at - height / 2.0, at + height / 2.0}) {
                const double middle = (a + b) / 2.0;
                double narrowed = 0.0;
                for (const auto& [c, d] : RunsAt(polygon, edge, upright)) {
                    if (c <= middle && middle <= d) {
                        a = std::max(a, c);
                        b = std::min(b, d);
                        narrowed = 1.0;
                    }
                }
                if (narrowed == 0.0) b = a;  // the text's edge would leave the piece
            }
            // Any run that holds the whole label is as good as the longest: of those, the
            // one nearest the middle, so that labels sit calmly.
            const double length = std::min(b - a, enough);
            const double off = std::abs(k - kLines / 2.0);
            if (length > best.length + 1e-9 || (length > best.length - 1e-9 && off < bestOff)) {
                best.length = length;
                bestOff = off;
                const double middle = (a + b) / 2.0;
                best.centre = upright ? QPointF(at, middle) : QPointF(middle, at);
            }
        }
    }
    return best;
}

// The next smaller scale 1:n with a whole n, so that the heading's scale is exact and a
// builder can measure on the plan; never larger than 1:1.
double WholeScale(double scale) {
    if (!(scale > 0.0)) return 0.0;
    return 1.0 / std::max(1.0, std::ceil(1.0 / scale - 1e-9));
}

}  // namespace

PatternPagePainter::PatternPagePainter(PatternDrawing drawing, QStringList titleBlock,
                                       const PaperSettings& paper, std::optional<CuttingPlan> plan,
                                       WidthTable table)
    : drawing_(std::move(drawing)),
      title_(std::move(titleBlock)),
      paper_(paper),
      cutting_(std::move(plan)),
      widths_(std::move(table)) {
    tiles_ = LayOutTiles(drawing_.cutBox, Outlines(drawing_), paper_);
    // The overview's tile map counts every page before the tiles.
    planTable();
    planPlan();
    planOverview();
}

double PatternPagePainter::tableLinePitch() const { return tableTextSize_ * kLineHeight; }

double PatternPagePainter::TableLineWidth(const QString& line, double textSize) {
    return QFontMetricsF(FixedFontOf(textSize, kMeasureDotsPerMm)).horizontalAdvance(line) /
           kMeasureDotsPerMm;
}

QPageLayout PatternPagePainter::overviewLayout() const {
    if (paper_.kind == PaperKind::Roll) {
        return Unmargined(PageSizeOf(PaperKind::Roll, {paper_.rollWidth, 297.0}));
    }
    return tileLayout();
}

QPageLayout PatternPagePainter::overviewLayout(std::size_t index) const {
    if (index >= overview_.size() || overview_[index].height <= 0.0) return overviewLayout();
    return Unmargined(PageSizeOf(PaperKind::Roll, {paper_.rollWidth, overview_[index].height}));
}

QPageLayout PatternPagePainter::tileLayout() const {
    return Unmargined(PageSizeOf(paper_.kind, tiles_.page));
}

QPageLayout PatternPagePainter::layoutOfPage(int page) const {
    if (page <= overviewPageCount()) return overviewLayout(static_cast<std::size_t>(page - 1));
    if (page <= overviewPageCount() + tablePageCount() + planPageCount()) return overviewLayout();
    const Tile& tile = tiles_.printed[static_cast<std::size_t>(
        page - overviewPageCount() - tablePageCount() - planPageCount() - 1)];
    return Unmargined(PageSizeOf(paper_.kind, tiles_.pageOf(tile)));
}

bool PatternPagePainter::paint(QPagedPaintDevice& device, int first, int last,
                               const PageProgress& progress) const {
    if (overview_.empty()) return false;
    first = std::max(first, 1);
    last = std::min(last, pageCount());
    if (first > last) return false;
    device.setPageLayout(layoutOfPage(first));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const int count = last - first + 1;
    for (int page = first; page <= last; ++page) {
        if (page > first) {
            const QPageLayout layout = layoutOfPage(page);
            if (!layout.isEquivalentTo(device.pageLayout())) device.setPageLayout(layout);
            device.newPage();
        }
        paintPage(painter, page);
        if (progress && !progress(page - first + 1, count)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

void PatternPagePainter::paintPage(QPainter& painter, int page) const {
    if (page < 1 || page > pageCount()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int beforePlan = overviewPageCount() + tablePageCount();
    if (page <= overviewPageCount()) {
        paintOverview(painter, overview_[static_cast<std::size_t>(page - 1)], page);
    } else if (page <= beforePlan) {
        paintTable(painter, table_[static_cast<std::size_t>(page - overviewPageCount() - 1)], page);
    } else if (page <= beforePlan + planPageCount()) {
        paintPlan(painter, plan_[static_cast<std::size_t>(page - beforePlan - 1)], page);
    } else {
        paintTile(painter, static_cast<std::size_t>(page - beforePlan - planPageCount() - 1));
    }
    painter.restore();
}

// The overview flows from page to page: texts, the check square, then the tile map, at a
// scale where every cell can carry its page number, split into parts where the whole grid
// does not fit one page at that scale. Every count here comes from a positive size.
void PatternPagePainter::planOverview() {
    overview_.clear();
    if (CheckPaper(paper_) || tiles_.columns < 1 || tiles_.rows < 1) {
        return;
    }
    const QSizeF size = overviewLayout().pageSize().size(QPageSize::Millimeter);
    const double m = paper_.margin;
    const double left = m;
    const double right = size.width() - m;
    const double top = m;
    const double bottom = size.height() - m;
    const double width = right - left;

    double y = top;
    overview_.emplace_back();
    auto fresh = [&] {
        const OverviewPage& page = overview_.back();
        return page.texts.empty() && !page.square && !page.map;
    };
    auto newPage = [&] {
        overview_.emplace_back();
        y = top;
    };
    auto addText = [&](const QString& text, double textSize, bool bold, double gapAfter) {
        for (const QString& line : Wrap(text, textSize, bold, width)) {
            const double height = textSize * kLineHeight;
            if (y + height > bottom && !fresh()) newPage();
            overview_.back().texts.push_back({left, y + textSize, textSize, bold, line});
            y += height;
        }
        y += gapAfter;
    };

    addText(texts::OverviewHeading(), 6.0, true, 2.0);
    addText(texts::OverviewPrintHint(), 4.5, true, 1.5);
    for (const QString& line : title_) addText(line, kOverviewTextSize, false, kOverviewLineGap);
    addText(texts::OverviewTilePlan(
                QString::number(tiles_.printed.size()),
                QString::number(static_cast<qint64>(tiles_.columns) * tiles_.rows),
                QString::fromStdString(core::DisplayText(paper_.tileOverlap, SystemLabelLocale()))),
            kOverviewTextSize, false, 6.0);

    // The check square, its line centres exactly 100 mm apart.
    if (y + kSquare > bottom && !fresh()) newPage();
    OverviewPage& squarePage = overview_.back();
    squarePage.square = true;
    squarePage.squareLeft = left + std::min(5.0, (width - kSquare) / 2.0);
    squarePage.squareTop = y;
    y += kSquare + 8.0;

    // Room for the row numbers left of the map and the column names above it.
    const int digits = static_cast<int>(QString::number(tiles_.rows).size());
    const double labelLeft = 1.5 + digits * kDigitWidth * kMapTextSize;
    const double labelTop = kMapTextSize + 1.5;
    // The smallest cell that holds the largest page number in the smallest map text.
    const int pageDigits = static_cast<int>(QString::number(pageCount() + 64).size());
    const double minCellW = std::max(5.0, pageDigits * kDigitWidth * kMinMapTextSize + 1.5);
    const double minCellH = kMinMapTextSize * 2.0;
    const double stepX = tiles_.stepX();
    const double stepY = tiles_.stepY();
    const double gridW = tiles_.grid.right - tiles_.grid.left;
    const double gridH = tiles_.grid.top - tiles_.grid.bottom;
    const double minScale = std::max(minCellW / stepX, minCellH / stepY);

    // The whole grid in the region, where it fits at a readable scale.
    auto placeWhole = [&](double x, double top, double w, double h) {
        const double mapW = w - labelLeft;
        const double mapH = h - labelTop;
        if (mapW <= 0.0 || mapH <= 0.0) return false;
        const double scale = std::min(mapW / gridW, mapH / gridH);
        if (!(scale >= minScale)) return false;
        OverviewPage& page = overview_.back();
        page.map = true;
        page.part = {0, tiles_.columns, 0, tiles_.rows, x + labelLeft, top + labelTop, scale};
        return true;
    };
    const double besideLeft = squarePage.squareLeft + kSquare + 10.0;
    const bool placed = (right - besideLeft >= 60.0 &&
                         placeWhole(besideLeft, squarePage.squareTop, right - besideLeft,
                                    bottom - squarePage.squareTop)) ||
                        placeWhole(left, y, width, bottom - y);
    if (placed) return;

    // Pages of their own, each headed by the part it shows. On a roll they may be as long
    // as a tile page, so that the narrow, long cells of a narrow roll stay readable.
    const double headH = kHeadingSize * kLineHeight + 2.0;
    const double mapW = width - labelLeft;
    const double mapH = bottom - top - headH - labelTop;
    const bool roll = paper_.kind == PaperKind::Roll;
    const double longestMapH =
        roll ? std::max(mapH, tiles_.page.height - 2.0 * m - headH - labelTop) : mapH;
    const double wholeScale = std::min(mapW / gridW, mapH / gridH);
    // A cell never outgrows the page, even where that makes it narrower than planned.
    const double largestScale =
        std::min(mapW / (stepX + tiles_.overlap), longestMapH / (stepY + tiles_.overlap));
    const double scale = std::min(std::max(wholeScale, minScale), largestScale);
    // The last column and row are wider by the overlap: leave room for it in every part.
    const int columnsPer = std::max(
        1, static_cast<int>(std::floor((mapW - tiles_.overlap * scale) / (stepX * scale))));
    const int rowsPer =
        std::max(1, static_cast<int>(std::floor((std::max(mapH, (stepY + tiles_.overlap) * scale) -
                                                 tiles_.overlap * scale) /
                                                (stepY * scale))));
    for (int row = 0; row < tiles_.rows; row += rowsPer) {
        for (int column = 0; column < tiles_.columns; column += columnsPer) {
            newPage();
            OverviewPage& page = overview_.back();
            const int endColumn = std::min(tiles_.columns, column + columnsPer);
            const int endRow = std::min(tiles_.rows, row + rowsPer);
            const QString heading =
                texts::TileMapHeading(QString::fromStdString(ColumnName(column)),
                                      QString::fromStdString(ColumnName(endColumn - 1)), row + 1,
                                      endRow, SystemLabelLocale());
            page.texts.push_back({left, top + kHeadingSize, kHeadingSize, true, heading});
            page.map = true;
            page.part = {column, endColumn, row, endRow, left + labelLeft, top + headH + labelTop,
                         scale};
            if (roll) {
                const double used =
                    top + headH + labelTop + ((endRow - row) * stepY + tiles_.overlap) * scale + m;
                page.height = std::clamp(std::ceil(used + 1.0), size.height(), kRollPageLimit);
            }
        }
    }
}

// The table's lines on pages of the overview's size, its head repeated on each: at the size
// where its widest line fits the page's width, as many rows per page as its height holds.
void PatternPagePainter::planTable() {
    table_.clear();
    if (widths_.rows.isEmpty() || CheckPaper(paper_) || tiles_.columns < 1) return;
    const QSizeF size = overviewLayout().pageSize().size(QPageSize::Millimeter);
    const double m = paper_.margin;
    const double width = size.width() - 2.0 * m;
    // Every character of the fixed-width font is as wide: the longest line is the widest.
    const QString* longest = &widths_.rows.front();
    for (const QStringList* lines : {&widths_.head, &widths_.rows}) {
        for (const QString& line : *lines) {
            if (line.size() > longest->size()) longest = &line;
        }
    }
    const double widest = TableLineWidth(*longest, kTableTextSize);
    if (!(width > 0.0) || !(widest > 0.0)) return;
    // A little room to spare, as the font's size is whole dots on the device.
    tableTextSize_ =
        widest > width * 0.98 ? kTableTextSize * width * 0.98 / widest : kTableTextSize;
    tableTop_ = m + kHeadingSize * kLineHeight + kTableGap;
    const int lines =
        static_cast<int>(std::floor((size.height() - m - tableTop_) / tableLinePitch()));
    const int rowsPer = std::max(1, lines - static_cast<int>(widths_.head.size()));
    const int rows = static_cast<int>(widths_.rows.size());
    const int parts = (rows + rowsPer - 1) / rowsPer;
    for (int part = 0; part < parts; ++part) {
        table_.push_back({texts::WidthTableHeading(part + 1, parts), part * rowsPer,
                          std::min(rows, (part + 1) * rowsPer)});
    }
}

void PatternPagePainter::paintTable(QPainter& painter, const TablePage& page, int number) const {
    Canvas c(painter);
    const double m = paper_.margin;
    const QSizeF size = overviewLayout().pageSize().size(QPageSize::Millimeter);
    c.pen(0x000000, 0.2);
    c.font(std::min(4.0, m * 0.45));
    c.text(size.width() - m, m - 2.0, PageText(number, pageCount()), Anchor::Right);
    const double width = size.width() - 2.0 * m;
    const double heading =
        kHeadingSize * std::min(1.0, width * 0.98 / TextWidth(page.heading, kHeadingSize, true));
    c.font(heading, true);
    c.text(m, m + kHeadingSize, page.heading);

    c.fixedFont(tableTextSize_);
    double baseline = tableTop_ + tableTextSize_;
    for (const QString& line : widths_.head) {
        c.text(m, baseline, line);
        baseline += tableLinePitch();
    }
    for (int row = page.first; row < page.end; ++row) {
        c.text(m, baseline, widths_.rows[row]);
        baseline += tableLinePitch();
    }
}

// Sheets in a grid, or the roll in stretches that run down the page side by side, all at one
// scale: the largest at which as many as possible share a page while each stays readable.
void PatternPagePainter::planPlan() {
    plan_.clear();
    placed_.clear();
    if (!cutting_ || CheckPaper(paper_) || tiles_.columns < 1) return;
    const core::pattern::Layout& layout = cutting_->layout;
    const core::pattern::Material& material = cutting_->material;
    const bool roll = layout.kind == core::pattern::MaterialKind::Roll;
    if (layout.kind == core::pattern::MaterialKind::None || layout.placements.empty()) return;
    for (const auto& placement : layout.placements) {
        placed_.push_back(core::pattern::PlacedOutline(cutting_->pieces[placement.piece], placement,
                                                       layout.kind));
    }

    const QSizeF size = overviewLayout().pageSize().size(QPageSize::Millimeter);
    const double m = paper_.margin;
    const double headH = kHeadingSize * kLineHeight + kPlanLegendSize * kLineHeight + 3.0;
    const double areaLeft = m;
    const double areaTop = m + headH;
    const double areaW = size.width() - 2.0 * m;
    const double areaH = size.height() - 2.0 * m - headH;
    if (areaW <= 0.0 || areaH <= 0.0) return;
    const core::Locale& labels = cutting_->labels;
    auto metres = [&](double mm) {
        return QString::fromStdString(core::DisplayText(std::round(mm / 10.0) / 100.0, labels));
    };

    if (!roll) {
        const double w = material.sheetWidth;
        const double h = material.sheetHeight;
        const double labelH = kPlanSheetLabel * kLineHeight + 1.0;
        auto fit = [&](int columns, int rows) {
            return std::min((areaW - (columns - 1) * kPlanGap) / (columns * w),
                            (areaH - rows * labelH - (rows - 1) * kPlanGap) / (rows * h));
        };
        const double readable = std::min({kPlanReadableSide / std::min(w, h), fit(1, 1), 1.0});
        int columns = 1;
        int rows = 1;
        for (int c = 1; c <= 20; ++c) {
            for (int r = 1; r <= 20; ++r) {
                if (fit(c, r) >= readable && c * r > columns * rows) {
                    columns = c;
                    rows = r;
                }
            }
        }
        const double scale = WholeScale(fit(columns, rows));
        if (!(scale > 0.0)) return;
        const int perPage = columns * rows;
        // The grid in the middle of the page's width.
        const double gridLeft =
            areaLeft + (areaW - columns * w * scale - (columns - 1) * kPlanGap) / 2.0;
        for (int first = 1; first <= layout.sheets; first += perPage) {
            PlanPage page;
            const int last = std::min(layout.sheets, first + perPage - 1);
            page.heading =
                texts::PlanSheetsHeading(QString::number(first), QString::number(last),
                                         QString::number(layout.sheets), Whole(1.0 / scale));
            for (int sheet = first; sheet <= last; ++sheet) {
                const int index = sheet - first;
                page.panels.push_back(
                    {sheet, 0.0, 0.0, gridLeft + (index % columns) * (w * scale + kPlanGap),
                     areaTop + (index / columns) * (h * scale + labelH + kPlanGap), scale});
            }
            plan_.push_back(std::move(page));
        }
        return;
    }

    const double width = material.rollWidth;
    const double readable =
        std::min({kPlanReadableSide / width, (areaW - kPlanMetreRoom) / width, 1.0});
    if (!(readable > 0.0)) return;
    const int strips =
        std::max(1, static_cast<int>(std::floor((areaW + kPlanGap) /
                                                (kPlanMetreRoom + width * readable + kPlanGap))));
    const double scale =
        WholeScale(((areaW + kPlanGap) / strips - kPlanGap - kPlanMetreRoom) / width);
    // Stretches of whole half metres where they are longer than a metre, so that the metre
    // marks fall alike on every stretch.
    double stretch = areaH / scale;
    if (stretch > 1000.0) stretch = std::floor(stretch / 500.0) * 500.0;
    const double length = layout.rollLength;
    for (double from = 0.0; from < length - 1e-6;) {
        PlanPage page;
        const double start = from;
        for (int strip = 0; strip < strips && from < length - 1e-6; ++strip) {
            const double to = std::min(length, from + stretch);
            page.panels.push_back(
                {0, from, to,
                 areaLeft + kPlanMetreRoom + strip * (kPlanMetreRoom + width * scale + kPlanGap),
                 areaTop, scale});
            from = to;
        }
        page.heading =
            texts::PlanRollHeading(metres(start), metres(from), metres(length), Whole(1.0 / scale));
        plan_.push_back(std::move(page));
    }
}

void PatternPagePainter::paintPlan(QPainter& painter, const PlanPage& page, int number) const {
    Canvas c(painter);
    const double m = paper_.margin;
    const QSizeF size = overviewLayout().pageSize().size(QPageSize::Millimeter);
    const core::pattern::Layout& layout = cutting_->layout;
    const core::pattern::Material& material = cutting_->material;
    const bool roll = layout.kind == core::pattern::MaterialKind::Roll;

    c.pen(0x000000, 0.2);
    c.font(std::min(4.0, m * 0.45));
    c.text(size.width() - m, m - 2.0, PageText(number, pageCount()), Anchor::Right);
    // On narrow paper with wide margins the two lines grow smaller rather than leave it.
    const double width = size.width() - 2.0 * m;
    const auto fitting = [&](const QString& text, double textSize, bool bold) {
        return textSize * std::min(1.0, width / TextWidth(text, textSize, bold));
    };
    c.font(fitting(page.heading, kHeadingSize, true), true);
    c.text(m, m + kHeadingSize, page.heading);
    c.font(fitting(texts::PlanLegend(), kPlanLegendSize, false));
    c.text(m, m + kHeadingSize * kLineHeight + kPlanLegendSize, texts::PlanLegend());

    for (const PlanPanel& panel : page.panels) {
        const double s = panel.scale;
        // Material millimetres to page millimetres: a sheet as it lies, y upwards; the roll
        // turned a quarter clockwise, its start at the top and its edge y = 0 on the left
        // (a turn, not a mirror, so that every piece keeps its side).
        auto toPage = [&](const core::pattern::Point& p) {
            if (roll) return QPointF(panel.left + p.y * s, panel.top + (p.x - panel.from) * s);
            return QPointF(panel.left + p.x * s, panel.top + (material.sheetHeight - p.y) * s);
        };
        const double panelW = (roll ? material.rollWidth : material.sheetWidth) * s;
        const double panelH = (roll ? panel.to - panel.from : material.sheetHeight) * s;

        c.pen(kGuideColour, 0.3);
        if (roll) {
            c.line(panel.left, panel.top, panel.left, panel.top + panelH);
            c.line(panel.left + panelW, panel.top, panel.left + panelW, panel.top + panelH);
            for (const double end : {0.0, layout.rollLength}) {
                if (end >= panel.from - 1e-6 && end <= panel.to + 1e-6) {
                    const double y = panel.top + (end - panel.from) * s;
                    c.line(panel.left, y, panel.left + panelW, y);
                }
            }
            // A mark at every whole metre, labelled left of the roll's edge.
            c.pen(0x000000, 0.2);
            c.font(kPlanMetreText);
            for (int metre = static_cast<int>(std::ceil(panel.from / 1000.0 - 1e-9));
                 metre * 1000.0 <= panel.to + 1e-6; ++metre) {
                const double y = panel.top + (metre * 1000.0 - panel.from) * s;
                c.line(panel.left - 2.0, y, panel.left, y);
                c.text(panel.left - 2.5, y + kPlanMetreText * 0.35,
                       texts::PlanMetreMark(QString::number(metre)), Anchor::Right);
            }
        } else {
            painter.drawRect(c.rect(panel.left, panel.top, panelW, panelH));
            c.pen(0x000000, 0.2);
            c.font(kPlanSheetLabel, true);
            c.text(panel.left + panelW / 2.0, panel.top + panelH + kPlanSheetLabel * kLineHeight,
                   texts::PlanSheetName(QString::number(panel.sheet)), Anchor::Centre);
        }

        const QRectF view = c.rect(panel.left, panel.top, panelW, panelH);
        painter.save();
        painter.setClipRect(view.adjusted(-1.0, -1.0, 1.0, 1.0));
        c.pen(0x000000, 0.25);
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < layout.placements.size(); ++i) {
            const auto& placement = layout.placements[i];
            if (!roll && placement.sheet != panel.sheet) continue;
            QPolygonF polygon;
            for (const auto& p : placed_[i]) polygon << c.at(toPage(p).x(), toPage(p).y());
            if (roll && !polygon.boundingRect().intersects(view)) continue;
            painter.drawPolygon(polygon);
            shown.push_back(i);
        }
        painter.restore();

        // Each piece's label inside what this panel shows of it; a piece cut off by the end
        // of a stretch is labelled where at least half of it, or half the stretch, shows.
        c.pen(0x000000, 0.2);
        for (const std::size_t i : shown) {
            const auto& placement = layout.placements[i];
            QPolygonF polygon;
            for (const auto& p : placed_[i]) polygon << toPage(p);
            const QRectF whole = polygon.boundingRect();
            const QRectF box = whole.intersected(QRectF(panel.left, panel.top, panelW, panelH));
            if (box.height() < std::min(whole.height(), panelH) / 2.0 - 1e-9) continue;
            const QString text =
                texts::PieceLabel(placement, texts::PieceLabelForm::Short, cutting_->labels);
            // Across the piece where the label fits so, along it where that gives larger
            // letters; at the smallest size it may run over the outline of a tiny piece.
            const double across = TextWidth(text, kPlanPieceText, false);
            const Chord flat = WidestChord(polygon, box, false, kPlanPieceText, across / 0.9);
            const Chord standing = WidestChord(polygon, box, true, kPlanPieceText, across / 0.9);
            const double flatSize = kPlanPieceText * std::min(1.0, 0.9 * flat.length / across);
            const double standingSize =
                kPlanPieceText * std::min(1.0, 0.9 * standing.length / across);
            const bool upright = standingSize > flatSize && flatSize < kPlanPieceText;
            const Chord& chord = upright ? standing : flat;
            const double textSize = std::max(kPlanMinPieceText, upright ? standingSize : flatSize);
            const QPointF centre = chord.length > 0.0 ? chord.centre : box.center();
            c.font(textSize);
            if (upright) {
                painter.save();
                painter.translate(c.at(centre.x(), centre.y()));
                painter.rotate(-90.0);
                c.text(0.0, textSize * 0.35, text, Anchor::Centre);
                painter.restore();
            } else {
                c.text(centre.x(), centre.y() + textSize * 0.35, text, Anchor::Centre);
            }
        }
    }
}

void PatternPagePainter::paintOverview(QPainter& painter, const OverviewPage& page,
                                       int number) const {
    Canvas c(painter);
    const double m = paper_.margin;
    const QSizeF size =
        overviewLayout(static_cast<std::size_t>(number - 1)).pageSize().size(QPageSize::Millimeter);

    c.pen(0x000000, 0.2);
    c.font(std::min(4.0, m * 0.45));
    c.text(size.width() - m, m - 2.0, PageText(number, pageCount()), Anchor::Right);
    for (const OverviewText& text : page.texts) {
        c.font(text.size, text.bold);
        c.text(text.x, text.baseline, text.text);
    }
    if (page.square) {
        c.pen(0x000000, kSquareLine);
        painter.drawRect(c.rect(page.squareLeft, page.squareTop, kSquare, kSquare));
        c.font(4.5, true);
        c.text(page.squareLeft + kSquare / 2.0, page.squareTop + kSquare / 2.0 + 1.5,
               texts::CheckSquareText(kSquare, SystemLabelLocale()), Anchor::Centre);
    }
    if (page.map) paintMap(painter, page.part);
}

void PatternPagePainter::paintMap(QPainter& painter, const MapPart& part) const {
    Canvas c(painter);
    const double scale = part.scale;
    const double cellW = tiles_.stepX() * scale;
    const double cellH = tiles_.stepY() * scale;
    const Rect& grid = tiles_.grid;
    // Drawing coordinates of the part's top-left corner.
    const double x0 = grid.left + part.firstColumn * tiles_.stepX();
    const double y0 = grid.top - part.firstRow * tiles_.stepY();
    auto cellRect = [&](int column, int row) {
        const double x = part.left + (column - part.firstColumn) * cellW;
        const double y = part.top + (row - part.firstRow) * cellH;
        const double w = column + 1 == tiles_.columns
                             ? (grid.right - grid.left) * scale - column * cellW
                             : cellW;
        const double h =
            row + 1 == tiles_.rows ? (grid.top - grid.bottom) * scale - row * cellH : cellH;
        return std::array<double, 4>{x, y, w, h};
    };
    const auto [partX, partY, _w, _h] = cellRect(part.firstColumn, part.firstRow);
    const auto [lastX, lastY, lastW, lastH] = cellRect(part.endColumn - 1, part.endRow - 1);
    const QRectF area = c.rect(partX, partY, lastX + lastW - partX, lastY + lastH - partY);

    // Printed tiles grey, every cell framed, the cutting lines over them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kTileFill));
    for (const Tile& tile : tiles_.printed) {
        if (tile.column < part.firstColumn || tile.column >= part.endColumn ||
            tile.row < part.firstRow || tile.row >= part.endRow) {
            continue;
        }
        const auto [x, y, w, h] = cellRect(tile.column, tile.row);
        painter.drawRect(c.rect(x, y, w, h));
    }
    c.pen(kGuideColour, 0.15);
    for (int row = part.firstRow; row < part.endRow; ++row) {
        for (int column = part.firstColumn; column < part.endColumn; ++column) {
            const auto [x, y, w, h] = cellRect(column, row);
            painter.drawRect(c.rect(x, y, w, h));
        }
    }
    painter.save();
    painter.setClipRect(area);
    c.pen(0x000000, 0.2);
    for (const auto& line : drawing_.lines) {
        if (line.layer != Layer::Cut) continue;
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(line.points.size()));
        for (const Point& p : line.points) {
            polygon << c.at(part.left + (p.x - x0) * scale, part.top + (y0 - p.y) * scale);
        }
        painter.drawPolygon(polygon);
    }
    painter.restore();

    // Each printed tile's page number in its cell, every column and row named.
    c.pen(0x000000, 0.2);
    for (std::size_t index = 0; index < tiles_.printed.size(); ++index) {
        const Tile& tile = tiles_.printed[index];
        if (tile.column < part.firstColumn || tile.column >= part.endColumn ||
            tile.row < part.firstRow || tile.row >= part.endRow) {
            continue;
        }
        const QString number = QString::number(tilePage(index));
        const double textSize =
            FittingSize(number, std::min(kMapTextSize, cellH * 0.6), cellW - 1.0);
        const auto [x, y, w, h] = cellRect(tile.column, tile.row);
        c.font(textSize);
        c.text(x + std::min(w, cellW) / 2.0, y + std::min(h, cellH) / 2.0 + textSize * 0.35, number,
               Anchor::Centre);
    }
    for (int column = part.firstColumn; column < part.endColumn; ++column) {
        const QString name = QString::fromStdString(ColumnName(column));
        const auto [x, y, w, h] = cellRect(column, part.firstRow);
        c.font(FittingSize(name, kMapTextSize, cellW - 0.5));
        c.text(x + std::min(w, cellW) / 2.0, y - 1.0, name, Anchor::Centre);
    }
    for (int row = part.firstRow; row < part.endRow; ++row) {
        const auto [x, y, w, h] = cellRect(part.firstColumn, row);
        const double textSize = std::min(kMapTextSize, cellH * 0.8);
        c.font(textSize);
        c.text(x - 1.0, y + std::min(h, cellH) / 2.0 + textSize * 0.35, QString::number(row + 1),
               Anchor::Right);
    }
}

void PatternPagePainter::paintTile(QPainter& painter, std::size_t index) const {
    Canvas c(painter);
    const Tile& tile = tiles_.printed[index];
    const double m = paper_.margin;
    const double o = paper_.tileOverlap;
    const double pageW = tiles_.page.width;
    const double pageH = tiles_.pageOf(tile).height;
    const double printW = pageW - 2.0 * m;
    const double printH = pageH - 2.0 * m;
    auto toPage = [&](const Point& p) {
        return c.at(m + (p.x - tile.area.left), m + (tile.area.top - p.y));
    };

    painter.save();
    painter.setClipRect(c.rect(m, m, printW, printH));
    const Rect reach{tile.area.left - 2.0, tile.area.bottom - 2.0, tile.area.right + 2.0,
                     tile.area.top + 2.0};
    for (const auto& line : drawing_.lines) {
        const LayerStyle& style = StyleOf(line.layer);
        for (const auto& part : ClipPolylineAlong(line.points, line.closed, reach)) {
            c.pen(style.rgb, style.lineWidth, style.stroke, part.start);
            QPolygonF polyline;
            polyline.reserve(static_cast<qsizetype>(part.points.size()));
            for (const Point& p : part.points) polyline << toPage(p);
            painter.drawPolyline(polyline);
        }
    }
    for (const auto& label : drawing_.labels) {
        const double slack = label.height * label.text.size();
        if (label.at.x < reach.left - slack || label.at.x > reach.right + slack ||
            label.at.y < reach.bottom - label.height || label.at.y > reach.top + label.height) {
            continue;
        }
        c.pen(StyleOf(label.layer).rgb, 0.2);
        c.font(label.height);
        const QPointF at = toPage(label.at);
        c.text(at.x() / c.k(), at.y() / c.k(), label.text, label.anchor);
    }
    painter.restore();

    // Where the printable area ends, and the crosses in the overlap corners: the same
    // drawing points on the neighbouring pages.
    c.pen(kGuideColour, 0.1);
    painter.drawRect(c.rect(m, m, printW, printH));
    c.pen(kCrossColour, 0.15);
    const double arm = std::min(4.0, o / 2.0 - 0.5);
    for (const double x : {m + o / 2.0, m + printW - o / 2.0}) {
        for (const double y : {m + o / 2.0, m + printH - o / 2.0}) {
            c.line(x - arm, y, x + arm, y);
            c.line(x, y - arm, x, y + arm);
        }
    }

    const double textSize = std::min(4.0, m * 0.45);
    c.pen(0x000000, 0.2);
    c.font(textSize, true);
    c.text(m, m - 2.0, QString::fromStdString(TileName(tile)));
    c.font(textSize);
    c.text(pageW / 2.0, m - 2.0, texts::TileHeading(), Anchor::Centre);
    c.text(pageW - m, m - 2.0, PageText(tilePage(index), pageCount()), Anchor::Right);

    // The 50 mm scale bar in the lower margin.
    const double barY = pageH - m * 0.6;
    const double barLeft = m + o + 5.0;
    c.pen(0x000000, 0.2);
    c.line(barLeft, barY, barLeft + kScaleBar, barY);
    c.line(barLeft, barY - 1.5, barLeft, barY + 1.5);
    c.line(barLeft + kScaleBar, barY - 1.5, barLeft + kScaleBar, barY + 1.5);
    c.font(std::min(3.5, m * 0.4));
    c.text(barLeft + kScaleBar + 3.0, barY + 1.2,
           texts::ScaleBarLength(kScaleBar, SystemLabelLocale()));
}

}  // namespace writers
