// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/window_texts.h"

#include <array>
#include <cstddef>

#include "texts/detail/words.h"

namespace texts {
namespace {

// Only carries tr() for the context "Fenster". The QT_TRANSLATE_NOOP entries below name the same
// context, so that tr() here finds their translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Fenster)
};

// The start window's panels are 59 characters wide; their empty lines are blanks.
constexpr int kPanelWidth = 59;
// The row count of both caption arrays; the caption functions accept rows 0 to 4.
constexpr std::size_t kGeometryRows = 5;

// QT_TRANSLATE_NOOP only marks the German source text for extraction and leaves it unchanged; it
// is translated when GeometryInputCaption calls tr() with it. The spaces and brackets are part of
// the source text, which is the key of each translation.
constexpr std::array<const char*, kGeometryRows> kGeometryInputCaptions = {
    QT_TRANSLATE_NOOP("Fenster", "Winkel  Alpha Grad"),
    QT_TRANSLATE_NOOP("Fenster", "Öffnungs-Radius [ mm]"),
    QT_TRANSLATE_NOOP("Fenster", "Radius der Kugel [mm]"),
    QT_TRANSLATE_NOOP("Fenster", "Top Radius [mm]"),
    QT_TRANSLATE_NOOP("Fenster", "Bahnen   [Stück]"),
};

constexpr std::array<const char*, kGeometryRows> kGeometryResultCaptions = {
    QT_TRANSLATE_NOOP("Fenster", "Volumen       [ m³]"),
    QT_TRANSLATE_NOOP("Fenster", "Radius Ballon [mm]"),
    QT_TRANSLATE_NOOP("Fenster", "Höhe  [mm]"),
    QT_TRANSLATE_NOOP("Fenster", "Korbseillänge [mm]"),
    QT_TRANSLATE_NOOP("Fenster", "Max. Bahnlänge [mm]"),
};

}  // namespace

// The leading blanks are part of the source text, so changing them loses the existing translation.
QString StartWindowTitle() { return Words::tr("      Modell Ballone nach Telm (1985)"); }

QString StartParametersCaption() {
    return Words::tr("       Empfohlene            Ballonparameter");
}

QString StartPatternCaption() { return Words::tr("      Schnittmuster                berechnen"); }

QString StartShowParameters() { return Words::tr("Anzeigen"); }

QString StartHideParameters() { return Words::tr("Ausblenden"); }

QString StartOkButton() { return Words::tr("OK"); }

QString StartEndButton() { return Words::tr("ENDE"); }

QStringList StartInfoLines() {
    // The empty lines are 59 blanks rather than empty strings, so they have the panel's full
    // width.
    const QString blank(kPanelWidth, QLatin1Char(' '));
    return {
        blank,
        blank,
        Words::tr("       Programm zur Berechnung der Hüllenfläche            "),
        Words::tr("              nach den Formeln von Telm                    "),
        Words::tr("       Umsetzung: Projekt Ballonschnitt, Lizenz GPL-3.0+   "),
        blank,
        Words::tr("       Kontakt: Hinweise an das Projekt Ballonschnitt      "),
        blank,
    };
}

// The designed table as it was printed, decimal comma included.
QStringList StartParameterLines() {
    // The numbers are fixed text and are not computed. They go through tr() with the rest of the
    // line, so a translation can change the decimal comma. The first and fifth lines are empty and
    // are not translated.
    return {
        QString(),
        Words::tr("               Empfohlene Ballonparameter   (nach Telm)       "),
        Words::tr("   -----------------------------------------------------------"),
        Words::tr("     Vol.   Höhe   Seile  Bahnen  alpha    r      R   TopRadius "),
        QString(),
        Words::tr("     19,4   4266    872     12      35    500   1425    250    "),
        Words::tr("     29,6   4908   1002     16      35    575   1639    288    "),
        Words::tr("     39,4   5398   1104     16      35    633   1803    316    "),
        Words::tr("     39,6   4810    747     20      42    500   1750    400    "),
        Words::tr("     58,8   5532    859     20      42    575   2013    460    "),
        Words::tr("     76,2   6002    897     24      44    623   2300    378    "),
    };
}

QString GeometryWindowTitle() { return Words::tr("Schnitt - Berechnung"); }

QString GeometryWindowTitleWithFile(const QString& fileName) {
    // Qt replaces "[*]" with "*" only while the window is marked as modified, and otherwise hides
    // it.
    return Words::tr("%1[*] - %2").arg(fileName, GeometryWindowTitle());
}

QString GeometryInputFrame() { return Words::tr(" EINGABE der PARAMETER    "); }

QString GeometryResultFrame() { return Words::tr(" Ergebnisse    "); }

QString GeometryInputCaption(int row) {
    // at() throws std::out_of_range for a row outside 0 to 4. A negative row cast to size_t is
    // also out of range.
    return Words::tr(kGeometryInputCaptions.at(static_cast<std::size_t>(row)));
}

QString GeometryResultCaption(int row) {
    return Words::tr(kGeometryResultCaptions.at(static_cast<std::size_t>(row)));
}

// "&" makes the next letter the Alt shortcut; the gore window's "&Berechnen" is the same source
// text in the same context, so both share one translation.
QString GeometryCalculateButton() { return Words::tr("&Berechnen"); }

QString GeometryGoresButton() { return Words::tr("Bahnen berechnen"); }

QString GeometryLiftButton() { return Words::tr("Auftrieb"); }

QString GeometryBackButton() { return Words::tr("&Zurück"); }

QString FileMenu() { return Words::tr("&Datei"); }

QString OpenDesignEntry() { return Words::tr("Entwurf &öffnen…"); }

QString SaveDesignEntry() { return Words::tr("Entwurf &speichern"); }

QString SaveDesignAsEntry() { return Words::tr("Entwurf speichern &unter…"); }

QString PatternMenu() { return Words::tr("&Schnittmuster"); }

QString ShowPatternEntry() { return Words::tr("Schnittmuster &anzeigen…"); }

QString HelpMenu() { return Words::tr("&Hilfe"); }

QString AboutEntry() { return Words::tr("Über Ballonschnitt"); }

QString RecentDesignEntry(int number, const QString& fileName, const core::Locale& locale) {
    // "&%1" makes the number the shortcut: number 1 and "Entwurf.ballon" give "&1 Entwurf.ballon",
    // with the number formatted by Shown for the locale.
    return Words::tr("&%1 %2").arg(detail::Shown(number, locale), fileName);
}

QString GoreWindowTitle() { return Words::tr("BahnenSchnitt"); }

QString GoreAreaCaption() { return Words::tr("        Fläche [m²] ohne Top und ohne Naht."); }

QString GoreStepsCaption() { return Words::tr("Berechnungs      Schritte"); }

QString GoreAreaUnit() { return Words::tr("       m2 Oberfläche"); }

// The box starts with the unit and a line break.
QString GoreAreaBoxInitial() { return Words::tr("m²\n"); }

QString GoreCalculateButton() { return Words::tr("&Berechnen"); }

QString GoreClearButton() { return Words::tr("&Löschen"); }

QString GorePrintButton() { return Words::tr("   Liste   &DRUCKEN"); }

QString GoreBackButton() { return Words::tr("&Zurück"); }

QString GoreShowPatternEntry() { return Words::tr("Schnittmuster anzeigen…"); }

QString LiftWindowTitle() { return Words::tr("Auftrieb"); }

QString LiftTemperaturesCaption() { return Words::tr("   Temperaturen"); }

QString LiftOutsideCaption() { return Words::tr(" Außen"); }

QString LiftInsideCaption() { return Words::tr(" Innen"); }

QString LiftRecomputeButton() { return Words::tr("Neu   Berechnen"); }

// Unlike GeometryBackButton and GoreBackButton, this has no "&", so the button has no Alt
// shortcut.
QString LiftBackButton() { return Words::tr("Zurück"); }

}  // namespace texts
