// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/plan_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

constexpr detail::Words Tr{"Musterdateien"};

}  // namespace

QString PlanPieceLabel(const QString& piece, const QString& gore) {
    return Tr("%1 · Bahn %2").arg(piece, gore);
}

QString PlanTurn(const QString& degrees) { return Tr(" · %1°").arg(degrees); }

QString PlanRollLength(const QString& metres) { return Tr("Rollenlänge %1 m").arg(metres); }

QString PlanFileTitle() { return Tr("Zuschnittplan aller Bahnen, Maßstab 1:1"); }

QString LayerLabel(std::string_view layerId) {
    const struct {
        std::string_view id;
        const char* label;
    } labels[] = {
        {"schnittlinie", "Schnittlinie"},
        {"nahtlinie", "Nahtlinie"},
        {"mittellinie", "Mittellinie"},
        {"stationen", "Stationen"},
        {"stuecke", "Stücke"},
        {"beschriftung", "Beschriftung"},
        {"zuschnitt", "Zuschnitt"},
        {"material", "Material"},
    };
    for (const auto& entry : labels) {
        if (entry.id == layerId) return Tr(entry.label);
    }
    return QString::fromLatin1(layerId.data(), static_cast<qsizetype>(layerId.size()));
}

QString OverviewHeading() { return Tr("Schnittmuster einer Ballonbahn – Übersicht"); }

QString OverviewPrintHint() { return Tr("Beim Drucken „Tatsächliche Größe“ bzw. 100 % wählen"); }

QString OverviewTilePlan(const QString& printed, const QString& tiles, const QString& overlap) {
    return Tr("Kachelplan: %1 von %2 Seiten der Zeichnung werden gedruckt (grau hinterlegt, mit "
              "ihrer Seitenzahl), je %3 mm Überlappung; die Kreuze in den Ecken liegen auf den "
              "Kreuzen der Nachbarseiten.")
        .arg(printed, tiles, overlap);
}

}  // namespace texts
