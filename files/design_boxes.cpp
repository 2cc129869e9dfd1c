// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/design_boxes.h"

#include "core/number_format.h"
#include "core/plain_number.h"

namespace files {
namespace {

// Plain digits, so that the box reads back as exactly the number in the file, however
// small or large; a design read from a file holds finite numbers only.
std::string BoxText(double value, const core::Locale& locale) {
    const core::Result<std::string> text = core::PlainNumberText(value, locale);
    return text ? text.value() : core::DisplayText(value, locale);
}

}  // namespace

BoxTexts DesignBoxTexts(const Design& d, const core::Locale& locale) {
    BoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = BoxText(d.*NumberOf(core::kDesignInputs[i]), locale);
    }
    return texts;
}

core::Result<BoxNumbers> DesignBoxNumbers(const BoxTexts& texts, const core::Locale& locale) {
    BoxNumbers numbers{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const core::Result<double> number =
            core::TryNumberFromText(texts[i], locale, core::kDesignInputs[i].field);
        if (!number) return number.error();
        numbers[i] = number.value();
    }
    return numbers;
}

Design WithBoxNumbers(Design design, const BoxNumbers& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        design.*NumberOf(core::kDesignInputs[i]) = numbers[i];
    }
    return design;
}

}  // namespace files
