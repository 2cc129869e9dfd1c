// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/dxf_writer.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "io/save_file.h"
#include "writers/layer_style.h"

namespace writers {

namespace {

// Both the style table and every text entity use this one name, so each label names a style that
// exists in the file.
constexpr const char* kTextStyle = "Standard";

// DXF 2000 files carry their texts in the code page named in the header: Windows-1252.
std::string Ansi(const QString& text) {
    // The four typographic marks become ASCII look-alikes first. toLatin1 turns every other
    // character outside Latin-1 into '?', so "3 × 4 – 5" comes out as "3 x 4 - 5".
    QString plain = text;
    plain.replace(QChar(0x2013), QLatin1Char('-'));  // en dash
    plain.replace(QChar(0x00D7), QLatin1Char('x'));  // multiplication sign
    plain.replace(QChar(0x201E), QLatin1Char('"'));
    plain.replace(QChar(0x201C), QLatin1Char('"'));
    const QByteArray bytes = plain.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

using core::pattern::DxfUnit;

// The drawing is in millimetres; the file in its unit.
struct UnitOfFile {
    double millimetres;  // one unit of the file
    int insunits;        // $INSUNITS
    int measurement;     // $MEASUREMENT: 0 imperial, 1 metric
};

// Millimetre breaks out of the switch into the final return, which also catches any value outside
// the three cases: one file unit per millimetre, $INSUNITS 4, metric.
UnitOfFile UnitOf(DxfUnit unit) {
    switch (unit) {
        case DxfUnit::Millimetre:
            break;
        case DxfUnit::Centimetre:
            return {10.0, 5, 1};
        case DxfUnit::Inch:
            return {25.4, 1, 0};
    }
    return {1.0, 4, 1};
}

// The name returned must be one of the linetypes that WriteTables defines; any other stroke falls
// back to a solid line.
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

// The drawings of one file, each on its own set of layers: the style's name and the suffix.
struct Part {
    const PatternDrawing& drawing;
    const std::vector<Label>& titleBlock;
    std::string suffix;
};

// An empty suffix leaves the style's name as it is; FillDxfLayerSets passes "-1", "-2" … so each
// drawing gets its own copy of every layer.
std::string LayerName(const LayerStyle& style, const std::string& suffix) {
    return std::string(style.dxfName) + suffix;
}

// Writes the TABLES and BLOCKS sections. Every linetype, layer and text style that the entities
// later name by string is defined here, so a name used in WriteLine or WriteLabel without an entry
// here would point at nothing.
void WriteTables(DL_Dxf& dxf, DL_WriterA& dw, double scale, const LayerStyles& styles,
                 const std::vector<std::string>& suffixes) {
    dw.sectionTables();
    dxf.writeVPort(dw);

    // The dash lengths are millimetres like the drawing, so they are scaled into the file's unit
    // too; without this an inch file would show dashes 25.4 times too long.
    const double dash = kDash * scale;
    const double gap = kDashGap * scale;
    const double dot = kDotLength * scale;
    // In a DXF linetype a positive element is a drawn dash and a negative one a gap; the total
    // pattern length passed beside each array is the sum of their absolute values.
    double dashed[] = {dash, -gap};
    double dashDot[] = {dash, -gap, dot, -gap};
    // The count announced here matches the five linetypes written below.
    dw.tableLinetypes(5);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, dash + gap, dashed));
    dxf.writeLinetype(dw, DL_LinetypeData("DASHDOT", "Dash dot __ . __ .", 0, 4,
                                          dash + dot + 2.0 * gap, dashDot));
    dw.tableEnd();

    // A style whose dxfName is null gets no layer.
    const auto used = std::count_if(styles.begin(), styles.end(),
                                    [](const LayerStyle& style) { return style.dxfName; });
    // One layer per named style and drawing, plus layer "0": four named styles and two drawings
    // announce 4 × 2 + 1 = 9 layers.
    dw.tableLayers(static_cast<int>(used * suffixes.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    for (const std::string& suffix : suffixes) {
        for (const LayerStyle& style : styles) {
            if (!style.dxfName) continue;
            // lineWidth in millimetres becomes DXF's lineweight in hundredths of a millimetre,
            // truncated: 0.35 mm gives 35.
            dxf.writeLayer(
                dw, DL_LayerData(LayerName(style, suffix), 0),
                DL_Attributes("", style.dxfColor, static_cast<int>(style.lineWidth * 100),
                              LinetypeOf(style.stroke), 1.0));
        }
    }
    dw.tableEnd();

    // The library remembers the text style's handle for the dimension style only under the
    // name "Standard"; under another name the dimension style would point at no handle.
    dw.tableStyle(1);
    // The default text height of 2.5 mm is given in the file's unit, like every other length.
    dxf.writeStyle(dw, DL_StyleData(kTextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5 * scale, "txt", ""));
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

    // The three layout blocks are written empty; the entities go to the ENTITIES section instead.
    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();
}

// Writes one POLYLINE with a VERTEX for each point. Flag 1 closes it, so an outline's first point
// is not repeated at its end.
void WriteLine(DL_Dxf& dxf, DL_WriterA& dw, const Polyline& line, double scale,
               const LayerStyles& styles, const std::string& suffix) {
    // line.layer indexes styles directly, so styles must have an entry for every Layer value.
    const LayerStyle& style = styles[static_cast<std::size_t>(line.layer)];
    // In DXF, colour 256 and lineweight -1 mean "by layer", so the entity takes its colour, width
    // and linetype from its layer's entry.
    const DL_Attributes attributes(LayerName(style, suffix), 256, -1, "BYLAYER",
                                   1.0);  // colour by layer
    dxf.writePolyline(
        dw, DL_PolylineData(static_cast<int>(line.points.size()), 0, 0, line.closed ? 1 : 0),
        attributes);
    for (const Point& p : line.points) {
        dxf.writeVertex(dw, DL_VertexData(p.x * scale, p.y * scale, 0.0, 0.0));
    }
    dxf.writePolylineEnd(dw);
}

void WriteLabel(DL_Dxf& dxf, DL_WriterA& dw, const Label& label, Layer layer, double scale,
                const LayerStyles& styles, const std::string& suffix) {
    const LayerStyle& style = styles[static_cast<std::size_t>(layer)];
    const int justification = static_cast<int>(label.anchor);  // 0 left, 1 centre, 2 right
    // DXF's text height is the cap height; our sizes are the font's em.
    const double height = label.height * 0.72 * scale;
    // With the 0.72 factor, a label with a 5 mm em is 3.6 mm high and is written as 0.36 in a
    // centimetre file.
    const double x = label.at.x * scale;
    const double y = label.at.y * scale;
    // The same point is passed as both the insertion point and the alignment point, so a centred
    // or right-aligned label pivots on label.at just as a left one does.
    dxf.writeText(dw,
                  DL_TextData(x, y, 0.0, x, y, 0.0, height, 1.0, 0, justification, 0,
                              Ansi(label.text), kTextStyle, 0.0),
                  DL_Attributes(LayerName(style, suffix), 256, -1, "BYLAYER", 1.0));
}

// dxflib's writeObjects leaves out the owner handles (group 330) that R2000 requires, and a
// strict reader may refuse the file for it: the same objects with the same handles, each
// naming its owner (the root dictionary names none, "0").
struct Group {
    int code;
    const char* value;
};
// One object to a line.
// clang-format off
constexpr Group kObjects[] = {
    {0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"}, {280, "0"}, {281, "1"},
        {3, "ACAD_GROUP"}, {350, "D"}, {3, "ACAD_LAYOUT"}, {350, "1A"}, {3, "ACAD_MLINESTYLE"},
        {350, "17"}, {3, "ACAD_PLOTSETTINGS"}, {350, "19"}, {3, "ACAD_PLOTSTYLENAME"}, {350, "E"},
        {3, "AcDbVariableDictionary"}, {350, "129"},
    {0, "DICTIONARY"}, {5, "D"}, {330, "C"}, {100, "AcDbDictionary"}, {280, "0"}, {281, "1"},
    {0, "ACDBDICTIONARYWDFLT"}, {5, "E"}, {330, "C"}, {100, "AcDbDictionary"}, {281, "1"},
        {3, "Normal"}, {350, "F"}, {100, "AcDbDictionaryWithDefault"}, {340, "F"},
    {0, "ACDBPLACEHOLDER"}, {5, "F"}, {330, "E"},
    {0, "DICTIONARY"}, {5, "17"}, {330, "C"}, {100, "AcDbDictionary"}, {280, "0"}, {281, "1"},
        {3, "Standard"}, {350, "18"},
    {0, "MLINESTYLE"}, {5, "18"}, {330, "17"}, {100, "AcDbMlineStyle"}, {2, "STANDARD"},
        {70, "0"}, {3, ""}, {62, "256"}, {51, "90.0"}, {52, "90.0"}, {71, "2"}, {49, "0.5"},
        {62, "256"}, {6, "BYLAYER"}, {49, "-0.5"}, {62, "256"}, {6, "BYLAYER"},
    {0, "DICTIONARY"}, {5, "19"}, {330, "C"}, {100, "AcDbDictionary"}, {280, "0"}, {281, "1"},
    {0, "DICTIONARY"}, {5, "1A"}, {330, "C"}, {100, "AcDbDictionary"}, {281, "1"}, {3, "Layout1"},
        {350, "1E"}, {3, "Layout2"}, {350, "26"}, {3, "Model"}, {350, "22"},
    {0, "LAYOUT"}, {5, "1E"}, {330, "1A"}, {100, "AcDbPlotSettings"}, {1, ""}, {2, "none_device"},
        {4, ""}, {6, ""}, {40, "0.0"}, {41, "0.0"}, {42, "0.0"}, {43, "0.0"}, {44, "0.0"},
        {45, "0.0"}, {46, "0.0"}, {47, "0.0"}, {48, "0.0"}, {49, "0.0"}, {140, "0.0"},
        {141, "0.0"}, {142, "1.0"}, {143, "1.0"}, {70, "688"}, {72, "0"}, {73, "0"}, {74, "5"},
        {7, ""}, {75, "16"}, {147, "1.0"}, {148, "0.0"}, {149, "0.0"}, {100, "AcDbLayout"},
        {1, "Layout1"}, {70, "1"}, {71, "1"}, {10, "0.0"}, {20, "0.0"}, {11, "420.0"},
        {21, "297.0"}, {12, "0.0"}, {22, "0.0"}, {32, "0.0"}, {14, "100000000000000000000.0"},
        {24, "100000000000000000000.0"}, {34, "100000000000000000000.0"},
        {15, "-100000000000000000000.0"}, {25, "-100000000000000000000.0"},
        {35, "-100000000000000000000.0"}, {146, "0.0"}, {13, "0.0"}, {23, "0.0"}, {33, "0.0"},
        {16, "1.0"}, {26, "0.0"}, {36, "0.0"}, {17, "0.0"}, {27, "1.0"}, {37, "0.0"}, {76, "0"},
        {330, "1B"},
    {0, "LAYOUT"}, {5, "22"}, {330, "1A"}, {100, "AcDbPlotSettings"}, {1, ""}, {2, "none_device"},
        {4, ""}, {6, ""}, {40, "0.0"}, {41, "0.0"}, {42, "0.0"}, {43, "0.0"}, {44, "0.0"},
        {45, "0.0"}, {46, "0.0"}, {47, "0.0"}, {48, "0.0"}, {49, "0.0"}, {140, "0.0"},
        {141, "0.0"}, {142, "1.0"}, {143, "1.0"}, {70, "1712"}, {72, "0"}, {73, "0"}, {74, "0"},
        {7, ""}, {75, "0"}, {147, "1.0"}, {148, "0.0"}, {149, "0.0"}, {100, "AcDbLayout"},
        {1, "Model"}, {70, "1"}, {71, "0"}, {10, "0.0"}, {20, "0.0"}, {11, "12.0"}, {21, "9.0"},
        {12, "0.0"}, {22, "0.0"}, {32, "0.0"}, {14, "0.0"}, {24, "0.0"}, {34, "0.0"}, {15, "0.0"},
        {25, "0.0"}, {35, "0.0"}, {146, "0.0"}, {13, "0.0"}, {23, "0.0"}, {33, "0.0"},
        {16, "1.0"}, {26, "0.0"}, {36, "0.0"}, {17, "0.0"}, {27, "1.0"}, {37, "0.0"}, {76, "0"},
        {330, "1F"},
    {0, "LAYOUT"}, {5, "26"}, {330, "1A"}, {100, "AcDbPlotSettings"}, {1, ""}, {2, "none_device"},
        {4, ""}, {6, ""}, {40, "0.0"}, {41, "0.0"}, {42, "0.0"}, {43, "0.0"}, {44, "0.0"},
        {45, "0.0"}, {46, "0.0"}, {47, "0.0"}, {48, "0.0"}, {49, "0.0"}, {140, "0.0"},
        {141, "0.0"}, {142, "1.0"}, {143, "1.0"}, {70, "688"}, {72, "0"}, {73, "0"}, {74, "5"},
        {7, ""}, {75, "16"}, {147, "1.0"}, {148, "0.0"}, {149, "0.0"}, {100, "AcDbLayout"},
        {1, "Layout2"}, {70, "1"}, {71, "2"}, {10, "0.0"}, {20, "0.0"}, {11, "12.0"}, {21, "9.0"},
        {12, "0.0"}, {22, "0.0"}, {32, "0.0"}, {14, "0.0"}, {24, "0.0"}, {34, "0.0"}, {15, "0.0"},
        {25, "0.0"}, {35, "0.0"}, {146, "0.0"}, {13, "0.0"}, {23, "0.0"}, {33, "0.0"},
        {16, "1.0"}, {26, "0.0"}, {36, "0.0"}, {17, "0.0"}, {27, "1.0"}, {37, "0.0"}, {76, "0"},
        {330, "23"},
    {0, "DICTIONARY"}, {5, "129"}, {330, "C"}, {100, "AcDbDictionary"}, {281, "1"},
        {3, "DIMASSOC"}, {350, "12B"}, {3, "HIDETEXT"}, {350, "12A"},
    {0, "DICTIONARYVAR"}, {5, "12A"}, {330, "129"}, {100, "DictionaryVariables"}, {280, "0"},
        {1, "2"},
    {0, "DICTIONARYVAR"}, {5, "12B"}, {330, "129"}, {100, "DictionaryVariables"}, {280, "0"},
        {1, "1"},
};
// clang-format on

// The variable dictionary's handles lie where the entities' run once a drawing has some
// hundred lines and labels: they move past the last entity's handle, so that no handle is
// given twice.
void WriteObjects(DL_WriterA& dw) {
    // The handle the writer would give out next, one past the last entity's; the three
    // variable-dictionary handles are renumbered from there.
    const unsigned long next = dw.getNextHandle();
    // Maps a group value to its new handle: "129", "12A" and "12B" become next, next + 1 and next
    // + 2 in hex, and any other value passes through. With next = 0x1F4 they become "1F4", "1F5"
    // and "1F6".
    const auto moved = [next](std::string_view value) -> std::string {
        for (unsigned long i = 0; const char* fixed : {"129", "12A", "12B"}) {
            if (value == fixed) {
                char text[20];
                // 20 characters hold any 64-bit value in hex, which needs at most 16 digits.
                const auto end = std::to_chars(text, text + sizeof text, next + i, 16).ptr;
                std::string hex(text, end);
                // to_chars writes lower-case digits; the table's handles are upper-case, so the
                // new ones are written the same way.
                for (char& c : hex) c = static_cast<char>(std::toupper(c));
                return hex;
            }
            ++i;
        }
        return std::string(value);
    };
    dw.dxfString(0, "SECTION");
    dw.dxfString(2, "OBJECTS");
    // The groups are written in table order, so each object's groups stay together after its type
    // group 0.
    for (const Group& group : kObjects) {
        // Handles (5), owners (330) and the dictionary's entries (350) may name them.
        const bool handle = group.code == 5 || group.code == 330 || group.code == 350;
        // Values under any other code are copied unchanged, so a text or number that happens to
        // read "129" is never renumbered.
        dw.dxfString(group.code, handle ? moved(group.value) : std::string(group.value));
    }
    dw.dxfString(0, "ENDSEC");
}

// Writes one file from one or more parts. parts must not be empty, because the extent starts from
// parts.front(). Returns false if the file could not be opened or does not end with the EOF
// marker.
bool WriteDxf(const std::string& file, const std::vector<Part>& parts, DxfUnit unit,
              const LayerStyles& styles) {
    const UnitOfFile fileUnit = UnitOf(unit);
    // scale turns drawing millimetres into file units: for inches it is 1/25.4, so a 254 mm seam
    // is written as 10.0.
    const double scale = 1.0 / fileUnit.millimetres;
    DL_Dxf dxf;
    // AC1015 is the DXF 2000 format; the unique_ptr owns the writer and deletes it on every
    // return.
    std::unique_ptr<DL_WriterA> dw(dxf.out(file.c_str(), DL_Codes::AC1015));
    if (!dw || dw->openFailed()) return false;
    // writeHeader leaves the HEADER section open, so the unit, code page and extent variables can
    // follow it before sectionEnd closes the section.
    dxf.writeHeader(*dw);
    dw->dxfString(9, "$INSUNITS");
    dw->dxfInt(70, fileUnit.insunits);
    dw->dxfString(9, "$MEASUREMENT");
    dw->dxfInt(70, fileUnit.measurement);
    dw->dxfString(9, "$DWGCODEPAGE");
    dw->dxfString(3, "ANSI_1252");
    // The extent is the union of all parts' boxes: boxes of 0…100 by 0…50 and −10…40 by 20…80 give
    // −10…100 by 0…80.
    Box extent = DrawingExtent(parts.front().drawing, parts.front().titleBlock);
    for (const Part& part : parts) {
        const Box box = DrawingExtent(part.drawing, part.titleBlock);
        extent = {std::min(extent.minX, box.minX), std::min(extent.minY, box.minY),
                  std::max(extent.maxX, box.maxX), std::max(extent.maxY, box.maxY)};
    }
    dw->dxfString(9, "$EXTMIN");
    dw->dxfReal(10, extent.minX * scale);
    dw->dxfReal(20, extent.minY * scale);
    dw->dxfReal(30, 0.0);
    dw->dxfString(9, "$EXTMAX");
    dw->dxfReal(10, extent.maxX * scale);
    dw->dxfReal(20, extent.maxY * scale);
    dw->dxfReal(30, 0.0);
    dw->sectionEnd();

    // The suffixes are in part order; WriteTables makes every named layer once per suffix, so each
    // suffix used below has its layers.
    std::vector<std::string> suffixes;
    for (const Part& part : parts) suffixes.push_back(part.suffix);
    WriteTables(dxf, *dw, scale, styles, suffixes);

    // For each part: its lines first, then its labels on their own layers, then its title block on
    // the Labels layer.
    dw->sectionEntities();
    for (const Part& part : parts) {
        for (const auto& line : part.drawing.lines) {
            WriteLine(dxf, *dw, line, scale, styles, part.suffix);
        }
        for (const auto& label : part.drawing.labels) {
            WriteLabel(dxf, *dw, label, label.layer, scale, styles, part.suffix);
        }
        for (const auto& label : part.titleBlock) {
            WriteLabel(dxf, *dw, label, Layer::Labels, scale, styles, part.suffix);
        }
    }
    dw->sectionEnd();
    // OBJECTS comes after ENTITIES, so getNextHandle already lies past every entity's handle.
    WriteObjects(*dw);
    dw->dxfEOF();
    // Closing flushes the file before it is reopened below to check how it ends.
    dw->close();
    // dxflib reports no write errors: a complete file ends with the EOF marker.
    QFile written(QString::fromStdString(file));
    // A file under 8 bytes cannot hold the final group and EOF, so it counts as failed. Otherwise
    // only its last 8 bytes are read, trimmed of line breaks, and must end with "EOF".
    if (!written.open(QIODevice::ReadOnly) || written.size() < 8) return false;
    written.seek(written.size() - 8);
    return written.readAll().trimmed().endsWith("EOF");
}

// Returns nothing on success. Returns ScratchNotCreated if no temporary file could be made, and
// ScratchNotWritten if dxflib's file failed or could not be reopened for reading.
std::optional<io::WriteCause> FillParts(QIODevice& device, const std::vector<Part>& parts,
                                        DxfUnit unit, const LayerStyles& styles) {
    // dxflib writes only to a named file: it writes a scratch file in the temporary folder,
    // whose bytes then go to the target like every other format's.
    QTemporaryFile scratch;
    // Opening creates the file and fixes its unique name; it is closed again so that dxflib can
    // open it by that name for writing.
    if (!scratch.open()) {
        return io::WriteCause::ScratchNotCreated;
    }
    scratch.close();
    // encodeName gives the name in the file system's 8-bit encoding, the form a C string path
    // needs.
    const QByteArray name = QFile::encodeName(scratch.fileName());
    // The second open reads back what dxflib wrote; QTemporaryFile removes the scratch file when
    // it goes out of scope.
    if (!WriteDxf(std::string(name.constData(), static_cast<std::size_t>(name.size())), parts, unit,
                  styles) ||
        !scratch.open()) {
        return io::WriteCause::ScratchNotWritten;
    }
    device.write(scratch.readAll());  // a failed write is found by io::SaveFile
    return {};
}

}  // namespace

std::optional<io::WriteCause> FillDxf(QIODevice& device, const PatternDrawing& drawing,
                                      const std::vector<Label>& titleBlock, DxfUnit unit,
                                      const LayerStyles& styles) {
    // One part with an empty suffix, so its layers carry the styles' names alone.
    return FillParts(device, {Part{drawing, titleBlock, {}}}, unit, styles);
}

std::optional<io::WriteCause> FillDxfLayerSets(QIODevice& device,
                                               const std::vector<PatternDrawing>& drawings,
                                               DxfUnit unit, const LayerStyles& styles) {
    // Declared before parts, so the empty title block that every Part refers to outlives them all.
    const std::vector<Label> none;
    std::vector<Part> parts;
    parts.reserve(drawings.size());
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        // Suffixes count from 1: the third drawing's layers end in "-3".
        parts.push_back({drawings[i], none, "-" + std::to_string(i + 1)});
    }
    // Without drawings the result is still a valid file holding one empty drawing, and WriteDxf
    // never receives an empty parts list.
    if (parts.empty()) return FillDxf(device, {}, {}, unit, styles);
    return FillParts(device, parts, unit, styles);
}

// Draws with FillDxf's default layer styles, kLayerStyles.
io::SaveResult WriteDxfFile(const QString& path, const PatternDrawing& drawing,
                            const std::vector<Label>& titleBlock, DxfUnit unit) {
    return io::SaveFile(
        path, [&](QIODevice& device) { return FillDxf(device, drawing, titleBlock, unit); });
}

}  // namespace writers
