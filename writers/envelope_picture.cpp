// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/envelope_picture.h"

#include <QIODevice>
#include <QImage>

#include "core/pattern/envelope_mesh.h"

namespace writers {

io::SaveResult WriteEnvelopePicture(const QString& path, const core::pattern::Shape& shape,
                                    const core::pattern::Pattern& pattern,
                                    const core::pattern::EnvelopeView& view,
                                    const core::pattern::PanelColour& colour) {
    // Builds the envelope's mesh, then renders it to a square of kPictureSide pixels on the
    // envelope background.
    const core::pattern::EnvelopeMesh mesh = core::pattern::BuildEnvelopeMesh(
        shape, pattern, core::pattern::kViewRings, core::pattern::kViewColumns);
    const core::pattern::EnvelopeImage image = core::pattern::RenderEnvelope(
        mesh, colour, view, kPictureSide, kPictureSide, core::pattern::kEnvelopeBackground);
    // The buffer is read as tightly packed three-byte RGB rows of width × 3 bytes; the assert
    // keeps a padded Rgb from skewing the rows.
    static_assert(sizeof(core::pattern::Rgb) == 3);
    // QImage wraps image.pixels without copying, so image must outlive picture; both live until
    // the function returns.
    const QImage picture(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                         image.height, image.width * 3, QImage::Format_RGB888);
    return io::SaveFile(path, [&](QIODevice& device) -> std::optional<io::WriteCause> {
        // A failed write of the device itself is found by the caller.
        if (!picture.save(&device, "PNG")) return io::WriteCause::NotWritten;
        return std::nullopt;
    });
}

}  // namespace writers
