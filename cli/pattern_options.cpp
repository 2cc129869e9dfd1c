// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pattern_options.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include "cli/manual_options.h"
#include "core/design_inputs.h"
#include "core/number_format.h"
#include "core/pattern/setting_table.h"
#include "core/plain_number.h"
#include "files/design_file.h"
#include "io/bounded_read.h"
#include "io/core_locale.h"
#include "io/visible_text.h"
#include "job/profile_file.h"
#include "texts/command_line_texts.h"
#include "texts/design_file_texts.h"
#include "texts/setting_texts.h"
#include "writers/tile_layout.h"

namespace cli {

namespace {

using core::InputField;
using core::pattern::SettingRow;
using core::pattern::ValueKind;

// Options that set several rows of the table at once; the rows' own options go before them.
// Characters of a path shown in a message before it is cut.
constexpr int kShownPath = 200;

// Registered after the rows' options and read by ReadAliases before ReadRows, so a row's own
// option given together with an alias wins.
constexpr const char* kAliases[] = {"seam", "no-tip", "half", "sheet", "roll"};

// Output options registered by name alone; ReadOutput reads their values.
constexpr const char* kOutputOptions[] = {"format",  "summary", "plan", "plan-fabric",
                                          "picture", "view",    "quiet"};

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Numbers on the command line always use the point, so scripts work in every locale.
std::optional<double> ReadNumber(const QString& text) {
    // Any text that parses but is infinite or NaN is refused as no number.
    const std::string utf8 = text.toStdString();
    auto value = core::TryNumberFromText(utf8, io::PointLocale());
    if (!value || !std::isfinite(value.value())) return std::nullopt;
    return value.value();
}

// True only when parsing failed for overflow; any other failure, or a non-finite value that
// parsed, counts as no number.
bool TooLarge(const QString& text) {
    const auto value = core::TryNumberFromText(text.toStdString(), io::PointLocale());
    return !value && value.error().kind == core::ErrorKind::Overflow;
}

// Fills only kind and text; callers set option, field, calc or choices as the kind needs.
OptionError Problem(OptionProblem kind, const QString& text = QString()) {
    OptionError error;
    error.kind = kind;
    error.text = text;
    return error;
}

// Picks NumberTooLarge over NotANumber for an overflowing text, so the two get different messages.
OptionError NotANumber(const QString& option, const QString& text) {
    OptionError error =
        Problem(TooLarge(text) ? OptionProblem::NumberTooLarge : OptionProblem::NotANumber,
                io::VisibleText(text));
    error.option = option;
    return error;
}

// Lets table rows (string_view) and fixed names (char*) be read through one parser reference; it
// does not own the parser.
class Reader {
  public:
    explicit Reader(const QCommandLineParser& parser) : parser_(parser) {}

    bool set(const char* name) const { return parser_.isSet(QLatin1String(name)); }
    bool set(std::string_view name) const { return parser_.isSet(Latin(name)); }
    QString value(const char* name) const { return parser_.value(QLatin1String(name)); }
    QString value(std::string_view name) const { return parser_.value(Latin(name)); }

  private:
    const QCommandLineParser& parser_;
};

// Runs after ReadDesignFile, so an option here replaces the file's text and source for that input.
bool ReadDesign(const QCommandLineParser& parser, PatternRequest& request, OptionError& error) {
    // The texts go to the envelope calculation as given; it reads them with the point and
    // names the option of a text that is no number.
    for (const core::DesignInput& input : core::kDesignInputs) {
        const QString name = Latin(input.option);
        if (!parser.isSet(name)) continue;
        const QString text = parser.value(name);
        // Checked with the point only to refuse early; the text, not the number, is stored.
        if (!ReadNumber(text)) {
            error = NotANumber(OptionName(input.option), text);
            return false;
        }
        // text is a pointer to the member of the design that holds this input's text.
        request.job.design.*input.text = text.toStdString();
        request.sources[input.field] = OptionName(input.option);
    }
    return true;
}

// A design file gives the starting values; the options read after it override them. Its
// values are checked with the options, so that a refused one names the file and its key.
bool ReadDesignFile(const QString& path, PatternRequest& request,
                    core::pattern::SettingValues& values, QStringList& warnings,
                    OptionError& error) {
    // A file that cannot be read or parsed fails with its design error kept for the message.
    const files::DesignRead read = files::ReadDesignFile(path);
    if (!read) {
        error = Problem(OptionProblem::DesignFile);
        error.design = read.error();
        return false;
    }
    const files::Design& design = read.value();
    // Plain digits: the designed NumberText writes 1e-05, which the calculation would refuse.
    const auto plain = [](double value) {
        const auto text = core::PlainNumberText(value, io::PointLocale());
        return text ? text.value() : core::NumberText(value);
    };
    // Sources name the file by its name only; the full path goes into inputs for the overwrite
    // check.
    const QString file = QFileInfo(path).fileName();
    request.sources[InputField::None] = texts::DesignName(file);
    request.inputs.push_back({QStringLiteral("--design"), path});
    // Every design input takes the file's value, including inputs the file does not list; only the
    // listed keys get a source below.
    for (const core::DesignInput& input : core::kDesignInputs) {
        request.job.design.*input.text = plain(design.*files::NumberOf(input));
    }
    // The file's settings replace the working values wholesale; options read later change them row
    // by row.
    values = design.settings;
    request.job.profile = design.profile;
    // Cleared so that a profile from the file is placed by point in errors; ReadProfileFile, which
    // runs later, fills the lines again.
    request.profileLines.clear();
    request.job.fabrics = design.fabrics;
    request.job.paintedPlan = design.colourGrid;
    // Fabrics and the colour grid get a source whenever the file holds any, apart from the given
    // list.
    if (!design.fabrics.empty()) {
        request.sources[InputField::Fabrics] =
            texts::DesignSource(file, files::DesignKey(InputField::Fabrics));
    }
    if (!design.colourGrid.empty()) {
        request.sources[InputField::ColourGrid] =
            texts::DesignSource(file, files::DesignKey(InputField::ColourGrid));
    }
    // Only the keys the file holds: a value it leaves out is a default nobody gave.
    for (const InputField input : design.given) {
        request.sources[input] = texts::DesignSource(file, files::DesignKey(input));
    }
    if (!design.profile.empty()) {
        request.sources[InputField::Profile] =
            texts::DesignSource(file, files::DesignKey(InputField::Profile));
    }
    for (const files::UnknownKey& key : design.unknownKeys) {
        warnings << texts::UnknownKeyWarning(file, key);
    }
    return true;
}

// A profile file, its errors named by file and line.
bool ReadProfileFile(const QString& path, PatternRequest& request, OptionError& error) {
    const QString name = io::VisibleText(QFileInfo(path).fileName());
    job::ProfileFileRead read = job::ReadProfileFile(path);
    // The read yields an I/O error, a refusal of the content, or the points with their file lines.
    if (const auto* failed = std::get_if<io::ReadError>(&read)) {
        // Opening and reading name the file as given, its folders included.
        error = Problem(failed->cause == io::ReadCause::TooLarge ? OptionProblem::ProfileTooLarge
                                                                 : OptionProblem::ProfileNotOpened,
                        io::VisibleText(path, kShownPath));
        error.readCause = failed->cause;
        return false;
    }
    if (const auto* refused = std::get_if<core::CalcError>(&read)) {
        // Content errors show only the file's name, not its folders.
        error = Problem(OptionProblem::ProfileUnreadable, name);
        error.calc = *refused;
        return false;
    }
    job::ProfileFile& file = std::get<job::ProfileFile>(read);
    request.job.profile = std::move(file.points);
    request.profileLines = std::move(file.lines);
    // The path is added to inputs so that no output may overwrite the profile.
    request.inputs.push_back({QStringLiteral("--profile"), path});
    request.sources[InputField::Profile] = texts::ProfileSource(name);
    return true;
}

// A number for `row` from `text`; the source names the option the user gave.
bool SetNumber(const SettingRow& row, const QString& option, const QString& text,
               core::pattern::SettingValues& values, PatternRequest& request, OptionError& error) {
    // The value is stored unchecked; CheckValues tests the whole table after every option is read.
    const auto number = ReadNumber(text);
    if (!number) {
        error = NotANumber(option, text);
        return false;
    }
    core::pattern::SetValue(values, row.id, *number);
    request.sources[row.id] = option;
    return true;
}

// Neither reads nor checks: the caller already has the value, and the row's source is overwritten
// with option.
void SetRow(InputField id, double value, const QString& option,
            core::pattern::SettingValues& values, PatternRequest& request) {
    core::pattern::SetValue(values, id, value);
    request.sources[id] = option;
}

bool ReadSheet(const QString& text, double& width, double& height) {
    // Splits on x, X or ×. Example: "210x297" gives width 210 and height 297; "1x2x3" has three
    // parts and is refused.
    const QStringList parts =
        text.split(QRegularExpression(QStringLiteral("[xX×]")), Qt::KeepEmptyParts);
    if (parts.size() != 2) return false;
    const auto w = ReadNumber(parts[0]);
    const auto h = ReadNumber(parts[1]);
    if (!w || !h) return false;
    width = *w;
    height = *h;
    return true;
}

bool ReadAliases(const Reader& r, core::pattern::SettingValues& values, PatternRequest& request,
                 OptionError& error) {
    using core::pattern::MaterialKind;
    // --seam reads one number into the left allowance, then copies the value just stored to the
    // other three sides, each sourced to --seam.
    if (r.set("seam")) {
        const auto& seam = core::pattern::RowOf(InputField::AllowanceLeft);
        if (!SetNumber(seam, OptionName("seam"), r.value("seam"), values, request, error)) {
            return false;
        }
        for (InputField id :
             {InputField::AllowanceRight, InputField::AllowanceBottom, InputField::AllowanceTop}) {
            SetRow(id, values.pattern.allowances.left, OptionName("seam"), values, request);
        }
    }
    // Flags without values: --no-tip stores 0 in WithTip, and --half stores 1 in HalfGore.
    if (r.set("no-tip")) SetRow(InputField::WithTip, 0, OptionName("no-tip"), values, request);
    if (r.set("half")) SetRow(InputField::HalfGore, 1, OptionName("half"), values, request);
    // Both at once are refused before either one changes a row.
    if (r.set("sheet") && r.set("roll")) {
        error = Problem(OptionProblem::SheetAndRoll);
        return false;
    }
    if (r.set("sheet")) {
        double width = 0.0;
        double height = 0.0;
        if (!ReadSheet(r.value("sheet"), width, height)) {
            error = Problem(OptionProblem::NotASheet, io::VisibleText(r.value("sheet")));
            return false;
        }
        const QString option = OptionName("sheet");
        // A sheet sets three rows, all sourced to --sheet.
        SetRow(InputField::MaterialKind, static_cast<double>(MaterialKind::Sheet), option, values,
               request);
        SetRow(InputField::SheetWidth, width, option, values, request);
        SetRow(InputField::SheetHeight, height, option, values, request);
    }
    if (r.set("roll")) {
        // The kind is stored before the width is read; a bad width fails the whole parse, so the
        // half-set values are never used.
        SetRow(InputField::MaterialKind, static_cast<double>(MaterialKind::Roll),
               OptionName("roll"), values, request);
        if (!SetNumber(core::pattern::RowOf(InputField::RollWidth), OptionName("roll"),
                       r.value("roll"), values, request, error)) {
            return false;
        }
    }
    return true;
}

// A choice by its name in any case; --paper also takes "roll:B", a roll of B mm.
bool ReadChoice(const SettingRow& row, const QString& text, core::pattern::SettingValues& values,
                PatternRequest& request, OptionError& error) {
    const QString option = OptionName(row.option);
    // Surrounding spaces are trimmed before the name is matched.
    const QString name = text.trimmed();
    if (const auto* choice = core::pattern::ChoiceNamed(row, name.toStdString())) {
        SetRow(row.id, choice->value, option, values, request);
        return true;
    }
    // Example: "roll:610" stores the roll paper kind and 610 in PaperRollWidth, both sourced to
    // this row's option. A "roll:" text whose rest is no number falls through to NotAChoice.
    if (row.id == InputField::PaperKind &&
        name.startsWith(QStringLiteral("roll:"), Qt::CaseInsensitive)) {
        if (ReadNumber(name.mid(5))) {
            SetRow(row.id, static_cast<double>(core::pattern::PaperKind::Roll), option, values,
                   request);
            return SetNumber(core::pattern::RowOf(InputField::PaperRollWidth), option, name.mid(5),
                             values, request, error);
        }
    }
    error = Problem(OptionProblem::NotAChoice, io::VisibleText(name));
    error.option = option;
    error.field = row.id;
    // Every choice name of the row is listed in the message.
    for (const auto& choice : row.choices) error.choices << Latin(choice.name);
    return false;
}

// The rows' own options, after the aliases, so that each goes before an alias over it.
bool ReadRows(const Reader& r, core::pattern::SettingValues& values, PatternRequest& request,
              OptionError& error) {
    // Rows are read in table order; the first refused one stops reading.
    for (const SettingRow& row : core::pattern::SettingRows()) {
        if (row.option.empty() || !r.set(row.option)) continue;
        const QString text = r.value(row.option);
        const bool ok = row.kind == ValueKind::Choice
                            ? ReadChoice(row, text, values, request, error)
                            : SetNumber(row, OptionName(row.option), text, values, request, error);
        if (!ok) return false;
    }
    return true;
}

// The design's own options give a shape other than the design its r, E, gore count and the
// sphere's radius; --volume, --height or --diameter pick the natural shape's size.
bool ReadShapeOptions(const Reader& r, core::pattern::SettingValues& values,
                      PatternRequest& request, OptionError& error) {
    using core::pattern::NaturalSize;
    using core::pattern::ShapeKind;
    // Each size option present sets ShapeSizeKind; more than one is refused after all of them were
    // counted.
    int sizes = 0;
    for (const auto& [name, kind] :
         {std::pair{"volume", NaturalSize::Volume}, std::pair{"height", NaturalSize::Height},
          std::pair{"diameter", NaturalSize::Diameter}}) {
        if (!r.set(name)) continue;
        ++sizes;
        SetRow(InputField::ShapeSizeKind, static_cast<double>(kind), OptionName(name), values,
               request);
    }
    if (sizes > 1) {
        error = Problem(OptionProblem::SizesTogether);
        return false;
    }
    // --profile alone implies the profile shape; with --shape, that option's choice stands.
    if (r.set("profile") && !r.set("shape")) {
        SetRow(InputField::ShapeKind, static_cast<double>(ShapeKind::Profile),
               OptionName("profile"), values, request);
    }
    // For the design shape, ReadDesign has already stored the design options' texts.
    if (values.shape.kind == ShapeKind::Design) return true;
    // The design's options set the other shapes' own rows of the same meaning.
    for (const core::DesignInput& input : core::kDesignInputs) {
        // For other shapes, the same options also set the shape's own rows through shapeField.
        if (input.shapeField == InputField::None || !r.set(input.option)) continue;
        if (!SetNumber(core::pattern::RowOf(input.shapeField), OptionName(input.option),
                       r.value(input.option), values, request, error)) {
            return false;
        }
    }
    if (values.shape.kind != ShapeKind::Profile) return true;
    if (!r.set("profile")) {
        if (!request.job.profile.empty()) return true;  // from the design file
        // With neither --profile nor a profile from the design file, the profile shape is refused.
        error = Problem(OptionProblem::ProfileNeeded);
        return false;
    }
    // Also reached when --shape chose the profile shape and --profile is given.
    return ReadProfileFile(r.value("profile"), request, error);
}

// Every setting that applies within the table's bounds, named as the user gave it.
bool CheckValues(const core::pattern::SettingValues& values, const PatternRequest& request,
                 OptionError& error) {
    // Only the first problem is reported; its source is empty when the value was a default that no
    // option or key set.
    const auto problems = core::pattern::CheckSettings(values);
    if (problems.empty()) return true;
    const core::CalcError& problem = problems.front();
    const auto source = request.sources.find(problem.field);
    const QString where = source != request.sources.end() ? source->second : QString();
    error = Problem(OptionProblem::NotAllowed);
    error.option = where;
    error.calc = problem;
    return false;
}

// One --fabric NAME=#RRGGBB[:G_PER_M2]; without its mass, the table's mass per area.
bool ReadFabric(const QString& text, double defaultMass, core::pattern::Fabric& fabric,
                OptionError& error) {
    // The last '=' splits, so a name may contain '='. Example: "Rot=#ff0000:40" gives the name
    // "Rot", the colour text "#ff0000" and the mass 40. Without '=', or with nothing before it,
    // the name is empty and the fabric is refused.
    const qsizetype equals = text.lastIndexOf(QLatin1Char('='));
    const QString name = equals > 0 ? text.left(equals).trimmed() : QString();
    const QStringList parts = text.mid(equals + 1).split(QLatin1Char(':'));
    // More than one ':' after the '=' is refused too.
    if (name.isEmpty() || parts.size() > 2) {
        error = Problem(OptionProblem::NotAFabric, io::VisibleText(text));
        return false;
    }
    const auto colour = core::pattern::ColourFromText(parts[0].trimmed().toStdString());
    if (!colour) {
        error = Problem(OptionProblem::FabricRefused, io::VisibleText(parts[0].trimmed()));
        error.option = OptionName("fabric");
        error.calc = colour.error();
        return false;
    }
    double mass = defaultMass;
    if (parts.size() == 2) {
        const auto number = ReadNumber(parts[1]);
        if (!number) {
            error = NotANumber(OptionName("fabric"), parts[1]);
            return false;
        }
        // A given mass is checked by the table's rule for mass per square metre.
        if (auto refused = core::pattern::CheckSetting(InputField::MassPerSquareMetre, *number)) {
            error = Problem(OptionProblem::NotAllowed);
            error.option = OptionName("fabric");
            error.calc = *refused;
            return false;
        }
        mass = *number;
    }
    fabric = {name.toStdString(), colour.value(), mass};
    return true;
}

// The fabrics in the order given replace a design file's; either list is then checked whole.
bool ReadFabrics(const QCommandLineParser& parser, core::pattern::SettingValues& values,
                 PatternRequest& request, OptionError& error) {
    const QStringList given = parser.values(QStringLiteral("fabric"));
    // Any --fabric replaces the design file's fabrics entirely, in the order given.
    if (!given.isEmpty()) {
        request.job.fabrics.clear();
        for (const QString& text : given) {
            core::pattern::Fabric fabric;
            // The default mass is the one the rows hold by now, whether from the table, the design
            // file or an option.
            if (!ReadFabric(text, values.pattern.material.massPerSquareMetre, fabric, error)) {
                return false;
            }
            request.job.fabrics.push_back(std::move(fabric));
        }
        request.sources[InputField::Fabrics] = OptionName("fabric");
    }
    if (request.job.fabrics.empty()) return true;
    // Also runs for fabrics from the design file alone; the error then names the file's key.
    if (auto refused = core::pattern::CheckFabrics(request.job.fabrics)) {
        const auto source = request.sources.find(InputField::Fabrics);
        error = Problem(OptionProblem::FabricRefused, QString::fromStdString(refused->text));
        error.option = source != request.sources.end() ? source->second : OptionName("fabric");
        error.calc = *refused;
        return false;
    }
    // One fabric is the material: its mass per area is the one the pattern counts with.
    if (request.job.fabrics.size() == 1) {
        values.pattern.material.massPerSquareMetre = request.job.fabrics.front().massPerSquareMetre;
    }
    return true;
}

// Runs last, after the fabrics are settled, because --plan-fabric looks up names among them.
bool ReadOutput(Reader& r, PatternRequest& request, OptionError& error) {
    request.summary = r.set("summary");
    request.quiet = r.set("quiet");
    request.output = r.value("output");
    request.plan = r.value("plan");
    if (r.set("plan")) {
        // The plan's format comes from its path; only SVG and DXF are accepted.
        const auto plan = writers::FormatOfPath(request.plan);
        if (plan != FileFormat::Svg && plan != FileFormat::Dxf) {
            error = Problem(OptionProblem::UnknownPlanFormat, io::VisibleText(request.plan, 200));
            return false;
        }
    }
    if (r.set("plan-fabric")) {
        if (!r.set("plan")) {
            error = Problem(OptionProblem::PlanFabricNoPlan);
            return false;
        }
        // The fabrics are read by now: a name none of them has is refused before any output.
        const QString name = r.value("plan-fabric");
        const std::vector<core::pattern::Fabric> fabrics = request.job.Fabrics();
        QStringList names;
        // Every name is collected for the message; when names repeat, the last match is kept.
        for (std::size_t f = 0; f < fabrics.size(); ++f) {
            names << QString::fromStdString(fabrics[f].name);
            if (names.back() == name) request.planFabric = f;
        }
        if (!request.planFabric) {
            error = Problem(OptionProblem::UnknownPlanFabric, io::VisibleText(name, kShownPath));
            error.choices = names;
            return false;
        }
    }
    request.picture = r.value("picture");
    // The picture path must end in .png, in any letter case.
    if (r.set("picture") && !request.picture.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        error = Problem(OptionProblem::PictureNotPng, io::VisibleText(request.picture, kShownPath));
        return false;
    }
    if (r.set("view")) {
        const QStringList parts = r.value("view").split(QLatin1Char(','));
        const auto azimuth = parts.size() == 2 ? ReadNumber(parts[0]) : std::nullopt;
        const auto elevation = parts.size() == 2 ? ReadNumber(parts[1]) : std::nullopt;
        // Expects "azimuth,elevation" with the elevation within ±90. fmod keeps the sign: 450
        // gives 90, and -450 gives -90.
        if (!azimuth || !elevation || std::abs(*elevation) > 90) {
            error = Problem(OptionProblem::NotAView, io::VisibleText(r.value("view")));
            return false;
        }
        request.view.azimuth = std::fmod(*azimuth, 360.0);
        request.view.elevation = *elevation;
    }
    // An explicit format wins over the output path's ending; only pdf, svg and dxf are known, in
    // any letter case and with spaces trimmed.
    if (r.set("format")) {
        const QString format = r.value("format").trimmed().toLower();
        if (format == QLatin1String("pdf")) {
            request.format = FileFormat::Pdf;
        } else if (format == QLatin1String("svg")) {
            request.format = FileFormat::Svg;
        } else if (format == QLatin1String("dxf")) {
            request.format = FileFormat::Dxf;
        } else {
            error = Problem(OptionProblem::UnknownFormat, io::VisibleText(r.value("format")));
            return false;
        }
    }
    // -o given with an empty value is refused; with no -o at all, some other output must be asked
    // for.
    if (request.output.isEmpty()) {
        if (r.set("output")) {
            error = Problem(OptionProblem::NoFileName);
            return false;
        }
        if (!request.summary && request.plan.isEmpty() && request.picture.isEmpty()) {
            error = Problem(OptionProblem::NothingToDo);
            return false;
        }
        return true;
    }
    // Standard output takes either the pattern or the summary, and has no name to take a format
    // from.
    if (request.output == QLatin1String("-")) {
        if (request.summary) {
            error = Problem(OptionProblem::StandardOutputTwice);
            return false;
        }
        if (!request.format) {
            error = Problem(OptionProblem::StandardOutputNeedsFormat);
            return false;
        }
        return true;
    }
    if (!request.format) {
        // Without --format, the output path's ending decides.
        request.format = writers::FormatOfPath(request.output);
    }
    if (!request.format) {
        error = Problem(OptionProblem::UnknownOutputFormat, io::VisibleText(request.output, 200));
        return false;
    }
    return true;
}

}  // namespace

// Both overloads prefix two dashes: "seam" gives "--seam".
QString OptionName(const char* name) { return QStringLiteral("--") + QLatin1String(name); }
QString OptionName(std::string_view name) { return QStringLiteral("--") + Latin(name); }

// Registration order is the order shown in --help; the same list is parsed and turned into the
// manual.
QList<QCommandLineOption> PatternOptions() {
    QList<QCommandLineOption> options;
    auto add = [&options](QStringList names, std::string_view words) {
        QCommandLineOption option(names, texts::CommandOptionHelp(words));
        const QString value = texts::CommandOptionValue(words);
        if (!value.isEmpty()) option.setValueName(value);
        options << option;
    };
    // addNamed uses the name both as the option and as the key of its help words.
    auto addNamed = [&add](const char* name) { add({QLatin1String(name)}, name); };
    // Help and version in our own words, so that --help and the manual read alike on every
    // system; --help-all, which Qt's help option brings, is the same help here.
    add({QStringLiteral("h"), QStringLiteral("help")}, "help");
    QCommandLineOption helpAll(QStringLiteral("help-all"), texts::CommandOptionHelp("help"));
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    options << helpAll;
    add({QStringLiteral("v"), QStringLiteral("version")}, "version");
    addNamed("design");
    for (const core::DesignInput& input : core::kDesignInputs) {
        add({Latin(input.option)}, input.option);
    }
    addNamed("profile");
    addNamed("fabric");
    const core::Locale point = io::PointLocale();
    for (const SettingRow& row : core::pattern::SettingRows()) {
        if (row.option.empty()) continue;
        QString description = texts::OptionHelp(row, point);
        // The paper row's help adds the "roll:" form, which ReadChoice accepts.
        if (row.id == InputField::PaperKind) {
            description += texts::PaperRollHelp();
        }
        QCommandLineOption option(Latin(row.option), description);
        option.setValueName(texts::RowOptionValue(row));
        options << option;
    }
    for (const char* name : kAliases) addNamed(name);
    for (const char* name : kOutputOptions) addNamed(name);
    add({QStringLiteral("o"), QStringLiteral("output")}, "output");
    // Hidden from help; when set, the manual text is returned through the help status.
    QCommandLineOption manual(QString::fromLatin1(kManualOption));
    manual.setFlags(QCommandLineOption::HiddenFromHelp);
    options << manual;
    return options;
}

ParseOutcome ParsePatternArguments(const QStringList& arguments) {
    ParseOutcome outcome;
    QCommandLineParser parser;
    parser.setApplicationDescription(texts::CommandDescription());
    parser.addOptions(PatternOptions());

    // Returns a copy of outcome with status and error set; the warnings gathered so far stay in
    // it.
    auto fail = [&](const OptionError& error) {
        outcome.status = ParseStatus::Error;
        outcome.error = error;
        return outcome;
    };
    // The parser words its own refusals (in German through Qt's translation).
    if (!parser.parse(arguments)) return fail(Problem(OptionProblem::Parser, parser.errorText()));
    // Help, the manual and version are checked in this order and before anything else, so no other
    // option is read along with them.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        outcome.status = ParseStatus::Help;
        outcome.helpText = parser.helpText();
        return outcome;
    }
    if (parser.isSet(QString::fromLatin1(kManualOption))) {
        outcome.status = ParseStatus::Help;
        outcome.helpText = ManualOptions(PatternOptions());
        return outcome;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        outcome.status = ParseStatus::Version;
        return outcome;
    }
    // Only the first stray argument is named.
    if (!parser.positionalArguments().isEmpty()) {
        return fail(Problem(OptionProblem::Unexpected,
                            io::VisibleText(parser.positionalArguments().front())));
    }

    PatternRequest& request = outcome.request;
    Reader r(parser);
    OptionError error;
    // A working copy of the defaults; it is written back only after every check passed.
    core::pattern::SettingValues values = request.job.settings;
    if (r.set("design") &&
        !ReadDesignFile(r.value("design"), request, values, outcome.warnings, error)) {
        return fail(error);
    }
    // Order matters: design file, then design options, aliases, rows and shape options, then one
    // check over the whole table.
    if (!ReadDesign(parser, request, error)) return fail(error);
    if (!ReadAliases(r, values, request, error) || !ReadRows(r, values, request, error) ||
        !ReadShapeOptions(r, values, request, error) || !CheckValues(values, request, error)) {
        return fail(error);
    }
    // Fabrics come after the check, so their default mass is a value that has already passed it.
    if (!ReadFabrics(parser, values, request, error)) return fail(error);
    request.job.settings = values;
    // The design texts were checked or written with the point, so they are read back with it.
    request.job.designLocale = io::PointLocale();
    // The output options come last, once the fabrics that --plan-fabric names are known.
    if (!ReadOutput(r, request, error)) return fail(error);
    return outcome;
}

}  // namespace cli
