// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/designed_phrases_texts.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace texts {

namespace {

// The translation context is fixed here, so that lupdate reads every phrase with it. The
// phrases hold words only: the program adds the blanks and pads the columns, and widens a
// column where a translated word is longer.
class DesignedPhrasesWords {
    Q_DECLARE_TR_FUNCTIONS(DesignedPhrases)

  public:
    static core::DesignedPhrases All();

  private:
    static std::string T(const QString& text) { return text.toStdString(); }
};

core::DesignedPhrases DesignedPhrasesWords::All() {
    core::DesignedPhrases p;

    auto& units = p.units;
    units.millimetres = T(tr("mm", "unit beside lengths in the cutting table and the report"));
    units.degrees = T(tr("Grad", "unit of the angle in the report"));
    units.pieces = T(tr("Stück", "unit of the gore count in the report"));
    units.cubicMetres = T(tr("m³", "unit of the volume in the report and the lift table"));
    units.kilograms = T(tr("kg", "unit of the loads in the lift table"));

    auto& rows = p.rows;
    rows.crownRing = T(tr("Breite am Kronen Ring", "cutting row label"));
    rows.topEdge = T(tr("Breite am TopRand", "cutting row label"));

    auto& table = p.table;
    table.headGores = T(tr("Bahnen", "gore table, head over the row labels"));
    table.headLength = T(tr("Länge", "gore table, head over the lengths"));
    table.headWidth = T(tr("Breite", "gore table, head over the widths"));
    table.lowerEnd = T(tr("Untere Bahnende", "gore table, label of the rows at the lower end"));
    //: %1 is the step distance in mm, with a blank where a plus sign would be.
    table.stepDistance = T(tr("Berechnung für alle %1 mm vom unteren", "gore table, first line"));
    table.stepDistanceEnd = T(tr("Bahnende gemessen.", "gore table, second line"));
    //: %1 is the gore count as typed.
    table.fabricPerGore = T(tr("Für jede der %1 Bahnen wird eine Stofffläche von", "gore table"));
    //: %1 by %2 metres of fabric.
    table.fabricSize = T(tr("%1 m  X  %2 m benötigt.", "gore table"));
    table.noSeamAllowance = T(tr("Alle Angaben sind ohne Nahtzugabe !!", "gore table"));
    table.shortenRopes = T(tr("Seile je nach Korbkonstruktion", "gore table, first line"));
    table.shortenRopesEnd = T(tr("bis zu 25 cm kürzen !", "gore table, second line"));

    auto& report = p.report;
    //: %1 is the page number, with a blank where a plus sign would be.
    report.page = T(tr("Blatt%1", "report page header"));
    report.angle = T(tr("Winkel Alpha", "report parameter"));
    report.openingRadius = T(tr("Öffnungs-Radius", "report parameter"));
    report.sphereRadius = T(tr("Radius der Kugel", "report parameter"));
    report.topRadius = T(tr("Top Radius", "report parameter"));
    report.goreCount = T(tr("Bahnen", "report parameter: the gore count"));
    report.volume = T(tr("Volumen", "report parameter"));
    report.balloonRadius = T(tr("BallonRadius", "report parameter"));
    report.height = T(tr("Höhe", "report parameter"));
    report.ropeLength = T(tr("KorbSeillänge", "report parameter"));
    report.maxGoreLength = T(tr("max.Bahnlänge", "report parameter"));
    report.headGores = T(tr("Bahnen", "report, banner over the cutting table"));
    report.headLength = T(tr("Länge", "report, head over the lengths"));
    report.headWidth = T(tr("Breite", "report, head over the widths"));
    report.lowerEnd = T(tr("Unteres BahnenEnde", "report, label of the rows at the lower end"));
    //: %1 is the step distance in mm, with a blank where a plus sign would be.
    report.stepDistance =
        T(tr("Berechnung für alle %1 mm vom unteren Bahnende gemessen.", "report"));
    //: %1 is the gore count as typed.
    report.fabricPerGore = T(tr("Für jede der %1 Bahnen wird eine Stofffläche von", "report"));
    //: %1 by %2 metres of fabric.
    report.fabricSize = T(tr("%1 m  X  %2 m benötigt.", "report"));
    //: %1 is the fabric for all gores in square metres.
    report.fabricInAll = T(tr("Für alle Bahnen (ohne TOP) werden %1 m² Stoff benötigt.", "report"));
    report.shortenRopes = T(tr("Seile je nach Korbkonstruktion bis zu 25 cm kürzen !", "report"));
    //: %1 is the surface area in square metres.
    report.surfaceArea = T(tr("Die gesamte Oberfläche des Ballons beträgt %1 m²", "report"));
    //: %1 is the envelope's weight in kilograms at 60 g per square metre.
    report.envelopeWeight = T(tr("und bei 60gr/m³ wiegt die Hülle %1 Kg", "report"));
    report.noSeamAllowance = T(tr("Alle Angaben sind ohne Nahtzugabe !!", "report"));

    auto& drawing = p.drawing;
    drawing.topEdge = T(tr("Toprand", "gore drawing caption"));
    //: %1 is the widest gore width in metres.
    drawing.fabricWidth = T(tr("Stoffbreite = %1 m.", "gore drawing caption"));
    drawing.noSeamAllowance = T(tr("Maße ohne Nahtzugabe", "gore drawing caption"));

    auto& lift = p.lift;
    //: %1 is the envelope volume in cubic metres.
    lift.volumeHolds = T(tr("Das Volumen von %1 m³", "lift result"));
    //: %1 is the load in kilograms.
    lift.loadHeld = T(tr("hält ein Gewicht von %1 kg", "lift result"));
    lift.inSuspension = T(tr("in der Schwebe", "lift result"));
    lift.headLoad = T(tr("Gewicht", "lift table, head over the loads"));
    lift.headVolume = T(tr("Volumen", "lift table, head over the volumes"));
    return p;
}

}  // namespace

core::DesignedPhrases DesignedPhrasesText() { return DesignedPhrasesWords::All(); }

}  // namespace texts
