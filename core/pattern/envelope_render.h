// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The envelope drawn into an image by software, so that it works without a graphics card,
// offscreen and under a virtual display: a depth buffer per pixel, each cell shaded in its
// panel's colour by one light, the seams between panels as thin dark lines, and beside the
// colours an id buffer that names the panel under each pixel (for painting by click).
//
// The view looks at the envelope from `azimuth` degrees about its axis and `elevation`
// degrees above its middle, without perspective, so that lengths keep one scale: at azimuth
// 0 and elevation 0 the seam at x > 0 lies on the image's right edge of the envelope, and the
// outline is the meridian through the seams.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/pattern/envelope_mesh.h"
#include "core/pattern/rgb.h"

namespace core::pattern {

struct EnvelopeView {
    double azimuth = 0.0;    // degrees about the axis, counter-clockwise seen from above
    double elevation = 0.0;  // degrees, the eye above (positive) or below the middle
    double zoom = 1.0;       // 1: the whole envelope fills the image's shorter side
};

struct EnvelopeImage {
    int width = 0;
    int height = 0;
    std::vector<double> depth;         // nearness of what each pixel shows, kept between frames
    std::vector<Rgb> pixels;           // row by row from the top
    std::vector<std::int32_t> panels;  // (gore − 1) × pieces + piece, −1 where no envelope
    // Where a point of the envelope lands: column = centreX + scale·(its x across the view),
    // row = centreY − scale·(its height in the view).
    double scale = 0.0;  // pixels per mm
    double centreX = 0.0;
    double centreY = 0.0;
};

// The first view of the window's tab and of --picture: a little from above, a seam towards
// the viewer's right; behind the balloon a pale sky, against which a white fabric shows.
inline constexpr EnvelopeView kFirstEnvelopeView{20.0, 15.0, 1.0};
inline constexpr Rgb kEnvelopeBackground{214, 226, 238};

// The colour of a piece of a gore (gore 1 … N, piece index into the pattern's pieces).
using PanelColour = std::function<Rgb(int gore, std::size_t piece)>;

// Each panel in the colour of its fabric by the plan: `grid[gore − 1][piece]` indexes
// `fabrics`; a panel the grid does not name is in the first fabric's colour.
PanelColour PlanColours(std::vector<Rgb> fabrics, std::vector<std::vector<int>> grid);

// Draws the mesh at `width` × `height` pixels (each at least 1) on `background`.
EnvelopeImage RenderEnvelope(const EnvelopeMesh& mesh, const PanelColour& colour,
                             const EnvelopeView& view, int width, int height, Rgb background);

// The same into `image` at its width and height, reusing its buffers: a view that turns draws
// frame after frame without asking for memory.
void RenderEnvelopeInto(const EnvelopeMesh& mesh, const PanelColour& colour,
                        const EnvelopeView& view, Rgb background, EnvelopeImage& image);

// The point of the envelope turned into the view: x across (to the right), y up, z towards
// the viewer; the envelope's middle at the origin.
Point3 IntoView(const EnvelopeMesh& mesh, const EnvelopeView& view, const Point3& point);

}  // namespace core::pattern
