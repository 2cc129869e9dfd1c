// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/title_block_texts.h"

#include <cmath>
#include <string>

#include "core/errors.h"
#include "texts/detail/words.h"

namespace texts {

namespace {

// Only carries tr() for the translation context "Schriftfeld", used by every phrase of the title
// block.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Schriftfeld)
};

// Every text from the core arrives as a UTF-8 std::string and is turned into a QString here.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// An input text shown with the label separator; kept as it is where it is no number (the
// envelope calculation has read it already, so this is a fallback, not a check).
QString InputText(const std::string& text, const core::Locale& from, const core::Locale& to) {
    // Reads the saved input in the design's own locale and writes it again in the labels' locale,
    // so the number's form follows the labels. A text that does not parse is shown trimmed, as
    // written.
    auto value = core::TryNumberFromText(text, from);
    return value ? Text(core::DisplayText(value.value(), to)) : Text(text).trimmed();
}

// Rounds to one decimal through RoundedText before the unit: 12.34 becomes 12.3, then formatted by
// DisplayText, then " mm" is added.
QString Mm(double value, const core::Locale& labels) {
    //: A length in millimetres after its number.
    return RoundedText(value, 1, labels) + Words::tr(" mm");
}

QString ShapeText(const core::pattern::PatternSettings& settings) {
    QString shape = settings.halfGore ? Words::tr("halbe Bahn, Mittellinie als Stoffbruch")
                                      : Words::tr("ganze Bahn");
    shape += settings.withTip ? Words::tr(", mit Spitze") : Words::tr(", ohne Spitze");
    return Words::tr("Form: ") + shape;
}

QString AllowanceText(const core::pattern::PatternSettings& settings, const core::Locale& l) {
    const auto& a = settings.allowances;
    QString text = Words::tr("Nahtzugabe: links %1, rechts %2, unten %3")
                       .arg(Mm(a.left, l), Mm(a.right, l), Mm(a.bottom, l));
    // A half gore replaces the whole sentence: the outer edge takes the right allowance, the fold
    // gets none and the left allowance is not shown.
    if (settings.halfGore) {
        text = Words::tr("Nahtzugabe: außen %1, Stoffbruch ohne, unten %2")
                   .arg(Mm(a.right, l), Mm(a.bottom, l));
    }
    // With a tip the top has no allowance; otherwise the top allowance is added. This holds for
    // both the whole and the half gore.
    text +=
        settings.withTip ? Words::tr(", Spitze ohne") : Words::tr(", oben %1").arg(Mm(a.top, l));
    return text;
}

QString MaterialText(const core::pattern::Material& m, const core::Locale& l) {
    using core::pattern::MaterialKind;
    switch (m.kind) {
        case MaterialKind::None:
            return Words::tr("Material: nicht gewählt, die Bahn ist ein Stück");
        case MaterialKind::Sheet:
            return Words::tr("Material: Bogen %1 × %2, Überlappung %3, %4 g/m²")
                .arg(RoundedText(m.sheetWidth, 1, l), Mm(m.sheetHeight, l), Mm(m.overlap, l),
                     RoundedText(m.massPerSquareMetre, 1, l));
        case MaterialKind::Roll:
            return Words::tr("Material: Rolle %1 breit, Überlappung %2, %3 g/m²")
                .arg(Mm(m.rollWidth, l), Mm(m.overlap, l), RoundedText(m.massPerSquareMetre, 1, l));
    }
    // Reached only for a MaterialKind value outside the three cases, which gives an empty line.
    return {};
}

QString CountText(const core::pattern::Pattern& p, const core::pattern::Material& m,
                  const core::Locale& l) {
    const auto& s = p.summary;
    // Chained arg calls fill %1 first and then the lowest remaining marker. The piece counts go
    // straight to arg, without the labels' locale.
    QString text =
        Words::tr("Stücke: %1 je Bahn, %2 insgesamt").arg(s.piecesPerGore).arg(s.piecesInAll);
    if (m.kind == core::pattern::MaterialKind::Sheet) {
        text += Words::tr("; Bogen: %1 je Bahn, %2 insgesamt")
                    .arg(RoundedText(s.sheetsPerGore, 1, l))
                    .arg(s.sheetsInAll);
    } else if (m.kind == core::pattern::MaterialKind::Roll) {
        // The roll lengths are divided by 1000 to show metres, with two decimals: 12340 becomes
        // 12.34.
        text += Words::tr("; Rollenlänge: %1 m je Bahn, %2 m insgesamt")
                    .arg(RoundedText(s.rollLengthPerGore / 1000.0, 2, l),
                         RoundedText(s.rollLengthInAll / 1000.0, 2, l));
    }
    return text;
}

}  // namespace

QString RoundedText(double value, int decimals, const core::Locale& labels) {
    // Scales by 10^decimals, rounds half away from zero and scales back: 1.25 at one decimal gives
    // 12.5, which rounds to 13 and becomes 1.3.
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // A small negative value such as -0.04 at one decimal rounds to -0.0, which compares equal to
    // 0.0; assigning 0.0 drops the sign.
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    return Text(core::DisplayText(rounded, labels));
}

QString DesignLine(const core::EnvelopeInputs& design, const core::Locale& from,
                   const core::Locale& labels) {
    // Each design input goes through InputText, from the design file's locale to the labels'
    // locale.
    return Words::tr(
               "Winkel Alpha %1°, Öffnungsradius %2 mm, Kugelradius %3 mm, "
               "Topradius %4 mm, %5 Bahnen")
        .arg(InputText(design.alpha, from, labels), InputText(design.openingRadius, from, labels),
             InputText(design.sphereRadius, from, labels),
             InputText(design.topRadius, from, labels), InputText(design.goreCount, from, labels));
}

QStringList TitleBlockLines(const TitleInputs& inputs, const core::pattern::Pattern& pattern,
                            const core::Locale& labels, const core::Date& date) {
    const auto& d = inputs.design;
    const auto& from = inputs.designLocale;
    const auto& s = pattern.summary;
    const auto& m = inputs.settings.material;
    // The lines come in a fixed order: heading, design, steps and sizes, allowances, shape,
    // material, counts, area and mass, date. Areas and masses per gore use three decimals, the
    // total area uses two and the total mass three.
    return {
        Words::tr("Schnittmuster einer Ballonbahn, Maßstab 1:1, Maße in mm"),
        DesignLine(d, from, labels),
        Words::tr("Berechnungsschritte: %1, Bahnlänge %2, größte Breite %3")
            .arg(Text(core::DisplayText(inputs.settings.steps, labels)),
                 Mm(pattern.goreLength, labels), Mm(pattern.maxWidth, labels)),
        AllowanceText(inputs.settings, labels),
        ShapeText(inputs.settings),
        MaterialText(m, labels),
        CountText(pattern, m, labels),
        Words::tr("Stofffläche mit Zugaben: %1 m² je Bahn, %2 m² insgesamt; "
                  "Masse: %3 kg je Bahn, %4 kg insgesamt")
            .arg(RoundedText(s.areaPerGore, 3, labels), RoundedText(s.areaInAll, 2, labels),
                 RoundedText(s.massPerGore, 3, labels), RoundedText(s.massInAll, 3, labels)),
        Words::tr("Datum: ") + Text(core::FormatDate(date, labels)),
    };
}

}  // namespace texts
