#include "ui/report_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/caption_text.h"
#include "ui/fonts.h"

namespace ui {

QString DefaultPrinterName() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? QString() : printer.printerName();
}

bool PrintGoreReport(QPrinter& printer, const core::ReportPages& pages) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QFont font(DesignFont("Courier New", 12), &printer);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const double lineHeight = metrics.lineSpacing();
    // The painter's origin is the top left of the printable area.
    const double sheetHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();

    bool ok = true;
    bool sheetStarted = false;
    for (const std::vector<std::string>& page : pages) {
        if (sheetStarted) ok = ok && printer.newPage();
        sheetStarted = true;
        double y = 0;
        for (const std::string& line : page) {
            if (y > 0 && y + lineHeight > sheetHeight) {
                ok = ok && printer.newPage();
                y = 0;
            }
            painter.drawText(QPointF(0, y + metrics.ascent()), CaptionText(line));
            y += lineHeight;
        }
    }
    ok = painter.end() && ok;
    return ok && printer.printerState() != QPrinter::Error;
}

}  // namespace ui
