// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pattern_page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "writers/label_locale.h"
#include "writers/layer_style.h"

namespace writers {

namespace {

using core::pattern::PaperKind;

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

    void pen(unsigned rgb, double width, Stroke stroke = Stroke::Solid) {
        QPen pen(QColor::fromRgb(rgb), width * k_);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        if (stroke != Stroke::Solid) {
            QList<qreal> dashes{kDash / width, kDashGap / width};
            if (stroke == Stroke::DashDot) dashes << kDotLength / width << kDashGap / width;
            pen.setDashPattern(dashes);
        }
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }

    void line(double x1, double y1, double x2, double y2) { p_.drawLine(at(x1, y1), at(x2, y2)); }

    void font(double size, bool bold = false) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * k_))));
        font.setBold(bold);
        p_.setFont(font);
    }

    void text(double x, double y, const QString& text, Anchor anchor = Anchor::Left) {
        const double width = QFontMetricsF(p_.font(), p_.device()).horizontalAdvance(text) / k_;
        if (anchor == Anchor::Centre) x -= width / 2.0;
        if (anchor == Anchor::Right) x -= width;
        p_.drawText(at(x, y), text);
    }

    // Word-wrapped text in a column; returns the height used in mm.
    double paragraph(double x, double y, double width, const QString& text) {
        const QRectF box = rect(x, y, width, 1000.0);
        QRectF used;
        p_.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
        return used.height() / k_;
    }

  private:
    QPainter& p_;
    double k_;
};

QPageSize PageSizeOf(PaperKind kind, const PageSize& size) {
    switch (kind) {
        case PaperKind::A4:
            return QPageSize(QPageSize::A4);
        case PaperKind::A3:
            return QPageSize(QPageSize::A3);
        case PaperKind::A2:
            return QPageSize(QPageSize::A2);
        case PaperKind::A1:
            return QPageSize(QPageSize::A1);
        case PaperKind::A0:
            return QPageSize(QPageSize::A0);
        case PaperKind::Letter:
            return QPageSize(QPageSize::Letter);
        case PaperKind::Roll:
            break;
    }
    return QPageSize(QSizeF(size.width, size.height), QPageSize::Millimeter,
                     QStringLiteral("Rolle"), QPageSize::ExactMatch);
}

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

QString PageText(int page, int count) {
    return QStringLiteral("Seite %1 von %2").arg(page).arg(count);
}

constexpr unsigned kCrossColour = 0xc800c8;
constexpr unsigned kGuideColour = 0xb4b4b4;
constexpr unsigned kTileFill = 0xdcdcdc;
constexpr double kSquare = 100.0;    // the check square, mm
constexpr double kSquareLine = 0.1;  // its line, mm (at most 0.2)
constexpr double kScaleBar = 50.0;
constexpr double kOverviewTextSize = 3.2;  // title block on the overview
constexpr double kOverviewLineGap = 1.4;

}  // namespace

PatternPagePainter::PatternPagePainter(PatternDrawing drawing, QStringList titleBlock,
                                       const PaperSettings& paper)
    : drawing_(std::move(drawing)), title_(std::move(titleBlock)), paper_(paper) {
    tiles_ = LayOutTiles(drawing_.cutBox, Outlines(drawing_), paper_);
}

QPageLayout PatternPagePainter::overviewLayout() const {
    if (paper_.kind == PaperKind::Roll) {
        return Unmargined(PageSizeOf(PaperKind::Roll, {paper_.rollWidth, 297.0}));
    }
    return tileLayout();
}

QPageLayout PatternPagePainter::tileLayout() const {
    return Unmargined(PageSizeOf(paper_.kind, tiles_.page));
}

bool PatternPagePainter::paint(QPagedPaintDevice& device) const {
    device.setPageLayout(overviewLayout());
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int page = 1; page <= pageCount(); ++page) {
        if (page > 1) {
            if (page == 2) device.setPageLayout(tileLayout());
            device.newPage();
        }
        paintPage(painter, page);
    }
    return painter.end();
}

void PatternPagePainter::paintPage(QPainter& painter, int page) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (page == 1) {
        paintOverview(painter);
    } else {
        paintTile(painter, static_cast<std::size_t>(page - 2));
    }
    painter.restore();
}

void PatternPagePainter::paintOverview(QPainter& painter) const {
    Canvas c(painter);
    const double m = paper_.margin;
    const QPageLayout layout = overviewLayout();
    const QSizeF page = layout.pageSize().size(QPageSize::Millimeter);
    const double width = page.width() - 2.0 * m;

    c.pen(0x000000, 0.2);
    c.font(std::min(4.0, m * 0.45));
    c.text(page.width() - m, m - 2.0, PageText(1, pageCount()), Anchor::Right);

    double y = m + 6.0;
    c.font(6.0, true);
    c.text(m, y, QStringLiteral("Schnittmuster einer Ballonbahn – Übersicht"));
    y += 9.0;
    c.font(4.5, true);
    c.text(m, y, QStringLiteral("Beim Drucken „Tatsächliche Größe“ bzw. 100 % wählen"));
    y += 5.0;
    c.font(kOverviewTextSize);
    for (const QString& line : title_) {
        y += c.paragraph(m, y, width, line) + kOverviewLineGap;
    }
    c.font(kOverviewTextSize);
    y += c.paragraph(m, y, width,
                     QStringLiteral("Kachelplan: %1 von %2 Seiten der Zeichnung werden gedruckt "
                                    "(grau hinterlegt), je %3 mm Überlappung; die Kreuze in den "
                                    "Ecken liegen auf den Kreuzen der Nachbarseiten.")
                         .arg(tiles_.printed.size())
                         .arg(tiles_.columns * tiles_.rows)
                         .arg(QString::fromStdString(
                             core::DisplayText(paper_.tileOverlap, SystemLabelLocale()))));
    y += 8.0;

    // The check square, its line centres exactly 100 mm apart.
    const double squareLeft = m + 5.0;
    const double squareTop = y;
    c.pen(0x000000, kSquareLine);
    painter.drawRect(c.rect(squareLeft, squareTop, kSquare, kSquare));
    c.font(4.5, true);
    c.text(squareLeft + kSquare / 2.0, squareTop + kSquare / 2.0 + 1.5,
           QStringLiteral("100 mm – nachmessen!"), Anchor::Centre);

    // The tile map beside the square, or below it on narrow paper.
    double mapLeft = squareLeft + kSquare + 15.0;
    double mapTop = squareTop;
    if (page.width() - m - mapLeft < 40.0) {
        mapLeft = m + 5.0;
        mapTop = squareTop + kSquare + 10.0;
    }
    const double labelSpace = 5.0;
    const double regionW = page.width() - m - mapLeft - labelSpace;
    const double regionH = page.height() - m - mapTop - labelSpace;
    const Rect& grid = tiles_.grid;
    const double gridW = grid.right - grid.left;
    const double gridH = grid.top - grid.bottom;
    const double scale = std::min(regionW / gridW, regionH / gridH);
    const double originX = mapLeft + labelSpace;
    const double originY = mapTop + labelSpace;
    auto mapX = [&](double x) { return originX + (x - grid.left) * scale; };
    auto mapY = [&](double y) { return originY + (grid.top - y) * scale; };
    const double cellW = tiles_.stepX() * scale;
    const double cellH = tiles_.stepY() * scale;
    auto cellRect = [&](int column, int row) {
        const double x0 = originX + column * cellW;
        const double y0 = originY + row * cellH;
        const double x1 = column + 1 == tiles_.columns ? originX + gridW * scale : x0 + cellW;
        const double y1 = row + 1 == tiles_.rows ? originY + gridH * scale : y0 + cellH;
        return c.rect(x0, y0, x1 - x0, y1 - y0);
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kTileFill));
    for (const Tile& tile : tiles_.printed) painter.drawRect(cellRect(tile.column, tile.row));
    c.pen(kGuideColour, 0.15);
    for (int row = 0; row < tiles_.rows; ++row) {
        for (int column = 0; column < tiles_.columns; ++column) {
            painter.drawRect(cellRect(column, row));
        }
    }
    c.pen(0x000000, 0.2);
    for (const auto& line : drawing_.lines) {
        if (line.layer != Layer::Cut) continue;
        QPolygonF polygon;
        for (const Point& p : line.points) polygon << c.at(mapX(p.x), mapY(p.y));
        painter.drawPolygon(polygon);
    }
    c.pen(0x000000, 0.2);
    // Every column and row named where there is room, else every second, third, ...
    constexpr double kLabelSize = 2.5;
    const int columnStep = static_cast<int>(std::ceil(kLabelSize * 2.0 / cellW));
    const int rowStep = static_cast<int>(std::ceil(kLabelSize * 1.3 / cellH));
    c.font(kLabelSize);
    for (int column = 0; column < tiles_.columns; column += columnStep) {
        c.text(originX + (column + 0.5) * cellW, originY - 1.0,
               QString::fromStdString(ColumnName(column)), Anchor::Centre);
    }
    for (int row = 0; row < tiles_.rows; row += rowStep) {
        c.text(originX - 1.0, originY + (row + 0.5) * cellH + kLabelSize * 0.35,
               QString::number(row + 1), Anchor::Right);
    }
}

void PatternPagePainter::paintTile(QPainter& painter, std::size_t index) const {
    Canvas c(painter);
    const Tile& tile = tiles_.printed[index];
    const double m = paper_.margin;
    const double o = paper_.tileOverlap;
    const double pageW = tiles_.page.width;
    const double pageH = tiles_.page.height;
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
        c.pen(style.rgb, style.lineWidth, style.stroke);
        for (const auto& part : ClipPolyline(line.points, line.closed, reach)) {
            QPolygonF polyline;
            polyline.reserve(static_cast<qsizetype>(part.size()));
            for (const Point& p : part) polyline << toPage(p);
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
    c.text(pageW / 2.0, m - 2.0, QStringLiteral("Schnittmuster 1:1"), Anchor::Centre);
    c.text(pageW - m, m - 2.0, PageText(static_cast<int>(index) + 2, pageCount()), Anchor::Right);

    // The 50 mm scale bar in the lower margin.
    const double barY = pageH - m * 0.6;
    const double barLeft = m + o + 5.0;
    c.pen(0x000000, 0.2);
    c.line(barLeft, barY, barLeft + kScaleBar, barY);
    c.line(barLeft, barY - 1.5, barLeft, barY + 1.5);
    c.line(barLeft + kScaleBar, barY - 1.5, barLeft + kScaleBar, barY + 1.5);
    c.font(std::min(3.5, m * 0.4));
    c.text(barLeft + kScaleBar + 3.0, barY + 1.2, QStringLiteral("50 mm"));
}

}  // namespace writers
