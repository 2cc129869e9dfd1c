// SPDX-License-Identifier: GPL-3.0-or-later
// Random legal settings over every row's whole range, through the one way from a job to
// its outputs: every layout keeps every rule on the placed cutting lines, and the summary's
// placements are where the plan file draws the pieces, on their sheet or roll.
// BALLON_LAYOUT_SEED and BALLON_LAYOUT_RUNS repeat or widen a run; the seed is printed.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QXmlStreamReader>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "cli/pattern_options.h"
#include "cli/summary_json.h"
#include "core/pattern/layout.h"
#include "job/pattern_outputs.h"
#include "tests/support/layout_oracle.h"
#include "tests/support/random_job.h"
#include "writers/plan_svg.h"

namespace {

using core::pattern::MaterialKind;

constexpr double kTolerance = 0.003;  // mm: the plan file's three decimals

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

QRectF BoxOf(QStringView d) {
    // "M12.000 34.000 L56.000 78.000 … Z": numbers in pairs, a command letter before some.
    const QByteArray text = d.toLatin1();
    std::vector<double> values;
    const char* p = text.constData();
    const char* const end = p + text.size();
    while (p != end) {
        if (*p == ' ' || *p == 'M' || *p == 'L' || *p == 'Z') {
            ++p;
            continue;
        }
        double value = 0.0;
        const auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc()) break;
        values.push_back(value);
        p = next;
    }
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        x0 = std::min(x0, values[i]);
        x1 = std::max(x1, values[i]);
        y0 = std::min(y0, values[i + 1]);
        y1 = std::max(y1, values[i + 1]);
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// The plan file's paths: the material's (sheets in order, or the roll's edges) and the
// pieces' by id, each as its bounding box in the file's coordinates (y downwards).
struct PlanFile {
    std::vector<QRectF> material;
    QHash<QString, QRectF> pieces;
};

PlanFile ReadPlan(const QByteArray& svg) {
    PlanFile plan;
    QXmlStreamReader xml(svg);
    QString layer;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("g")) {
            layer = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("path")) {
            const QRectF box = BoxOf(xml.attributes().value(QLatin1String("d")));
            if (layer == QLatin1String("material")) plan.material.push_back(box);
            if (layer == QLatin1String("zuschnitt")) {
                plan.pieces.insert(xml.attributes().value(QLatin1String("id")).toString(), box);
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return plan;
}

// Every placement of the summary lies where the plan draws its piece, inside its sheet or
// on the roll.
void ExpectPlanAgreesWithSummary(const job::Outputs& out) {
    const auto& material = out.job.settings.pattern.material;
    const QByteArray svg =
        writers::PlanSvgDocument(out.pattern.pieces, out.layout, material, out.job.designLocale);
    const PlanFile plan = ReadPlan(svg);
    const cli::SummaryShape facts{QStringLiteral("design"), out.shape.get(), {}};
    const QJsonObject summary =
        QJsonDocument::fromJson(
            cli::SummaryJson(out.pattern, out.job.settings.pattern, out.layout, facts))
            .object();
    const QJsonArray placements = summary.value(QLatin1String("placements")).toArray();
    ASSERT_EQ(static_cast<std::size_t>(placements.size()), out.layout.placements.size());
    QRectF roll;
    if (out.layout.kind == MaterialKind::Roll) {
        for (const QRectF& edge : plan.material) roll = roll.isNull() ? edge : roll.united(edge);
    } else {
        ASSERT_EQ(plan.material.size(), static_cast<std::size_t>(out.layout.sheets));
    }
    int reported = 0;
    for (const auto& value : placements) {
        const QJsonObject p = value.toObject();
        const QString id =
            QStringLiteral("g%1-%2%3")
                .arg(p.value(QLatin1String("gore")).toInt())
                .arg(
                    p.value(QLatin1String("piece")).toString(),
                    p.value(QLatin1String("mirrored")).toBool() ? QStringLiteral("-m") : QString());
        ASSERT_TRUE(plan.pieces.contains(id)) << id.toStdString();
        const QRectF piece = plan.pieces.value(id);
        QRectF room = roll;
        if (out.layout.kind == MaterialKind::Sheet) {
            const int sheet = p.value(QLatin1String("sheet")).toInt();
            ASSERT_GE(sheet, 1);
            ASSERT_LE(sheet, static_cast<int>(plan.material.size()));
            room = plan.material[static_cast<std::size_t>(sheet - 1)];
        }
        const double x = piece.left() - room.left();
        const double y = room.bottom() - piece.bottom();
        const bool agrees = std::abs(x - p.value(QLatin1String("x_mm")).toDouble()) <= kTolerance &&
                            std::abs(y - p.value(QLatin1String("y_mm")).toDouble()) <= kTolerance;
        const bool inside = piece.left() >= room.left() - kTolerance &&
                            piece.right() <= room.right() + kTolerance &&
                            piece.top() >= room.top() - kTolerance &&
                            piece.bottom() <= room.bottom() + kTolerance;
        if ((!agrees || !inside) && reported++ < 10) {
            ADD_FAILURE() << id.toStdString() << ": plan at (" << x << ", " << y
                          << "), summary at (" << p.value(QLatin1String("x_mm")).toDouble() << ", "
                          << p.value(QLatin1String("y_mm")).toDouble() << ")"
                          << (inside ? "" : ", outside its material in the plan");
        }
    }
}

TEST(LayoutProperty, RandomLegalSettingsKeepEveryRuleInEveryOutput) {
    const std::uint64_t seed = FromEnvironment("BALLON_LAYOUT_SEED", 20261214);
    const std::uint64_t runs = FromEnvironment("BALLON_LAYOUT_RUNS", 200);
    std::cout << "BALLON_LAYOUT_SEED=" << seed << " BALLON_LAYOUT_RUNS=" << runs << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937_64 generator(seed);
    const testing_layout::Draw draw = [&generator] { return generator(); };
    int laidOut = 0, refused = 0;
    for (std::uint64_t run = 0; run < runs; ++run) {
        const job::PatternJob job = testing_layout::RandomJob(draw);
        SCOPED_TRACE("run " + std::to_string(run) + ":" + testing_layout::Describe(job));
        const auto outputs = job::BuildOutputs(job);
        if (!outputs.ok()) {
            // A legal setting may still be refused (a piece wider than the material), but
            // never as a failed number or a stop nobody asked for.
            EXPECT_NE(outputs.error().kind, core::ErrorKind::Cancelled);
            EXPECT_NE(outputs.error().kind, core::ErrorKind::Conversion);
            ++refused;
            continue;
        }
        const job::Outputs& out = outputs.value();
        if (out.layout.kind == MaterialKind::None) continue;
        ++laidOut;
        for (const std::string& fault :
             testing_layout::LayoutFaults(out.pattern, out.layout, job.settings.pattern.material,
                                          job.settings.pattern.layout)) {
            ADD_FAILURE() << fault;
        }
        ExpectPlanAgreesWithSummary(out);
        if (HasFailure()) break;
    }
    std::cout << laidOut << " laid out, " << refused << " refused of " << runs << std::endl;
    // The draws must reach the layout often enough to mean something.
    EXPECT_GE(laidOut, static_cast<int>(runs / 4));
}

// Sheets where runs of a long gore once went on beside the sheet instead of on new sheets:
// every piece of these lay partly or wholly off its sheet.
TEST(LayoutProperty, LongGoresOnSmallSheetsStayOnTheirSheets) {
    const char* const cases[] = {
        "--sheet 150x150 --gap 50",
        "--sheet 1263.236x744.177 --gap 100 --selvedge 100 --gores 2 --seam 500 --overlap 6.733 "
        "--corners round",
        // The natural shape of the closed height 5293.61 mm, by its diameter, which no mouth
        // changes.
        "--sheet 100x100 --gap 10 --selvedge 10 --gores 12 --steps 1 --shape natural --diameter "
        "5376.7122307948612",
        "--sheet 100x1146.222 --gap 10 --turn 90 --gores 2 --seam 25.736 --corners square",
        // Two gores: a half gore is split as the whole gore, and one gore of the whole balloon
        // would need more strips across than there are letters, whole or half.
        "--sheet 591.511x407.994 --turn 90 --gores 2 --steps 7 --seam-right 32.376 --seam-bottom "
        "500 --half --corners round",
    };
    for (const char* options : cases) {
        SCOPED_TRACE(options);
        QStringList arguments{QStringLiteral("ballonschnitt-muster"), QStringLiteral("--summary")};
        arguments += QString::fromLatin1(options).split(QLatin1Char(' '));
        const cli::ParseOutcome parsed = cli::ParsePatternArguments(arguments);
        ASSERT_EQ(parsed.status, cli::ParseStatus::Run);
        const job::PatternJob& job = parsed.request.job;
        const auto outputs = job::BuildOutputs(job);
        ASSERT_TRUE(outputs.ok());
        const job::Outputs& out = outputs.value();
        EXPECT_GT(out.pattern.pieces.size(), 150u) << "a gore of more than one run";
        for (const std::string& fault :
             testing_layout::LayoutFaults(out.pattern, out.layout, job.settings.pattern.material,
                                          job.settings.pattern.layout)) {
            ADD_FAILURE() << fault;
        }
        ExpectPlanAgreesWithSummary(out);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The plan's labels need fonts, never a display (not even while tests are listed).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
