// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of ballonschnitt-muster: what it asks for, read into one request. Numbers
// are written with a decimal point whatever the locale.

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/option_error.h"
#include "cli/output_targets.h"
#include "core/pattern/envelope_render.h"
#include "job/pattern_job.h"
#include "writers/pattern_file.h"

namespace cli {

using FileFormat = writers::PatternFormat;

struct PatternRequest {
    // What the pattern is made from: the gore window's defaults until options (or a design
    // file) say otherwise; the design's texts as given, read with the decimal point.
    job::PatternJob job;
    // Where each input that is not its default came from, as messages name it: "--seam",
    // "Entwurf „a.ballon“, „steps“"; under InputField::None the design file itself.
    std::map<core::InputField, QString> sources;
    std::vector<NamedFile> inputs;  // the design file and the profile, as given
    // The line of each profile point in its file; empty where a design file gave the points,
    // whose errors name them by number.
    std::vector<int> profileLines;
    std::optional<FileFormat> format;  // from --format or the output file's extension
    QString output;                    // empty: no file; "-": standard output
    QString plan;                      // the cutting plan, SVG or DXF by its extension
    QString picture;                   // the 3D view as PNG
    // --plan-fabric: the index of the fabric whose plan --plan writes alone.
    std::optional<std::size_t> planFabric;
    core::pattern::EnvelopeView view = core::pattern::kFirstEnvelopeView;
    bool summary = false;
    bool quiet = false;  // no warning before enormous output
};

enum class ParseStatus { Run, Help, Version, Error };

struct ParseOutcome {
    ParseStatus status = ParseStatus::Run;
    PatternRequest request;
    OptionError error;     // names the option
    QString helpText;      // for Help and Version
    QStringList warnings;  // for standard error, whatever the status: unknown design keys
};

// `arguments` includes the program name first, like QCoreApplication::arguments().
ParseOutcome ParsePatternArguments(const QStringList& arguments);

// Every option in the order --help lists them, with the words --help shows.
QList<QCommandLineOption> PatternOptions();

// The hidden option that prints the manual's OPTIONS section (see cli/manual_options.h), so
// that the manual is made from the same options as --help at build time.
inline constexpr const char* kManualOption = "manual-options";

// An option's name as the user writes it, for messages: "--seam-left".
QString OptionName(const char* name);
QString OptionName(std::string_view name);

}  // namespace cli
