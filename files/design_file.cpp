// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/design_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <array>
#include <cmath>
#include <utility>

#include "files/json_scan.h"
#include "writers/save_file.h"

namespace files {
namespace {

using core::pattern::MaterialKind;
using core::pattern::PaperKind;

// A design is a few hundred bytes; anything far larger is not one, and is not read whole.
constexpr qint64 kMaxFileSize = 1 << 20;

const std::array<std::pair<MaterialKind, const char*>, 3> kMaterialKinds = {{
    {MaterialKind::None, "none"},
    {MaterialKind::Sheet, "sheet"},
    {MaterialKind::Roll, "roll"},
}};

const std::array<std::pair<PaperKind, const char*>, 7> kPaperKinds = {{
    {PaperKind::A4, "A4"},
    {PaperKind::A3, "A3"},
    {PaperKind::A2, "A2"},
    {PaperKind::A1, "A1"},
    {PaperKind::A0, "A0"},
    {PaperKind::Letter, "letter"},
    {PaperKind::Roll, "roll"},
}};

QString Quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

// Thrown inside this file only; ReadDesign turns it into the message.
struct Problem {
    QString message;
};

// Reads the values of one JSON object; `path` names the object's place in the file
// ("pattern.material.") for the messages.
class ObjectReader {
  public:
    ObjectReader(QJsonObject object, QString path, QString fileName)
        : object_(std::move(object)), path_(std::move(path)), fileName_(std::move(fileName)) {}

    double Number(const char* key, std::optional<double> fallback) const {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined() && fallback) return *fallback;
        if (value.isUndefined()) throw Missing(key);
        if (!value.isDouble() || !std::isfinite(value.toDouble())) {
            throw Problem{QStringLiteral("In der Datei %1 ist der Wert %2 keine Zahl%3.")
                              .arg(Quoted(fileName_), Quoted(Name(key)), Shown(value))};
        }
        return value.toDouble();
    }

    bool Flag(const char* key, bool fallback) const {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined()) return fallback;
        if (!value.isBool()) {
            throw Problem{QStringLiteral("In der Datei %1 ist der Wert %2 weder true noch false%3.")
                              .arg(Quoted(fileName_), Quoted(Name(key)), Shown(value))};
        }
        return value.toBool();
    }

    template <class Kind, std::size_t N>
    Kind Choice(const char* key, Kind fallback,
                const std::array<std::pair<Kind, const char*>, N>& names) const {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined()) return fallback;
        for (const auto& [kind, name] : names) {
            if (value.isString() && value.toString() == QLatin1String(name)) return kind;
        }
        QStringList allowed;
        for (const auto& entry : names) allowed << Quoted(QLatin1String(entry.second));
        throw Problem{QStringLiteral("In der Datei %1 hat der Wert %2 keine der Angaben %3%4.")
                          .arg(Quoted(fileName_), Quoted(Name(key)),
                               allowed.join(QStringLiteral(", ")), Shown(value))};
    }

    // A nested object; an absent one reads as empty, so that all its values take defaults.
    ObjectReader Object(const char* key) const {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isObject()) {
            throw Problem{QStringLiteral("In der Datei %1 ist der Wert %2 keine Gruppe von "
                                         "Werten in geschweiften Klammern.")
                              .arg(Quoted(fileName_), Quoted(Name(key)))};
        }
        return ObjectReader(value.toObject(), Name(key) + QLatin1Char('.'), fileName_);
    }

  private:
    QString Name(const char* key) const { return path_ + QLatin1String(key); }

    Problem Missing(const char* key) const {
        return Problem{QStringLiteral("In der Datei %1 fehlt der Wert %2.")
                           .arg(Quoted(fileName_), Quoted(Name(key)))};
    }

    // The offending value where it is short text, so the user can find it in the file.
    static QString Shown(const QJsonValue& value) {
        if (value.isString() && value.toString().size() <= 40) {
            return QStringLiteral(", sondern der Text %1")
                .arg(Quoted(VisibleText(value.toString())));
        }
        return {};
    }

    QJsonObject object_;
    QString path_;
    QString fileName_;
};

void CheckFormat(const QJsonObject& root, const QString& fileName) {
    if (root.value(QLatin1String("format")).toString() != QLatin1String(kDesignFormat)) {
        throw Problem{QStringLiteral("Die Datei %1 ist kein Ballonschnitt-Entwurf: Die Angabe "
                                     "„format“ fehlt oder lautet nicht „%2“.")
                          .arg(Quoted(fileName), QLatin1String(kDesignFormat))};
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    if (version.isUndefined()) {
        throw Problem{
            QStringLiteral("In der Datei %1 fehlt der Wert „version“.").arg(Quoted(fileName))};
    }
    const double number = version.toDouble(-1.0);
    if (version.isDouble() && number > kDesignVersion && std::floor(number) == number) {
        // The number only while it is a plausible one: 1e300 would fill the message with
        // digits.
        const QString which =
            number <= 999999.0 ? QStringLiteral("der Version %1").arg(static_cast<qint64>(number))
                               : QStringLiteral("einer neueren Version");
        throw Problem{QStringLiteral("Die Datei %1 ist ein Entwurf %2; dieses Programm liest nur "
                                     "Version %3. Bitte eine neuere Ausgabe von Ballonschnitt "
                                     "verwenden.")
                          .arg(Quoted(fileName), which)
                          .arg(kDesignVersion)};
    }
    if (!version.isDouble() || number != kDesignVersion) {
        throw Problem{QStringLiteral("Die Datei %1 gibt keine gültige Entwurfsversion an "
                                     "(erwartet: %2).")
                          .arg(Quoted(fileName))
                          .arg(kDesignVersion)};
    }
}

Design DesignOf(const QJsonObject& root, const QString& fileName) {
    CheckFormat(root, fileName);
    const ObjectReader top(root, QString(), fileName);
    const Design defaults;
    Design d;
    d.alpha = top.Number("alpha", std::nullopt);
    d.openingRadius = top.Number("opening_radius", std::nullopt);
    d.sphereRadius = top.Number("sphere_radius", std::nullopt);
    d.topRadius = top.Number("top_radius", std::nullopt);
    d.gores = top.Number("gores", std::nullopt);
    d.pattern.steps = top.Number("steps", std::nullopt);

    const ObjectReader lift = top.Object("lift");
    d.lift.outside = lift.Number("outside_temperature", defaults.lift.outside);
    d.lift.inside = lift.Number("inside_temperature", defaults.lift.inside);

    const ObjectReader pattern = top.Object("pattern");
    const auto& p0 = defaults.pattern;
    const ObjectReader allowances = pattern.Object("allowances");
    d.pattern.allowances.left = allowances.Number("left", p0.allowances.left);
    d.pattern.allowances.right = allowances.Number("right", p0.allowances.right);
    d.pattern.allowances.bottom = allowances.Number("bottom", p0.allowances.bottom);
    d.pattern.allowances.top = allowances.Number("top", p0.allowances.top);
    d.pattern.withTip = pattern.Flag("with_tip", p0.withTip);
    d.pattern.halfGore = pattern.Flag("half_gore", p0.halfGore);
    const ObjectReader material = pattern.Object("material");
    auto& m = d.pattern.material;
    m.kind = material.Choice("kind", p0.material.kind, kMaterialKinds);
    m.sheetWidth = material.Number("sheet_width", p0.material.sheetWidth);
    m.sheetHeight = material.Number("sheet_height", p0.material.sheetHeight);
    m.rollWidth = material.Number("roll_width", p0.material.rollWidth);
    m.overlap = material.Number("overlap", p0.material.overlap);
    m.massPerSquareMetre = material.Number("mass_per_square_metre", p0.material.massPerSquareMetre);

    const ObjectReader paper = top.Object("paper");
    d.paper.kind = paper.Choice("kind", defaults.paper.kind, kPaperKinds);
    d.paper.rollWidth = paper.Number("roll_width", defaults.paper.rollWidth);
    d.paper.margin = paper.Number("margin", defaults.paper.margin);
    d.paper.tileOverlap = paper.Number("tile_overlap", defaults.paper.tileOverlap);
    return d;
}

template <class Kind, std::size_t N>
QString NameOf(Kind kind, const std::array<std::pair<Kind, const char*>, N>& names) {
    for (const auto& [k, name] : names) {
        if (k == kind) return QLatin1String(name);
    }
    return QLatin1String(names.front().second);
}

QString DisplayName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

DesignRead ReadDesign(const QByteArray& bytes, const QString& fileName) {
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    const std::optional<JsonKeyProblem> keys = FindKeyProblem(bytes);
    if (keys && keys->kind == JsonKeyProblem::Kind::NumberTooLarge) {
        return {std::nullopt,
                DesignSource(fileName, keys->key) + QStringLiteral(": Die Zahl %1 ist zu groß.")
                                                        .arg(Quoted(VisibleText(keys->number)))};
    }
    if (parse.error != QJsonParseError::NoError) {
        return {std::nullopt,
                QStringLiteral("Die Datei %1 ist kein Ballonschnitt-Entwurf: Ihr Inhalt ist "
                               "kein gültiges JSON (Fehler bei Zeichen %2).")
                    .arg(Quoted(fileName))
                    .arg(parse.offset + 1)};
    }
    if (!document.isObject()) {
        return {std::nullopt, QStringLiteral("Die Datei %1 ist kein Ballonschnitt-Entwurf: "
                                             "Ihr Inhalt ist kein JSON-Objekt.")
                                  .arg(Quoted(fileName))};
    }
    if (keys) {
        // Qt keeps the last of two equal keys; another reader may keep the first.
        return {std::nullopt, DesignSource(fileName, keys->key) +
                                  QStringLiteral(": Der Wert steht zweimal in derselben Gruppe; "
                                                 "die Datei ist so nicht eindeutig.")};
    }
    try {
        return {DesignOf(document.object(), fileName), QString()};
    } catch (const Problem& problem) {
        return {std::nullopt, problem.message};
    }
}

DesignRead ReadDesignFile(const QString& path) {
    const QString name = DisplayName(path);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return {std::nullopt,
                QStringLiteral("Die Datei %1 lässt sich nicht öffnen: Sie fehlt, ist ein "
                               "Ordner oder darf nicht gelesen werden.")
                    .arg(Quoted(name))};
    }
    if (file.size() > kMaxFileSize) {
        return {std::nullopt, QStringLiteral("Die Datei %1 ist kein Ballonschnitt-Entwurf: "
                                             "Sie ist mit %2 Bytes viel zu groß.")
                                  .arg(Quoted(name))
                                  .arg(file.size())};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {
            std::nullopt,
            QStringLiteral("Die Datei %1 ließ sich nicht vollständig lesen.").arg(Quoted(name))};
    }
    return ReadDesign(bytes, name);
}

QString DesignSource(const QString& fileName, const QString& key) {
    return QStringLiteral("Entwurf %1, „%2“").arg(Quoted(fileName), key);
}

QString DesignKey(core::InputField field) {
    using core::InputField;
    switch (field) {  // every case listed, so a new input cannot be forgotten
        case InputField::Alpha:
            return QStringLiteral("alpha");
        case InputField::OpeningRadius:
            return QStringLiteral("opening_radius");
        case InputField::SphereRadius:
            return QStringLiteral("sphere_radius");
        case InputField::TopRadius:
            return QStringLiteral("top_radius");
        case InputField::GoreCount:
            return QStringLiteral("gores");
        case InputField::Steps:
            return QStringLiteral("steps");
        case InputField::OutsideTemperature:
            return QStringLiteral("lift.outside_temperature");
        case InputField::InsideTemperature:
            return QStringLiteral("lift.inside_temperature");
        case InputField::AllowanceLeft:
            return QStringLiteral("pattern.allowances.left");
        case InputField::AllowanceRight:
            return QStringLiteral("pattern.allowances.right");
        case InputField::AllowanceBottom:
            return QStringLiteral("pattern.allowances.bottom");
        case InputField::AllowanceTop:
            return QStringLiteral("pattern.allowances.top");
        case InputField::SheetWidth:
            return QStringLiteral("pattern.material.sheet_width");
        case InputField::SheetHeight:
            return QStringLiteral("pattern.material.sheet_height");
        case InputField::RollWidth:
            return QStringLiteral("pattern.material.roll_width");
        case InputField::Overlap:
            return QStringLiteral("pattern.material.overlap");
        case InputField::MassPerSquareMetre:
            return QStringLiteral("pattern.material.mass_per_square_metre");
        case InputField::ShapeVolume:
        case InputField::ShapeHeight:
        case InputField::ShapeDiameter:
            return QStringLiteral("shape.size");
        case InputField::Profile:
            return QStringLiteral("shape.profile");
        case InputField::Altitude:
            return QStringLiteral("lift.altitude");
        case InputField::Humidity:
            return QStringLiteral("lift.humidity");
        case InputField::None:
            return {};
    }
    return {};
}

QByteArray DesignJson(const Design& d) {
    const auto& p = d.pattern;
    const QJsonObject material{
        {"kind", NameOf(p.material.kind, kMaterialKinds)},
        {"sheet_width", p.material.sheetWidth},
        {"sheet_height", p.material.sheetHeight},
        {"roll_width", p.material.rollWidth},
        {"overlap", p.material.overlap},
        {"mass_per_square_metre", p.material.massPerSquareMetre},
    };
    const QJsonObject allowances{
        {"left", p.allowances.left},
        {"right", p.allowances.right},
        {"bottom", p.allowances.bottom},
        {"top", p.allowances.top},
    };
    const QJsonObject root{
        {"format", QLatin1String(kDesignFormat)},
        {"version", kDesignVersion},
        {"alpha", d.alpha},
        {"opening_radius", d.openingRadius},
        {"sphere_radius", d.sphereRadius},
        {"top_radius", d.topRadius},
        {"gores", d.gores},
        {"steps", p.steps},
        {"lift", QJsonObject{{"outside_temperature", d.lift.outside},
                             {"inside_temperature", d.lift.inside}}},
        {"pattern", QJsonObject{{"allowances", allowances},
                                {"with_tip", p.withTip},
                                {"half_gore", p.halfGore},
                                {"material", material}}},
        {"paper", QJsonObject{{"kind", NameOf(d.paper.kind, kPaperKinds)},
                              {"roll_width", d.paper.rollWidth},
                              {"margin", d.paper.margin},
                              {"tile_overlap", d.paper.tileOverlap}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString WriteDesignFile(const QString& path, const Design& design,
                        const std::function<void(QSaveFile&)>& beforeCommit) {
    const QByteArray bytes = DesignJson(design);
    return writers::SaveFile(
        path,
        [&bytes](QIODevice& device) {
            device.write(bytes);  // a failed write is found by SaveFile
            return QString();
        },
        beforeCommit);
}

}  // namespace files
