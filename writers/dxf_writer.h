// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern as DXF (AutoCAD 2000) at 1:1, in millimetres, centimetres or inches ($INSUNITS
// 4, 5 or 1, the coordinates in that unit), one layer per kind of line, closed polylines for
// the outlines.

#include <QIODevice>
#include <QString>
#include <vector>

#include "core/pattern/paper_settings.h"
#include "writers/layer_style.h"
#include "writers/pattern_drawing.h"

namespace writers {

// dxflib writes only to a file name: the file goes to a temporary name beside `path` and
// replaces `path` once complete. Empty on success, a German message otherwise; on failure
// an existing file at `path` is left as it was.
// Writes the DXF into an open device; an empty text, or the German cause where it could not
// be made.
// `styles` names and draws the drawing's layers; a layer without a DXF name is left out.
QString FillDxf(QIODevice& device, const PatternDrawing& drawing,
                const std::vector<Label>& titleBlock,
                core::pattern::DxfUnit unit = core::pattern::DxfUnit::Millimetre,
                const LayerStyles& styles = kLayerStyles);

QString WriteDxfFile(const QString& path, const PatternDrawing& drawing,
                     const std::vector<Label>& titleBlock,
                     core::pattern::DxfUnit unit = core::pattern::DxfUnit::Millimetre);

}  // namespace writers
