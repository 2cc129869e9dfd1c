// SPDX-License-Identifier: GPL-3.0-or-later
// A profile file as a builder might write it, and the shapes' own numbers: arbitrary bytes
// through the profile reader, the spline and the sphere and natural shape at the sizes read
// from the bytes. Nothing may crash or hang; a profile that reads has finite points, a shape
// that is made has a finite, positive length within the labels' range and a finite volume,
// and an error names lines within the file. A profile shape is then drawn in 3D, as the
// window's tab and --picture draw it, from a view the bytes choose: every pixel names a panel
// of the pattern or none.
// fuzz-max-len: 1024

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/pattern/envelope_mesh.h"
#include "core/pattern/envelope_render.h"
#include "core/pattern/pattern.h"
#include "core/pattern/shapes.h"
#include "fuzz/fuzz_input.h"

namespace {

void CheckShape(const core::Result<core::pattern::ShapePtr>& made) {
    if (!made.ok()) return;
    const core::pattern::Shape& shape = *made.value();
    fuzz::Require(std::isfinite(shape.Length()) && shape.Length() > 0 &&
                  shape.Length() <= core::pattern::kLongestMeridian);
    fuzz::Require(std::isfinite(shape.Volume()) && std::isfinite(shape.Height()));
    for (double s : {0.0, shape.TopEdge(), shape.Length() / 2, shape.Length()}) {
        const core::pattern::MeridianPoint p = shape.At(s);
        fuzz::Require(std::isfinite(p.radius) && std::isfinite(p.height) && p.radius >= 0);
    }
}

void CheckPicture(const core::pattern::Shape& shape, const std::uint8_t* data,
                  const core::Locale& locale) {
    const auto pattern = core::pattern::BuildPattern(shape, {}, locale);
    if (!pattern.ok()) return;
    const core::pattern::EnvelopeMesh mesh =
        core::pattern::BuildEnvelopeMesh(shape, pattern.value(), 8, 2);
    const core::pattern::EnvelopeView view{data[1] * 7.0, (data[2] % 181) - 90.0,
                                           0.2 + data[0] / 16.0};
    const core::pattern::EnvelopeImage image = core::pattern::RenderEnvelope(
        mesh, core::pattern::PlanColours({}, {}), view, 24, 16, core::pattern::kEnvelopeBackground);
    const auto panels = static_cast<std::int32_t>(mesh.pieceCount * mesh.goreCount);
    for (const std::int32_t panel : image.panels) fuzz::Require(panel >= -1 && panel < panels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const core::Locale locale = fuzz::LocaleFor(data[0] & 1);
    // The first bytes choose the cut: mouth and top radius and the gore count.
    const core::pattern::EnvelopeCut cut{static_cast<double>(data[1]) * 10,
                                         static_cast<double>(data[2] & 0x3f) * 5,
                                         static_cast<double>(1 + (data[0] >> 1))};
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    const auto profile = core::pattern::ReadProfile(text);
    if (profile.ok()) {
        for (const auto& p : profile.value()) {
            fuzz::Require(std::isfinite(p.radius) && std::isfinite(p.height));
        }
        const auto shape = core::pattern::MakeProfileShape(profile.value(), cut, locale);
        CheckShape(shape);
        if (shape.ok()) CheckPicture(*shape.value(), data, locale);
        // The points' first radius as the sphere's and the natural shape's size.
        if (!profile.value().empty()) {
            const double size = std::abs(profile.value().front().radius);
            CheckShape(core::pattern::MakeSphere(size, cut, locale));
            for (auto kind :
                 {core::pattern::NaturalSize::Volume, core::pattern::NaturalSize::Height,
                  core::pattern::NaturalSize::Diameter}) {
                CheckShape(core::pattern::MakeNaturalShape(kind, size, cut, locale));
            }
        }
    } else {
        // Both lines that a fault names lie within the file.
        for (const int line : {profile.error().line, profile.error().otherLine}) {
            fuzz::Require(line >= 0 && static_cast<std::size_t>(line) <= lines + 1);
        }
    }
    return 0;
}
