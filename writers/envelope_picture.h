// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 3D view of the envelope as a PNG file, for sharing and for the builder's notes: the same
// drawing as the pattern window's "3D" tab, square, at full detail.

#include <QString>

#include "core/pattern/envelope_render.h"
#include "core/pattern/pattern.h"
#include "core/pattern/shape.h"
#include "io/save_file.h"

namespace writers {

inline constexpr int kPictureSide = 1000;  // pixels

io::SaveResult WriteEnvelopePicture(const QString& path, const core::pattern::Shape& shape,
                                    const core::pattern::Pattern& pattern,
                                    const core::pattern::EnvelopeView& view,
                                    const core::pattern::PanelColour& colour);

}  // namespace writers
