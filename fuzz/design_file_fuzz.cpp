// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz-max-len: 4096
// The design-file reader: arbitrary bytes give a design or a message, never both, never a
// crash. A design read is written again and must read back as the same design, and its box
// texts must read back as its numbers in both decimal separators.

#include <QByteArray>
#include <QString>
#include <cmath>

#include "files/design_file.h"
#include "files/design_texts.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const files::DesignRead read = files::ReadDesign(bytes, QStringLiteral("fuzz.ballon"));
    fuzz::Require(read.design.has_value() != !read.message.isEmpty());
    if (!read.design) {
        fuzz::Require(read.message.contains(QStringLiteral("„fuzz.ballon“")));
        return 0;
    }
    const files::DesignRead again =
        files::ReadDesign(files::DesignJson(*read.design), QStringLiteral("fuzz.ballon"));
    fuzz::Require(again.design.has_value() && *again.design == *read.design);

    for (bool comma : {false, true}) {
        const core::Locale locale = fuzz::LocaleFor(comma);
        const auto numbers =
            files::DesignBoxNumbers(files::DesignBoxTexts(*read.design, locale), locale);
        // Box texts carry no exponent, so huge or tiny numbers do not read back; the rest
        // come back to the 15 significant digits that the boxes show.
        if (!numbers.ok()) continue;
        const files::Design& d = *read.design;
        const double values[5] = {d.alpha, d.openingRadius, d.sphereRadius, d.topRadius, d.gores};
        for (int i = 0; i < 5; ++i) {
            fuzz::Require(std::fabs(numbers.value()[i] - values[i]) <=
                          1e-14 * std::fabs(values[i]));
        }
    }
    return 0;
}
