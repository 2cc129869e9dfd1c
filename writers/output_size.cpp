// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/output_size.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "texts/pattern_file_texts.h"

namespace writers {

namespace {

QString Grouped(double value, const core::Locale& locale) {
    QString digits = QString::fromStdString(core::FixedText(value, 0, locale));
    // Grouping applies only where the decimal separator is a comma.
    if (locale.decimalSeparator != ',') return digits;
    const qsizetype first = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Points go in every three digits from the right, stopping before a leading minus: "-1234567"
    // becomes "-1.234.567".
    for (qsizetype at = digits.size() - 3; at > first; at -= 3) {
        digits.insert(at, QLatin1Char('.'));
    }
    return digits;
}

}  // namespace

// Negative page counts are estimated as zero bytes.
double EstimatedPdfBytes(int pages) { return std::max(0, pages) * kPdfBytesPerPage; }

bool IsLargeOutput(int pages) {
    return pages > kLargeOutputPages || EstimatedPdfBytes(pages) > kLargeOutputBytes;
}

QString OutputSizeText(int pages, const core::Locale& locale) {
    // Whole megabytes, at least 1: 19051 pages gives 38.1e6 bytes, shown as 38.
    const double megabytes = std::max(1.0, std::round(EstimatedPdfBytes(pages) / 1e6));
    return texts::PagesAndSize(Grouped(pages, locale), Grouped(megabytes, locale));
}

}  // namespace writers
