// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper kinds as Qt's page sizes, for the PDF and the printer: both ways, from the one
// table of paper kinds.

#include <QPageSize>
#include <optional>

#include "core/pattern/paper_settings.h"
#include "writers/tile_layout.h"

namespace writers {

// A standard paper as Qt knows it; a roll as a page of `size`, named as a roll.
QPageSize PageSizeOf(core::pattern::PaperKind kind, const PageSize& size);

// The standard paper's page size for the printer dialog; QPageSize::Custom for the roll.
QPageSize::PageSizeId StandardPageSizeId(core::pattern::PaperKind kind);

// The standard paper a printer's page size is; nothing for any other size.
std::optional<core::pattern::PaperKind> PaperKindOfPageSize(QPageSize::PageSizeId id);

}  // namespace writers
