// SPDX-License-Identifier: GPL-3.0-or-later
// Every number row of the settings table at its bounds, just outside them and (for whole
// settings) with a fraction, through the three places a builder gives a setting: the pattern
// window's field, the command line's option and a design file read by the command line. All
// three must accept or refuse alike.
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "core/number_format.h"
#include "core/pattern/setting_table.h"
#include "tests/core/test_locales.h"
#include "tests/ui/find_control.h"
#include "tests/ui/gore_window_support.h"
#include "texts/setting_texts.h"
#include "ui/pattern/pattern_window.h"

using core::InputField;
using core::pattern::SettingRow;

namespace {

// Another setting a row needs to count, given on every surface before the row's value.
struct Setting {
    InputField id;
    double value;
};

// The choice a row needs to count: a sheet for the sheet's sizes, a roll for its width and
// the overlap, a paper roll for the paper's width; the shape whose input the row is, with a
// mouth and a size at which its bounds can be built.
struct Context {
    int materialIndex = 0;      // the window's material list: 4 own sheet, 5 own roll
    int paperIndex = 0;         // the window's paper list: 6 roll
    const char* row = nullptr;  // the choice's row, for the option and the design file
    const char* choice = nullptr;
    std::vector<Setting> shape;
};

constexpr double kSphere = static_cast<int>(core::pattern::ShapeKind::Sphere);
constexpr double kNatural = static_cast<int>(core::pattern::ShapeKind::Natural);

Context NaturalBy(core::pattern::NaturalSize size) {
    return {0,
            0,
            nullptr,
            nullptr,
            {{InputField::ShapeKind, kNatural},
             {InputField::ShapeSizeKind, static_cast<double>(static_cast<int>(size))},
             {InputField::ShapeOpeningRadius, 0}}};
}

Context ContextOf(InputField id) {
    switch (id) {
        case InputField::ShapeVolume:
            return NaturalBy(core::pattern::NaturalSize::Volume);
        case InputField::ShapeHeight:
            return NaturalBy(core::pattern::NaturalSize::Height);
        case InputField::ShapeDiameter:
            return NaturalBy(core::pattern::NaturalSize::Diameter);
        case InputField::ShapeSphereRadius:
        case InputField::ShapeGores:
            return {0,
                    0,
                    nullptr,
                    nullptr,
                    {{InputField::ShapeKind, kSphere}, {InputField::ShapeOpeningRadius, 0}}};
        case InputField::ShapeOpeningRadius:
        case InputField::ShapeTopRadius:
            return {0,
                    0,
                    nullptr,
                    nullptr,
                    {{InputField::ShapeKind, kSphere},
                     {InputField::ShapeSphereRadius, 10000},
                     {InputField::ShapeOpeningRadius, 0}}};
        case InputField::SheetWidth:
        case InputField::SheetHeight:
            return {4, 0, "material", "sheet", {}};
        case InputField::RollWidth:
        case InputField::Overlap:
        case InputField::LayoutGap:
        case InputField::Selvedge:
            return {5, 0, "material", "roll", {}};
        case InputField::PaperRollWidth:
            return {0, 6, "paper", "roll", {}};
        default:
            return {};
    }
}

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets `value` at the JSON path `key` inside `object`.
void Put(QJsonObject& object, const QStringList& path, qsizetype at, const QJsonValue& value) {
    if (at + 1 == path.size()) {
        object.insert(path[at], value);
        return;
    }
    QJsonObject inner = object.value(path[at]).toObject();
    Put(inner, path, at + 1, value);
    object.insert(path[at], inner);
}

// The option of a row; a shape's mouth, top, sphere radius and gores share the design's.
QString OptionOf(const SettingRow& row) {
    switch (row.id) {
        case InputField::ShapeSphereRadius:
            return "--sphere-radius";
        case InputField::ShapeOpeningRadius:
            return "--opening-radius";
        case InputField::ShapeTopRadius:
            return "--top-radius";
        case InputField::ShapeGores:
            return "--gores";
        default:
            return "--" + Text(row.option);
    }
}

QString ChoiceText(const SettingRow& row, double value) {
    return Text(core::pattern::ChoiceName(row, static_cast<int>(value)));
}

// The default design with the context's choice and the row's value at its key.
QByteArray DesignFile(const SettingRow& row, const Context& context, double value) {
    QJsonObject root{{"format", "ballonschnitt-entwurf"},
                     {"version", context.shape.empty() ? 1 : 2},
                     {"alpha", 44},
                     {"opening_radius", 623},
                     {"sphere_radius", 2300},
                     {"top_radius", 378},
                     {"gores", 12},
                     {"steps", 20}};
    if (context.row) {
        const SettingRow* choice = core::pattern::RowOfOption(context.row);
        Put(root, Text(choice->key).split('.'), 0, QString::fromLatin1(context.choice));
    }
    for (const Setting& setting : context.shape) {
        const SettingRow& other = core::pattern::RowOf(setting.id);
        const QJsonValue json = other.kind == core::pattern::ValueKind::Choice
                                    ? QJsonValue(ChoiceText(other, setting.value))
                                    : QJsonValue(setting.value);
        Put(root, Text(other.key).split('.'), 0, json);
    }
    Put(root, Text(row.key).split('.'), 0, value);
    return QJsonDocument(root).toJson();
}

int RunPatternProgram(const QStringList& arguments, QString* errorText = nullptr) {
    QProcess muster;
    muster.start(BALLON_MUSTER, arguments + QStringList{"--summary"});
    if (!muster.waitForFinished(60000)) return -1;
    if (errorText) *errorText = QString::fromUtf8(muster.readAllStandardError());
    return muster.exitCode();
}

}  // namespace

class SettingSurfacesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void sameVerdictEverywhere_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        for (const SettingRow& row : core::pattern::SettingRows()) {
            if (row.kind != core::pattern::ValueKind::Number) continue;
            const double step = row.whole ? 1.0 : 0.5;
            const std::string key(row.key);
            auto add = [&](const char* what, double value, bool accepted) {
                QTest::addRow("%s %s", key.c_str(), what)
                    << static_cast<int>(row.id) << value << accepted;
            };
            add("lower bound", row.lower, true);
            add("below", row.lower - step, false);
            add("upper bound", row.upper, true);
            add("above", row.upper + step, false);
            if (row.whole) add("fraction", row.lower + 0.5, false);
        }
    }

    void sameVerdictEverywhere() {
        QFETCH(int, id);
        QFETCH(double, value);
        QFETCH(bool, accepted);
        const SettingRow& row = core::pattern::RowOf(static_cast<InputField>(id));
        const Context context = ContextOf(row.id);
        const core::Locale comma = testing_locales::GermanComma();
        const QString pointText =
            QString::fromStdString(core::DisplayText(value, testing_locales::GermanPoint()));

        // The window, in the user's comma.
        core::OrvoPara state;
        QVERIFY(gore_window::ComputeDesign(gore_window::kDefaultDesign, comma, state));
        ui::PatternWindow window(state, {"44", "623", "2300", "378", "12"}, comma, nullptr);
        FindControl<QComboBox>(&window, "CBO_Material")->setCurrentIndex(context.materialIndex);
        FindControl<QComboBox>(&window, "CBO_Papier")->setCurrentIndex(context.paperIndex);
        QStringList options;
        for (const Setting& setting : context.shape) {
            const SettingRow& other = core::pattern::RowOf(setting.id);
            if (other.kind == core::pattern::ValueKind::Choice) {
                auto* box = FindControl<QComboBox>(
                    &window, setting.id == InputField::ShapeKind ? "CBO_Form" : "CBO_Groesse");
                box->setCurrentIndex(box->findData(static_cast<int>(setting.value)));
                // The natural shape's size kind follows from the size option given.
                if (!other.option.empty()) {
                    options << "--" + Text(other.option) << ChoiceText(other, setting.value);
                }
                continue;
            }
            FieldOf(window, setting.id)
                ->setText(QString::fromStdString(core::DisplayText(setting.value, comma)));
            options << OptionOf(other)
                    << QString::fromStdString(
                           core::DisplayText(setting.value, testing_locales::GermanPoint()));
        }
        QLineEdit* field = FieldOf(window, row.id);
        QVERIFY(field);
        field->setText(QString::fromStdString(core::DisplayText(value, comma)));
        const QString reason = window.findChild<QLabel*>(field->objectName() + "_Grund")->text();
        const bool windowAccepts = reason.isEmpty() && window.settingsUsable();

        // The command line's option.
        QString optionError;
        options << OptionOf(row) << pointText;
        if (context.row) options << "--" + QString::fromLatin1(context.row) << context.choice;
        const int optionExit = RunPatternProgram(options, &optionError);

        // A design file holding the value.
        const QString file = dir_.filePath(QStringLiteral("wert.ballon"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(DesignFile(row, context, value));
        }
        QString designError;
        const int designExit = RunPatternProgram({"--design", file}, &designError);

        QCOMPARE(windowAccepts, accepted);
        QCOMPARE(optionExit, accepted ? 0 : 2);
        QCOMPARE(designExit, accepted ? 0 : 2);
        if (!accepted) {
            // Each names what the user gave: the field's reason, the option, the file and key.
            QVERIFY2(!reason.isEmpty(), qPrintable(reason));
            QVERIFY2(optionError.contains(OptionOf(row)), qPrintable(optionError));
            QVERIFY2(designError.contains("wert.ballon") && designError.contains(Text(row.key)),
                     qPrintable(designError));
        }
    }

    // A shape's size at its lower bound, with the mouth left at its default of 300 mm that
    // does not fit it: the window says so naming the size's field; at the upper bound the
    // shape is built. (The command line and design files: tests/cli/command_line_test.)
    void shapeSizeAtItsBounds_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("lower");
        for (const InputField id : {InputField::ShapeSphereRadius, InputField::ShapeVolume,
                                    InputField::ShapeHeight, InputField::ShapeDiameter}) {
            const std::string key(core::pattern::RowOf(id).key);
            const std::string name = key + " " + std::to_string(static_cast<int>(id));
            QTest::addRow("%s lower", name.c_str()) << static_cast<int>(id) << true;
            QTest::addRow("%s upper", name.c_str()) << static_cast<int>(id) << false;
        }
    }

    void shapeSizeAtItsBounds() {
        QFETCH(int, id);
        QFETCH(bool, lower);
        const SettingRow& row = core::pattern::RowOf(static_cast<InputField>(id));
        const core::Locale comma = testing_locales::GermanComma();
        core::OrvoPara state;
        QVERIFY(gore_window::ComputeDesign(gore_window::kDefaultDesign, comma, state));
        ui::PatternWindow window(state, {"44", "623", "2300", "378", "12"}, comma, nullptr);
        const Context context = ContextOf(row.id);
        for (const Setting& setting : context.shape) {
            if (core::pattern::RowOf(setting.id).kind != core::pattern::ValueKind::Choice) {
                continue;  // the mouth stays at its default
            }
            auto* box = FindControl<QComboBox>(
                &window, setting.id == InputField::ShapeKind ? "CBO_Form" : "CBO_Groesse");
            box->setCurrentIndex(box->findData(static_cast<int>(setting.value)));
        }
        const double value = lower ? row.lower : row.upper;
        FieldOf(window, row.id)->setText(QString::fromStdString(core::DisplayText(value, comma)));
        const QString shown = FindControl<QLabel>(&window, "LBL_Fehler")->text();
        if (!lower) {
            QVERIFY2(window.settingsUsable(), qPrintable(shown));
            return;
        }
        QVERIFY(!window.settingsUsable());
        QVERIFY2(shown.contains("Die Öffnung ist mit 300 mm Radius") &&
                     shown.contains("„" + texts::SettingCaption(row.id) + "“"),
                 qPrintable(shown));
    }

    // More humidity than air hotter than boiling water holds: the lift line says why, names
    // the three fields and shows the humidity in the user's separator.
    void humidityBeyondHotAirNamesTheFields_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("comma") << ',';
        QTest::newRow("point") << '.';
    }

    void humidityBeyondHotAirNamesTheFields() {
        QFETCH(char, separator);
        const core::Locale locale =
            separator == ',' ? testing_locales::GermanComma() : testing_locales::GermanPoint();
        core::OrvoPara state;
        QVERIFY(gore_window::ComputeDesign(gore_window::kDefaultDesign, locale, state));
        ui::PatternWindow window(state, {"44", "623", "2300", "378", "12"}, locale, nullptr);
        FieldOf(window, InputField::OutsideTemperature)->setText("100");
        // Just above the 97.56 % that air of 100 °C holds at sea level.
        const QString humidity = QString("97") + separator + "6";
        FieldOf(window, InputField::Humidity)->setText(humidity);
        QVERIFY(window.settingsUsable());  // the pattern stands; the lift has no figure
        const QString line = FindControl<QLabel>(&window, "LBL_Auftrieb")->text();
        QVERIFY2(line.startsWith("Bei der Außentemperatur im Feld „Außen [°C]“ siedet Wasser "
                                 "schon unter dem Luftdruck der Starthöhe (Feld „Starthöhe "
                                 "[m]“): Die Luft kann dort höchstens 97 % Feuchte haben, bei "
                                 "mehr wäre ihr Dampfdruck so hoch wie der ganze Luftdruck. " +
                                 humidity + " % im Feld „Luftfeuchte [%]“"),
                 qPrintable(line));
    }

  private:
    // The window's field of a row: the one whose reason label the row's refusal fills.
    static QLineEdit* FieldOf(ui::PatternWindow& window, InputField id);

    QTemporaryDir dir_;
};

namespace {
// The window's object names, as the pattern window gives them to the table's rows.
const std::pair<InputField, const char*> kNames[] = {
    {InputField::Steps, "TXT_Schritte"},
    {InputField::AllowanceLeft, "TXT_ZugabeLinks"},
    {InputField::AllowanceRight, "TXT_ZugabeRechts"},
    {InputField::AllowanceBottom, "TXT_ZugabeUnten"},
    {InputField::AllowanceTop, "TXT_ZugabeOben"},
    {InputField::SheetWidth, "TXT_BogenBreite"},
    {InputField::SheetHeight, "TXT_BogenHoehe"},
    {InputField::RollWidth, "TXT_RollenBreite"},
    {InputField::Overlap, "TXT_Ueberlappung"},
    {InputField::MassPerSquareMetre, "TXT_Flaechengewicht"},
    {InputField::PaperRollWidth, "TXT_PapierRolle"},
    {InputField::Margin, "TXT_Rand"},
    {InputField::TileOverlap, "TXT_KachelUeberlappung"},
    {InputField::OutsideTemperature, "TXT_Aussen"},
    {InputField::InsideTemperature, "TXT_Innen"},
    {InputField::LayoutGap, "TXT_Abstand"},
    {InputField::Selvedge, "TXT_Webkante"},
    {InputField::ShapeVolume, "TXT_Volumen"},
    {InputField::ShapeHeight, "TXT_Hoehe"},
    {InputField::ShapeDiameter, "TXT_Durchmesser"},
    {InputField::ShapeSphereRadius, "TXT_Kugelradius"},
    {InputField::ShapeOpeningRadius, "TXT_Oeffnungsradius"},
    {InputField::ShapeTopRadius, "TXT_Topradius"},
    {InputField::ShapeGores, "TXT_Bahnen"},
    {InputField::Altitude, "TXT_Starthoehe"},
    {InputField::Humidity, "TXT_Luftfeuchte"},
};
}  // namespace

QLineEdit* SettingSurfacesTest::FieldOf(ui::PatternWindow& window, InputField id) {
    for (const auto& [field, name] : kNames) {
        if (field == id) return window.findChild<QLineEdit*>(name);
    }
    return nullptr;
}

QTEST_MAIN(SettingSurfacesTest)
#include "setting_surfaces_test.moc"
