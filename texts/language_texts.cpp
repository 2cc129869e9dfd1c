// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/language_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

// The choices carry the disambiguation "zweisprachig": the catalogues give them the same
// words in every language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Sprache)
};

}  // namespace

QString LanguageMenu() { return Words::tr("Sprache / Lan&guage", "zweisprachig"); }

QString LanguageOfSystem() { return Words::tr("Wie das System / As the system", "zweisprachig"); }

QString LanguageGerman() { return Words::tr("Deutsch", "zweisprachig"); }

QString LanguageEnglish() { return Words::tr("English", "zweisprachig"); }

QString NumberFormatAtNextStart() {
    return Words::tr("Das Zahlenformat (Komma oder Punkt) wechselt beim nächsten Start.");
}

}  // namespace texts
