// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/catalogue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <functional>
#include <memory>

#include "io/language.h"
#include "tests/core/test_locales.h"
#include "texts/command_line_texts.h"
#include "texts/design_file_texts.h"
#include "texts/error_texts.h"
#include "texts/pattern_file_texts.h"
#include "texts/pattern_texts.h"
#include "texts/pattern_window_texts.h"
#include "texts/plan_texts.h"
#include "texts/save_file_texts.h"
#include "texts/setting_texts.h"
#include "texts/shape_texts.h"
#include "texts/title_block_texts.h"

namespace {

// An application of its own per test, so that the translators it owns go with it.
class Catalogue : public testing::Test {
  protected:
    int argc_ = 1;
    char name_[8] = "texts";
    char* argv_[1] = {name_};
    std::unique_ptr<QCoreApplication> app_ = std::make_unique<QCoreApplication>(argc_, argv_);
};

struct Case {
    const char* unit;  // the context the text is looked up in
    std::function<QString()> text;
    QString german;
    QString english;
};

// One text of each unit of texts/, and the texts kept in tables, which are marked for lupdate
// with a context written out by hand.
std::vector<Case> Cases() {
    const core::Locale point = testing_locales::GermanPoint();
    return {
        {"Befehlszeile", [] { return texts::StandardOutputName(); }, "Standardausgabe",
         "standard output"},
        {"Befehlszeile (table)", [] { return texts::CommandOptionValue("design"); }, "DATEI",
         "FILE"},
        {"Befehlszeile (table)", [] { return texts::CommandOptionHelp("half"); },
         "Nur die rechte Hälfte, geteilt wie die ganze Bahn: Stücke über der Mitte im "
         "Stoffbruch, die übrigen 2× spiegelbildlich; Zuschnitt und Material wie die ganze "
         "Bahn.",
         "Only the right half, split as the whole gore: panels across the centre on the fold, "
         "the others 2× mirrored; layout and material as for the whole gore."},
        {"Entwurfsdateien", [] { return texts::DesignName(QStringLiteral("a.ballon")); },
         "Entwurf „a.ballon“", "Design “a.ballon”"},
        {"Fehlermeldungen", [] { return texts::CalcErrorTitle(); }, "Berechnung nicht möglich",
         "Cannot calculate"},
        {"Musterdateien", [] { return texts::PageOfPages(2, 9); }, "Seite 2 von 9", "Page 2 of 9"},
        {"Musterdateien (table)", [] { return texts::LayerLabel("stuecke"); }, "Stücke", "Panels"},
        {"Schnittmuster",
         [] { return texts::SideViewLabel(core::SideMeasure::Height, QStringLiteral("5")); },
         "Höhe 5 mm", "Height 5 mm"},
        {"Dateien", [] { return texts::WriteCauseText(io::WriteCause::NoFolder); },
         "Der Ordner fehlt.", "The folder is missing."},
        {"Einstellungen", [] { return texts::SettingCaption(core::InputField::Steps); }, "Schritte",
         "Steps"},
        {"Schnittmusterfenster", [] { return texts::PatternWindowTitle(); }, "Schnittmuster",
         "Pattern"},
        {"Schnittmusterfenster (disambiguated)", [] { return texts::PrintDocumentName(); },
         "Schnittmuster", "Pattern"},
        {"Schnittmusterfenster (table)",
         [] { return texts::MaterialChoiceCaption("ripstop_roll"); },
         "Ripstop-Nylon, Rolle 1500 mm, 40 g/m²", "Ripstop nylon, roll 1500 mm, 40 g/m²"},
        {"Formen",
         [point] {
             core::CalcError problem;
             problem.kind = core::ErrorKind::OutOfRange;
             return texts::ProfileProblem(problem, point);
         },
         "Das Profil umschließt nichts: Es verlässt die Achse nicht oder steigt nicht an.",
         "The profile encloses nothing: It does not leave the axis or does not rise."},
        {"Schriftfeld",
         [point] {
             return texts::DesignLine(core::EnvelopeInputs{"44", "623", "2300", "378", "12"}, point,
                                      point);
         },
         "Winkel Alpha 44°, Öffnungsradius 623 mm, Kugelradius 2300 mm, Topradius 378 mm, "
         "12 Bahnen",
         "Angle alpha 44°, mouth radius 623 mm, sphere radius 2300 mm, top radius 378 mm, "
         "12 gores"},
    };
}

// The user's languages as Qt reports them (QLocale::uiLanguages()) for LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG: "C" where they name no language or only the C locale.
TEST(Language, FollowsTheFirstOfTheUsersLanguagesThatTheProgramSpeaks) {
    const struct {
        QStringList languages;
        io::Language expected;
    } cases[] = {
        {{"C"}, io::Language::German},  // nothing set, LANG=C, POSIX or C.UTF-8
        {{}, io::Language::German},
        {{"de-DE", "de-Latn-DE", "de"}, io::Language::German},
        {{"de-CH"}, io::Language::German},
        {{"de", "en", "en-US"}, io::Language::German},           // LANGUAGE=de:en
        {{"fr", "fr-FR", "de", "de-DE"}, io::Language::German},  // LANGUAGE=fr:de
        {{"en-US", "en-Latn-US", "en"}, io::Language::English},  // LANG=en_US.UTF-8
        {{"en-GB", "en-Latn-GB"}, io::Language::English},
        {{"en", "en-Latn-US", "en-US"}, io::Language::English},  // LANGUAGE=en, LANG=C
        {{"en", "de"}, io::Language::English},
        {{"fr-FR", "fr-Latn-FR", "fr"}, io::Language::English},  // no German: English
        {{"nl", "fr"}, io::Language::English},
        {{"dev"}, io::Language::English},  // not German though it starts with "de"
    };
    for (const auto& c : cases) {
        EXPECT_EQ(io::LanguageOf(c.languages), c.expected) << c.languages.join(',').toStdString();
    }
}

TEST_F(Catalogue, EnglishIsInTheResourcesAndGermanNeedsNone) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/ballonschnitt_en.qm")));
    EXPECT_EQ(texts::InstallCatalogue(io::Language::German), QString());
    for (const Case& c : Cases()) {
        EXPECT_EQ(c.text().toStdString(), c.german.toStdString()) << c.unit;
    }
}

TEST_F(Catalogue, EnglishReachesEveryUnit) {
    ASSERT_EQ(texts::InstallCatalogue(io::Language::English), QStringLiteral("en"));
    for (const Case& c : Cases()) {
        EXPECT_EQ(c.text().toStdString(), c.english.toStdString()) << c.unit;
    }
}

// A catalogue in which every text is translated reaches every unit: each text is looked up
// under the very context lupdate wrote for it (a misspelt context in a table would not be).
TEST_F(Catalogue, EveryUnitFindsItsTranslationsUnderItsContext) {
    auto* marked = new QTranslator(app_.get());
    ASSERT_TRUE(marked->load(QStringLiteral(BALLON_MARKED_CATALOGUE)));
    ASSERT_TRUE(QCoreApplication::installTranslator(marked));
    for (const Case& c : Cases()) {
        const QString shown = c.text();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("EN:")))
            << c.unit << ": " << shown.toStdString();
    }
}

}  // namespace
