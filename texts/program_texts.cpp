// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/program_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

constexpr detail::Words Tr{"Programm"};

}  // namespace

QString AboutTitle() { return Tr("Über Ballonschnitt"); }

QString AboutVersion(const QString& version) { return Tr("Ballonschnitt %1").arg(version); }

QString AboutText() {
    return Tr(
        "Berechnet die Hülle eines Modell-Heißluftballons nach den Formeln von Telm: "
        "Schnitttabelle, Zeichnung, Fläche, Bericht und Auftrieb. Das Fenster "
        "„Schnittmuster“ (Strg+M) zeigt die Bahn in Originalgröße mit Nahtzugaben und "
        "Stücken, druckt sie gekachelt 1:1 und exportiert sie als PDF, SVG oder DXF, wie "
        "ballonschnitt-muster auf der Kommandozeile.\n\n"
        "Freie Software unter der GNU General Public License, Version 3 oder später "
        "(GPL-3.0-or-later). Ohne jede Gewährleistung.");
}

QString DesignArgumentName() { return Tr("DATEI.ballon"); }

QString DesignArgumentHelp() { return Tr("Entwurf, der gleich geöffnet wird"); }

}  // namespace texts
