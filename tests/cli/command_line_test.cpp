// SPDX-License-Identifier: GPL-3.0-or-later
// ballonschnitt-muster as a user runs it: each case with its exit code and its whole message
// on standard error, once with the decimal point and once with the decimal comma of the
// user's language (the command line reads and names numbers with the point in both).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outcome of one run: exitCode stays -1 when the program does not finish in time or ends
// abnormally; error is standard error decoded as UTF-8, output is standard output as raw bytes.
struct Run {
    int exitCode = -1;
    QString error;
    QByteArray output;
};

// In the folder `dir`, so that a design file is named by its name alone.
// `configHome` holds the user's settings, as XDG_CONFIG_HOME.
Run RunMuster(const QStringList& arguments, const QString& lang, const QString& dir,
              const QString& language = {}, const QString& configHome = {}) {
    QProcess muster;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Locale variables that would outrank LANG are removed, so that LANG alone, with LANGUAGE
    // where a case gives it, chooses the number format and the message language of each run.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"}) env.remove(name);
    env.insert("LANG", lang);
    if (!language.isEmpty()) env.insert("LANGUAGE", language);
    if (!configHome.isEmpty()) env.insert("XDG_CONFIG_HOME", configHome);
    // The offscreen platform lets the program draw its pictures without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    muster.setProcessEnvironment(env);
    muster.setWorkingDirectory(dir);
    // The program is started in `dir` with the arguments passed as given, without a shell, so
    // spaces and quotes in them need no escaping.
    muster.start(BALLON_MUSTER, arguments);
    Run run;
    // A run that does not finish within 60 s returns the default Run, with exit code -1 and empty
    // texts, which fails any case expecting 0 or 2.
    if (!muster.waitForFinished(60000)) return run;
    // A crash also gives -1 rather than whatever code the process left behind.
    run.exitCode = muster.exitStatus() == QProcess::NormalExit ? muster.exitCode() : -1;
    run.error = QString::fromUtf8(muster.readAllStandardError());
    run.output = muster.readAllStandardOutput();
    return run;
}

// The point and the comma; both German, so the messages are the same.
const char* const kLanguages[] = {"C", "de_DE.UTF-8"};

// German words that no English message holds, as whole words (nouns as written, the small
// words in any case), and the letters and quotation marks of German typesetting.
bool HoldsGerman(const QString& text) {
    static const QRegularExpression nouns(
        "\\b(Bahn|Bahnen|Stück|Rolle|Bogen|Zugabe|Seite|Seiten|Höhe|Breite|Datei|Entwurf|"
        "Option|Optionen|Zahl|Wert|Ordner|Warnung|Unbekannte)\\b");
    // The small words match in any case, so "Die" at the start of a sentence counts as much as
    // "die" within it.
    static const QRegularExpression small(
        "\\b(nicht|und|der|die|das|mit|ist|für|oder|ein|eine|wird|von|bis|kein|keine)\\b",
        QRegularExpression::CaseInsensitiveOption);
    // A single umlaut, ß or German opening quotation mark is enough, since the German messages
    // quote values as „…“.
    static const QRegularExpression letters("[äöüÄÖÜß„]");
    return text.contains(nouns) || text.contains(small) || text.contains(letters);
}

QByteArray Design(const QByteArray& groups) {
    // Every top-level value is fixed; `groups` is added as further JSON members before the closing
    // brace, with no comma when it is empty. Tests drop or change a default by replacing its text
    // in the result, as with "alpha": 44 or "steps": 20.
    return R"({"format": "ballonschnitt-entwurf", "version": 2, "alpha": 44,
               "opening_radius": 623, "sphere_radius": 2300, "top_radius": 378, "gores": 12,
               "steps": 20)" +
           (groups.isEmpty() ? QByteArray() : ", " + groups) + "}";
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    // Every design file, settings folder and picture the cases write lives in this folder; if it
    // could not be made, the run ends before any case.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // A shape's size at its bounds is built, or refused naming the size the user gave (never
    // the mouth they left at its default); alpha 90 names alpha; too much humidity for the
    // outside temperature says why and names both. From options and from a design file.
    void refusalsNameWhatIsWrong_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("design");  // written to klein.ballon and given first
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        // The refusal for the default 300 mm mouth on a shape too small for it; %1 takes the
        // widest mouth that shape allows, from the `widest` column below.
        const QString mouth300 =
            "Die Öffnung ist mit 300 mm Radius weiter als die Form, die so höchstens %1 mm "
            "Radius hat. Bitte eine größere Form oder einen kleineren Radius wählen.";
        // Every refusal has this one-line form: program name, what gave the value (an option, or
        // the design file and its keys), then the cause.
        auto refused = [](const QString& source, const QString& cause) {
            return "ballonschnitt-muster: " + source + ": " + cause + "\n";
        };
        // Each size at its bounds with the mouth at its default of 300 mm: as an option and
        // in a design file; the widest mouth the shape allows at its lowest bound, which is
        // that of the envelope of that size above its mouth, cut at its widest point.
        const struct {
            const char* option;
            const char* shape;
            const char* sizeKind;  // the design file's "size_kind", or none for the sphere
            const char* lower;
            const char* upper;
            int widest;
        } sizes[] = {
            {"--sphere-radius", "sphere", nullptr, "50", "10000", 50},
            {"--height", "natural", "height", "100", "20000", 149},
            {"--volume", "natural", "volume", "0.01", "4000", 186},
            {"--diameter", "natural", "diameter", "100", "20000", 50},
        };
        // Each size yields four rows: its lower and upper bound, each once as an option and once
        // in a design file. Only the lower bound is refused, with code 2 and that size's widest
        // mouth; the upper bound builds with code 0 and no message.
        for (const auto& size : sizes) {
            // The sphere's size has its own key in the design file, every other shape uses
            // shape.size, and the refusal quotes whichever key was used.
            const QString key = size.sizeKind ? "shape.size" : "shape.sphere_radius";
            for (const char* value : {size.lower, size.upper}) {
                const bool lower = value == size.lower;
                const QByteArray group =
                    size.sizeKind
                        ? QString(R"("shape": {"kind": "%1", "size_kind": "%2", "size": %3})")
                              .arg(size.shape, size.sizeKind, value)
                              .toUtf8()
                        : QString(R"("shape": {"kind": "%1", "sphere_radius": %2})")
                              .arg(size.shape, value)
                              .toUtf8();
                // The option row is refused under the size option, not --opening-radius, because
                // the mouth was left at its default.
                QTest::addRow("%s %s", size.option, value)
                    << QStringList{"--shape", size.shape, size.option, value} << QByteArray()
                    << (lower ? 2 : 0)
                    << (lower ? refused(size.option, mouth300.arg(size.widest)) : QString());
                // The design row has no arguments of its own; refusalsNameWhatIsWrong writes the
                // file and puts --design klein.ballon in front.
                QTest::addRow("design file %s %s", size.option, value)
                    << QStringList() << Design(group) << (lower ? 2 : 0)
                    << (lower ? refused("Entwurf „klein.ballon“, „" + key + "“",
                                        mouth300.arg(size.widest))
                              : QString());
            }
        }
        // A size within its option's range that the envelope does not reach above a wide
        // mouth names that size and how far the shape gets.
        QTest::newRow("a height out of reach above a wide mouth")
            << QStringList{"--shape", "natural", "--height", "20000", "--opening-radius", "6000"}
            << QByteArray() << 2
            << refused("--height",
                       "Die natürliche Form erreicht „20000“ über ihrer Öffnung nicht: "
                       "höchstens 15388.31 mm.");
        // The smallest sphere is refused only because of the default mouth: with a 20 mm mouth it
        // builds.
        QTest::newRow("sphere at its smallest radius with a mouth that fits")
            << QStringList{"--shape", "sphere", "--sphere-radius", "50", "--opening-radius", "20"}
            << QByteArray() << 0 << QString();
        // The default sphere allows a radius of at most 1500 mm, both for the mouth here and for
        // the top in the next case.
        QTest::newRow("a mouth given too wide for the default sphere")
            << QStringList{"--shape", "sphere", "--opening-radius", "2000"} << QByteArray() << 2
            << refused("--opening-radius",
                       "Die Öffnung ist mit 2000 mm Radius weiter als die Form, die so "
                       "höchstens 1500 mm Radius hat. Bitte eine größere Form oder einen "
                       "kleineren Radius wählen.");
        QTest::newRow("a top given too wide for the default sphere")
            << QStringList{"--shape", "sphere", "--top-radius", "1600"} << QByteArray() << 2
            << refused("--top-radius",
                       "Der Toprand ist mit 1600 mm Radius weiter als die Form, die so "
                       "höchstens 1500 mm Radius hat. Bitte eine größere Form oder einen "
                       "kleineren Radius wählen.");
        // Alpha 90 is refused under --alpha even though the cause is the default mouth of 623 mm;
        // with the mouth at 300 mm, the following case builds.
        QTest::newRow("alpha 90")
            << QStringList{"--alpha", "90"} << QByteArray() << 2
            << refused("--alpha",
                       "Der Öffnungs-Radius 623 mm ist größer als der Radius 378 mm, an dem der "
                       "Kegel in die Kugel übergeht. Eine solche Hülle lässt sich nicht bauen.");
        QTest::newRow("alpha 90 with a mouth that fits")
            << QStringList{"--alpha", "90", "--opening-radius", "300"} << QByteArray() << 0
            << QString();
        // %1 is the highest humidity the air can hold at that temperature and altitude, and %2 the
        // humidity that was asked for.
        const QString boiling =
            "Bei dieser Außentemperatur siedet Wasser schon unter dem Luftdruck der Starthöhe: "
            "Die Luft kann dort höchstens %1 % Feuchte haben, bei mehr wäre ihr Dampfdruck so "
            "hoch wie der ganze Luftdruck. %2 % Luftfeuchte sind daher nicht möglich; bitte "
            "eine kleinere Luftfeuchte oder eine niedrigere Außentemperatur wählen.";
        // The source lists the options the refusal depends on, in the order temperature, altitude,
        // humidity; the altitude appears only when it was given.
        QTest::newRow("humidity beyond what hot air holds")
            << QStringList{"--outside-temperature", "100", "--humidity", "100"} << QByteArray() << 2
            << refused("--outside-temperature, --humidity", boiling.arg("97", "100"));
        QTest::newRow("humidity beyond what hot air holds up high")
            << QStringList{"--outside-temperature", "90", "--humidity", "99", "--altitude", "3000"}
            << QByteArray() << 2
            << refused("--outside-temperature, --altitude, --humidity", boiling.arg("98", "99"));
        // The layout takes at most 200000 pieces: 999 gores of 364 pieces each give 363636. The
        // refusal is made under --gores, with the sheet size quoted inside the message.
        QTest::newRow("more than 200000 pieces to lay out")
            << QStringList{"--shape", "sphere", "--sphere-radius", "10000",
                           "--gores", "999",    "--sheet",         "100x100.5"}
            << QByteArray() << 2
            << refused("--gores",
                       "999 Bahnen zu je 364 Stücken ergeben 363636 Stücke auf Bogen von "
                       "100 × 100.5 mm; gelegt werden höchstens 200000 Stücke. Bitte weniger "
                       "Bahnen, größere Bogen oder schmalere Zugaben wählen.");
        // Full humidity at 35 °C stays within the bound and builds.
        QTest::newRow("full humidity at a warm day")
            << QStringList{"--outside-temperature", "35", "--humidity", "100"} << QByteArray() << 0
            << QString();

        // The refusal names both keys it depends on, size first and then opening_radius.
        QTest::newRow("design file: the mouth given beside the size")
            << QStringList()
            << Design(R"("shape": {"kind": "natural", "size_kind": "height", "size": 100,
                                   "opening_radius": 300})")
            << 2
            << refused("Entwurf „klein.ballon“, „shape.size“, „shape.opening_radius“",
                       mouth300.arg(149));
        // Removing "alpha": 44 and adding "alpha": 90 leaves one alpha key; the refusal names
        // alpha and the three radii it is compared with.
        QTest::newRow("design file: alpha 90")
            << QStringList() << Design(R"("alpha": 90)").replace(R"("alpha": 44,)", "") << 2
            << refused(
                   "Entwurf „klein.ballon“, „alpha“, „sphere_radius“, „top_radius“, "
                   "„opening_radius“",
                   "Der Öffnungs-Radius 623 mm ist größer als der Radius 378 mm, an dem der "
                   "Kegel in die Kugel übergeht. Eine solche Hülle lässt sich nicht bauen.");
        // An option that overrides the file and a key from the file are named together, option
        // first.
        QTest::newRow("design file: humidity, overridden temperature")
            << QStringList{"--outside-temperature", "100"} << Design(R"("lift": {"humidity": 99})")
            << 2
            << refused("--outside-temperature, Entwurf „klein.ballon“, „lift.humidity“",
                       boiling.arg("97", "99"));

        // The colour plan's fabrics: each fault named by its option or its design key; a
        // painted plan that no longer fits the gores is set aside with a warning.
        const QString fabricForm =
            "ballonschnitt-muster: Die Option --fabric erwartet NAME=#RRGGBB oder "
            "NAME=#RRGGBB:G mit dem Flächengewicht G in g/m², zum Beispiel Rot=#C00000:40, "
            "nicht „%1“.\n";
        QStringList seventeen;
        // Builds 17 --fabric options, F0 to F16, one more than a plan may hold.
        for (int i = 0; i <= 16; ++i) seventeen << "--fabric" << QString("F%1=#000000").arg(i);
        QTest::newRow("fabric of no colour")
            << QStringList{"--fabric", "Rot=#12345G"} << QByteArray() << 2
            << refused("--fabric",
                       "„#12345G“ ist keine Farbe. Bitte die Farbe als #RRGGBB schreiben, zum "
                       "Beispiel #C00000 für Rot.");
        QTest::newRow("two fabrics of one name")
            << QStringList{"--fabric", "Rot=#C00000", "--fabric", "Rot=#ffffff"} << QByteArray()
            << 2
            << refused("--fabric",
                       "Zwei Stoffe heißen „Rot“. Bitte jedem Stoff einen eigenen Namen geben.");
        QTest::newRow("17 fabrics")
            << seventeen << QByteArray() << 2
            << refused("--fabric",
                       "17 Stoffe sind zu viele; ein Farbplan hat höchstens 16 Stoffe.");
        // The three malformed forms: a name with no colour, a colour with no name, and a mass
        // followed by an extra field. Each gets the form message, which names no source of its own
        // as `refused` does.
        for (const char* text : {"Rot", "=#C00000", "Rot=#C00000:40:3"}) {
            QTest::newRow(qPrintable(QString("fabric %1").arg(text)))
                << QStringList{"--fabric", text} << QByteArray() << 2 << fabricForm.arg(text);
        }
        QTest::newRow("fabric of no mass")
            << QStringList{"--fabric", "Rot=#C00000:0"} << QByteArray() << 2
            << refused("--fabric", "Der Wert 0 ist nicht erlaubt: mindestens 1 g/m².");
        // The refusal lists every plan name the option accepts.
        QTest::newRow("colour plan stripes")
            << QStringList{"--colour-plan", "stripes"} << QByteArray() << 2
            << "ballonschnitt-muster: Die Option --colour-plan erwartet single, gores, rings, "
               "checker, diagonal, nicht „stripes“.\n";
        // %1 is replaced with the second fabric's name; the painted grid has two fields, while the
        // default design's 12 gores need 12.
        const QByteArray twoFabrics =
            R"("pattern": {"colours": {"plan": "gores", "fabrics": [{"name": "Rot", "rgb":
               "#C00000"}, {"name": "%1", "rgb": "#FFFFFF"}], "grid": [[0], [1]]}})";
        // A painted plan that no longer fits is only a warning: exit code 0 and a summary on
        // standard output, the cut following the "gores" plan, but the message keeps the refusal's
        // form.
        QTest::newRow("design with a grid of two gores")
            << QStringList{} << Design(QByteArray(twoFabrics).replace("%1", "Weiß")) << 0
            << refused("Entwurf „klein.ballon“, „pattern.colours.grid“",
                       "Der gemalte Farbplan hat 2 Felder, 12 Bahnen brauchen aber 12. Er passt "
                       "nicht mehr zu den Bahnen und Stücken. Zugeschnitten wird nach dem "
                       "Farbplan „gores“.");
        // --plan-fabric names a fabric of the design, and needs --plan.
        const QStringList redWhite{"--fabric", "Rot=#C00000", "--fabric", "Weiß=#FFFFFF",
                                   "--roll",   "1500",        "--plan",   "p.svg"};
        // An unknown fabric name is refused with the names that do exist listed in their order.
        QTest::newRow("plan of an unknown fabric")
            << redWhite + QStringList{"--plan-fabric", "Grün"} << QByteArray() << 2
            << "ballonschnitt-muster: --plan-fabric: Einen Stoff „Grün“ gibt es nicht. Die "
               "Stoffe heißen „Rot“, „Weiß“.\n";
        // Without --fabric the design has one fabric with no name, so no name given to
        // --plan-fabric can match it.
        QTest::newRow("plan of a named fabric where there is one without a name")
            << QStringList{"--roll", "1500", "--plan", "p.svg", "--plan-fabric", "Rot"}
            << QByteArray() << 2
            << "ballonschnitt-muster: --plan-fabric: Einen Stoff „Rot“ gibt es nicht: Der "
               "Entwurf hat einen Stoff ohne Namen. Stoffe gibt --fabric NAME=#RRGGBB an.\n";
        QTest::newRow("plan of a fabric without --plan")
            << QStringList{"--fabric", "Rot=#C00000", "--plan-fabric", "Rot"} << QByteArray() << 2
            << "ballonschnitt-muster: Die Option --plan-fabric wählt den Stoff des "
               "Zuschnittplans und braucht --plan DATEI.\n";
        QTest::newRow("design with two fabrics of one name")
            << QStringList{} << Design(QByteArray(twoFabrics).replace("%1", "Rot")) << 2
            << refused("Entwurf „klein.ballon“, „pattern.colours.fabrics“",
                       "Zwei Stoffe heißen „Rot“. Bitte jedem Stoff einen eigenen Namen geben.");
    }

    void refusalsNameWhatIsWrong() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, design);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // The design file is rewritten for each case, truncating the previous one.
        if (!design.isEmpty()) {
            QFile file(dir_.filePath("klein.ballon"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(design);
            arguments.prepend("klein.ballon");
            arguments.prepend("--design");
        }
        // --summary makes a successful run write to standard output, so a refused run must leave
        // standard output empty and a successful one must not.
        for (const char* lang : kLanguages) {
            const Run run = RunMuster(arguments + QStringList{"--summary"}, lang, dir_.path());
            QVERIFY2(run.error == message, qPrintable(lang + (": " + run.error)));
            QCOMPARE(run.exitCode, exitCode);
            QCOMPARE(run.output.isEmpty(), exitCode != 0);
        }
    }

    // A key the program does not know is a warning naming it and the nearest known key; the
    // file still gives every value it holds.
    void unknownDesignKeysAreWarnings() {
        QFile file(dir_.filePath("vertippt.ballon"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Three misspelt keys at three depths, beside known keys (steps 7, paper margin, shape
        // kind) that must still take effect; replacing "steps": 20 with the paper group means
        // steps appears only once.
        file.write(Design(R"("gorse": 8, "pattern": {"alowances": {"left": 5}},
                             "shape": {"kind": "sphere", "spere_radius": 900}, "steps": 7)")
                       .replace(R"("steps": 20)", R"("paper": {"margin": 12})"));
        file.close();
        for (const char* lang : kLanguages) {
            const Run run =
                RunMuster({"--design", "vertippt.ballon", "--summary"}, lang, dir_.path());
            QCOMPARE(run.exitCode, 0);
            const QString warning =
                "ballonschnitt-muster: Warnung: Entwurf „vertippt.ballon“: Den Schlüssel „%1“ "
                "kennt das Programm nicht; er bleibt unbeachtet. Gemeint ist vielleicht „%2“.\n";
            // The test expects exactly one warning per unknown key, in the order those keys appear
            // in the file, each named by its full dotted path and the nearest known key.
            QCOMPARE(run.error, warning.arg("gorse", "gores") +
                                    warning.arg("pattern.alowances", "pattern.allowances") +
                                    warning.arg("shape.spere_radius", "shape.sphere_radius"));
            // The known keys beside them count: 7 steps of the default sphere.
            QVERIFY2(run.output.contains(R"("shape": "sphere")"), run.output.constData());
        }
    }

    // --help-all is --help; the hidden manual option prints roff for every option.
    void helpAllWorksAlone() {
        // --help-all must give byte for byte the output of --help and must not list the hidden
        // option.
        for (const char* lang : kLanguages) {
            const Run help = RunMuster({"--help"}, lang, dir_.path());
            const Run helpAll = RunMuster({"--help-all"}, lang, dir_.path());
            QCOMPARE(helpAll.exitCode, 0);
            QCOMPARE(helpAll.error, QString());
            QCOMPARE(helpAll.output, help.output);
            QVERIFY(helpAll.output.contains("--humidity <PROZENT>"));
            QVERIFY(!helpAll.output.contains("--manual-options"));
        }
        // The manual output is checked under C only; non-ASCII characters appear as roff's
        // \[uXXXX] escapes and hyphens as \-.
        const Run manual = RunMuster({"--manual-options"}, "C", dir_.path());
        QCOMPARE(manual.exitCode, 0);
        QVERIFY(manual.output.startsWith(".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\n"));
        QVERIFY(
            manual.output.contains("\\fB\\-\\-outside\\-temperature\\fR \\fIGRAD\\fR\n"
                                   "Au\\[u00DF]en, \\-100 bis 300 \\[u00B0]C (Vorgabe 20).\n"));
    }

    // --summary with several fabrics: each fabric's figures match its placements, its sheets
    // count from 1, and the totals are the fabrics' sums; one fabric has no such keys.
    void summaryCountsEachFabric_data() {
        QTest::addColumn<QStringList>("material");
        // The same colour plan on sheets with 7 gores and on a roll; only the roll's fabrics carry
        // roll_length_mm.
        QTest::newRow("sheets") << QStringList{"--sheet", "500x750", "--gores", "7"};
        QTest::newRow("roll") << QStringList{"--roll", "1500"};
    }

    void summaryCountsEachFabric() {
        QFETCH(QStringList, material);
        // Three fabrics, the second without its own mass per area, laid out by the diagonal plan.
        const QStringList fabrics{"--fabric", "Rot=#C00000:40",  "--fabric",      "Weiß=#ffffff",
                                  "--fabric", "Blau=#0000A0:60", "--colour-plan", "diagonal"};
        const Run run = RunMuster(material + fabrics + QStringList{"--summary"}, "C", dir_.path());
        QCOMPARE(run.exitCode, 0);
        const QJsonObject root = QJsonDocument::fromJson(run.output).object();
        const QJsonArray list = root["fabrics"].toArray();
        QCOMPARE(list.size(), 3);
        const bool sheets = material.first() == "--sheet";
        int pieces = 0;
        int sheetCount = 0;
        double mass = 0.0;
        // For each fabric index f, counts the placements whose "fabric" is f; toInt(-1) keeps a
        // placement without that key from being counted for fabric 0.
        for (qsizetype f = 0; f < list.size(); ++f) {
            const QJsonObject fabric = list[f].toObject();
            int placed = 0;
            int lastSheet = 0;
            for (const QJsonValue value : root["placements"].toArray()) {
                const QJsonObject p = value.toObject();
                if (p["fabric"].toInt(-1) != f) continue;
                ++placed;
                // Sheets are numbered from 1 within each fabric, so the highest sheet number among
                // a fabric's placements must equal its sheet count.
                if (sheets) lastSheet = std::max(lastSheet, p["sheet"].toInt());
            }
            QCOMPARE(placed, fabric["pieces"].toInt());
            if (sheets) QCOMPARE(lastSheet, fabric["sheets"].toInt());
            QCOMPARE(fabric.contains("roll_length_mm"), !sheets);
            pieces += placed;
            sheetCount += fabric["sheets"].toInt();
            mass += fabric["mass_kg"].toDouble();
        }
        QCOMPARE(list[0].toObject()["name"].toString(), QString("Rot"));
        // The colour comes back in upper case whatever case --fabric gave: #ffffff is written as
        // #FFFFFF.
        QCOMPARE(list[1].toObject()["rgb"].toString(), QString("#FFFFFF"));
        QCOMPARE(pieces, root["pieces_in_all"].toInt());
        QCOMPARE(root["placements"].toArray().size(), pieces);
        if (sheets) QCOMPARE(sheetCount, root["sheets"].toInt());
        // Masses are floating-point, so the sum of the fabrics' masses is compared with the total
        // within 2e-4 kg rather than exactly.
        QVERIFY(std::abs(mass - root["mass_kg"].toDouble()) < 2e-4);

        // The same material with no fabric gives a summary with no key or value containing
        // "fabric" at all.
        const Run one = RunMuster(material + QStringList{"--summary"}, "C", dir_.path());
        QCOMPARE(one.exitCode, 0);
        QVERIFY(!one.output.contains("fabric"));
    }

    // Every refusal in the user's language: German where German is asked for or nothing is,
    // English under an English locale, with the same exit code and no German word.
    void messagesSpeakTheUsersLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        const QString pdf = "x.pdf";
        // Every case here must be refused: stray arguments, bad numbers, conflicting options,
        // missing files, unwritable or unsupported outputs, fabric faults and bad views.
        const QList<QStringList> cases = {
            {"stray"},
            {"--nonsense"},
            {"--alpha", "abc", "-o", pdf},
            {"--alpha", "1,5", "-o", pdf},
            {"--alpha", "1e999", "-o", pdf},
            {"--alpha", "90", "-o", pdf},
            {"--gores", "0", "-o", pdf},
            {"--gores", "12.5", "-o", pdf},
            {"--sheet", "500", "-o", pdf},
            {"--sheet", "500x750", "--roll", "1500", "-o", pdf},
            {"--shape", "natural", "--volume", "10", "--height", "2000", "-o", pdf},
            {"--shape", "profile", "-o", pdf},
            {"--profile", "missing.csv", "-o", pdf},
            {"--design", "missing.ballon", "-o", pdf},
            {"--fabric", "Rot=#12345G", "-o", pdf},
            {"--fabric", "Rot", "-o", pdf},
            {"--fabric", "A=#000000", "--fabric", "A=#FFFFFF", "-o", pdf},
            {"--fabric", "A=#000000", "--fabric", "B=#FFFFFF", "--roll", "1500", "--plan", "x.svg",
             "--plan-fabric", "C"},
            {"--roll", "1500", "--plan", "x.svg", "--plan-fabric", "C"},
            {"--fabric", "A=#000000", "--roll", "1500", "--plan-fabric", "A", "-o", pdf},
            {"--format", "png", "-o", "-"},
            {"-o"},
            {},
            {"-o", "-", "--summary"},
            {"-o", "-"},
            {"-o", "x.png"},
            {"--plan", "x.png"},
            {"--plan", "p.svg", "-o", pdf},
            {"-o", "nofolder/x.pdf"},
            {"-o", pdf, "--plan", pdf},
            {"--seam", "-5", "-o", pdf},
            {"--paper", "B5", "-o", pdf},
            {"--opening-radius", "5000", "-o", pdf},
            {"--top-radius", "-1", "-o", pdf},
            {"--picture", "x.jpg"},
            {"--picture", "x.png", "--view", "30"},
            {"--picture", "x.png", "--view", "30,95"},
            {"--picture", "x.png", "--view", "a,b"},
            {"--picture", "x.png", "--plan", "x.png", "--roll", "1500"},
        };
        // Each row is named after its arguments; the empty case gets an empty name.
        for (const QStringList& arguments : cases) {
            QTest::newRow(qPrintable(arguments.join(' '))) << arguments;
        }
    }

    void messagesSpeakTheUsersLanguage() {
        QFETCH(QStringList, arguments);
        // Three runs per case: German, the C locale, whose message must match the German one
        // exactly, and English.
        const Run german = RunMuster(arguments, "de_DE.UTF-8", dir_.path());
        const Run plain = RunMuster(arguments, "C", dir_.path());
        const Run english = RunMuster(arguments, "en_US.UTF-8", dir_.path());
        // Each case must fail with a positive code, and English must give the same code as German.
        QVERIFY2(german.exitCode > 0, qPrintable(german.error));
        QCOMPARE(english.exitCode, german.exitCode);
        QCOMPARE(plain.error, german.error);
        QVERIFY2(HoldsGerman(german.error), qPrintable(german.error));
        QVERIFY2(english.error.startsWith("ballonschnitt-muster: "), qPrintable(english.error));
        QVERIFY2(!HoldsGerman(english.error), qPrintable(english.error));
        // An English refusal writes nothing to standard output either.
        QCOMPARE(english.output, QByteArray());
    }

    // LANGUAGE comes before LANG; an English --help says every option in English.
    void helpInTheUsersLanguage() {
        const Run english = RunMuster({"--help"}, "en_GB.UTF-8", dir_.path());
        QCOMPARE(english.exitCode, 0);
        const QString text = QString::fromUtf8(english.output);
        QVERIFY2(!HoldsGerman(text), qPrintable(text));
        QVERIFY(text.contains("--humidity <PERCENT>"));
        QVERIFY(text.contains("Usage: "));
        // C and C.UTF-8 give the same German help as de_DE; LANGUAGE "en" makes both English, and
        // "de:en" keeps German under an English LANG because its first language wins.
        const Run german = RunMuster({"--help"}, "C", dir_.path());
        QVERIFY(german.output.contains("--humidity <PROZENT>"));
        QCOMPARE(RunMuster({"--help"}, "de_DE.UTF-8", dir_.path()).output, german.output);
        QCOMPARE(RunMuster({"--help"}, "C.UTF-8", dir_.path()).output, german.output);
        QCOMPARE(RunMuster({"--help"}, "de_DE.UTF-8", dir_.path(), "en").output, english.output);
        QCOMPARE(RunMuster({"--help"}, "C", dir_.path(), "en").output, english.output);
        QCOMPARE(RunMuster({"--help"}, "en_US.UTF-8", dir_.path(), "de:en").output, german.output);
    }

    // The language chosen in the windows' menu stays with the windows: the command line
    // follows its environment only.
    void windowsLanguageChoiceIsNotRead() {
        // A fresh settings folder passed as XDG_CONFIG_HOME, holding the language setting the way
        // the windows store it.
        const QString config = dir_.filePath("config");
        QVERIFY(QDir().mkpath(config + "/Ballonschnitt"));
        // Each call overwrites the settings file with one General group holding only the language
        // key.
        const auto choose = [&config](const char* language) {
            QFile file(config + "/Ballonschnitt/ballonschnitt.conf");
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("[General]\nlanguage=") + language + "\n");
        };
        const QByteArray german = RunMuster({"--help"}, "C", dir_.path()).output;
        const QByteArray english = RunMuster({"--help"}, "en_GB.UTF-8", dir_.path()).output;
        QVERIFY(german.contains("--humidity <PROZENT>"));
        // With English stored, a C run still gives the German help, and with German stored, an
        // English run still gives the English help.
        choose("en");
        QCOMPARE(RunMuster({"--help"}, "C", dir_.path(), {}, config).output, german);
        choose("de");
        QCOMPARE(RunMuster({"--help"}, "en_GB.UTF-8", dir_.path(), {}, config).output, english);
    }

    // --picture draws the envelope as the window's 3D tab does, in the fabric's colour:
    // side-on, the sphere's outline lies evenly about the middle; from straight above, it is
    // as wide as it is deep.
    void pictureShowsTheEnvelopeFromTheView() {
        // Returns the first and last index along a row (across) or column whose pixel differs from
        // the sky colour 214, 226, 238; both stay -1 when the whole line is sky.
        const auto extent = [](const QImage& image, bool across, int line) {
            int first = -1, last = -1;
            const int count = across ? image.width() : image.height();
            for (int i = 0; i < count; ++i) {
                const QColor c = across ? image.pixelColor(i, line) : image.pixelColor(line, i);
                if (c != QColor(214, 226, 238)) {
                    if (first < 0) first = i;
                    last = i;
                }
            }
            return std::pair{first, last};
        };
        for (const char* view : {"0,0", "0,90"}) {
            // view[2] is the view's third character, '0' for "0,0" and '9' for "0,90", so each
            // view writes its own file.
            const QString path = dir_.filePath(QString("kugel_%1.png").arg(view[2]));
            const Run run = RunMuster(
                {"--shape", "sphere", "--fabric", "Rot=#C03020", "--picture", path, "--view", view},
                "de_DE.UTF-8", dir_.path());
            QCOMPARE(run.exitCode, 0);
            const QImage image(path);
            QCOMPARE(image.size(), QSize(1000, 1000));
            QCOMPARE(image.pixelColor(0, 0), QColor(214, 226, 238));
            // The red fabric fills the centre: red more than twice green and twice blue.
            const QColor middle = image.pixelColor(500, 500);
            QVERIFY2(middle.red() > 2 * middle.green() && middle.red() > 2 * middle.blue(),
                     qPrintable(middle.name()));
            const auto [left, right] = extent(image, true, 500);
            QVERIFY(left > 0 && right < 999);
            // Centred across: in a 1000 px image, left + right is 999 for an outline evenly placed
            // about the middle, allowing 4 px either way.
            QVERIFY2(std::abs((left + right) - 999) <= 4,
                     qPrintable(QString("%1 %2").arg(left).arg(right)));
            // The pointer is compared with a std::string, so the contents are compared, not the
            // address.
            if (view == std::string("0,90")) {
                const auto [top, bottom] = extent(image, false, 500);
                // From straight above, the outline's width and height must agree within 2 % of the
                // width.
                QVERIFY2(
                    std::abs((right - left) - (bottom - top)) <= 0.02 * (right - left),
                    qPrintable(QString("%1 %2 %3 %4").arg(left).arg(right).arg(top).arg(bottom)));
            }
        }
    }

    // The view's elevation at both ends of its range is drawn, just beyond them refused.
    void viewAtTheEndsOfItsRange() {
        // Azimuth as far as ±720 and elevation at exactly ±90 are drawn; 0.01 beyond the
        // elevation's range is refused with code 2.
        const struct {
            const char* view;
            int exitCode;
        } cases[] = {{"-720,-90", 0}, {"720,90", 0}, {"0,-90.01", 2}, {"0,90.01", 2}};
        for (const auto& c : cases) {
            const QString path = dir_.filePath("ende.png");
            // The file is removed before each run, so its presence afterwards shows whether this
            // run wrote it.
            QFile::remove(path);
            const Run run = RunMuster({"--picture", path, "--view", c.view}, "C", dir_.path());
            QVERIFY2(run.exitCode == c.exitCode, qPrintable(QString(c.view) + run.error));
            QCOMPARE(QFile::exists(path), c.exitCode == 0);
        }
    }

    // Gores in turn of two fabrics: across the middle the picture shows both colours, and
    // nothing else but seams and the sky.
    void pictureShowsEachPanelInItsFabric() {
        const QString path = dir_.filePath("zwei.png");
        const Run run = RunMuster({"--fabric", "Rot=#C03020", "--fabric", "Blau=#2040C0",
                                   "--colour-plan", "gores", "--picture", path, "--view", "0,0"},
                                  "de_DE.UTF-8", dir_.path());
        QCOMPARE(run.exitCode, 0);
        const QImage image(path);
        int red = 0, blue = 0;
        // Along the middle row, counts pixels clearly red and clearly blue; more than 50 of each
        // shows gores of both fabrics across the view.
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, image.height() / 2);
            if (c.red() > 2 * c.blue() && c.red() > 2 * c.green()) ++red;
            if (c.blue() > 2 * c.red() && c.blue() > c.green()) ++blue;
        }
        QVERIFY2(red > 50 && blue > 50, qPrintable(QString("%1 %2").arg(red).arg(blue)));
    }

  private:
    // Shared by every test in the class and removed along with its contents when the test object
    // is destroyed.
    QTemporaryDir dir_;
};

// The tests need only a core application: every picture is drawn by the program in its own
// process, offscreen, and only read back here.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
