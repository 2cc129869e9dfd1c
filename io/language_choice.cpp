// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/language_choice.h"

#include <QSettings>

namespace io {
namespace {

// The settings of the recent designs: one file for the program's choices.
const char* const kOrganization = "Ballonschnitt";
const char* const kApplication = "ballonschnitt";
// One key holds the choice, stored as the code "de" or "en".
const char* const kKey = "language";
const char* const kGerman = "de";
const char* const kEnglish = "en";

}  // namespace

// Any stored text other than these two exact codes gives none, so the system's languages decide.
std::optional<Language> ChosenLanguage() {
    const QString kept = QSettings(kOrganization, kApplication).value(kKey).toString();
    if (kept == QLatin1String(kGerman)) return Language::German;
    if (kept == QLatin1String(kEnglish)) return Language::English;
    return std::nullopt;
}

// Removing the key, rather than storing a value, is what lets ChosenLanguage report none again.
void KeepLanguageChoice(std::optional<Language> choice) {
    QSettings settings(kOrganization, kApplication);
    if (!choice) {
        settings.remove(kKey);
        return;
    }
    settings.setValue(kKey, QLatin1String(*choice == Language::English ? kEnglish : kGerman));
}

// value_or takes its argument first, so the system's languages are read even when a choice is
// kept.
Language StartLanguage() { return ChosenLanguage().value_or(SystemLanguage()); }

}  // namespace io
