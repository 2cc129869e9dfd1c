// SPDX-License-Identifier: GPL-3.0-or-later
// The design's five inputs through the command line: each option and each key of a design
// file reaches its own input text, names itself in messages, and the options that the other
// shapes share set those shapes' rows. The options, keys and inputs are written out here, not
// taken from the inputs table, so that a row of the table bound to the wrong input shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "cli/pattern_messages.h"
#include "cli/pattern_options.h"
#include "core/envelope.h"
#include "io/core_locale.h"
#include "texts/command_line_texts.h"

namespace {

using core::InputField;

struct Input {
    InputField field;
    const char* option;
    const char* key;
    std::string core::EnvelopeInputs::*text;
    const char* value;  // differs from every other input's value and from every default
    InputField shapeField;
    double shapeValue;
};

const Input kInputs[] = {
    {InputField::Alpha, "--alpha", "alpha", &core::EnvelopeInputs::alpha, "40.5", InputField::None,
     0},
    {InputField::OpeningRadius, "--opening-radius", "opening_radius",
     &core::EnvelopeInputs::openingRadius, "150", InputField::ShapeOpeningRadius, 150},
    {InputField::SphereRadius, "--sphere-radius", "sphere_radius",
     &core::EnvelopeInputs::sphereRadius, "550", InputField::ShapeSphereRadius, 550},
    {InputField::TopRadius, "--top-radius", "top_radius", &core::EnvelopeInputs::topRadius, "80.25",
     InputField::ShapeTopRadius, 80.25},
    {InputField::GoreCount, "--gores", "gores", &core::EnvelopeInputs::goreCount, "9",
     InputField::ShapeGores, 9},
};

cli::PatternRequest Parse(const QStringList& options) {
    const cli::ParseOutcome outcome =
        cli::ParsePatternArguments(QStringList{"ballonschnitt-muster", "--summary"} + options);
    EXPECT_EQ(outcome.status, cli::ParseStatus::Run)
        << cli::OptionErrorMessage(outcome.error, io::PointLocale()).toStdString();
    return outcome.request;
}

QString Source(const cli::PatternRequest& request, InputField field) {
    const auto found = request.sources.find(field);
    return found == request.sources.end() ? QString() : found->second;
}

TEST(DesignInputs, EachOptionAndKeyReachesItsOwnInput) {
    QStringList options;
    QByteArray json = R"({"format": "ballonschnitt-entwurf", "version": 1, "steps": 20)";
    for (const Input& input : kInputs) {
        options << input.option << input.value;
        json += QByteArray(", \"") + input.key + "\": " + input.value;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("werte.ballon");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json + "}");
    file.close();

    const cli::PatternRequest fromOptions = Parse(options);
    const cli::PatternRequest fromFile = Parse({"--design", path});
    for (const Input& input : kInputs) {
        SCOPED_TRACE(input.option);
        EXPECT_EQ(fromOptions.job.design.*input.text, input.value);
        EXPECT_EQ(fromFile.job.design.*input.text, input.value);
        EXPECT_EQ(Source(fromOptions, input.field), input.option);
        EXPECT_TRUE(Source(fromFile, input.field).contains(QLatin1String(input.key)))
            << Source(fromFile, input.field).toStdString();
        EXPECT_EQ(cli::OptionOf(input.field), input.option);
        // --help describes every option.
        EXPECT_FALSE(texts::CommandOptionHelp(input.option + 2).isEmpty());
    }
}

TEST(DesignInputs, OtherShapesTakeTheSameOptions) {
    QStringList options{"--shape", "sphere"};
    for (const Input& input : kInputs) {
        if (input.shapeField != InputField::None) options << input.option << input.value;
    }
    const cli::PatternRequest request = Parse(options);
    for (const Input& input : kInputs) {
        if (input.shapeField == InputField::None) continue;
        SCOPED_TRACE(input.option);
        EXPECT_EQ(core::pattern::ValueOf(request.job.settings, input.shapeField), input.shapeValue);
        EXPECT_EQ(Source(request, input.shapeField), input.option);
        EXPECT_EQ(cli::OptionOf(input.shapeField), input.option);
    }
}

}  // namespace
