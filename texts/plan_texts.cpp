// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/plan_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Musterdateien)
};

// The plan pages' words.
struct PageWords {
    Q_DECLARE_TR_FUNCTIONS(Musterseiten)
};

}  // namespace

QString PieceLabel(const core::pattern::Placement& placement, PieceLabelForm form,
                   const core::Locale& locale) {
    const QString piece = QString::fromStdString(placement.id);
    const QString gore = detail::Shown(placement.gore, locale);
    QString label;
    if (form == PieceLabelForm::Named) {
        //: A piece's label in the plan file: piece number and letter, then its gore.
        label = Words::tr("%1 · Bahn %2").arg(piece, gore);
    } else {
        label = PageWords::tr("%1 · %2").arg(piece, gore);
    }
    if (placement.rotation != 0) {
        //: Appended to a piece's label where it is turned: the angle counterclockwise.
        label += Words::tr(" · %1°").arg(detail::Shown(placement.rotation, locale));
    }
    if (placement.mirrored) {
        //: Appended to the label of a mirrored pair's second piece.
        label += Words::tr(" · gespiegelt");
    }
    return label;
}

QString PlanRollLength(const QString& metres) { return Words::tr("Rollenlänge %1 m").arg(metres); }

QString PlanFabricHeading(const QString& fabric) {
    //: The heading of one fabric's plan, with the fabric's name as the user gave it.
    return Words::tr("Stoff „%1“").arg(fabric);
}

QString PlanFileTitle() { return Words::tr("Zuschnittplan aller Bahnen, Maßstab 1:1"); }

QString LayerLabel(std::string_view layerId) {
    const struct {
        std::string_view id;
        const char* label;
    } labels[] = {
        {"schnittlinie", QT_TRANSLATE_NOOP("Musterdateien", "Schnittlinie")},
        {"nahtlinie", QT_TRANSLATE_NOOP("Musterdateien", "Nahtlinie")},
        {"mittellinie", QT_TRANSLATE_NOOP("Musterdateien", "Mittellinie")},
        {"stationen", QT_TRANSLATE_NOOP("Musterdateien", "Stationen")},
        {"stuecke", QT_TRANSLATE_NOOP("Musterdateien", "Stücke")},
        {"beschriftung", QT_TRANSLATE_NOOP("Musterdateien", "Beschriftung")},
        {"zuschnitt", QT_TRANSLATE_NOOP("Musterdateien", "Zuschnitt")},
        {"material", QT_TRANSLATE_NOOP("Musterdateien", "Material")},
    };
    for (const auto& entry : labels) {
        if (entry.id == layerId) return Words::tr(entry.label);
    }
    return QString::fromLatin1(layerId.data(), static_cast<qsizetype>(layerId.size()));
}

QString FabricLayerLabel(std::string_view layerId, const QString& fabric) {
    //: A layer of one fabric's plan: the layer's name, then the fabric's.
    return Words::tr("%1 – %2", "zweisprachig").arg(LayerLabel(layerId), fabric);
}

QString OverviewHeading() { return Words::tr("Schnittmuster einer Ballonbahn – Übersicht"); }

QString OverviewPrintHint() {
    return Words::tr("Beim Drucken „Tatsächliche Größe“ bzw. 100 % wählen");
}

QString OverviewTilePlan(const QString& printed, const QString& tiles, const QString& overlap) {
    return Words::tr(
               "Kachelplan: %1 von %2 Seiten der Zeichnung werden gedruckt (grau hinterlegt, mit "
               "ihrer Seitenzahl), je %3 mm Überlappung; die Kreuze in den Ecken liegen auf den "
               "Kreuzen der Nachbarseiten.")
        .arg(printed, tiles, overlap);
}

}  // namespace texts
