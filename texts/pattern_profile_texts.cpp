// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/pattern_profile_texts.h"

#include "core/pattern/shape_settings.h"
#include "texts/detail/words.h"
#include "texts/save_file_texts.h"
#include "texts/setting_texts.h"

namespace texts {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Schnittmusterfenster)
};

}  // namespace

QString LoadProfileButton() { return Words::tr("Profil &laden…"); }

QString LoadProfileDialogTitle() { return Words::tr("Profil laden"); }

QString ProfileFileFilter() {
    //: The profile's file types; the parts in brackets and the ";;" between them stay as they
    //: are.
    return Words::tr("Profil (*.csv *.txt);;Alle Dateien (*)");
}

QString NoProfileLoaded() { return Words::tr("kein Profil geladen"); }

QString ProfileFileShown(const QString& fileName) {
    return Words::tr("Profil aus „%1“").arg(fileName);
}

QString ProfileOfDesign() { return Words::tr("Profil aus dem Entwurf"); }

QString ProfileFileNotOpened(const QString& fileName, io::ReadCause cause) {
    return Words::tr("Das Profil „%1“ lässt sich nicht öffnen: %2")
        .arg(fileName, ReadCauseText(cause));
}

QString ProfileFileTooLarge(const QString& fileName) {
    return Words::tr("Die Datei „%1“ ist für ein Profil viel zu groß.").arg(fileName);
}

QString ProfileFileSource(const QString& fileName) {
    //: Before the parser's message: "Profil „a.csv“, Zeile 3: …".
    return Words::tr("Profil „%1“").arg(fileName);
}

QString ShapeLineWithoutProfile() {
    const QString kind = ChoiceCaption(core::InputField::ShapeKind,
                                       static_cast<int>(core::pattern::ShapeKind::Profile));
    return Words::tr("Form: %1, kein Profil geladen").arg(kind);
}

QString StaleWithoutProfile() {
    return Words::tr(
        "Veraltet: Vorschau und Zahlen gelten für die letzten brauchbaren Einstellungen; für "
        "„Eigenes Profil“ ist noch kein Profil geladen.");
}

QString LoadProfileFirst() {
    //: Tooltip of print and export while "Eigenes Profil" has no points.
    return Words::tr("Erst mit „Profil laden…“ ein Profil laden.");
}

QString PlanNeedsMaterial() {
    return Words::tr(
        "Kein Material gewählt: Einen Zuschnittplan gibt es, sobald unter „Material“ Bogen "
        "oder Rolle gewählt sind.");
}

QString PlanExportButton() { return Words::tr("&Zuschnittplan…"); }

QString PlanExportNeedsMaterial() {
    return Words::tr("Ohne Material gibt es keinen Zuschnittplan.");
}

QString PlanExportDialogTitle() { return Words::tr("Zuschnittplan exportieren"); }

//: The file name the plan's dialog suggests; it keeps the ending .svg.
QString PlanExportSuggestedFileName() { return Words::tr("zuschnittplan.svg"); }

QString PlanExportFileFilter() {
    //: The plan's file types; the parts in brackets and the ";;" between them stay as they are.
    return Words::tr("SVG (*.svg);;DXF (*.dxf)");
}

QString UnknownPlanFileSuffix(const QString& fileName) {
    return Words::tr("Die Datei „%1“ hat keine Endung eines Zuschnittplans: .svg oder .dxf.")
        .arg(fileName);
}

}  // namespace texts
