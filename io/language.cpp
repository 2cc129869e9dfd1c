// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/language.h"

#include <atomic>

#include "io/core_locale.h"

namespace io {

namespace {

// Atomic, so a UseLanguage on one thread and an UsedLanguage on another never race.
std::atomic<Language> used{Language::German};

// Matches the language alone or followed by '-' or '_': "de-AT" and "de_CH" name German, "deu"
// does not.
bool Names(const QString& tag, QLatin1StringView language) {
    return tag == language || tag.startsWith(language + QLatin1Char('-')) ||
           tag.startsWith(language + QLatin1Char('_'));
}

}  // namespace

// The first tag that is C, POSIX, German or English decides: {"fr-FR", "en-GB", "de"} gives
// English from "en-GB".
Language LanguageOf(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        if (tag == QLatin1String("C") || tag == QLatin1String("POSIX")) return Language::German;
        if (Names(tag, QLatin1String("de"))) return Language::German;
        if (Names(tag, QLatin1String("en"))) return Language::English;
    }
    return uiLanguages.isEmpty() ? Language::German : Language::English;
}

Language SystemLanguage() { return LanguageOf(QLocale::system().uiLanguages()); }

Language UsedLanguage() { return used.load(); }

void UseLanguage(Language language) { used.store(language); }

core::Locale WindowLocale() {
    if (UsedLanguage() == Language::English) {
        return CoreLocale(EnglishLocale(), CalendarNames::OfLocale);
    }
    // German windows show the system's own names, where pattern-file labels would use German ones.
    return CoreLocale(QLocale::system(), CalendarNames::OfLocale);
}

}  // namespace io
