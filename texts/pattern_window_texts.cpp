// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/pattern_window_texts.h"

#include "core/errors.h"
#include "texts/detail/words.h"
#include "texts/setting_texts.h"
#include "texts/title_block_texts.h"

namespace texts {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Schnittmusterfenster)
};

using detail::Fixed;
using detail::Shown;

// The paper as the page count names it: the choice's caption, a roll with its width.
QString PaperName(const core::pattern::PaperSettings& paper, const core::Locale& locale) {
    if (paper.kind == core::pattern::PaperKind::Roll) {
        return Words::tr("Rolle %1 mm").arg(Shown(paper.rollWidth, locale));
    }
    return ChoiceCaption(core::InputField::PaperKind, static_cast<int>(paper.kind));
}

}  // namespace

QString PatternWindowTitle() { return Words::tr("Schnittmuster"); }

//: The title of the form's group of the gore's settings (allowances, steps, tip).
QString GoreGroupTitle() { return Words::tr("Bahn"); }

QString PaperGroupTitle() { return Words::tr("Papier für den 1:1-Druck"); }

//: The title of the form's group of settings for the written files (corners, DXF unit).
QString FilesGroupTitle() { return Words::tr("Dateien"); }

//: The title of the form's group of the lift's settings (temperatures, altitude).
QString LiftGroupTitle() { return Words::tr("Auftrieb"); }

QString MaterialChoiceCaption(std::string_view presetId) {
    const struct {
        std::string_view id;
        const char* caption;
    } captions[] = {
        {"none", QT_TRANSLATE_NOOP("Schnittmusterfenster", "Ohne Zuschnitt (Bahn am Stück)")},
        {"tissue_sheet",
         QT_TRANSLATE_NOOP("Schnittmusterfenster", "Seidenpapier, Bogen 500 × 750 mm, 20 g/m²")},
        {"ripstop_roll",
         QT_TRANSLATE_NOOP("Schnittmusterfenster", "Ripstop-Nylon, Rolle 1500 mm, 40 g/m²")},
        {"coated_nylon_roll",
         QT_TRANSLATE_NOOP("Schnittmusterfenster", "Nylon beschichtet, Rolle 1500 mm, 60 g/m²")},
        //: A sheet whose width (B) and height (H) the user types.
        {"own_sheet", QT_TRANSLATE_NOOP("Schnittmusterfenster", "Eigener Bogen B × H")},
        //: A roll whose width (B) the user types.
        {"own_roll", QT_TRANSLATE_NOOP("Schnittmusterfenster", "Eigene Rolle B")},
    };
    for (const auto& entry : captions) {
        if (entry.id == presetId) return Words::tr(entry.caption);
    }
    return QString::fromLatin1(presetId.data(), static_cast<qsizetype>(presetId.size()));
}

//: The preview tab of the flat gore.
QString PatternTab() { return Words::tr("Schnittmuster", "tab"); }

//: The preview tab of the envelope seen from the side.
QString SideViewTab() { return Words::tr("Ballon"); }

//: The preview tab of the pieces laid out on the material.
QString PlanTab() { return Words::tr("Zuschnitt"); }

//: The tab that shows the envelope in three dimensions, as it will be built.
QString EnvelopeTab() { return Words::tr("3D"); }

QString ResetViewButton() { return Words::tr("Ansicht zurücksetzen"); }

QString EnvelopeViewHint() {
    return Words::tr("Ziehen dreht und kippt den Ballon, das Mausrad vergrößert.");
}

//: The preview tab of the shape's table of widths.
QString TableTab() { return Words::tr("Tabelle"); }

QString TableOfDesignElsewhere() {
    return Words::tr("Die Tabelle des Entwurfs steht im Fenster der Bahn.");
}

//: The button that zooms the preview to show the whole drawing.
QString FitButton() { return Words::tr("E&inpassen"); }

QString FitButtonToolTip() {
    return Words::tr(
        "Zeigt die ganze Zeichnung (Strg+0). Vergrößern mit Strg++, verkleinern mit Strg+-, "
        "verschieben durch Ziehen mit der Maus.");
}

QString PointerLine(double x, double y, const core::Locale& locale) {
    //: Where the mouse pointer stands on the preview, in millimetres.
    return Words::tr("Zeiger: x %1 mm, y %2 mm").arg(Fixed(x, 0, locale), Fixed(y, 0, locale));
}

QString LayoutRunning() { return Words::tr("Zuschnitt wird gelegt …"); }

QString StaleFigures() {
    return Words::tr(
        "Veraltet: Vorschau und Zahlen gelten für die letzten brauchbaren Einstellungen, "
        "nicht für die rot markierten Felder.");
}

QString DesignShown(const core::EnvelopeInputs& design, const core::Locale& locale) {
    //: Above the previews: the design the window draws, %1 its five inputs.
    return Words::tr("Entwurf: %1").arg(DesignLine(design, locale, locale));
}

QString DesignRefused(const QString& design, const QString& reason) {
    //: The design line when the pattern refuses one of the design's own inputs.
    return Words::tr("%1\n%2").arg(design, reason);
}

QString TooManyGoresForAPattern(const QString& gores, const QString& most) {
    //: The geometry window takes more gores than a pattern may have.
    return Words::tr("Ein Schnittmuster hat höchstens %2 Bahnen, dieser Entwurf hat %1.")
        .arg(gores, most);
}

QString PrintButton() { return Words::tr("1:1 &drucken…"); }

QString ExportButton() { return Words::tr("&Exportieren…"); }

QString CloseButton() { return Words::tr("S&chließen"); }

QString FixRedFieldFirst(const QString& reason) {
    //: Tooltip of print and export while a field is red; %1 says what is wrong with it.
    return Words::tr("Erst das rot markierte Feld berichtigen: %1").arg(reason);
}

QString NoPatternYet() { return Words::tr("Es gibt noch kein Schnittmuster."); }

QString NoPatternToExport() {
    return Words::tr("Es gibt noch kein Schnittmuster zum Exportieren.");
}

QString NoPatternToPrint() { return Words::tr("Es gibt noch kein Schnittmuster zum Drucken."); }

QString PageCountLine(int pages, const core::pattern::PaperSettings& paper,
                      const core::Locale& locale) {
    const QString count = Shown(static_cast<double>(pages), locale);
    //: The pages of the tiled print at full size: %1 their number, %2 the paper.
    return pages == 1 ? Words::tr("1:1-Druck: %1 Seite %2").arg(count, PaperName(paper, locale))
                      : Words::tr("1:1-Druck: %1 Seiten %2").arg(count, PaperName(paper, locale));
}

QString PendingPageCountLine(const core::pattern::PaperSettings& paper,
                             const core::Locale& locale) {
    return Words::tr("1:1-Druck auf %1: Seiten werden gezählt, sobald der Zuschnitt steht")
        .arg(PaperName(paper, locale));
}

QString FailedPageCountLine(const core::pattern::PaperSettings& paper, const core::Locale& locale) {
    return Words::tr("1:1-Druck auf %1: keine Seitenzahl, der Zuschnitt ist nicht möglich")
        .arg(PaperName(paper, locale));
}

QString CancelledPageCountLine(const core::pattern::PaperSettings& paper,
                               const core::Locale& locale) {
    return Words::tr(
               "1:1-Druck auf %1: Zuschnitt abgebrochen, die Seiten werden beim Exportieren "
               "gezählt")
        .arg(PaperName(paper, locale));
}

//: The title of the print dialog, its question, progress and messages.
QString PrintTitle() { return Words::tr("1:1 drucken"); }

QString ConfirmLargePrint(const QString& size) {
    //: %1 is the print's size: "219 Seiten, etwa 3 MB".
    return Words::tr("Der Druck hat %1. Trotzdem drucken?").arg(size);
}

QString PagesGoToPrinter() { return Words::tr("Die Seiten gehen an den Drucker …"); }

QString PaperCannotBeTiled(const QString& paperName) {
    return Words::tr(
               "Das Papierformat „%1“ kann nicht gekachelt werden. Bitte A4, A3, A2, A1, A0 oder "
               "Letter wählen.")
        .arg(paperName);
}

//: The print job's name in the printer's queue.
QString PrintDocumentName() { return Words::tr("Schnittmuster", "print job"); }

QString PrintRangeMissing(int pages, int first, int last, const core::Locale& locale) {
    return Words::tr("Der Druck hat nur %1 Seiten; die gewählten Seiten %2 bis %3 gibt es nicht.")
        .arg(Shown(static_cast<double>(pages), locale), Shown(static_cast<double>(first), locale),
             Shown(static_cast<double>(last), locale));
}

QString PrintCancelled() { return Words::tr("Der Druck wurde abgebrochen."); }

QString PrinterRefused(const QString& printerName) {
    return Words::tr("Der Drucker „%1“ nimmt den Auftrag nicht an.").arg(printerName);
}

//: The title of the export's dialogs, its question, progress and messages.
QString ExportTitle() { return Words::tr("Exportieren"); }

QString ExportFileDialogTitle() { return Words::tr("Schnittmuster exportieren"); }

//: The file name the export's dialog suggests; it keeps the ending .pdf.
QString ExportSuggestedFileName() { return Words::tr("schnittmuster.pdf"); }

QString ExportFileFilter() {
    //: The export's file types; the parts in brackets and the ";;" between them stay as they are.
    return Words::tr("PDF, gekachelt (*.pdf);;SVG (*.svg);;DXF (*.dxf)");
}

QString ConfirmLargeExport(const QString& size) {
    //: %1 is the PDF's size: "19.051 Seiten, etwa 38 MB".
    return Words::tr("Das PDF wird sehr groß: %1. Trotzdem exportieren?").arg(size);
}

QString PatternBeingWritten() { return Words::tr("Das Schnittmuster wird geschrieben …"); }

QString UnknownPatternFileSuffix(const QString& fileName) {
    return Words::tr("Die Datei „%1“ hat keine bekannte Endung: .pdf, .svg oder .dxf.")
        .arg(fileName);
}

}  // namespace texts
