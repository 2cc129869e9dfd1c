// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/catalogue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <functional>
#include <memory>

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
};

// One text of each unit of texts/, and the texts kept in tables, which are marked for lupdate
// with a context written out by hand.
std::vector<Case> Cases() {
    const core::Locale point = testing_locales::GermanPoint();
    return {
        {"Befehlszeile", [] { return texts::StandardOutputName(); }, "Standardausgabe"},
        {"Befehlszeile (table)", [] { return texts::CommandOptionValue("design"); }, "DATEI"},
        {"Befehlszeile (table)", [] { return texts::CommandOptionHelp("half"); },
         "Nur die rechte Hälfte, geteilt wie die ganze Bahn: Stücke über der Mitte im "
         "Stoffbruch, die übrigen 2× spiegelbildlich; Zuschnitt und Material wie die ganze "
         "Bahn."},
        {"Entwurfsdateien", [] { return texts::DesignName(QStringLiteral("a.ballon")); },
         "Entwurf „a.ballon“"},
        {"Fehlermeldungen", [] { return texts::CalcErrorTitle(); }, "Berechnung nicht möglich"},
        {"Musterdateien", [] { return texts::PageOfPages(2, 9); }, "Seite 2 von 9"},
        {"Musterdateien (table)", [] { return texts::LayerLabel("stuecke"); }, "Stücke"},
        {"Schnittmuster",
         [] { return texts::SideViewLabel(core::SideMeasure::Height, QStringLiteral("5")); },
         "Höhe 5 mm"},
        {"Dateien", [] { return texts::WriteCauseText(io::WriteCause::NoFolder); },
         "Der Ordner fehlt."},
        {"Einstellungen", [] { return texts::SettingCaption(core::InputField::Steps); },
         "Schritte"},
        {"Schnittmusterfenster", [] { return texts::PatternWindowTitle(); }, "Schnittmuster"},
        {"Schnittmusterfenster (disambiguated)", [] { return texts::PrintDocumentName(); },
         "Schnittmuster"},
        {"Schnittmusterfenster (table)",
         [] { return texts::MaterialChoiceCaption("ripstop_roll"); },
         "Ripstop-Nylon, Rolle 1500 mm, 40 g/m²"},
        {"Formen",
         [point] {
             core::CalcError problem;
             problem.kind = core::ErrorKind::OutOfRange;
             return texts::ProfileProblem(problem, point);
         },
         "Das Profil umschließt nichts: Es verlässt die Achse nicht oder steigt nicht an."},
        {"Schriftfeld",
         [point] {
             return texts::DesignLine(core::EnvelopeInputs{"44", "623", "2300", "378", "12"}, point,
                                      point);
         },
         "Winkel Alpha 44°, Öffnungsradius 623 mm, Kugelradius 2300 mm, Topradius 378 mm, "
         "12 Bahnen"},
    };
}

TEST_F(Catalogue, EnglishIsInTheResourcesAndFoundForEveryEnglishLocale) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/ballonschnitt_en.qm")));
    EXPECT_EQ(texts::InstallCatalogue(QLocale(QStringLiteral("en_GB"))), QStringLiteral("en"));
    EXPECT_EQ(texts::InstallCatalogue(QLocale(QStringLiteral("en_US"))), QStringLiteral("en"));
    // German is the source language; French has no catalogue.
    EXPECT_EQ(texts::InstallCatalogue(QLocale(QStringLiteral("de_DE"))), QString());
    EXPECT_EQ(texts::InstallCatalogue(QLocale(QStringLiteral("de_CH"))), QString());
    EXPECT_EQ(texts::InstallCatalogue(QLocale(QStringLiteral("fr_FR"))), QString());
}

TEST_F(Catalogue, TextsWithoutTranslationStayGermanByteForByte) {
    ASSERT_EQ(texts::InstallCatalogue(QLocale(QStringLiteral("en_GB"))), QStringLiteral("en"));
    for (const Case& c : Cases()) {
        EXPECT_EQ(c.text().toStdString(), c.german.toStdString()) << c.unit;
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
