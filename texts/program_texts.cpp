// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/program_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

// Words only carries Qt's tr() for the "Programm" context, so each text below is looked up under
// that context in the translation files.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Programm)
};

}  // namespace

QString AboutTitle() { return Words::tr("Über Ballonschnitt"); }

// The version is inserted as the caller passes it, so its form is decided there: "1.2.0" gives
// "Ballonschnitt 1.2.0".
QString AboutVersion(const QString& version) { return Words::tr("Ballonschnitt %1").arg(version); }

// The whole about text is one translatable string, and the "\n\n" inside it is the blank line
// between its two paragraphs, so a translation has to keep it.
QString AboutText() {
    return Words::tr(
        "Berechnet die Hülle eines Modell-Heißluftballons nach den Formeln von Telm: "
        "Schnitttabelle, Zeichnung, Fläche, Bericht und Auftrieb. Das Fenster "
        "„Schnittmuster“ (Strg+M) zeigt die Bahn in Originalgröße mit Nahtzugaben und "
        "Stücken, druckt sie gekachelt 1:1 und exportiert sie als PDF, SVG oder DXF, wie "
        "ballonschnitt-muster auf der Kommandozeile.\n\n"
        "Freie Software unter der GNU General Public License, Version 3 oder später "
        "(GPL-3.0-or-later). Ohne jede Gewährleistung.");
}

QString DesignArgumentName() { return Words::tr("DATEI.ballon"); }

QString DesignArgumentHelp() { return Words::tr("Entwurf, der gleich geöffnet wird"); }

}  // namespace texts
