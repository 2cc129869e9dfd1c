// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the designed texts: the cutting table, the printed report, the gore drawing's
// captions and the lift table. A phrase holds words only; the core adds the indents, blanks
// and column padding around it, so another language passes its own table and the columns
// still line up. "%1", "%2" mark where a number or a typed text goes. The member values are
// the designed German, the default of every function that writes these texts.

#include <string>
#include <vector>

namespace core {

// Units beside the numbers of the columns.
struct UnitPhrases {
    std::string millimetres = "mm";
    std::string degrees = "Grad";
    std::string pieces = "Stück";
    std::string cubicMetres = "m³";
    std::string kilograms = "kg";

    bool operator==(const UnitPhrases&) const = default;
};

// The labels of the cutting rows that the gore table and the report share.
struct GoreRowPhrases {
    std::string crownRing = "Breite am Kronen Ring";
    std::string topEdge = "Breite am TopRand";

    bool operator==(const GoreRowPhrases&) const = default;
};

struct GoreTablePhrases {
    std::string headGores = "Bahnen";
    std::string headLength = "Länge";
    std::string headWidth = "Breite";
    std::string lowerEnd = "Untere Bahnende";
    // %1: the step distance in mm, with a blank where its plus sign would be.
    std::string stepDistance = "Berechnung für alle %1 mm vom unteren";
    std::string stepDistanceEnd = "Bahnende gemessen.";
    // %1: the gore count as typed.
    std::string fabricPerGore = "Für jede der %1 Bahnen wird eine Stofffläche von";
    // %1 by %2 metres.
    std::string fabricSize = "%1 m  X  %2 m benötigt.";
    std::string noSeamAllowance = "Alle Angaben sind ohne Nahtzugabe !!";
    std::string shortenRopes = "Seile je nach Korbkonstruktion";
    std::string shortenRopesEnd = "bis zu 25 cm kürzen !";

    bool operator==(const GoreTablePhrases&) const = default;
};

struct GoreReportPhrases {
    // %1: the page number, with a blank where its plus sign would be.
    std::string page = "Blatt%1";
    std::string angle = "Winkel Alpha";
    std::string openingRadius = "Öffnungs-Radius";
    std::string sphereRadius = "Radius der Kugel";
    std::string topRadius = "Top Radius";
    std::string goreCount = "Bahnen";
    std::string volume = "Volumen";
    std::string balloonRadius = "BallonRadius";
    std::string height = "Höhe";
    std::string ropeLength = "KorbSeillänge";
    std::string maxGoreLength = "max.Bahnlänge";
    std::string headGores = "Bahnen";
    std::string headLength = "Länge";
    std::string headWidth = "Breite";
    std::string lowerEnd = "Unteres BahnenEnde";
    // %1: the step distance in mm, with a blank where its plus sign would be.
    std::string stepDistance = "Berechnung für alle %1 mm vom unteren Bahnende gemessen.";
    // %1: the gore count as typed.
    std::string fabricPerGore = "Für jede der %1 Bahnen wird eine Stofffläche von";
    // %1 by %2 metres.
    std::string fabricSize = "%1 m  X  %2 m benötigt.";
    // %1: square metres for all gores.
    std::string fabricInAll = "Für alle Bahnen (ohne TOP) werden %1 m² Stoff benötigt.";
    std::string shortenRopes = "Seile je nach Korbkonstruktion bis zu 25 cm kürzen !";
    // %1: square metres.
    std::string surfaceArea = "Die gesamte Oberfläche des Ballons beträgt %1 m²";
    // %1: kilograms at 60 g per square metre.
    std::string envelopeWeight = "und bei 60gr/m³ wiegt die Hülle %1 Kg";
    std::string noSeamAllowance = "Alle Angaben sind ohne Nahtzugabe !!";

    bool operator==(const GoreReportPhrases&) const = default;
};

struct GoreDrawingPhrases {
    std::string topEdge = "Toprand";
    // %1: metres.
    std::string fabricWidth = "Stoffbreite = %1 m.";
    std::string noSeamAllowance = "Maße ohne Nahtzugabe";

    bool operator==(const GoreDrawingPhrases&) const = default;
};

struct LiftPhrases {
    // %1: cubic metres.
    std::string volumeHolds = "Das Volumen von %1 m³";
    // %1: kilograms.
    std::string loadHeld = "hält ein Gewicht von %1 kg";
    std::string inSuspension = "in der Schwebe";
    std::string headLoad = "Gewicht";
    std::string headVolume = "Volumen";

    bool operator==(const LiftPhrases&) const = default;
};

struct DesignedPhrases {
    UnitPhrases units;
    GoreRowPhrases rows;
    GoreTablePhrases table;
    GoreReportPhrases report;
    GoreDrawingPhrases drawing;
    LiftPhrases lift;

    bool operator==(const DesignedPhrases&) const = default;
};

// The designed German, built once.
const DesignedPhrases& DefaultPhrases();

// Every phrase of `phrases`, in the order declared here: for checks that none is missed.
std::vector<std::string*> EveryPhrase(DesignedPhrases& phrases);

}  // namespace core
