// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/muster_messages.h"

#include <QStringList>

#include "cli/muster_options.h"
#include "core/pattern/setting_table.h"
#include "files/json_scan.h"
#include "texts/error_texts.h"

namespace cli {

// Envelope and shape inputs are spelled out here. Pattern settings take the option recorded in
// their setting-table row. ShapeSizeKind and None have no option, so they give an empty name, and
// the caller then blames the whole design.
QString OptionOf(core::InputField field) {
    using core::InputField;
    switch (field) {  // every case listed, so a new input cannot be forgotten
        case InputField::Alpha:
            return QStringLiteral("--alpha");
        case InputField::OpeningRadius:
            return QStringLiteral("--opening-radius");
        case InputField::SphereRadius:
            return QStringLiteral("--sphere-radius");
        case InputField::TopRadius:
            return QStringLiteral("--top-radius");
        case InputField::GoreCount:
            return QStringLiteral("--gores");
        case InputField::Steps:
        case InputField::AllowanceLeft:
        case InputField::AllowanceRight:
        case InputField::AllowanceBottom:
        case InputField::AllowanceTop:
        case InputField::WithTip:
        case InputField::HalfGore:
        case InputField::MaterialKind:
        case InputField::SheetWidth:
        case InputField::SheetHeight:
        case InputField::RollWidth:
        case InputField::Overlap:
        case InputField::MassPerSquareMetre:
        case InputField::PaperKind:
        case InputField::PaperRollWidth:
        case InputField::Margin:
        case InputField::TileOverlap:
        case InputField::CornerStyle:
        case InputField::DxfUnit:
        case InputField::OutsideTemperature:
        case InputField::InsideTemperature:
        case InputField::LayoutGap:
        case InputField::Selvedge:
        case InputField::LayoutTurn: {
            // A row whose option is empty gives an empty name, the same answer as for an input
            // with no option of its own.
            const std::string_view option = core::pattern::RowOf(field).option;
            if (option.empty()) return {};
            return OptionName(option);
        }
        case InputField::ShapeVolume:
            return QStringLiteral("--volume");
        case InputField::ShapeHeight:
            return QStringLiteral("--height");
        case InputField::ShapeDiameter:
            return QStringLiteral("--diameter");
        case InputField::Profile:
            return QStringLiteral("--profile");
        case InputField::Altitude:
            return QStringLiteral("--altitude");
        case InputField::Humidity:
            return QStringLiteral("--humidity");
        case InputField::ShapeKind:
            return QStringLiteral("--shape");
        case InputField::ShapeSphereRadius:
            return QStringLiteral("--sphere-radius");
        case InputField::ShapeOpeningRadius:
            return QStringLiteral("--opening-radius");
        case InputField::ShapeTopRadius:
            return QStringLiteral("--top-radius");
        case InputField::ShapeGores:
            return QStringLiteral("--gores");
        case InputField::ShapeSizeKind:
        case InputField::None:
            return {};
    }
    // Reached only for a value outside the listed enumerators; it answers like None.
    return {};
}

namespace {

// Without a single input to blame, the whole design is the cause: its options, or the design
// file where the values came from it.
QString WholeDesign(const std::map<core::InputField, QString>& sources) {
    using core::InputField;
    // Each of the five envelope inputs is named by its option unless its source entry exists and
    // does not start with "--". Such an entry counts as coming from the design file. With no
    // sources at all the result is "--alpha, --opening-radius, --sphere-radius, --top-radius,
    // --gores".
    QStringList names;
    bool fromFile = false;
    for (const InputField input :
         {InputField::Alpha, InputField::OpeningRadius, InputField::SphereRadius,
          InputField::TopRadius, InputField::GoreCount}) {
        const auto source = sources.find(input);
        if (source == sources.end() || source->second.startsWith(QLatin1String("--"))) {
            names << OptionOf(input);
        } else {
            fromFile = true;
        }
    }
    // The entry under InputField::None goes first, and only when at least one of the five inputs
    // came from it and it exists.
    const auto file = sources.find(InputField::None);
    if (fromFile && file != sources.end()) names.prepend(file->second);
    return names.join(QStringLiteral(", "));
}

}  // namespace

// Names the cause in three steps. First comes the failing input's own source entry. Failing that,
// its option. Where both are empty, the whole design.
QString CalcFailureMessage(const core::CalcError& error,
                           const std::map<core::InputField, QString>& sources) {
    // Long texts (a value of 400 digits) and control characters are shown in a form to read.
    const QString text = files::VisibleText(QString::fromStdString(error.text).trimmed());
    // InputField::None is never looked up as a field, because its entry holds the design file's
    // name rather than the source of the failing value.
    const auto source =
        error.field == core::InputField::None ? sources.end() : sources.find(error.field);
    QString option = source != sources.end() ? source->second : OptionOf(error.field);
    if (option.isEmpty()) option = WholeDesign(sources);
    // The wording itself, and its language, come from texts::CommandLineErrorMessage.
    return texts::CommandLineErrorMessage(error, option, text);
}

}  // namespace cli
