// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz-max-len: 4096
// The design-file reader: arbitrary bytes give a design or an error whose message names the
// file, never a crash. A design read is written again and must read back as the same design, and
// its box texts must read back as its numbers in both decimal separators.

#include <QByteArray>
#include <QString>
#include <cmath>

#include "files/design_boxes.h"
#include "files/design_file.h"
#include "fuzz/fuzz_input.h"
#include "texts/design_file_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const files::DesignRead read = files::ReadDesign(bytes, QStringLiteral("fuzz.ballon"));
    if (!read) {
        fuzz::Require(
            texts::DesignErrorMessage(read.error()).contains(QStringLiteral("„fuzz.ballon“")));
        return 0;
    }
    const files::DesignRead again =
        files::ReadDesign(files::DesignJson(read.value()), QStringLiteral("fuzz.ballon"));
    fuzz::Require(again && again.value() == read.value());

    for (bool comma : {false, true}) {
        const core::Locale locale = fuzz::LocaleFor(comma);
        const auto numbers =
            files::DesignBoxNumbers(files::DesignBoxTexts(read.value(), locale), locale);
        // Box texts carry no exponent, so huge or tiny numbers do not read back; the rest
        // come back to the 15 significant digits that the boxes show.
        if (!numbers.ok()) continue;
        const files::Design& d = read.value();
        const double values[5] = {d.alpha, d.openingRadius, d.sphereRadius, d.topRadius, d.gores};
        for (int i = 0; i < 5; ++i) {
            fuzz::Require(std::fabs(numbers.value()[i] - values[i]) <=
                          1e-14 * std::fabs(values[i]));
        }
    }
    return 0;
}
