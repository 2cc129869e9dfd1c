// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designed windows' words: titles, the captions of their controls and frames, the
// geometry window's menus and the start window's two panels. Blanks and "&" mnemonics are
// part of the design and stay as drawn.

#include <QString>
#include <QStringList>

#include "core/locale.h"

namespace texts {

// The start window (Ballon).
QString StartWindowTitle();
QString StartParametersCaption();  // the box over "Anzeigen"
QString StartPatternCaption();     // the box over "OK"
QString StartShowParameters();
QString StartHideParameters();
QString StartOkButton();
QString StartEndButton();
// The panel at start and the table of recommended designs, line by line.
QStringList StartInfoLines();
QStringList StartParameterLines();

// The geometry window (SCHNITT).
QString GeometryWindowTitle();
// "Entwurf.ballon[*] - Schnitt - Berechnung" while a design file is open.
QString GeometryWindowTitleWithFile(const QString& fileName);
QString GeometryInputFrame();
QString GeometryResultFrame();
// The captions beside the five input boxes and the five results, from the top (row 0 … 4).
QString GeometryInputCaption(int row);
QString GeometryResultCaption(int row);
QString GeometryCalculateButton();
QString GeometryGoresButton();
QString GeometryLiftButton();
QString GeometryBackButton();
QString FileMenu();
QString OpenDesignEntry();
QString SaveDesignEntry();
QString SaveDesignAsEntry();
QString PatternMenu();
QString ShowPatternEntry();
QString HelpMenu();
QString AboutEntry();
// "&1 Entwurf.ballon": a recently used design file below the file menu's entries.
QString RecentDesignEntry(int number, const QString& fileName, const core::Locale& locale);

// The gore window (SchnittBahn).
QString GoreWindowTitle();
QString GoreAreaCaption();
QString GoreStepsCaption();
QString GoreAreaUnit();
QString GoreAreaBoxInitial();  // the area box before the first calculation
QString GoreCalculateButton();
QString GoreClearButton();
QString GorePrintButton();
QString GoreBackButton();
QString GoreShowPatternEntry();  // the drawing's context menu

// The lift window (Auftrieb).
QString LiftWindowTitle();
QString LiftTemperaturesCaption();
QString LiftOutsideCaption();
QString LiftInsideCaption();
QString LiftRecomputeButton();
QString LiftBackButton();

}  // namespace texts
