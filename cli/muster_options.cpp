// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/muster_options.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include "core/number_format.h"
#include "core/plain_number.h"
#include "files/design_file.h"
#include "files/json_scan.h"
#include "writers/label_locale.h"
#include "writers/tile_layout.h"

namespace cli {

namespace {

using core::pattern::MaterialKind;
using core::pattern::PaperKind;

// One row of the option table: the name without dashes, the word --help shows for the value, and
// the help text. ParseMusterArguments turns each row into a QCommandLineOption.
struct OptionEntry {
    const char* name;
    const char* valueName;  // nullptr for a switch
    const char* description;
};

// The options in the order --help lists them.
constexpr OptionEntry kOptions[] = {
    {"design", "DATEI",
     "Entwurfsdatei (.ballon) mit Entwurf und Einstellungen; weitere Optionen gehen ihr vor."},
    {"alpha", "GRAD", "Kegelwinkel Alpha in Grad (Vorgabe 44)."},
    {"opening-radius", "MM", "Öffnungsradius r in mm (Vorgabe 623)."},
    {"sphere-radius", "MM", "Kugelradius R in mm (Vorgabe 2300)."},
    {"top-radius", "MM", "Topradius E in mm (Vorgabe 378)."},
    {"gores", "ANZAHL", "Anzahl der Bahnen N (Vorgabe 12)."},
    {"steps", "ANZAHL", "Berechnungsschritte der Schnitttabelle (Vorgabe 20)."},
    {"seam", "MM", "Nahtzugabe an allen vier Rändern (Vorgabe 10)."},
    {"seam-left", "MM", "Nahtzugabe am linken Rand; geht --seam vor."},
    {"seam-right", "MM", "Nahtzugabe am rechten Rand; geht --seam vor."},
    {"seam-bottom", "MM", "Nahtzugabe am unteren Ende; geht --seam vor."},
    {"seam-top", "MM", "Nahtzugabe am oberen Rand (nur mit --no-tip); geht --seam vor."},
    {"no-tip", nullptr, "Bahn ohne Spitze: endet am Toprand, für eine eigene Kappe."},
    {"half", nullptr, "Nur die rechte Hälfte, die Mittellinie als Stoffbruch."},
    {"sheet", "BxH", "Material in Bogen von B x H mm, zum Beispiel 500x750 (Seidenpapier)."},
    {"roll", "B", "Material von der Rolle, B mm breit, zum Beispiel 1500."},
    {"overlap", "MM", "Überlappung an jedem Schnitt zwischen Stücken (Vorgabe 15)."},
    {"mass-per-m2", "G",
     "Flächengewicht in g/m² (Seidenpapier 20, Ripstop 40, beschichtetes "
     "Nylon 60; Vorgabe 20)."},
    {"paper", "PAPIER",
     "Papier für das PDF: A4, A3, A2, A1, A0, Letter oder roll:B für eine "
     "Rolle von B mm Breite (Vorgabe A4)."},
    {"margin", "MM", "Rand jeder PDF-Seite (Vorgabe 10)."},
    {"tile-overlap", "MM", "Überlappung benachbarter PDF-Seiten (Vorgabe 10)."},
    {"format", "FORMAT", "Dateiformat pdf, svg oder dxf; sonst nach der Endung der Datei."},
    {"summary", nullptr, "Stück- und Materialliste als JSON auf die Standardausgabe."},
    {"quiet", nullptr, "Keine Warnung vor einem PDF mit mehr als 1000 Seiten oder 100 MB."},
};

// Numbers on the command line always use the point, so scripts work in every locale.
std::optional<double> ReadNumber(const QString& text) {
    // The parse always uses the point locale, whatever the user's language. Any result that is not
    // finite is refused as well, so callers get a finite number or nothing.
    const std::string utf8 = text.toStdString();
    auto value = core::TryNumberFromText(utf8, writers::PointLocale());
    if (!value || !std::isfinite(value.value())) return std::nullopt;
    return value.value();
}

// Parses the text again only to tell an overflow from other refusals. A text that parses gives
// false.
bool TooLarge(const QString& text) {
    const auto value = core::TryNumberFromText(text.toStdString(), writers::PointLocale());
    return !value && value.error().kind == core::ErrorKind::Overflow;
}

// Two messages: "too large" when the number overflows, otherwise "expects `what` with a decimal
// point". In both, the text is passed through VisibleText first.
QString NotANumber(const char* option, const QString& text, const QString& what) {
    if (TooLarge(text)) {
        return QStringLiteral("%1: Die Zahl „%2“ ist zu groß.")
            .arg(OptionName(option), files::VisibleText(text));
    }
    return QStringLiteral("Die Option %1 erwartet %2 mit Dezimalpunkt, nicht „%3“.")
        .arg(OptionName(option), what, files::VisibleText(text));
}

// Which input each option feeds, so that a failure is blamed on the option only where the
// user gave it.
const struct {
    // "seam" appears four times because it sets all four allowances. A per-edge option repeats one
    // of those fields, and the set then keeps it once.
    const char* option;
    core::InputField field;
} kOptionFields[] = {
    {"alpha", core::InputField::Alpha},
    {"opening-radius", core::InputField::OpeningRadius},
    {"sphere-radius", core::InputField::SphereRadius},
    {"top-radius", core::InputField::TopRadius},
    {"gores", core::InputField::GoreCount},
    {"steps", core::InputField::Steps},
    {"seam", core::InputField::AllowanceLeft},
    {"seam", core::InputField::AllowanceRight},
    {"seam", core::InputField::AllowanceBottom},
    {"seam", core::InputField::AllowanceTop},
    {"seam-left", core::InputField::AllowanceLeft},
    {"seam-right", core::InputField::AllowanceRight},
    {"seam-bottom", core::InputField::AllowanceBottom},
    {"seam-top", core::InputField::AllowanceTop},
    {"sheet", core::InputField::SheetWidth},
    {"sheet", core::InputField::SheetHeight},
    {"roll", core::InputField::RollWidth},
    {"overlap", core::InputField::Overlap},
    {"mass-per-m2", core::InputField::MassPerSquareMetre},
};

// Wraps the parser for the readers below. On failure, length() leaves its message in `error`, not
// in the caller's string, so ParseMusterArguments falls back to r.error.
class Reader {
  public:
    explicit Reader(const QCommandLineParser& parser) : parser_(parser) {}

    bool set(const char* name) const { return parser_.isSet(QLatin1String(name)); }
    QString value(const char* name) const { return parser_.value(QLatin1String(name)); }

    // A length in mm, at least `minimum` (and above it where `strict`).
    bool length(const char* name, double& target, double minimum, bool strict) {
        // An absent option is a success that leaves `target` as it was, so defaults and
        // design-file values stay.
        if (!set(name)) return true;
        const QString text = value(name);
        const auto number = ReadNumber(text);
        if (!number) {
            error = NotANumber(name, text, QStringLiteral("eine Zahl"));
            return false;
        }
        // For example, with minimum 0 and strict, "0" and "-1" are both refused ("größer als 0").
        // Without strict, "0" passes and only "-1" fails ("ab 0").
        if (*number < minimum || (strict && *number == minimum)) {
            error = QStringLiteral("Die Option %1 erwartet eine Zahl %2 %3, nicht „%4“.")
                        .arg(OptionName(name),
                             strict ? QStringLiteral("größer als") : QStringLiteral("ab"),
                             QString::number(minimum), text);
            return false;
        }
        target = *number;
        return true;
    }

    QString error;

  private:
    const QCommandLineParser& parser_;
};

// Checks each of the five envelope options in table order and stops at the first text that is no
// number. Options not given keep the value from the design file or the default.
bool ReadDesign(const QCommandLineParser& parser, MusterRequest& request, QString& error) {
    // The texts go to the envelope calculation as given; it reads them with the point and
    // names the option of a text that is no number.
    const struct {
        const char* name;
        std::string core::EnvelopeInputs::*field;
    } design[] = {
        {"alpha", &core::EnvelopeInputs::alpha},
        {"opening-radius", &core::EnvelopeInputs::openingRadius},
        {"sphere-radius", &core::EnvelopeInputs::sphereRadius},
        {"top-radius", &core::EnvelopeInputs::topRadius},
        {"gores", &core::EnvelopeInputs::goreCount},
    };
    for (const auto& entry : design) {
        if (!parser.isSet(QLatin1String(entry.name))) continue;
        const QString text = parser.value(QLatin1String(entry.name));
        if (!ReadNumber(text)) {
            error = NotANumber(entry.name, text, QStringLiteral("eine Zahl"));
            return false;
        }
        // The text is stored as typed, not the parsed double, so "44.50" reaches the calculation
        // unchanged.
        request.design.*entry.field = text.toStdString();
    }
    return true;
}

// A design file gives the starting values; the options read after it override them.
bool ReadDesignFile(const QString& path, MusterRequest& request, QString& error) {
    // On failure the design reader's own message is kept, with the option's name put before it.
    const files::DesignRead read = files::ReadDesignFile(path);
    if (!read.design) {
        error = QStringLiteral("--design: ") + read.message;
        return false;
    }
    const files::Design& design = *read.design;
    // Plain digits: the designed NumberText writes 1e-05, which the calculation would refuse.
    const auto plain = [](double value) {
        const auto text = core::PlainNumberText(value, writers::PointLocale());
        return text ? text.value() : core::NumberText(value);
    };
    // Replaces the whole design. ParseMusterArguments therefore calls this before ReadDesign, so
    // that options given on the command line overwrite single values.
    request.design = core::EnvelopeInputs{plain(design.alpha), plain(design.openingRadius),
                                          plain(design.sphereRadius), plain(design.topRadius),
                                          plain(design.gores)};
    // Only the file name is kept, without its folder, so messages name "x.ballon" rather than a
    // full path.
    request.sources.designFile = QFileInfo(path).fileName();
    // Settings and paper are taken from the file as a whole. The option readers that follow change
    // single fields of them.
    request.settings = design.pattern;
    request.paper = design.paper;
    return true;
}

// Exactly two parts separated by x, X or × are needed, so "500x750x2" fails. Both sides must be
// numbers above zero, so "500x0" fails too.
bool ReadSheet(const QString& text, double& width, double& height) {
    const QStringList parts =
        text.split(QRegularExpression(QStringLiteral("[xX×]")), Qt::KeepEmptyParts);
    if (parts.size() != 2) return false;
    const auto w = ReadNumber(parts[0]);
    const auto h = ReadNumber(parts[1]);
    if (!w || !h || *w <= 0.0 || *h <= 0.0) return false;
    width = *w;
    height = *h;
    return true;
}

// Whichever of --sheet and --roll is given sets the material kind. A roll width must be above 0,
// while overlap and mass may be 0. Failures of r.length leave `error` empty and put their text in
// r.error.
bool ReadMaterial(Reader& r, MusterRequest& request, QString& error) {
    auto& material = request.settings.material;
    if (r.set("sheet") && r.set("roll")) {
        error = QStringLiteral("Die Optionen --sheet und --roll schließen einander aus.");
        return false;
    }
    if (r.set("sheet")) {
        material.kind = MaterialKind::Sheet;
        if (!ReadSheet(r.value("sheet"), material.sheetWidth, material.sheetHeight)) {
            error = QStringLiteral(
                        "Die Option --sheet erwartet Breite x Höhe in mm mit "
                        "Dezimalpunkt, zum Beispiel 500x750, nicht „%1“.")
                        .arg(files::VisibleText(r.value("sheet")));
            return false;
        }
    }
    if (r.set("roll")) {
        material.kind = MaterialKind::Roll;
        if (!r.length("roll", material.rollWidth, 0.0, true)) return false;
    }
    return r.length("overlap", material.overlap, 0.0, false) &&
           r.length("mass-per-m2", material.massPerSquareMetre, 0.0, false);
}

bool ReadPaper(Reader& r, MusterRequest& request, QString& error) {
    auto& paper = request.paper;
    // Without --paper, the kind and roll width from the file or the defaults stay as they were.
    if (r.set("paper")) {
        const QString text = r.value("paper").trimmed();
        static const struct {
            const char* name;
            PaperKind kind;
        } sizes[] = {{"A4", PaperKind::A4}, {"A3", PaperKind::A3}, {"A2", PaperKind::A2},
                     {"A1", PaperKind::A1}, {"A0", PaperKind::A0}, {"Letter", PaperKind::Letter}};
        // The names are compared without case, so "a4" selects A4. They differ from one another,
        // so at most one matches.
        bool known = false;
        for (const auto& size : sizes) {
            if (text.compare(QLatin1String(size.name), Qt::CaseInsensitive) == 0) {
                paper.kind = size.kind;
                known = true;
            }
        }
        // "roll:914" (also "ROLL:914") gives a roll 914 mm wide. The width is read from the text
        // after the five characters of the prefix.
        if (!known && text.startsWith(QStringLiteral("roll:"), Qt::CaseInsensitive)) {
            const auto width = ReadNumber(text.mid(5));
            if (width) {
                paper.kind = PaperKind::Roll;
                paper.rollWidth = *width;
                known = true;
            }
        }
        if (!known) {
            error = QStringLiteral(
                        "Die Option --paper erwartet A4, A3, A2, A1, A0, Letter "
                        "oder roll:B (Breite in mm), nicht „%1“.")
                        .arg(files::VisibleText(text));
            return false;
        }
    }
    // Margin and tile overlap only need to be 0 or more here. Anything further is left to
    // CheckPaper.
    if (!r.length("margin", paper.margin, 0.0, false) ||
        !r.length("tile-overlap", paper.tileOverlap, 0.0, false)) {
        return false;
    }
    // Checked for every format, so that a bad paper option never passes unnoticed.
    const writers::PaperProblem problem = writers::CheckPaper(paper);
    // Which option or file key gets the blame depends on the setting CheckPaper reports. NameOf is
    // told whether the option was given, so a value from the design file is named by its key
    // instead.
    const InputSources& sources = request.sources;
    switch (problem.setting) {
        case writers::PaperSetting::None:
            return true;
        case writers::PaperSetting::Margin:
            error = sources.NameOf(QStringLiteral("--margin"), r.set("margin"),
                                   QStringLiteral("paper.margin"));
            break;
        case writers::PaperSetting::TileOverlap:
            error = sources.NameOf(QStringLiteral("--tile-overlap"), r.set("tile-overlap"),
                                   QStringLiteral("paper.tile_overlap"));
            break;
        case writers::PaperSetting::Paper:
            error =
                sources.NameOf(QStringLiteral("--paper"), r.set("paper"),
                               paper.kind == PaperKind::Roll ? QStringLiteral("paper.roll_width")
                                                             : QStringLiteral("paper.kind"));
            break;
    }
    // The problem's own text follows the name after a colon.
    error += QStringLiteral(": ") + QString::fromStdString(problem.message);
    return false;
}

// Order matters here. --format is read first, so that the checks on -o below can see whether a
// format was given.
bool ReadOutput(Reader& r, MusterRequest& request, QString& error) {
    request.summary = r.set("summary");
    request.quiet = r.set("quiet");
    // An unset option reads as empty, so a missing -o and an empty -o both land in the next
    // branch. r.set("output") tells them apart.
    request.output = r.value("output");
    if (r.set("format")) {
        const QString format = r.value("format").trimmed().toLower();
        if (format == QLatin1String("pdf")) {
            request.format = FileFormat::Pdf;
        } else if (format == QLatin1String("svg")) {
            request.format = FileFormat::Svg;
        } else if (format == QLatin1String("dxf")) {
            request.format = FileFormat::Dxf;
        } else {
            error = QStringLiteral("Die Option --format erwartet pdf, svg oder dxf, nicht „%1“.")
                        .arg(files::VisibleText(r.value("format")));
            return false;
        }
    }
    if (request.output.isEmpty()) {
        if (r.set("output")) {
            error = QStringLiteral("Die Option -o erwartet einen Dateinamen.");
            return false;
        }
        if (!request.summary) {
            error = QStringLiteral(
                "Nichts zu tun: -o DATEI für eine Datei oder --summary für "
                "die Stückliste angeben.");
            return false;
        }
        return true;
    }
    // "-" means standard output. It clashes with --summary, which writes there too, and it has no
    // extension to take a format from.
    if (request.output == QLatin1String("-")) {
        if (request.summary) {
            error = QStringLiteral(
                "-o - und --summary schreiben beide auf die Standardausgabe: nur eines "
                "von beiden angeben.");
            return false;
        }
        if (!request.format) {
            error = QStringLiteral(
                "-o - schreibt auf die Standardausgabe und hat keine Endung: das "
                "Dateiformat mit --format pdf, svg oder dxf angeben.");
            return false;
        }
        return true;
    }
    // An explicit --format wins over the extension: "-o plan.svg --format pdf" writes a PDF.
    if (!request.format) {
        request.format = writers::FormatOfPath(request.output);
    }
    if (!request.format) {
        error = QStringLiteral(
                    "Das Dateiformat von -o „%1“ ist unbekannt: die Endung .pdf, "
                    ".svg oder .dxf verwenden oder --format angeben.")
                    .arg(files::VisibleText(request.output, 200));
        return false;
    }
    return true;
}

}  // namespace

// "alpha" becomes "--alpha".
QString OptionName(const char* name) { return QStringLiteral("--") + QLatin1String(name); }

ParseOutcome ParseMusterArguments(const QStringList& arguments) {
    ParseOutcome outcome;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Schreibt das Schnittmuster einer Ballonbahn in Originalgröße (1:1, mm) "
                       "als gekacheltes PDF, SVG oder DXF und auf Wunsch die Stück- und "
                       "Materialliste als JSON. Zahlen immer mit Dezimalpunkt."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const OptionEntry& entry : kOptions) {
        QCommandLineOption option(QLatin1String(entry.name), QString::fromUtf8(entry.description));
        if (entry.valueName) option.setValueName(QString::fromUtf8(entry.valueName));
        parser.addOption(option);
    }
    parser.addOption(QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                                        QStringLiteral("Die Datei, die geschrieben wird; "
                                                       "„-“ für die Standardausgabe."),
                                        QStringLiteral("DATEI")));

    // Returns a copy of the outcome with the Error status and the message. Every failure below
    // ends parsing at once.
    auto fail = [&](const QString& message) {
        outcome.status = ParseStatus::Error;
        outcome.error = message;
        return outcome;
    };
    if (!parser.parse(arguments)) return fail(parser.errorText());
    // Help and version are answered before any value is checked, so "--help --alpha x" still shows
    // the help.
    if (parser.isSet(help)) {
        outcome.status = ParseStatus::Help;
        outcome.helpText = parser.helpText();
        return outcome;
    }
    if (parser.isSet(version)) {
        outcome.status = ParseStatus::Version;
        return outcome;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return fail(QStringLiteral("Unerwartetes Argument „%1“: jede Angabe braucht ihre Option.")
                        .arg(files::VisibleText(parser.positionalArguments().front())));
    }

    MusterRequest& request = outcome.request;
    Reader r(parser);
    QString error;
    // The design file is read before the design options, so that the options override its values.
    if (r.set("design") && !ReadDesignFile(r.value("design"), request, error)) return fail(error);
    if (!ReadDesign(parser, request, error)) return fail(error);
    // Sources are recorded after the design file was read, so a value is blamed on its option only
    // where that option was given.
    for (const auto& entry : kOptionFields) {
        if (r.set(entry.option)) request.sources.fromOptions.insert(entry.field);
    }
    // The step count is taken as any finite number; no range is checked here.
    if (r.set("steps")) {
        const auto steps = ReadNumber(r.value("steps"));
        if (!steps) return fail(NotANumber("steps", r.value("steps"), QStringLiteral("eine Zahl")));
        request.settings.steps = *steps;
    }
    auto& a = request.settings.allowances;
    // --seam first sets all four edges, then each per-edge option overrides its own edge. For
    // example, "--seam 10 --seam-top 0" gives 10, 10, 10, 0.
    if (!r.length("seam", a.left, 0.0, false)) return fail(r.error);
    if (r.set("seam")) a.right = a.bottom = a.top = a.left;
    if (!r.length("seam-left", a.left, 0.0, false) ||
        !r.length("seam-right", a.right, 0.0, false) ||
        !r.length("seam-bottom", a.bottom, 0.0, false) ||
        !r.length("seam-top", a.top, 0.0, false)) {
        return fail(r.error);
    }
    // Both switches only move a setting away from what the file or default gave. Leaving a switch
    // out never undoes the design file's choice.
    if (r.set("no-tip")) request.settings.withTip = false;
    if (r.set("half")) request.settings.halfGore = true;
    // An empty `error` means the failure came from r.length, whose message is in r.error.
    if (!ReadMaterial(r, request, error)) return fail(error.isEmpty() ? r.error : error);
    if (!ReadPaper(r, request, error)) return fail(error.isEmpty() ? r.error : error);
    // The output options are checked last, so a bad design or material option is reported before a
    // missing -o.
    if (!ReadOutput(r, request, error)) return fail(error);
    return outcome;
}

}  // namespace cli
