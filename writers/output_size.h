// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How big a tiled print gets, estimated from its page count, and when that is big enough to
// say so before writing: the window asks, the command line warns.

#include <QString>

#include "core/locale.h"

namespace writers {

inline constexpr int kLargeOutputPages = 1000;
inline constexpr double kLargeOutputBytes = 100e6;
// Measured on the default gore: 1.7–2.0 kB per page of the tiled PDF.
inline constexpr double kPdfBytesPerPage = 2000.0;

double EstimatedPdfBytes(int pages);

// More than 1000 pages or more than 100 MB.
bool IsLargeOutput(int pages);

// "19.051 Seiten, etwa 38 MB": thousands grouped with "." where the decimal separator is a
// comma; with the decimal point, ungrouped, since either mark would read as a decimal there.
QString OutputSizeText(int pages, const core::Locale& locale);

}  // namespace writers
