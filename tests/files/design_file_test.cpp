// SPDX-License-Identifier: GPL-3.0-or-later
// Design files: round trip, the messages of files that cannot be used, a save that fails (a
// full disk among them), a FIFO as target, and the box texts in both decimal separators.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

#include <thread>

#include "files/design_boxes.h"
#include "files/design_file.h"
#include "files/json_scan.h"
#include "tests/core/test_locales.h"
#include "texts/design_file_texts.h"
#include "texts/save_file_texts.h"

namespace {

using core::pattern::MaterialKind;
using core::pattern::PaperKind;

// Differs from the defaults in every value, with fractions where a value can have them.
files::Design Unusual() {
    files::Design d;
    d.alpha = 40.25;
    d.openingRadius = 150.5;
    d.sphereRadius = 550;
    d.topRadius = 378.5;
    d.gores = 8;
    d.settings.pattern.steps = 35;
    d.settings.pattern.allowances = {7.5, 8, 9, 0};
    d.settings.pattern.withTip = false;
    d.settings.pattern.halfGore = true;
    d.settings.pattern.material = {MaterialKind::Sheet, 510, 760.5, 1200, 12.5, 22.5};
    d.settings.paper = {PaperKind::A3, 600, 7.5, 12};
    // A negative outside temperature with a fraction also checks that the sign survives the round
    // trip.
    d.settings.lift = {-5.5, 95};
    return d;
}

// Gives empty bytes when the file cannot be opened, so a missing file never equals the bytes saved
// before it.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Gives the error's sentence; a read that succeeded is a test failure and gives an empty text, so
// the caller's comparison fails as well.
QString Message(const files::DesignRead& read) {
    EXPECT_FALSE(read.ok());
    return read ? QString() : texts::DesignErrorMessage(read.error());
}

// Why a read failed, for an assertion that expects none.
std::string Why(const files::DesignRead& read) {
    return read ? std::string() : texts::DesignErrorMessage(read.error()).toStdString();
}

TEST(DesignFile, RoundTripKeepsEveryValue) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Entwurf.ballon");
    // Both designs are written to the same path, so the second save replaces the first file and
    // must still read back equal.
    for (const files::Design& design : {files::Design{}, Unusual()}) {
        // An empty save message means the save succeeded.
        ASSERT_EQ(texts::SaveMessage(files::WriteDesignFile(path, design)), QString());
        const files::DesignRead read = files::ReadDesignFile(path);
        ASSERT_TRUE(read.ok()) << Why(read);
        EXPECT_TRUE(read.value() == design);
    }
}

// DesignJson gives the bytes without writing a file, so keys and values can be checked directly.
TEST(DesignFile, KeysAndNumbersWithDecimalPoint) {
    const QByteArray json = files::DesignJson(Unusual());
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(root["format"].toString(), "ballonschnitt-entwurf");
    EXPECT_EQ(root["version"].toInt(), 1);
    EXPECT_EQ(root["alpha"].toDouble(), 40.25);
    EXPECT_EQ(root["opening_radius"].toDouble(), 150.5);
    EXPECT_EQ(root["sphere_radius"].toDouble(), 550);
    EXPECT_EQ(root["top_radius"].toDouble(), 378.5);
    EXPECT_EQ(root["gores"].toDouble(), 8);
    EXPECT_EQ(root["steps"].toDouble(), 35);
    EXPECT_EQ(root["lift"]["outside_temperature"].toDouble(), -5.5);
    EXPECT_EQ(root["pattern"]["material"]["kind"].toString(), "sheet");
    EXPECT_EQ(root["paper"]["kind"].toString(), "A3");
    // The text itself: a point, never a comma, whatever the locale.
    EXPECT_TRUE(json.contains("\"top_radius\": 378.5"));
    EXPECT_TRUE(json.contains("\"sheet_height\": 760.5"));
}

// A plan of several fabrics goes up to version 3 and comes back whole; one of a single fabric
// keeps the file of a design without colours, which older programs open.
TEST(DesignFile, ColourPlansRaiseTheVersionOnlyForSeveralFabrics) {
    using core::pattern::ColourPattern;
    // Three fabrics, each with a name, an RGB colour and a mass per square metre.
    const std::vector<core::pattern::Fabric> three{
        {"Rot", {192, 0, 0}, 40}, {"Weiß", {255, 255, 255}, 45.5}, {"Blau", {0, 0, 160}, 40}};
    files::Design painted;
    painted.settings.pattern.colours = ColourPattern::Diagonal;
    painted.fabrics = three;
    painted.colourGrid = {{0, 1, 2}, {2, 2, 1}};
    files::Design gores;
    gores.settings.pattern.colours = ColourPattern::Gores;
    gores.fabrics = {three[0], three[1]};
    files::Design allFirst;  // two fabrics, but every piece of the first
    allFirst.fabrics = {three[0], three[1]};
    allFirst.colourGrid = {{0, 0}, {0, 0}};
    files::Design oneFabric;
    oneFabric.fabrics = {three[2]};
    oneFabric.settings.pattern.colours = ColourPattern::Rings;
    // Version 3 only where the design uses more than one fabric: the diagonal plan with three
    // fabrics and the gore plan with two; two fabrics of which the grid uses only the first, and
    // one fabric with the ring plan, stay at version 1.
    const std::pair<files::Design, int> cases[] = {
        {painted, 3}, {gores, 3}, {allFirst, 1}, {oneFabric, 1}};
    QTemporaryDir dir;
    for (const auto& [design, version] : cases) {
        const QJsonObject root = QJsonDocument::fromJson(files::DesignJson(design)).object();
        EXPECT_EQ(root["version"].toInt(), version);
        const QString path = dir.filePath("Farben.ballon");
        ASSERT_EQ(texts::SaveMessage(files::WriteDesignFile(path, design)), QString());
        const files::DesignRead read = files::ReadDesignFile(path);
        ASSERT_TRUE(read.ok()) << Why(read);
        EXPECT_TRUE(read.value() == design);
        // Every key written is one the reader knows, so nothing is left over as unknown.
        EXPECT_TRUE(read.value().unknownKeys.empty());
    }
    const QJsonObject colours = QJsonDocument::fromJson(files::DesignJson(painted))
                                    .object()["pattern"]
                                    .toObject()["colours"]
                                    .toObject();
    EXPECT_EQ(colours["plan"].toString(), "diagonal");
    const QJsonObject white = colours["fabrics"].toArray()[1].toObject();
    // RGB is written as upper-case hex; the second fabric's 45.5 keeps its fraction.
    EXPECT_EQ(white["rgb"].toString(), "#FFFFFF");
    EXPECT_EQ(white["mass_per_square_metre"].toDouble(), 45.5);
    EXPECT_EQ(colours["grid"].toArray()[1].toArray()[0].toInt(), 2);
    // Without colours nothing is written, so such a file reads as before.
    EXPECT_FALSE(QJsonDocument::fromJson(files::DesignJson(files::Design{}))
                     .object()["pattern"]
                     .toObject()
                     .contains("colours"));
    // A fabric without its mass takes the table's.
    const QByteArray json = R"({"format": "ballonschnitt-entwurf", "version": 3, "alpha": 44,
        "opening_radius": 623, "sphere_radius": 2300, "top_radius": 378, "gores": 12,
        "steps": 20, "pattern": {"material": {"mass_per_square_metre": 33},
        "colours": {"plan": "gores", "fabrics": [{"name": "A", "rgb": "#0000ff"},
        {"name": "B", "rgb": "#00FF00", "mass_per_square_metre": 50}]}}})";
    const files::DesignRead read = files::ReadDesign(json, "x.ballon");
    ASSERT_TRUE(read.ok()) << Why(read);
    // Fabric A takes the material's 33 and fabric B keeps its own 50.
    EXPECT_EQ(read.value().fabrics[0].massPerSquareMetre, 33);
    EXPECT_EQ(read.value().fabrics[0].colour, (core::pattern::Rgb{0, 0, 255}));
    EXPECT_EQ(read.value().fabrics[1].massPerSquareMetre, 50);
}

// Another shape than the design: version 2, a "shape" object with only the keys its kind
// uses (the natural shape's one "size" named by its size kind), and back unchanged.
TEST(DesignFile, ShapesWriteTheirOwnKeysOnly) {
    using core::pattern::ShapeKind;
    files::Design natural;
    natural.settings.shape.kind = ShapeKind::Natural;
    natural.settings.shape.sizeKind = core::pattern::NaturalSize::Height;
    natural.settings.shape.height = 3150;
    natural.settings.shape.openingRadius = 250;
    files::Design sphere;
    sphere.settings.shape.kind = ShapeKind::Sphere;
    sphere.settings.shape.sphereRadius = 1750.5;
    files::Design profile;
    profile.settings.shape.kind = ShapeKind::Profile;
    profile.profile = {{300, 0}, {1200, 900}, {0, 2000}};
    // Each shape kind writes gores, kind, opening_radius and top_radius; natural adds size and
    // size_kind, sphere adds sphere_radius and profile adds the list of points.
    const std::pair<files::Design, QStringList> cases[] = {
        {natural, {"gores", "kind", "opening_radius", "size", "size_kind", "top_radius"}},
        {sphere, {"gores", "kind", "opening_radius", "sphere_radius", "top_radius"}},
        {profile, {"gores", "kind", "opening_radius", "profile", "top_radius"}},
    };
    QTemporaryDir dir;
    for (const auto& [design, keys] : cases) {
        const QJsonObject root = QJsonDocument::fromJson(files::DesignJson(design)).object();
        EXPECT_EQ(root["version"].toInt(), 2);
        // The keys are sorted so that the comparison does not depend on the order they are listed
        // in.
        QStringList written = root["shape"].toObject().keys();
        written.sort();
        EXPECT_EQ(written, keys);
        const QString path = dir.filePath("Form.ballon");
        ASSERT_EQ(texts::SaveMessage(files::WriteDesignFile(path, design)), QString());
        const files::DesignRead read = files::ReadDesignFile(path);
        ASSERT_TRUE(read.ok()) << Why(read);
        EXPECT_TRUE(read.value() == design) << written.join(' ').toStdString();
    }
    // The natural shape's height goes under the generic key "size".
    EXPECT_EQ(QJsonDocument::fromJson(files::DesignJson(natural))
                  .object()["shape"]
                  .toObject()["size"]
                  .toDouble(),
              3150);
}

// A hand-written file with the design numbers alone takes the defaults for the rest.
TEST(DesignFile, SettingsLeftOutTakeTheirDefaults) {
    // Only the design numbers and the material kind are given; lift, paper, shape, colours and the
    // rest of the material are left out.
    const files::DesignRead read = files::ReadDesign(
        R"({"format": "ballonschnitt-entwurf", "version": 1, "alpha": 40, "opening_radius": 150,
            "sphere_radius": 550, "top_radius": 80, "gores": 8, "steps": 20,
            "pattern": {"material": {"kind": "roll"}}})",
        "klein.ballon");
    ASSERT_TRUE(read.ok()) << Why(read);
    files::Design expected;
    expected.alpha = 40;
    expected.openingRadius = 150;
    expected.sphereRadius = 550;
    expected.topRadius = 80;
    expected.gores = 8;
    expected.settings.pattern.material.kind = MaterialKind::Roll;
    // The expected design is the default with just the given values changed, so every value left
    // out must come from the defaults.
    EXPECT_TRUE(read.value() == expected);
}

// A case: a label for the trace, the file's bytes, and a part the error sentence must contain.
struct BadFile {
    const char* name;
    QByteArray bytes;
    QString message;
};

// Starts from the default design's JSON and applies one change, so each file differs from a
// readable one in that change alone.
QByteArray Valid(const std::function<void(QJsonObject&)>& change) {
    QJsonObject root = QJsonDocument::fromJson(files::DesignJson(files::Design{})).object();
    change(root);
    return QJsonDocument(root).toJson();
}

// Cases whose bytes cannot come from a QJsonObject, such as a repeated key or a number beyond a
// double, are given as raw text; the others are built with Valid.
TEST(DesignFile, UnusableFilesGiveTheirMessage) {
    const BadFile cases[] = {
        {"not JSON", "alpha = 44",
         "Die Datei „x.ballon“ ist kein Ballonschnitt-Entwurf: Ihr Inhalt ist kein gültiges JSON "
         "(Fehler bei Zeichen 2)."},
        {"cut short", files::DesignJson(files::Design{}).left(40),
         "Die Datei „x.ballon“ ist kein Ballonschnitt-Entwurf: Ihr Inhalt ist kein gültiges JSON"},
        {"JSON array", "[44, 623]",
         "Die Datei „x.ballon“ ist kein Ballonschnitt-Entwurf: Ihr Inhalt ist kein JSON-Objekt."},
        {"another format", Valid([](QJsonObject& o) { o["format"] = "svg"; }),
         "Die Datei „x.ballon“ ist kein Ballonschnitt-Entwurf: Die Angabe „format“ fehlt oder "
         "lautet nicht „ballonschnitt-entwurf“."},
        {"format missing", Valid([](QJsonObject& o) { o.remove("format"); }),
         "ist kein Ballonschnitt-Entwurf: Die Angabe „format“ fehlt"},
        {"version 4", Valid([](QJsonObject& o) { o["version"] = 4; }),
         "Die Datei „x.ballon“ ist ein Entwurf der Version 4; dieses Programm liest nur die "
         "Versionen 1 bis 3. Bitte eine neuere Ausgabe von Ballonschnitt verwenden."},
        {"version 2.5", Valid([](QJsonObject& o) { o["version"] = 2.5; }),
         "Die Datei „x.ballon“ gibt keine gültige Entwurfsversion an (erwartet: 1 bis 3)."},
        {"version as text", Valid([](QJsonObject& o) { o["version"] = "1"; }),
         "Die Datei „x.ballon“ gibt keine gültige Entwurfsversion an (erwartet: 1 bis 3)."},
        {"version missing", Valid([](QJsonObject& o) { o.remove("version"); }),
         "In der Datei „x.ballon“ fehlt der Wert „version“."},
        {"alpha abc", Valid([](QJsonObject& o) { o["alpha"] = "abc"; }),
         "In der Datei „x.ballon“ ist der Wert „alpha“ keine Zahl, sondern der Text „abc“."},
        {"gores null", Valid([](QJsonObject& o) { o["gores"] = QJsonValue::Null; }),
         "In der Datei „x.ballon“ ist der Wert „gores“ keine Zahl."},
        {"sphere radius missing", Valid([](QJsonObject& o) { o.remove("sphere_radius"); }),
         "In der Datei „x.ballon“ fehlt der Wert „sphere_radius“."},
        {"steps missing", Valid([](QJsonObject& o) { o.remove("steps"); }),
         "In der Datei „x.ballon“ fehlt der Wert „steps“."},
        // Qt's parser refuses a number beyond any double as bad JSON; the message names the
        // key and calls it too large, and no infinity reaches a box.
        {"number too large for a double",
         "{\"format\": \"ballonschnitt-entwurf\", \"version\": 1,"
         " \"pattern\": {\"material\": {\"overlap\": -1.5e999}}}",
         "Entwurf „x.ballon“, „pattern.material.overlap“: Die Zahl „-1.5e999“ ist zu groß."},
        {"version 1e300", Valid([](QJsonObject& o) { o["version"] = 1e300; }),
         "Die Datei „x.ballon“ ist ein Entwurf einer neueren Version; dieses Programm liest nur "
         "die Versionen 1 bis 3."},
        {"fabrics no list", Valid([](QJsonObject& o) {
             // A text where a list of fabrics belongs.
             o["pattern"] = QJsonObject{{"colours", QJsonObject{{"fabrics", "Rot"}}}};
         }),
         "In der Datei „x.ballon“ ist der Wert „pattern.colours.fabrics“ keine Liste von Stoffen "
         "in eckigen Klammern."},
        {"fabric of no colour", Valid([](QJsonObject& o) {
             // The second fabric's colour is no #RRGGBB text; fabrics are counted from 1 in the
             // message, so it is fabric 2.
             const QJsonArray fabrics{QJsonObject{{"name", "Rot"}, {"rgb", "#C00000"}},
                                      QJsonObject{{"name", "Weiß"}, {"rgb", "weiß"}}};
             o["pattern"] = QJsonObject{{"colours", QJsonObject{{"fabrics", fabrics}}}};
         }),
         "In der Datei „x.ballon“ hat der Stoff 2 von „pattern.colours.fabrics“ nicht Name, "
         "Farbe #RRGGBB und Flächengewicht, sondern der Text „weiß“."},
        {"fabric without name", Valid([](QJsonObject& o) {
             const QJsonArray fabrics{QJsonObject{{"rgb", "#C00000"}}};
             o["pattern"] = QJsonObject{{"colours", QJsonObject{{"fabrics", fabrics}}}};
         }),
         "hat der Stoff 1 von „pattern.colours.fabrics“ nicht Name"},
        {"grid index beyond the fabrics", Valid([](QJsonObject& o) {
             // 16 is beyond the fabric numbers 0 to 15 named in the message; the faulty row is the
             // second, named "Bahn 2".
             const QJsonArray grid{QJsonArray{0, 1}, QJsonArray{1, 16}};
             o["pattern"] = QJsonObject{{"colours", QJsonObject{{"grid", grid}}}};
         }),
         "In der Datei „x.ballon“ ist die Bahn 2 von „pattern.colours.grid“ keine Liste von "
         "Stoffnummern 0 bis 15."},
        {"duplicate key",
         "{\"format\": \"ballonschnitt-entwurf\", \"version\": 1, \"alpha\": 40,"
         " \"alpha\": 44}",
         "Entwurf „x.ballon“, „alpha“: Der Wert steht zweimal in derselben Gruppe; die Datei ist "
         "so nicht eindeutig."},
        // Written differently, the same key; the same name in another group is no duplicate.
        {"duplicate key in a group, one escaped",
         "{\"format\": \"ballonschnitt-entwurf\", \"version\": 1, \"paper\": {\"kind\": \"A4\","
         " \"margin\": 10}, \"pattern\": {\"material\": {\"kind\": \"roll\", \"ki\\u006ed\": "
         "\"sheet\"}}}",
         "Entwurf „x.ballon“, „pattern.material.kind“: Der Wert steht zweimal"},
        {"control character in a text", Valid([](QJsonObject& o) {
             // Four bytes with a NUL and a tab; the message writes them as \0 and \t instead of
             // the raw characters.
             o["paper"] = QJsonObject{{"kind", QString::fromUtf8("A4\0\t", 4)}};
         }),
         "sondern der Text „A4\\0\\t“."},
        {"temperature as text", Valid([](QJsonObject& o) {
             // A temperature in quotes is a text even though it looks like a number.
             o["lift"] = QJsonObject{{"inside_temperature", "80,5"}};
         }),
         "In der Datei „x.ballon“ ist der Wert „lift.inside_temperature“ keine Zahl, sondern der "
         "Text „80,5“."},
        {"flag as text", Valid([](QJsonObject& o) {
             // A flag accepts only true or false, not a word.
             o["pattern"] = QJsonObject{{"with_tip", "ja"}};
         }),
         "In der Datei „x.ballon“ ist der Wert „pattern.with_tip“ weder true noch false, sondern "
         "der Text „ja“."},
        {"unknown material", Valid([](QJsonObject& o) {
             // The message lists the allowed material kinds in their order.
             o["pattern"] = QJsonObject{{"material", QJsonObject{{"kind", "Filz"}}}};
         }),
         "In der Datei „x.ballon“ hat der Wert „pattern.material.kind“ keine der Angaben „none“, "
         "„sheet“, „roll“, sondern der Text „Filz“."},
        {"paper not a group", Valid([](QJsonObject& o) { o["paper"] = 4; }),
         "In der Datei „x.ballon“ ist der Wert „paper“ keine Gruppe von Werten in geschweiften "
         "Klammern."},
    };
    // The trace names the failing case, and contains() lets a case give only part of the sentence.
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        const QString message = Message(files::ReadDesign(bad.bytes, "x.ballon"));
        EXPECT_TRUE(message.contains(bad.message)) << message.toStdString();
    }
}

// The reader hands back what went wrong and where, as values; only the sentence is made in
// texts/. A profile's points are checked one by one and named by their place.
TEST(DesignFile, ErrorsCarryKindKeyAndValue) {
    using files::DesignProblem;
    // The error holds the problem kind, the file name, the dotted path of the key, the rejected
    // text and the allowed choices in order.
    const files::DesignRead choice = files::ReadDesign(
        Valid([](QJsonObject& o) {
            o["pattern"] = QJsonObject{{"material", QJsonObject{{"kind", "Filz"}}}};
        }),
        "x.ballon");
    ASSERT_FALSE(choice.ok());
    EXPECT_EQ(choice.error().kind, DesignProblem::NotChoice);
    EXPECT_EQ(choice.error().file, "x.ballon");
    EXPECT_EQ(choice.error().key, "pattern.material.kind");
    EXPECT_EQ(choice.error().text, QString("Filz"));
    EXPECT_EQ(choice.error().choices, (QStringList{"none", "sheet", "roll"}));

    // Builds a version 2 file whose shape is a profile with the given value as its points.
    const auto profile = [](const QJsonValue& points) {
        return Valid([&points](QJsonObject& o) {
            o["version"] = 2;
            o["shape"] = QJsonObject{{"kind", "profile"}, {"profile", points}};
        });
    };
    // The second point has one number instead of two, so the error names point 2, counted from 1.
    const files::DesignRead point =
        files::ReadDesign(profile(QJsonArray{QJsonArray{300, 0}, QJsonArray{1200}}), "p.ballon");
    ASSERT_FALSE(point.ok());
    EXPECT_EQ(point.error().kind, DesignProblem::BadProfilePoint);
    EXPECT_EQ(point.error().number, 2);
    EXPECT_EQ(Message(point),
              "In der Datei „p.ballon“ ist der Punkt 2 von „shape.profile“ kein Paar [r, z] aus "
              "zwei Zahlen.");
    // A number where the list of points belongs gives the sentence about the whole value rather
    // than one about a point.
    EXPECT_EQ(Message(files::ReadDesign(profile(QJsonValue(5)), "p.ballon")),
              "In der Datei „p.ballon“ ist der Wert „shape.profile“ keine Liste von Punkten [r, z] "
              "in eckigen Klammern.");
}

// Opening and reading name the file with its folders and the true cause. The limit holds
// while reading: a kernel file that claims to be empty and never ends is refused as too large.
TEST(DesignFile, FileThatCannotBeReadIsNamed) {
    QTemporaryDir dir;
    // The message names the path exactly as given and the cause: a missing file and a folder have
    // different sentences.
    const QString missing = dir.filePath("fehlt.ballon");
    EXPECT_EQ(Message(files::ReadDesignFile(missing)),
              QStringLiteral("Die Datei „%1“ lässt sich nicht öffnen: Sie fehlt.").arg(missing));
    EXPECT_EQ(Message(files::ReadDesignFile(dir.path())),
              QStringLiteral("Die Datei „%1“ lässt sich nicht öffnen: Dort liegt ein Ordner.")
                  .arg(dir.path()));

    const QString big = dir.filePath("gross.ballon");
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2 << 20 is 2097152 bytes of blanks; the message gives that exact size.
    file.write(QByteArray(2 << 20, ' '));
    file.close();
    EXPECT_EQ(Message(files::ReadDesignFile(big)),
              QStringLiteral("Die Datei „%1“ ist kein Ballonschnitt-Entwurf: Sie ist mit 2097152 "
                             "Bytes viel zu groß.")
                  .arg(big));
    // This file's size is not known before reading, so the message states the limit as "mehr als
    // 1048576" instead of a byte count.
    EXPECT_EQ(Message(files::ReadDesignFile(QStringLiteral("/proc/self/pagemap"))),
              "Die Datei „/proc/self/pagemap“ ist kein Ballonschnitt-Entwurf: Sie ist mit mehr als "
              "1048576 Bytes viel zu groß.");
}

// The machines run as root, so the failure is injected: the commit is made to fail after the
// new contents were written, and a target lies in a folder that does not exist.
TEST(DesignFile, FailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Entwurf.ballon");
    ASSERT_EQ(texts::SaveMessage(files::WriteDesignFile(path, files::Design{})), QString());
    // Kept for comparison: after the failed save the file must have exactly these bytes.
    const QByteArray before = FileBytes(path);

    // The hook receives the QSaveFile before it is committed; cancelWriting makes the commit fail,
    // so the half-written contents must never replace the file.
    const QString message =
        texts::SaveMessage(files::WriteDesignFile(path, Unusual(), [](QSaveFile& file) {
            file.write("{\"halb\": ");  // what a crash might have left behind
            file.cancelWriting();
        }));
    EXPECT_EQ(message, "Die Datei „" + path +
                           "“ ließ sich nicht schreiben: Die neue Datei ließ sich nicht "
                           "fertigstellen. Eine Datei, die dort schon lag, bleibt unverändert.");
    EXPECT_EQ(FileBytes(path), before);
    // No temporary file is left next to the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Entwurf.ballon"});
    // The old file still reads as the default design.
    EXPECT_TRUE(files::ReadDesignFile(path).value() == files::Design{});

    const QString missing = dir.filePath("fehlt/Entwurf.ballon");
    EXPECT_EQ(texts::SaveMessage(files::WriteDesignFile(missing, Unusual())),
              "Die Datei „" + missing +
                  "“ ließ sich nicht schreiben: Der Ordner fehlt. Eine "
                  "Datei, die dort schon lag, bleibt unverändert.");
    // A save into a folder that is missing creates neither the folder nor the file.
    EXPECT_FALSE(QFile::exists(missing));
}

// A full disk: a small tmpfs (the machines run as root; elsewhere the test is skipped),
// filled up before the save.
TEST(DesignFile, FullDiskNamesTheCauseAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // A 64 KiB tmpfs mounted over the temporary folder, so it can be filled quickly.
    if (mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "kein tmpfs einzuhängen (nur als root)";
    }
    const QString path = dir.filePath("Entwurf.ballon");
    ASSERT_EQ(texts::SaveMessage(files::WriteDesignFile(path, files::Design{})), QString());
    const QByteArray before = FileBytes(path);
    {
        QFile ballast(dir.filePath("ballast"));
        // Unbuffered, so each write reaches the disk at once and a short write shows that the disk
        // is full.
        ASSERT_TRUE(ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Stops at the first block that is not written whole.
        while (ballast.write(block) == block.size()) {
        }
    }
    const QString message = texts::SaveMessage(files::WriteDesignFile(path, Unusual()));
    // Hidden files are listed as well, so a leftover temporary file would show up; sorting by name
    // with case ignored puts "ballast" before "Entwurf.ballon".
    const QStringList entries =
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    const QByteArray after = FileBytes(path);
    // Entries and bytes are taken before this; after the detach the path shows the folder beneath
    // the tmpfs again.
    umount2(folder.constData(), MNT_DETACH);
    EXPECT_EQ(message, "Die Datei „" + path +
                           "“ ließ sich nicht schreiben: Auf dem Datenträger ist kein Platz mehr "
                           "frei. Eine Datei, die dort schon lag, bleibt unverändert.");
    EXPECT_EQ(after, before);
    // Only the ballast and the old file remain, with no partial new file.
    EXPECT_EQ(entries, (QStringList{"ballast", "Entwurf.ballon"}));
}

// A FIFO is written into, not replaced by a regular file.
TEST(DesignFile, FifoIsWrittenDirectly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Entwurf.ballon");
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
    QByteArray received;
    // The reader runs on its own thread because opening a FIFO blocks until the other end is
    // opened; the save and the reader must meet.
    std::thread reader([&] {
        QFile fifo(path);
        if (fifo.open(QIODevice::ReadOnly)) received = fifo.readAll();
    });
    const QString message = texts::SaveMessage(files::WriteDesignFile(path, Unusual()));
    reader.join();
    EXPECT_EQ(message, QString());
    // The reader gets exactly the JSON bytes of the design.
    EXPECT_EQ(received, files::DesignJson(Unusual()));
    struct stat status {};
    ASSERT_EQ(stat(name.constData(), &status), 0);
    // After the save the path is still a FIFO and was not replaced by a regular file.
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// The scan agrees with the reader about what a key is, and never blames a key wrongly.
TEST(JsonScan, FindsDuplicatesAndTooLargeNumbersOnly) {
    using Kind = files::JsonKeyProblem::Kind;
    // A case gives JSON bytes, the problem expected or none, and the dotted key path it should
    // name.
    const struct {
        const char* json;
        std::optional<Kind> kind;
        // The key is written as UTF-8 and compared as a QString, so "é" must match.
        const char* key;
    } cases[] = {
        {R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})", std::nullopt, ""},
        {R"({"a"b": 1, "a": 2, "a\": 3})", std::nullopt, ""},
        {R"({"a": {"b": 1, "c": {"d": 1}, "b": 2}})", Kind::DuplicateKey, "a.b"},
        {R"({"é": 1, "é": 2})", Kind::DuplicateKey, "é"},
        {R"({"a": 1, "a": 2, "b": 1e309})", Kind::NumberTooLarge, "b"},
        {R"({"a": 1e-400, "b": -0.000e999, "c": 123456789e-320})", std::nullopt, ""},
        {R"({"a": 0.0001e313})", Kind::NumberTooLarge, "a"},
        // Exponents at the ends of long long: found by fuzzing, once an overflow.
        {R"({"a": 19e9223372036854775807})", Kind::NumberTooLarge, "a"},
        {R"({"a": 0.0019e-9223372036854775808})", std::nullopt, ""},
        {R"({"a": 1, "b": "unterminated)", std::nullopt, ""},
        {R"(}}]]{"a": 1, "a")", std::nullopt, ""},
    };
    // The same key in different objects, inside arrays too, is no duplicate. Broken JSON gives no
    // problem rather than a wrong key. A number that underflows or whose digits are all zero is
    // not too large. A number counts as too large by digits and exponent together: 0.0001e313 is
    // 1e309. Where the input has both, the expected problem is the too-large number even though a
    // duplicate key comes first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto problem = files::FindKeyProblem(QByteArray(c.json));
        ASSERT_EQ(problem.has_value(), c.kind.has_value());
        // No further check when no problem is expected.
        if (!problem) continue;
        EXPECT_EQ(problem->kind, *c.kind);
        EXPECT_EQ(problem->key, QString::fromUtf8(c.key));
    }
    // 100000 opening brackets must still give a result, and no problem.
    EXPECT_FALSE(files::FindKeyProblem(QByteArray(100000, '[')).has_value());
}

TEST(DesignTexts, BoxTextsInBothSeparators) {
    struct Row {
        core::Locale locale;
        files::BoxTexts texts;
    };
    const files::Design design = Unusual();
    // The five box texts are alpha, opening radius, sphere radius, top radius and gores, in the
    // locale's separator.
    for (const Row& row :
         {Row{testing_locales::GermanComma(), {"40,25", "150,5", "550", "378,5", "8"}},
          Row{testing_locales::GermanPoint(), {"40.25", "150.5", "550", "378.5", "8"}}}) {
        EXPECT_EQ(files::DesignBoxTexts(design, row.locale), row.texts);
        const auto numbers = files::DesignBoxNumbers(row.texts, row.locale);
        ASSERT_TRUE(numbers.ok());
        // The numbers replace the five inputs; every other setting is kept.
        files::Design settingsOnly = design;
        // The five inputs are set to 1 first, so equality below shows both that each number lands
        // in its own field and that all other settings are kept.
        settingsOnly.alpha = settingsOnly.openingRadius = settingsOnly.sphereRadius = 1;
        settingsOnly.topRadius = settingsOnly.gores = 1;
        const files::Design back = files::WithBoxNumbers(settingsOnly, numbers.value());
        EXPECT_TRUE(back == design);
    }
}

// JSON allows exponents; the boxes get plain digits that read back as the file's numbers, so
// a design opened from such a file is not "changed" and calculates.
TEST(DesignTexts, ExponentsInTheFileGivePlainBoxTexts) {
    const files::DesignRead read = files::ReadDesign(
        R"({"format": "ballonschnitt-entwurf", "version": 1, "alpha": 4.4E1,
            "opening_radius": 6.23e+2, "sphere_radius": 1e21, "top_radius": 0.00001,
            "gores": 1.2e1, "steps": 2e1})",
        "x.ballon");
    ASSERT_TRUE(read.ok()) << Why(read);
    struct Row {
        core::Locale locale;
        files::BoxTexts texts;
    };
    // 1e21 becomes its 22 digits and 0.00001 takes the locale's separator; the exponent forms of
    // 44, 623 and 12 become plain integers.
    for (const Row& row : {Row{testing_locales::GermanComma(),
                               {"44", "623", "1000000000000000000000", "0,00001", "12"}},
                           Row{testing_locales::GermanPoint(),
                               {"44", "623", "1000000000000000000000", "0.00001", "12"}}}) {
        const files::BoxTexts texts = files::DesignBoxTexts(read.value(), row.locale);
        EXPECT_EQ(texts, row.texts);
        const auto numbers = files::DesignBoxNumbers(texts, row.locale);
        ASSERT_TRUE(numbers.ok());
        // The numbers read from the box texts must give back exactly the design read from the
        // file.
        EXPECT_TRUE(files::WithBoxNumbers(read.value(), numbers.value()) == read.value());
    }
}

TEST(DesignTexts, TextThatIsNoNumberNamesItsBox) {
    const core::Locale comma = testing_locales::GermanComma();
    // Only the fourth text, "378.5", has a point where the comma locale expects a comma.
    const auto result = files::DesignBoxNumbers({"44", "623", "2300", "378.5", "12"}, comma);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, core::ErrorKind::Conversion);
    // The error names the top radius box and keeps the rejected text.
    EXPECT_EQ(result.error().field, core::InputField::TopRadius);
    EXPECT_EQ(result.error().text, "378.5");
}

}  // namespace
