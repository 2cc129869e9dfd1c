// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/window_texts.h"

#include <array>
#include <cstddef>

#include "texts/detail/words.h"

namespace texts {
namespace {

constexpr detail::Words Tr{"Fenster"};

// The start window's panels are 59 characters wide; their empty lines are blanks.
constexpr int kPanelWidth = 59;
constexpr std::size_t kGeometryRows = 5;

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

QString StartWindowTitle() { return Tr("      Modell Ballone nach Telm (1985)"); }

QString StartParametersCaption() { return Tr("       Empfohlene            Ballonparameter"); }

QString StartPatternCaption() { return Tr("      Schnittmuster                berechnen"); }

QString StartShowParameters() { return Tr("Anzeigen"); }

QString StartHideParameters() { return Tr("Ausblenden"); }

QString StartOkButton() { return Tr("OK"); }

QString StartEndButton() { return Tr("ENDE"); }

QStringList StartInfoLines() {
    const QString blank(kPanelWidth, QLatin1Char(' '));
    return {
        blank,
        blank,
        Tr("       Programm zur Berechnung der Hüllenfläche            "),
        Tr("              nach den Formeln von Telm                    "),
        Tr("       Umsetzung: Projekt Ballonschnitt, Lizenz GPL-3.0+   "),
        blank,
        Tr("       Kontakt: Hinweise an das Projekt Ballonschnitt      "),
        blank,
    };
}

// The designed table as it was printed, decimal comma included.
QStringList StartParameterLines() {
    return {
        QString(),
        Tr("               Empfohlene Ballonparameter   (nach Telm)       "),
        Tr("   -----------------------------------------------------------"),
        Tr("     Vol.   Höhe   Seile  Bahnen  alpha    r      R   TopRadius "),
        QString(),
        Tr("     19,4   4266    872     12      35    500   1425    250    "),
        Tr("     29,6   4908   1002     16      35    575   1639    288    "),
        Tr("     39,4   5398   1104     16      35    633   1803    316    "),
        Tr("     39,6   4810    747     20      42    500   1750    400    "),
        Tr("     58,8   5532    859     20      42    575   2013    460    "),
        Tr("     76,2   6002    897     24      44    623   2300    378    "),
    };
}

QString GeometryWindowTitle() { return Tr("Schnitt - Berechnung"); }

QString GeometryWindowTitleWithFile(const QString& fileName) {
    return Tr("%1[*] - %2").arg(fileName, GeometryWindowTitle());
}

QString GeometryInputFrame() { return Tr(" EINGABE der PARAMETER    "); }

QString GeometryResultFrame() { return Tr(" Ergebnisse    "); }

QString GeometryInputCaption(int row) {
    return Tr(kGeometryInputCaptions.at(static_cast<std::size_t>(row)));
}

QString GeometryResultCaption(int row) {
    return Tr(kGeometryResultCaptions.at(static_cast<std::size_t>(row)));
}

QString GeometryCalculateButton() { return Tr("&Berechnen"); }

QString GeometryGoresButton() { return Tr("Bahnen berechnen"); }

QString GeometryLiftButton() { return Tr("Auftrieb"); }

QString GeometryBackButton() { return Tr("&Zurück"); }

QString FileMenu() { return Tr("&Datei"); }

QString OpenDesignEntry() { return Tr("Entwurf &öffnen…"); }

QString SaveDesignEntry() { return Tr("Entwurf &speichern"); }

QString SaveDesignAsEntry() { return Tr("Entwurf speichern &unter…"); }

QString PatternMenu() { return Tr("&Schnittmuster"); }

QString ShowPatternEntry() { return Tr("Schnittmuster &anzeigen…"); }

QString HelpMenu() { return Tr("&Hilfe"); }

QString AboutEntry() { return Tr("Über Ballonschnitt"); }

QString RecentDesignEntry(int number, const QString& fileName, const core::Locale& locale) {
    return Tr("&%1 %2").arg(detail::Shown(number, locale), fileName);
}

QString GoreWindowTitle() { return Tr("BahnenSchnitt"); }

QString GoreAreaCaption() { return Tr("        Fläche [m²] ohne Top und ohne Naht."); }

QString GoreStepsCaption() { return Tr("Berechnungs      Schritte"); }

QString GoreAreaUnit() { return Tr("       m2 Oberfläche"); }

QString GoreAreaBoxInitial() { return Tr("m²\n"); }

QString GoreCalculateButton() { return Tr("&Berechnen"); }

QString GoreClearButton() { return Tr("&Löschen"); }

QString GorePrintButton() { return Tr("   Liste   &DRUCKEN"); }

QString GoreBackButton() { return Tr("&Zurück"); }

QString GoreShowPatternEntry() { return Tr("Schnittmuster anzeigen…"); }

QString LiftWindowTitle() { return Tr("Auftrieb"); }

QString LiftTemperaturesCaption() { return Tr("   Temperaturen"); }

QString LiftOutsideCaption() { return Tr(" Außen"); }

QString LiftInsideCaption() { return Tr(" Innen"); }

QString LiftRecomputeButton() { return Tr("Neu   Berechnen"); }

QString LiftBackButton() { return Tr("Zurück"); }

}  // namespace texts
