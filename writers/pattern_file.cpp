// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pattern_file.h"

#include <QFileInfo>

#include "writers/dxf_writer.h"
#include "writers/pattern_page_painter.h"
#include "writers/pdf_writer.h"
#include "writers/save_file.h"
#include "writers/svg_writer.h"

namespace writers {

std::optional<PatternFormat> FormatOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return PatternFormat::Pdf;
    if (suffix == QLatin1String("svg")) return PatternFormat::Svg;
    if (suffix == QLatin1String("dxf")) return PatternFormat::Dxf;
    return std::nullopt;
}

PatternDrawing LayOutForPrint(const core::pattern::Pattern& pattern) {
    return LayOutPattern(pattern, PrintRowWidth(pattern));
}

QString WritePatternFile(const QString& path, PatternFormat format,
                         const core::pattern::Pattern& pattern, const QStringList& title,
                         const core::pattern::PaperSettings& paper) {
    switch (format) {
        case PatternFormat::Svg: {
            const PatternDrawing drawing = LayOutForPrint(pattern);
            return SaveBytes(path, SvgDocument(drawing, TitleBlockLabels(drawing, title)));
        }
        case PatternFormat::Dxf: {
            const PatternDrawing drawing = LayOutForPrint(pattern);
            return WriteDxfFile(path, drawing, TitleBlockLabels(drawing, title));
        }
        case PatternFormat::Pdf:
            return WritePdfFile(path, PatternPagePainter(LayOutForPrint(pattern), title, paper));
    }
    return {};
}

}  // namespace writers
