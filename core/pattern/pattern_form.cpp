// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/pattern_form.h"

#include "core/number_format.h"

namespace core {

// Converts the pattern window's number fields between typed texts and setting values.
// ReadPatternForm starts from the base values and, for each number row of the settings table that
// applies and has a text, parses it in the locale and checks it against the row's bounds. A value
// that passes both is stored; otherwise the row's problem carries the typed text and the base
// value stays. PatternFormTextsOf writes every number row's value back as display text.
PatternFormReading ReadPatternForm(const PatternFormTexts& texts, const Locale& locale) {
    PatternFormReading out;
    out.values = texts.base;
    for (const pattern::SettingRow& row : pattern::SettingRows()) {
        if (row.kind != pattern::ValueKind::Number) continue;
        if (!pattern::Applies(texts.base, row.id)) continue;
        const auto text = texts.numbers.find(row.id);
        if (text == texts.numbers.end()) continue;
        const auto value = TryNumberFromText(text->second, locale);
        if (!value.ok()) {
            out.problems.push_back({ErrorKind::Conversion, text->second, row.id});
            continue;
        }
        if (auto problem = pattern::CheckSetting(row.id, value.value())) {
            problem->text = text->second;
            out.problems.push_back(*problem);
            continue;
        }
        pattern::SetValue(out.values, row.id, value.value());
    }
    return out;
}

PatternFormTexts PatternFormTextsOf(const PatternFormValues& values, const Locale& locale) {
    PatternFormTexts texts;
    texts.base = values;
    for (const pattern::SettingRow& row : pattern::SettingRows()) {
        // Rows that do not apply get a text as well; ReadPatternForm skips them, so reading these
        // texts back leaves their base values as they were.
        if (row.kind != pattern::ValueKind::Number) continue;
        const double value = pattern::ValueOf(values, row.id);
        texts.numbers[row.id] = DisplayText(value, locale);
    }
    return texts;
}

}  // namespace core
