// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out three designs (a small one on a roll and on sheets, the default on sheets, which
// wraps into rows) and writes each cutting plan as SVG, next to a JSON file with the
// pattern's pieces and the placements, for the reader in check_plan_svg.py.

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "core/envelope.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "io/core_locale.h"
#include "io/save_file.h"
#include "texts/save_file_texts.h"
#include "writers/plan_svg.h"

namespace {

using core::pattern::MaterialKind;

// Converts a polygon to a JSON array of [x, y] pairs, kept in the polygon's own order.
QJsonArray PointsOf(const core::pattern::Polygon& polygon) {
    QJsonArray points;
    for (const auto& p : polygon) points.append(QJsonArray{p.x, p.y});
    return points;
}

// Computes the envelope, builds the pattern for the material and layout settings, then lays out
// its pieces. Any failing step returns false before a file is written. Otherwise it writes
// name.svg and name.json into dir.
bool Write(const QDir& dir, const QString& name, const core::EnvelopeInputs& design,
           const core::pattern::Material& material, const core::pattern::LayoutSettings& settings,
           const core::Locale& labels) {
    core::OrvoPara state;
    if (!core::ComputeEnvelope(design, state, labels).ok()) return false;
    core::pattern::PatternSettings patternSettings;
    patternSettings.material = material;
    patternSettings.layout = settings;
    const auto pattern = core::pattern::BuildPattern(state, patternSettings, labels);
    if (!pattern.ok()) return false;
    const auto& pieces = pattern.value().pieces;
    const auto layout =
        core::pattern::LayOut(pieces, pattern.value().goreCount, material, settings, labels);
    if (!layout.ok()) return false;

    QJsonObject json;
    json["roll"] = material.kind == MaterialKind::Roll;
    json["roll_width"] = material.rollWidth;
    json["sheet_width"] = material.sheetWidth;
    json["sheet_height"] = material.sheetHeight;
    json["gap"] = settings.gap;
    json["selvedge"] = settings.selvedge;
    json["sheets"] = layout.value().sheets;
    json["roll_length"] = layout.value().rollLength;
    QJsonObject cut;
    // Pieces are keyed by id with their cut outline. Each placement carries the id given by
    // PlanPieceId, so the reader can match it to an element in the SVG.
    for (const auto& piece : pieces) cut[QString::fromStdString(piece.id)] = PointsOf(piece.cut);
    json["pieces"] = cut;
    QJsonArray placements;
    for (const auto& p : layout.value().placements) {
        placements.append(QJsonObject{{"svg_id", writers::PlanPieceId(p)},
                                      {"piece", QString::fromStdString(p.id)},
                                      {"gore", p.gore},
                                      {"sheet", p.sheet},
                                      {"x", p.x},
                                      {"y", p.y},
                                      {"rotation", p.rotation}});
    }
    json["placements"] = placements;

    // Both files are saved before anything is checked. Empty messages are removed, so only the
    // problems remain, and they are printed to stderr.
    QStringList problems{texts::SaveMessage(io::SaveBytes(
                             dir.filePath(name + ".svg"),
                             writers::PlanSvgDocument(pieces, layout.value(), material, labels))),
                         texts::SaveMessage(io::SaveBytes(dir.filePath(name + ".json"),
                                                          QJsonDocument(json).toJson()))};
    problems.removeAll(QString());
    for (const QString& problem : problems) std::fprintf(stderr, "%s\n", qPrintable(problem));
    return problems.isEmpty();
}

}  // namespace

// Returns 2 unless there is exactly one argument, the output folder, and 1 when any design fails.
// The && stops at the first failing design, so later designs are not written.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const core::EnvelopeInputs small{"40", "150", "550", "80", "8"};
    const core::EnvelopeInputs standard{"44", "623", "2300", "378", "12"};
    core::pattern::Material roll;
    roll.kind = MaterialKind::Roll;
    roll.rollWidth = 1000;
    core::pattern::Material sheets;
    sheets.kind = MaterialKind::Sheet;
    core::pattern::LayoutSettings wide;
    wide.gap = 25;
    wide.selvedge = 30;
    // A German locale for the labels; two designs use it, and the small sheet design uses the
    // point locale.
    const core::Locale comma =
        io::CoreLocale(QLocale(QLocale::German, QLocale::Germany), io::CalendarNames::German);
    const bool ok = Write(dir, "rolle_klein", small, roll, wide, comma) &&
                    Write(dir, "bogen_klein", small, sheets, {}, io::PointLocale()) &&
                    Write(dir, "bogen_vorgabe", standard, sheets, {}, comma);
    return ok ? 0 : 1;
}
