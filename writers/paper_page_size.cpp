// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/paper_page_size.h"

#include <QSizeF>

#include "texts/page_texts.h"

namespace writers {

using core::pattern::kPaperKinds;
using core::pattern::PaperKind;
using core::pattern::PaperKindOf;

QPageSize::PageSizeId StandardPageSizeId(PaperKind kind) {
    const core::pattern::PaperKindRow& row = PaperKindOf(kind);
    // A standard row is looked up by the exact millimetre size of its table row; a size Qt has no
    // exact match for also gives Custom.
    if (!row.standard()) return QPageSize::Custom;
    return QPageSize::id(QSizeF(row.width, row.height), QPageSize::Millimeter,
                         QPageSize::ExactMatch);
}

QPageSize PageSizeOf(PaperKind kind, const PageSize& size) {
    // A standard kind ignores `size`; only a non-standard kind builds a page of `size`, under the
    // roll's page name.
    if (PaperKindOf(kind).standard()) return QPageSize(StandardPageSizeId(kind));
    return QPageSize(QSizeF(size.width, size.height), QPageSize::Millimeter, texts::RollPageName(),
                     QPageSize::ExactMatch);
}

std::optional<PaperKind> PaperKindOfPageSize(QPageSize::PageSizeId id) {
    // Custom never maps back to a paper kind; otherwise the first standard row whose id matches is
    // taken.
    if (id == QPageSize::Custom) return std::nullopt;
    for (const core::pattern::PaperKindRow& row : kPaperKinds) {
        if (row.standard() && StandardPageSizeId(row.kind) == id) return row.kind;
    }
    return std::nullopt;
}

}  // namespace writers
