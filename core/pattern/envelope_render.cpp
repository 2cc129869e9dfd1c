// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/envelope_render.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core::pattern {

namespace {

constexpr double kDegrees = 3.141592653589793 / 180.0;
constexpr double kAmbient = 0.35;  // light that reaches a panel turned away from the lamp
constexpr double kSeamShade = 0.45;

Point3 Minus(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Point3 CrossOf(const Point3& a, const Point3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Screen {
    double x, y, depth;
};

// Fills one triangle into the buffers where it lies nearer than what is there: row by row,
// only the pixels whose middles lie inside it, the depth from the triangle's plane.
void Fill(EnvelopeImage& image, std::vector<double>& depth, const Screen& a, const Screen& b,
          const Screen& c, Rgb rgb, std::int32_t panel) {
    const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0.0) return;
    // The depth's slope across and down the image.
    const double dzdx =
        ((b.depth - a.depth) * (c.y - a.y) - (c.depth - a.depth) * (b.y - a.y)) / area;
    const double dzdy =
        ((c.depth - a.depth) * (b.x - a.x) - (b.depth - a.depth) * (c.x - a.x)) / area;
    const Screen* corner[3] = {&a, &b, &c};
    const double top = std::min({a.y, b.y, c.y});
    const double bottom = std::max({a.y, b.y, c.y});
    const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
    const int y1 = std::min(image.height - 1, static_cast<int>(std::floor(bottom - 0.5)));
    for (int y = y0; y <= y1; ++y) {
        const double py = y + 0.5;
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        for (int k = 0; k < 3; ++k) {
            const Screen& p = *corner[k];
            const Screen& q = *corner[(k + 1) % 3];
            if ((p.y <= py) == (q.y <= py)) {
                if (p.y == py) {
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                }
                continue;
            }
            const double x = p.x + (py - p.y) * (q.x - p.x) / (q.y - p.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(right >= left)) continue;
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5)));
        const int x1 = std::min(image.width - 1, static_cast<int>(std::floor(right - 0.5)));
        std::size_t at = static_cast<std::size_t>(y) * image.width + x0;
        double z = a.depth + dzdx * (x0 + 0.5 - a.x) + dzdy * (py - a.y);
        for (int x = x0; x <= x1; ++x, ++at, z += dzdx) {
            if (z <= depth[at]) continue;
            depth[at] = z;
            image.pixels[at] = rgb;
            image.panels[at] = panel;
        }
    }
}

std::uint8_t Shaded(std::uint8_t channel, double light) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(channel * light), 0L, 255L));
}

}  // namespace

namespace {

// The view's turn and tilt, worked out once per frame.
struct Camera {
    double cosA, sinA, cosE, sinE, middle;

    Camera(const EnvelopeMesh& mesh, const EnvelopeView& view)
        : cosA(std::cos(view.azimuth * kDegrees)),
          sinA(std::sin(view.azimuth * kDegrees)),
          cosE(std::cos(view.elevation * kDegrees)),
          sinE(std::sin(view.elevation * kDegrees)),
          middle(mesh.height / 2) {}

    // Turn the envelope by −azimuth about its axis, so that the seam at that azimuth faces
    // the viewer's right, then tilt it towards the viewer by the elevation; y > 0 lies away
    // from the viewer before the tilt.
    Point3 operator()(const Point3& p) const {
        const double x = p.x * cosA + p.y * sinA;
        const double y = -p.x * sinA + p.y * cosA;
        const double z = p.z - middle;
        return {x, z * cosE + y * sinE, -y * cosE + z * sinE};
    }
};

}  // namespace

PanelColour PlanColours(std::vector<Rgb> fabrics, std::vector<std::vector<int>> grid) {
    if (fabrics.empty()) fabrics.push_back(Rgb{});
    return [fabrics = std::move(fabrics), grid = std::move(grid)](int gore, std::size_t piece) {
        const auto row = static_cast<std::size_t>(gore - 1);
        if (row < grid.size() && piece < grid[row].size()) {
            const auto index = static_cast<std::size_t>(grid[row][piece]);
            if (index < fabrics.size()) return fabrics[index];
        }
        return fabrics.front();
    };
}

Point3 IntoView(const EnvelopeMesh& mesh, const EnvelopeView& view, const Point3& point) {
    return Camera(mesh, view)(point);
}

EnvelopeImage RenderEnvelope(const EnvelopeMesh& mesh, const PanelColour& colour,
                             const EnvelopeView& view, int width, int height, Rgb background) {
    EnvelopeImage image;
    image.width = width;
    image.height = height;
    RenderEnvelopeInto(mesh, colour, view, background, image);
    return image;
}

void RenderEnvelopeInto(const EnvelopeMesh& mesh, const PanelColour& colour,
                        const EnvelopeView& view, Rgb background, EnvelopeImage& image) {
    image.width = std::max(image.width, 1);
    image.height = std::max(image.height, 1);
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    image.pixels.assign(count, background);
    image.panels.assign(count, -1);
    image.depth.assign(count, -std::numeric_limits<double>::infinity());
    std::vector<double>& depth = image.depth;
    const Camera camera(mesh, view);

    // The envelope's bounding sphere about its middle fills the shorter side at zoom 1.
    const double reach = std::hypot(mesh.maxRadius, mesh.height / 2);
    const double side = std::min(image.width, image.height);
    image.scale = reach > 0 ? 0.5 * side * 0.95 * std::max(view.zoom, 1e-3) / reach : 1.0;
    image.centreX = image.width / 2.0;
    image.centreY = image.height / 2.0;

    // One lamp above the viewer's left shoulder, in view coordinates.
    const Point3 lamp{-0.4, 0.5, 0.77};
    const double lampLength = std::sqrt(lamp.x * lamp.x + lamp.y * lamp.y + lamp.z * lamp.z);
    std::vector<Screen> corners(4);
    for (const MeshCell& cell : mesh.cells) {
        Point3 turned[4];
        for (int k = 0; k < 4; ++k) {
            turned[k] = camera(cell.corners[k]);
            corners[k] = {image.centreX + image.scale * turned[k].x,
                          image.centreY - image.scale * turned[k].y, turned[k].z};
        }
        Point3 normal = CrossOf(Minus(turned[1], turned[0]), Minus(turned[3], turned[0]));
        if (normal.x == 0 && normal.y == 0 && normal.z == 0) {
            normal = CrossOf(Minus(turned[2], turned[1]), Minus(turned[3], turned[1]));
        }
        const double length =
            std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
        // Both sides are lit alike: through the mouth the inside shows.
        const double facing =
            length > 0 ? std::abs(normal.x * lamp.x + normal.y * lamp.y + normal.z * lamp.z) /
                             (length * lampLength)
                       : 0.0;
        const double light = kAmbient + (1.0 - kAmbient) * facing;
        const Rgb base = colour(cell.gore, cell.piece);
        const Rgb rgb{Shaded(base.red, light), Shaded(base.green, light), Shaded(base.blue, light)};
        const auto panel = static_cast<std::int32_t>(
            static_cast<std::size_t>(cell.gore - 1) * mesh.pieceCount + cell.piece);
        Fill(image, depth, corners[0], corners[1], corners[2], rgb, panel);
        Fill(image, depth, corners[0], corners[2], corners[3], rgb, panel);
    }
    // Seams: where the panel changes from one pixel to the next, the nearer one darkens. Only
    // the id buffer is read, so the colours change in place. Where a panel is narrower than
    // three pixels across the seam, it has none: with hundreds of gores the lines would cover
    // every colour.
    const auto wide = [&image](std::size_t at, std::size_t step, int before) {
        const std::int32_t here = image.panels[at];
        return before >= 2 && image.panels[at - step] == here &&
               image.panels[at - 2 * step] == here;
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
            const std::int32_t here = image.panels[at];
            if (here < 0) continue;
            const std::size_t row = static_cast<std::size_t>(image.width);
            const bool seam = (x + 1 < image.width && image.panels[at + 1] >= 0 &&
                               image.panels[at + 1] != here && wide(at, 1, x)) ||
                              (y + 1 < image.height && image.panels[at + row] >= 0 &&
                               image.panels[at + row] != here && wide(at, row, y));
            if (!seam) continue;
            Rgb& p = image.pixels[at];
            p = {Shaded(p.red, kSeamShade), Shaded(p.green, kSeamShade),
                 Shaded(p.blue, kSeamShade)};
        }
    }
}

}  // namespace core::pattern
