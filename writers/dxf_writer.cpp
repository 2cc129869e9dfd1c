// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/dxf_writer.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <QFile>
#include <QTemporaryFile>
#include <memory>
#include <string>

#include "writers/layer_style.h"
#include "writers/save_file.h"

namespace writers {

namespace {

// DXF 2000 files carry their texts in the code page named in the header: Windows-1252.
std::string Ansi(const QString& text) {
    QString plain = text;
    plain.replace(QChar(0x2013), QLatin1Char('-'));  // en dash
    plain.replace(QChar(0x00D7), QLatin1Char('x'));  // multiplication sign
    plain.replace(QChar(0x201E), QLatin1Char('"'));
    plain.replace(QChar(0x201C), QLatin1Char('"'));
    const QByteArray bytes = plain.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

const char* LinetypeOf(Stroke stroke) {
    switch (stroke) {
        case Stroke::Solid:
            return "CONTINUOUS";
        case Stroke::Dashed:
            return "DASHED";
        case Stroke::DashDot:
            return "DASHDOT";
    }
    return "CONTINUOUS";
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw) {
    dw.sectionTables();
    dxf.writeVPort(dw);

    double dashed[] = {kDash, -kDashGap};
    double dashDot[] = {kDash, -kDashGap, kDotLength, -kDashGap};
    dw.tableLinetypes(5);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dxf.writeLinetype(dw,
                      DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, kDash + kDashGap, dashed));
    dxf.writeLinetype(dw, DL_LinetypeData("DASHDOT", "Dash dot __ . __ .", 0, 4,
                                          kDash + kDotLength + 2.0 * kDashGap, dashDot));
    dw.tableEnd();

    dw.tableLayers(kLayerCount + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    for (const LayerStyle& style : kLayerStyles) {
        dxf.writeLayer(dw, DL_LayerData(style.dxfName, 0),
                       DL_Attributes("", style.dxfColor, static_cast<int>(style.lineWidth * 100),
                                     LinetypeOf(style.stroke), 1.0));
    }
    dw.tableEnd();

    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();
}

void WriteLine(DL_Dxf& dxf, DL_WriterA& dw, const Polyline& line) {
    const LayerStyle& style = StyleOf(line.layer);
    const DL_Attributes attributes(style.dxfName, 256, -1, "BYLAYER", 1.0);  // colour by layer
    dxf.writePolyline(
        dw, DL_PolylineData(static_cast<int>(line.points.size()), 0, 0, line.closed ? 1 : 0),
        attributes);
    for (const Point& p : line.points) dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0.0, 0.0));
    dxf.writePolylineEnd(dw);
}

void WriteLabel(DL_Dxf& dxf, DL_WriterA& dw, const Label& label, Layer layer) {
    const LayerStyle& style = StyleOf(layer);
    const int justification = static_cast<int>(label.anchor);  // 0 left, 1 centre, 2 right
    // DXF's text height is the cap height; our sizes are the font's em.
    const double height = label.height * 0.72;
    dxf.writeText(dw,
                  DL_TextData(label.at.x, label.at.y, 0.0, label.at.x, label.at.y, 0.0, height, 1.0,
                              0, justification, 0, Ansi(label.text), "standard", 0.0),
                  DL_Attributes(style.dxfName, 256, -1, "BYLAYER", 1.0));
}

bool WriteDxf(const std::string& file, const PatternDrawing& drawing,
              const std::vector<Label>& titleBlock) {
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(file.c_str(), DL_Codes::AC1015));
    if (!dw || dw->openFailed()) return false;
    dxf.writeHeader(*dw);
    dw->dxfString(9, "$INSUNITS");
    dw->dxfInt(70, 4);  // millimetres
    dw->dxfString(9, "$MEASUREMENT");
    dw->dxfInt(70, 1);  // metric
    dw->dxfString(9, "$DWGCODEPAGE");
    dw->dxfString(3, "ANSI_1252");
    const Box extent = DrawingExtent(drawing, titleBlock);
    dw->dxfString(9, "$EXTMIN");
    dw->dxfReal(10, extent.minX);
    dw->dxfReal(20, extent.minY);
    dw->dxfReal(30, 0.0);
    dw->dxfString(9, "$EXTMAX");
    dw->dxfReal(10, extent.maxX);
    dw->dxfReal(20, extent.maxY);
    dw->dxfReal(30, 0.0);
    dw->sectionEnd();

    WriteTables(dxf, *dw);

    dw->sectionEntities();
    for (const auto& line : drawing.lines) WriteLine(dxf, *dw, line);
    for (const auto& label : drawing.labels) WriteLabel(dxf, *dw, label, label.layer);
    for (const auto& label : titleBlock) WriteLabel(dxf, *dw, label, Layer::Labels);
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
    // dxflib reports no write errors: a complete file ends with the EOF marker.
    QFile written(QString::fromStdString(file));
    if (!written.open(QIODevice::ReadOnly) || written.size() < 8) return false;
    written.seek(written.size() - 8);
    return written.readAll().trimmed().endsWith("EOF");
}

}  // namespace

QString FillDxf(QIODevice& device, const PatternDrawing& drawing,
                const std::vector<Label>& titleBlock) {
    // dxflib writes only to a named file: it writes a scratch file in the temporary folder,
    // whose bytes then go to the target like every other format's.
    QTemporaryFile scratch;
    if (!scratch.open()) {
        return QStringLiteral(
            "Die Zwischendatei im Ordner für temporäre Dateien lässt sich "
            "nicht anlegen.");
    }
    scratch.close();
    const QByteArray name = QFile::encodeName(scratch.fileName());
    if (!WriteDxf(std::string(name.constData(), static_cast<std::size_t>(name.size())), drawing,
                  titleBlock) ||
        !scratch.open()) {
        return QStringLiteral(
            "Die Zwischendatei im Ordner für temporäre Dateien ließ sich "
            "nicht schreiben (ist dort der Datenträger voll?).");
    }
    device.write(scratch.readAll());  // a failed write is found by SaveFile
    return {};
}

QString WriteDxfFile(const QString& path, const PatternDrawing& drawing,
                     const std::vector<Label>& titleBlock) {
    return SaveFile(path, [&](QIODevice& device) { return FillDxf(device, drawing, titleBlock); });
}

}  // namespace writers
