// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the pattern's file writers put into a file or report about it: the title of a
// drawing, why a file was not finished, how large a print would be.

#include <QString>

#include "core/pattern/pattern.h"

namespace texts {

// "Schnittmuster einer Ballonbahn, Maßstab 1:1": the title of the SVG and the PDF.
QString PatternFileTitle();

// The cause when the user stopped writing the PDF.
QString WritingCancelled();

// The cause when the PDF's pages could not be drawn.
QString PagesNotDrawn();

// The causes when the DXF's scratch file in the temporary folder fails.
QString ScratchFileNotCreated();
QString ScratchFileNotWritten();

// "19.051 Seiten, etwa 38 MB", from the numbers as already written.
QString PagesAndSize(const QString& pages, const QString& megabytes);

// The cutting plan's pages. "Zuschnittplan: Bogen 1 bis 4 von 246, Maßstab 1:6"; the
// numbers already written with the user's separator.
QString PlanSheetsHeading(const QString& first, const QString& last, const QString& sheets,
                          const QString& scale);
// "Zuschnittplan: Rolle von 0 m bis 10 m, Länge 58,92 m, Maßstab 1:19".
QString PlanRollHeading(const QString& from, const QString& to, const QString& length,
                        const QString& scale);
// What a piece's label says, under every heading; for a half gore also that every piece is
// drawn opened out, as it is cut from one layer.
QString PlanLegend(bool halfGore = false);
// The note under a half gore's piece in the pattern: "im Stoffbruch" for a piece cut on the
// fold, "2× spiegelbildlich" for one cut from two layers; empty for a whole gore's piece.
QString PieceCutNote(core::pattern::PieceCut cut);
// "Bogen 3" under a sheet.
QString PlanSheetName(const QString& sheet);
// "12 m" beside a metre mark of the roll.
QString PlanMetreMark(const QString& metres);

// "Seite 3 von 40" at the top of every page of the tiled print.
QString PageOfPages(int page, int pages);

// The heading of a shape's table of widths on its pages: "Tabelle der Breiten einer Bahn",
// with ", Teil 2 von 18" where it takes more than one page.
QString WidthTableHeading(int part, int parts);

}  // namespace texts
