// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/pattern_file_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

// The translation context Musterdateien keeps the file writers' words apart from the windows'
// words in the catalogues.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Musterdateien)
};

}  // namespace

QString PatternFileTitle() { return Words::tr("Schnittmuster einer Ballonbahn, Maßstab 1:1"); }

QString WritingCancelled() { return Words::tr("Abgebrochen."); }

QString PagesNotDrawn() { return Words::tr("Die Seiten ließen sich nicht zeichnen."); }

QString ScratchFileNotCreated() {
    return Words::tr("Die Zwischendatei im Ordner für temporäre Dateien lässt sich nicht anlegen.");
}

QString ScratchFileNotWritten() {
    return Words::tr(
        "Die Zwischendatei im Ordner für temporäre Dateien ließ sich nicht schreiben (ist "
        "dort der Datenträger voll?).");
}

QString PagesAndSize(const QString& pages, const QString& megabytes) {
    // The two-argument arg fills %1 and %2 in a single pass, so a percent sign inside the pages
    // text is never replaced again.
    return Words::tr("%1 Seiten, etwa %2 MB").arg(pages, megabytes);
}

QString PlanSheetsHeading(const QString& first, const QString& last, const QString& sheets,
                          const QString& scale) {
    // The comparison is between the formatted strings: a plan on one sheet gets "Bogen 1 von 246"
    // rather than "Bogen 1 bis 1 von 246".
    if (first == last) {
        return Words::tr("Zuschnittplan: Bogen %1 von %2, Maßstab 1:%3").arg(first, sheets, scale);
    }
    return Words::tr("Zuschnittplan: Bogen %1 bis %2 von %3, Maßstab 1:%4")
        .arg(first, last, sheets, scale);
}

QString PlanRollHeading(const QString& from, const QString& to, const QString& length,
                        const QString& scale) {
    return Words::tr("Zuschnittplan: Rolle von %1 m bis %2 m, Länge %3 m, Maßstab 1:%4")
        .arg(from, to, length, scale);
}

QString PlanLegend(bool halfGore) {
    const QString legend =
        Words::tr("Jedes Stück: Nummer · Bahn · Drehung gegen den Uhrzeigersinn (nur wo gedreht)");
    // A whole gore gets the legend alone; a half gore gets a second translated clause appended
    // after it.
    if (!halfGore) return legend;
    //: Added to the plan's legend for a half gore.
    return legend + Words::tr(
                        "; halbe Bahn: Stücke ungefaltet, „gespiegelt“: zweites Stück "
                        "eines Paars");
}

QString PieceCutNote(core::pattern::PieceCut cut) {
    switch (cut) {
        case core::pattern::PieceCut::OnFold:
            //: A half gore's piece cut on the fold of the material.
            return Words::tr("im Stoffbruch");
        case core::pattern::PieceCut::Mirrored:
            //: A half gore's piece cut from two layers: once as drawn, once mirrored.
            return Words::tr("2× spiegelbildlich");
        // A single piece has no note, so it falls through to the empty string, as would any value
        // outside the three cases.
        case core::pattern::PieceCut::Single:
            break;
    }
    return {};
}

QString PlanSheetName(const QString& sheet) { return Words::tr("Bogen %1").arg(sheet); }

QString PlanMetreMark(const QString& metres) { return Words::tr("%1 m").arg(metres); }

QString PageOfPages(int page, int pages) {
    // The chained arg(int) calls fill the lowest remaining marker first: PageOfPages(3, 40) gives
    // "Seite 3 von 40". The digits are plain, without the locale's grouping.
    return Words::tr("Seite %1 von %2").arg(page).arg(pages);
}

QString WidthTableHeading(int part, int parts) {
    // Any parts count of one or less, zero included, gives the heading without ", Teil … von …".
    if (parts <= 1) return Words::tr("Tabelle der Breiten einer Bahn (ohne Nahtzugabe)");
    return Words::tr("Tabelle der Breiten einer Bahn (ohne Nahtzugabe), Teil %1 von %2")
        .arg(part)
        .arg(parts);
}

}  // namespace texts
