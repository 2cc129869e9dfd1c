// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/design_boxes.h"

#include "core/number_format.h"
#include "core/plain_number.h"

namespace files {
namespace {

constexpr core::InputField kBoxFields[5] = {
    core::InputField::Alpha, core::InputField::OpeningRadius, core::InputField::SphereRadius,
    core::InputField::TopRadius, core::InputField::GoreCount};

// Plain digits, so that the box reads back as exactly the number in the file, however
// small or large; a design read from a file holds finite numbers only.
std::string BoxText(double value, const core::Locale& locale) {
    const core::Result<std::string> text = core::PlainNumberText(value, locale);
    return text ? text.value() : core::DisplayText(value, locale);
}

}  // namespace

BoxTexts DesignBoxTexts(const Design& d, const core::Locale& locale) {
    return {BoxText(d.alpha, locale), BoxText(d.openingRadius, locale),
            BoxText(d.sphereRadius, locale), BoxText(d.topRadius, locale),
            BoxText(d.gores, locale)};
}

core::Result<BoxNumbers> DesignBoxNumbers(const BoxTexts& texts, const core::Locale& locale) {
    BoxNumbers numbers{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const core::Result<double> number =
            core::TryNumberFromText(texts[i], locale, kBoxFields[i]);
        if (!number) return number.error();
        numbers[i] = number.value();
    }
    return numbers;
}

Design WithBoxNumbers(Design design, const BoxNumbers& numbers) {
    design.alpha = numbers[0];
    design.openingRadius = numbers[1];
    design.sphereRadius = numbers[2];
    design.topRadius = numbers[3];
    design.gores = numbers[4];
    return design;
}

}  // namespace files
