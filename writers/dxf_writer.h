// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern as DXF (AutoCAD 2000) at 1:1, in millimetres, centimetres or inches ($INSUNITS
// 4, 5 or 1, the coordinates in that unit), one layer per kind of line, closed polylines for
// the outlines.

#include <QIODevice>
#include <QString>
#include <optional>
#include <vector>

#include "core/pattern/paper_settings.h"
#include "io/save_file.h"
#include "writers/layer_style.h"
#include "writers/pattern_drawing.h"

namespace writers {

// Writes the DXF into an open device; nothing, or the cause where it could not be made.
// `styles` names and draws the drawing's layers; a layer without a DXF name is left out.
std::optional<io::WriteCause> FillDxf(
    QIODevice& device, const PatternDrawing& drawing, const std::vector<Label>& titleBlock,
    core::pattern::DxfUnit unit = core::pattern::DxfUnit::Millimetre,
    const LayerStyles& styles = kLayerStyles);

// Several drawings in one file, each on its own set of `styles`' layers whose names end in its
// number from 1: "ZUSCHNITT-1", "ZUSCHNITT-2" …
std::optional<io::WriteCause> FillDxfLayerSets(
    QIODevice& device, const std::vector<PatternDrawing>& drawings,
    core::pattern::DxfUnit unit = core::pattern::DxfUnit::Millimetre,
    const LayerStyles& styles = kLayerStyles);

// On failure an existing file at `path` is left as it was.
io::SaveResult WriteDxfFile(const QString& path, const PatternDrawing& drawing,
                            const std::vector<Label>& titleBlock,
                            core::pattern::DxfUnit unit = core::pattern::DxfUnit::Millimetre);

}  // namespace writers
