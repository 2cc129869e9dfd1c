// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's words around the builder's own profile ("Profil laden…", its file,
// why it could not be read) and around the cutting plan written on its own as SVG or DXF,
// and the hint on the plan's tab where no material is chosen.

#include <QString>

#include "io/bounded_read.h"

namespace texts {

// "Profil laden…", its file dialog's title and file types.
QString LoadProfileButton();
QString LoadProfileDialogTitle();
QString ProfileFileFilter();
// What the line beside the button says: no profile yet, the file's name, or a profile that
// came with the design.
QString NoProfileLoaded();
QString ProfileFileShown(const QString& fileName);
QString ProfileOfDesign();
// Why a profile file could not be read; the parser's refusals go through ProfileMessage with
// ProfileFileSource as their source: "Profil „a.csv“, Zeile 3: …".
QString ProfileFileNotOpened(const QString& fileName, io::ReadCause cause);
QString ProfileFileTooLarge(const QString& fileName);
QString ProfileFileSource(const QString& fileName);
// While "Eigenes Profil" has no points: the shape line, the line over the grey figures and
// the tooltip of print and export.
QString ShapeLineWithoutProfile();
QString StaleWithoutProfile();
QString LoadProfileFirst();

// The plan's tab without material.
QString PlanNeedsMaterial();

// "Zuschnittplan…": the button, its tooltip without material, the file dialog's title,
// suggested name and file types, and a name with another ending.
QString PlanExportButton();
QString PlanExportNeedsMaterial();
QString PlanExportDialogTitle();
QString PlanExportSuggestedFileName();
QString PlanExportFileFilter();
QString UnknownPlanFileSuffix(const QString& fileName);

}  // namespace texts
