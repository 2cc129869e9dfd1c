// SPDX-License-Identifier: GPL-3.0-or-later
// The envelope drawn by software: its outline seen side-on is the side view's meridian, and
// the id buffer and the shading name and colour the panel that lies under each point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "core/design_state.h"
#include "core/envelope.h"
#include "core/pattern/colour_plan.h"
#include "core/pattern/envelope_mesh.h"
#include "core/pattern/envelope_render.h"
#include "core/pattern/pattern.h"
#include "core/pattern/shape_side_view.h"
#include "core/pattern/shapes.h"
#include "tests/core/test_locales.h"

namespace {

using namespace core::pattern;
using core::EnvelopeSideView;
using core::SidePoint;
using core::SidePolyline;
using testing_locales::GermanComma;

struct Case {
    const char* name;
    ShapePtr shape;
};

std::vector<Case> Shapes() {
    std::vector<Case> cases;
    cases.push_back({"Kugel", MakeSphere(1500, {300, 0, 12}, GermanComma()).value()});
    cases.push_back(
        {"NatuerlicheForm",
         MakeNaturalShape(NaturalSize::Height, 3000, {400, 100, 14}, GermanComma()).value()});
    core::OrvoPara state;
    EXPECT_TRUE(
        core::ComputeEnvelope({"44", "623", "2300", "378", "24"}, state, GermanComma()).ok());
    cases.push_back({"Entwurf", MakeDesignShape(state, GermanComma()).value()});
    return cases;
}

Pattern PatternOf(const Shape& shape, bool onSheets) {
    PatternSettings settings;
    if (onSheets) {
        settings.material.kind = MaterialKind::Sheet;
        settings.material.sheetWidth = 500;
        settings.material.sheetHeight = 750;
    }
    auto pattern = BuildPattern(shape, settings, GermanComma());
    EXPECT_TRUE(pattern.ok());
    return pattern.value();
}

const Rgb kPrimaries[] = {{220, 30, 30}, {30, 200, 30}, {30, 30, 220}};

Rgb PrimaryOf(int gore, std::size_t piece) { return kPrimaries[(gore + piece) % 3]; }

// The x of the polyline at height y, where it runs between two of its points.
bool XAt(const SidePolyline& line, double y, double& x) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const SidePoint& a = line[i];
        const SidePoint& b = line[i + 1];
        if (a.x < 0 || b.x < 0 || (a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
        // Only where the meridian is steep enough for a row to fix its edge.
        if (std::abs((b.x - a.x) / (b.y - a.y)) > 1.5) return false;
        x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        return true;
    }
    return false;
}

TEST(EnvelopeRender, SideOnTheOutlineIsTheSideViewsMeridian) {
    for (const Case& c : Shapes()) {
        SCOPED_TRACE(c.name);
        const Pattern pattern = PatternOf(*c.shape, false);
        const EnvelopeMesh mesh = BuildEnvelopeMesh(*c.shape, pattern, 200, 4);
        const EnvelopeImage image =
            RenderEnvelope(mesh, PrimaryOf, {0, 0, 1}, 800, 600, {255, 255, 255});
        const EnvelopeSideView side = BuildShapeSideView(*c.shape, GermanComma());
        int rows = 0;
        for (int row = 0; row < image.height; ++row) {
            const double y = mesh.height / 2 + (image.centreY - (row + 0.5)) / image.scale;
            double x = 0;
            if (!XAt(side.outline, y, x)) continue;
            int right = -1;
            for (int col = 0; col < image.width; ++col) {
                if (image.panels[static_cast<std::size_t>(row) * image.width + col] >= 0) {
                    right = col;
                }
            }
            ASSERT_GE(right, 0) << "row " << row;
            EXPECT_NEAR(right + 1, image.centreX + image.scale * x, 2.0) << "row " << row;
            ++rows;
        }
        EXPECT_GT(rows, 100);
    }
}

// Seen from several sides, the pixel under each front panel's middle names that panel and
// shows the hue of the fabric the plan gives it, for each of the plan's patterns.
TEST(EnvelopeRender, IdBufferAndShadingNameThePanelUnderEachPoint) {
    const std::vector<Rgb> fabrics(std::begin(kPrimaries), std::end(kPrimaries));
    for (const Case& c : Shapes()) {
        SCOPED_TRACE(c.name);
        const Pattern pattern = PatternOf(*c.shape, true);
        ASSERT_GT(pattern.pieces.size(), 3u);
        const EnvelopeMesh mesh = BuildEnvelopeMesh(*c.shape, pattern, 240, 8);
        for (const ColourPattern plan :
             {ColourPattern::Single, ColourPattern::Gores, ColourPattern::Rings,
              ColourPattern::Checker, ColourPattern::Diagonal}) {
            SCOPED_TRACE(static_cast<int>(plan));
            const FabricGrid grid = PatternGrid(plan, 3, pattern.goreCount, pattern.pieces);
            const PanelColour colour = PlanColours(fabrics, grid);
            for (const EnvelopeView view :
                 {EnvelopeView{0, 0, 1}, EnvelopeView{37, 20, 1.5}, EnvelopeView{200, -10, 1}}) {
                const EnvelopeImage image =
                    RenderEnvelope(mesh, colour, view, 800, 600, {255, 255, 255});
                // Each panel's middle: of its cells, the one nearest the mean of their middles
                // (the mean itself lies inside the curved envelope, not on it).
                const auto middleOf = [](const MeshCell& cell) {
                    Point3 m;
                    for (const Point3& p : cell.corners) {
                        m = {m.x + p.x / 4, m.y + p.y / 4, m.z + p.z / 4};
                    }
                    return m;
                };
                std::map<std::pair<int, std::size_t>, std::pair<Point3, int>> sums;
                for (const MeshCell& cell : mesh.cells) {
                    auto& [sum, n] = sums[{cell.gore, cell.piece}];
                    const Point3 m = middleOf(cell);
                    sum = {sum.x + m.x, sum.y + m.y, sum.z + m.z};
                    ++n;
                }
                std::map<std::pair<int, std::size_t>, std::pair<const MeshCell*, double>> middles;
                for (const MeshCell& cell : mesh.cells) {
                    const auto& [sum, n] = sums[{cell.gore, cell.piece}];
                    const Point3 m = middleOf(cell);
                    const double away =
                        std::hypot(m.x - sum.x / n, m.y - sum.y / n, m.z - sum.z / n);
                    auto [it, fresh] = middles.try_emplace({cell.gore, cell.piece}, &cell, away);
                    if (!fresh && away < it->second.second) it->second = {&cell, away};
                }
                int checked = 0;
                for (const auto& [key, value] : middles) {
                    const MeshCell& cell = *value.first;
                    const Point3 middle = middleOf(cell);
                    const Point3 seen = IntoView(mesh, view, middle);
                    // Facing the viewer: the outward normal of the cell turned towards the eye.
                    Point3 c[4];
                    for (int k = 0; k < 4; ++k) c[k] = IntoView(mesh, view, cell.corners[k]);
                    const Point3 u{c[1].x - c[0].x, c[1].y - c[0].y, c[1].z - c[0].z};
                    const Point3 v{c[3].x - c[0].x, c[3].y - c[0].y, c[3].z - c[0].z};
                    const Point3 normal{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z,
                                        u.x * v.y - u.y * v.x};
                    if (normal.z < 0.5 * std::hypot(normal.x, normal.y, normal.z)) continue;
                    const int col = static_cast<int>(image.centreX + image.scale * seen.x);
                    const int row = static_cast<int>(image.centreY - image.scale * seen.y);
                    if (col < 0 || row < 0 || col >= image.width || row >= image.height) continue;
                    const std::size_t at = static_cast<std::size_t>(row) * image.width + col;
                    const std::int32_t panel = static_cast<std::int32_t>(
                        static_cast<std::size_t>(key.first - 1) * mesh.pieceCount + key.second);
                    // A panel narrower than a few pixels may show its seam there instead.
                    if (image.panels[at] != panel) {
                        ADD_FAILURE() << "view " << view.azimuth << " gore " << key.first
                                      << " piece " << pattern.pieces[key.second].id << " at "
                                      << middle.z << " shows " << image.panels[at];
                        continue;
                    }
                    const Rgb want = fabrics[static_cast<std::size_t>(
                        grid[static_cast<std::size_t>(key.first - 1)][key.second])];
                    const Rgb got = image.pixels[at];
                    const auto strongest = [](Rgb p) {
                        return p.red >= p.green && p.red >= p.blue ? 0 : p.green >= p.blue ? 1 : 2;
                    };
                    EXPECT_EQ(strongest(got), strongest(want));
                    ++checked;
                }
                EXPECT_GT(checked, 10);
            }
        }
    }
}

// Seams are thin lines between panels; where gores are a pixel or two wide, lines drawn at
// every change of panel would cover the fabric: a white envelope of 999 gores would look
// dark grey.
TEST(EnvelopeRender, NarrowGoresKeepTheirFabricsBrightness) {
    const auto meanBrightness = [](int gores) {
        const ShapePtr sphere =
            MakeSphere(1500, {300, 0, static_cast<double>(gores)}, GermanComma()).value();
        const Pattern pattern = PatternOf(*sphere, false);
        const EnvelopeMesh mesh = BuildEnvelopeMesh(*sphere, pattern, 60, 2);
        const auto white = [](int, std::size_t) { return Rgb{255, 255, 255}; };
        const EnvelopeImage image = RenderEnvelope(mesh, white, {0, 0, 1}, 400, 400, {0, 0, 0});
        double sum = 0.0;
        int count = 0;
        for (std::size_t i = 0; i < image.panels.size(); ++i) {
            if (image.panels[i] < 0) continue;
            sum += image.pixels[i].green;
            ++count;
        }
        return sum / count;
    };
    const double few = meanBrightness(12);
    const double many = meanBrightness(999);
    EXPECT_GT(many, 0.9 * few) << "12 gores " << few << ", 999 gores " << many;
}

TEST(EnvelopeMesh, EveryPieceOfEveryGoreHasCellsAndEveryGoreIsFlat) {
    const ShapePtr sphere = MakeSphere(1500, {300, 0, 12}, GermanComma()).value();
    const Pattern pattern = PatternOf(*sphere, true);
    const EnvelopeMesh mesh = BuildEnvelopeMesh(*sphere, pattern, 300, 8);
    std::map<std::pair<int, std::size_t>, int> cells;
    // The seam radius at each height: the farthest corner there.
    std::map<long long, double> seam;
    const auto level = [](const Point3& p) { return std::llround(p.z * 1000); };
    for (const MeshCell& cell : mesh.cells) {
        ++cells[{cell.gore, cell.piece}];
        for (const Point3& p : cell.corners) {
            double& radius = seam[level(p)];
            radius = std::max(radius, std::hypot(p.x, p.y));
        }
    }
    EXPECT_EQ(cells.size(), pattern.pieces.size() * 12);
    // A flat strip between two seams: every point of gore g lies on the chord, at
    // ρ·cos(π/N) from the axis measured towards the gore's middle.
    const double half = 3.141592653589793 / 12;
    for (const MeshCell& cell : mesh.cells) {
        const double middle = (2 * cell.gore - 1) * half;
        for (const Point3& p : cell.corners) {
            const double towards = p.x * std::cos(middle) + p.y * std::sin(middle);
            EXPECT_NEAR(towards, seam[level(p)] * std::cos(half), 1e-6 * mesh.maxRadius);
        }
    }
}

}  // namespace
