// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern as SVG at 1:1: width and height in mm, a viewBox in mm, one Inkscape layer
// per kind of line, shapes directly in their layer with coordinates in mm.

#include <QByteArray>
#include <vector>

#include "writers/pattern_drawing.h"

namespace writers {

QByteArray SvgDocument(const PatternDrawing& drawing, const std::vector<Label>& titleBlock);

}  // namespace writers
