// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/colour_plan_window_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Farbplanfenster)
};

using detail::Fixed;
using detail::Shown;

QString Name(const core::pattern::Fabric& fabric) { return QString::fromStdString(fabric.name); }

}  // namespace

//: Caption of the chosen fabric's name in the list of fabrics.
QString FabricNameCaption() { return Words::tr("Name"); }

QString FabricColourCaption() { return Words::tr("Farbe"); }

//: Caption of the chosen fabric's mass per area.
QString FabricMassCaption() { return Words::tr("g/m²"); }

QString AddFabricButton() { return Words::tr("Stoff &hinzufügen"); }

QString RemoveFabricButton() { return Words::tr("Stoff entfe&rnen"); }

//: The button that opens the colour dialog for the chosen fabric.
QString ChooseColourButton() { return Words::tr("Far&be…"); }

QString ChooseColourTitle(const QString& name) {
    return Words::tr("Farbe des Stoffs „%1“").arg(name);
}

//: The name a fabric gets when it is added; %1 counts from 1.
QString NewFabricName(int number) { return Words::tr("Stoff %1").arg(number); }

QString FabricEntry(const core::pattern::Fabric& fabric, const core::Locale& locale) {
    //: A row of the list of fabrics: its name and its mass per area.
    return Words::tr("%1, %2 g/m²").arg(Name(fabric), Shown(fabric.massPerSquareMetre, locale));
}

QString FabricNameMissing() {
    return Words::tr("Jeder Stoff braucht einen Namen. Die Liste bleibt, wie sie war.");
}

QString FabricMassRefused(const QString& text, double lower, double upper,
                          const core::Locale& locale) {
    return Words::tr(
               "„%1“ ist kein Flächengewicht. Bitte eine Zahl von %2 bis %3 g/m² eingeben; die "
               "Liste bleibt, wie sie war.")
        .arg(text, Shown(lower, locale), Shown(upper, locale));
}

QString PaintingHint() {
    return Words::tr(
        "Malen im Reiter „3D“: Klick gibt dem Stück den gewählten Stoff, Umschalt+Klick dem "
        "ganzen Ring, Strg+Klick der ganzen Bahn. Strg+Z macht rückgängig, Strg+Y wiederholt.");
}

QString PaintedPlanSetAside(int gores, int pieces) {
    return Words::tr(
               "Der von Hand gemalte Farbplan (%1 Bahnen × %2 Stücke) passt nicht zu diesem "
               "Schnittmuster und liegt beiseite; es gilt das Muster des Farbplans. Mit %1 "
               "Bahnen und %2 Stücken je Bahn kommt er zurück.")
        .arg(gores)
        .arg(pieces);
}

QString PaintedPlanQuestionTitle() { return Words::tr("Gemalter Farbplan"); }

QString PaintedPlanQuestion(int gores, int pieces) {
    return Words::tr(
               "Der von Hand gemalte Farbplan (%1 Bahnen × %2 Stücke) passt nicht zu diesem "
               "Schnittmuster. Soll er verworfen werden, oder soll er beiseite bleiben, bis "
               "die Bahnen wieder passen?")
        .arg(gores)
        .arg(pieces);
}

QString DropPaintedPlanButton() { return Words::tr("Verwerfen"); }

QString KeepPaintedPlanButton() { return Words::tr("Beiseite behalten"); }

}  // namespace texts
