// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/design_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "files/json_scan.h"
#include "io/save_file.h"
#include "io/visible_text.h"

namespace files {
namespace {

using core::pattern::SettingRow;
using core::pattern::ValueKind;

// A design is a few hundred bytes; anything far larger is not one, and is not read whole.
// Characters of a path shown in a message before it is cut.
constexpr int kShownPath = 200;

// Thrown inside this file only; ReadDesign returns it.
struct Problem {
    // Wrapped in its own type so that ReadDesign's catch takes only these and no other exception.
    DesignError error;
};

// Reads the values of one JSON object; `path` names the object's place in the file
// ("pattern.material.") for the messages.
class ObjectReader {
  public:
    // `path` is the prefix of the keys inside this object, for example "pattern.material.", so
    // messages name the full key.
    ObjectReader(QJsonObject object, QString path, QString fileName)
        : object_(std::move(object)), path_(std::move(path)), fileName_(std::move(fileName)) {}

    // An absent key with a fallback returns the fallback, and an absent key without one throws
    // Missing. A present value must be a finite JSON number; a string, a bool or null gives
    // NotNumber.
    double Number(const char* key, std::optional<double> fallback) const {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined() && fallback) return *fallback;
        if (value.isUndefined()) throw Missing(key);
        if (!value.isDouble() || !std::isfinite(value.toDouble())) {
            throw At(DesignProblem::NotNumber, key, value);
        }
        return value.toDouble();
    }

    // Only a JSON true or false is accepted; 0 or 1 gives NotFlag.
    bool Flag(const char* key, bool fallback) const {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined()) return fallback;
        if (!value.isBool()) throw At(DesignProblem::NotFlag, key, value);
        return value.toBool();
    }

    // One of the row's choice names, written exactly.
    int Choice(const char* key, const SettingRow& row, int fallback) const {
        // The name must match exactly, so "Steel" does not match "steel", and a value that is not
        // a string never matches. The loop collects every name as it goes, so the error lists all
        // the allowed choices in row order.
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined()) return fallback;
        QStringList allowed;
        for (const auto& choice : row.choices) {
            const QString name = QString::fromUtf8(choice.name.data(), choice.name.size());
            if (value.isString() && value.toString() == name) return choice.value;
            allowed << name;
        }
        Problem problem = At(DesignProblem::NotChoice, key, value);
        problem.error.choices = allowed;
        throw problem;
    }

    // A nested object; an absent one reads as empty, so that all its values take defaults.
    ObjectReader Object(const char* key) const {
        const QJsonValue value = object_.value(QLatin1String(key));
        // An absent group passes, and toObject then gives an empty object. A present value that is
        // not an object throws NotGroup without its text.
        if (!value.isUndefined() && !value.isObject()) {
            throw At(DesignProblem::NotGroup, key, QJsonValue());
        }
        return ObjectReader(value.toObject(), Name(key) + QLatin1Char('.'), fileName_);
    }

  private:
    QString Name(const char* key) const { return path_ + QLatin1String(key); }

    Problem Missing(const char* key) const { return At(DesignProblem::Missing, key, QJsonValue()); }

    // The offending value goes along where it is short text, so the user can find it.
    Problem At(DesignProblem kind, const char* key, const QJsonValue& value) const {
        // The error carries only kind, file and full key here; callers fill choices or other
        // fields afterwards.
        DesignError error{kind, fileName_, Name(key), std::nullopt, 0, {}, {}, {}};
        // Only string values of up to 40 characters are shown, after VisibleText; numbers and
        // longer text are left out.
        if (value.isString() && value.toString().size() <= 40) {
            error.text = io::VisibleText(value.toString());
        }
        return Problem{error};
    }

    QJsonObject object_;
    QString path_;
    QString fileName_;
};

// Checks run in order: the format name, then whether a version is present, then a newer version,
// then a bad one.
void CheckFormat(const QJsonObject& root, const QString& fileName) {
    const auto problem = [&fileName](DesignProblem kind, qint64 number = 0) {
        return Problem{{kind, fileName, QString(), std::nullopt, number, {}, {}, {}}};
    };
    if (root.value(QLatin1String("format")).toString() != QLatin1String(kDesignFormat)) {
        throw problem(DesignProblem::NotDesign);
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    if (version.isUndefined()) {
        Problem missing = problem(DesignProblem::Missing);
        missing.error.key = QStringLiteral("version");
        throw missing;
    }
    // A non-number reads as -1, so a version written as the string "2" fails below as BadVersion.
    const double number = version.toDouble(-1.0);
    // Only a whole number above kDesignVersion counts as newer. A value such as 1.5 fails the
    // floor test and is reported as BadVersion.
    if (version.isDouble() && number > kDesignVersion && std::floor(number) == number) {
        // The number only while it is a plausible one: 1e300 would fill the message with
        // digits.
        throw problem(DesignProblem::NewerVersion,
                      number <= 999999.0 ? static_cast<qint64>(number) : 0);
    }
    if (!version.isDouble() || number < 1 || number > kDesignVersion ||
        std::floor(number) != number) {
        throw problem(DesignProblem::BadVersion);
    }
}

// The shape's rows live in the "shape" group, which only a design of another shape than
// the geometry window's writes (as version 2), so that such files still open everywhere.
bool InShapeGroup(const SettingRow& row) { return row.key.substr(0, 6) == "shape."; }

// An absent profile gives no points. Each entry must be a pair of finite numbers, and the first
// bad one is reported 1-based: [[0,0],[120,"5"]] gives BadProfilePoint 2.
std::vector<core::pattern::MeridianPoint> ReadProfilePoints(const QJsonObject& shape,
                                                            const QString& fileName) {
    const QJsonValue value = shape.value(QLatin1String("profile"));
    std::vector<core::pattern::MeridianPoint> points;
    if (value.isUndefined()) return points;
    // Every profile error is reported under DesignKey(Profile), the "shape.profile" key.
    const auto problem = [&fileName](DesignProblem kind, qint64 number = 0) {
        return Problem{{kind,
                        fileName,
                        DesignKey(core::InputField::Profile),
                        std::nullopt,
                        number,
                        {},
                        {},
                        {}}};
    };
    if (!value.isArray()) throw problem(DesignProblem::ProfileNotList);
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonArray pair = array.at(i).toArray();
        if (!array.at(i).isArray() || pair.size() != 2 || !pair.at(0).isDouble() ||
            !pair.at(1).isDouble() || !std::isfinite(pair.at(0).toDouble()) ||
            !std::isfinite(pair.at(1).toDouble())) {
            throw problem(DesignProblem::BadProfilePoint, i + 1);
        }
        points.push_back({pair.at(0).toDouble(), pair.at(1).toDouble()});
    }
    return points;
}

// The colour plan's fabrics and painted grid beside its "plan" row, in "pattern.colours".
constexpr const char* kFabricsKey = "pattern.colours.fabrics";
constexpr const char* kGridKey = "pattern.colours.grid";

// Colour errors carry the full dotted key, the 1-based entry or row number (0 for the whole list),
// and the rgb text when there is one.
Problem ColoursProblem(DesignProblem kind, const char* key, const QString& fileName, qint64 number,
                       std::optional<QString> text = std::nullopt) {
    return Problem{{kind, fileName, QLatin1String(key), std::move(text), number, {}, {}, {}}};
}

// `defaultMass` is the table's material mass already read, so this must run after the settings
// have been read. Each entry must be an object with a string name and a readable rgb. Its mass may
// be absent, which takes defaultMass, or else must be a finite number.
std::vector<core::pattern::Fabric> ReadFabrics(const QJsonObject& colours, const QString& fileName,
                                               double defaultMass) {
    std::vector<core::pattern::Fabric> fabrics;
    const QJsonValue value = colours.value(QLatin1String("fabrics"));
    if (value.isUndefined()) return fabrics;
    if (!value.isArray()) throw ColoursProblem(DesignProblem::BadFabric, kFabricsKey, fileName, 0);
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonObject entry = array.at(i).toObject();
        const QJsonValue name = entry.value(QLatin1String("name"));
        const QJsonValue rgb = entry.value(QLatin1String("rgb"));
        const QJsonValue mass = entry.value(QLatin1String("mass_per_square_metre"));
        const auto colour = core::pattern::ColourFromText(rgb.toString().toStdString());
        if (!array.at(i).isObject() || !name.isString() || !colour.ok() ||
            (!mass.isUndefined() && (!mass.isDouble() || !std::isfinite(mass.toDouble())))) {
            std::optional<QString> shown;
            // Only the rgb text is shown, and only when it is a string of up to 40 characters.
            if (rgb.isString() && rgb.toString().size() <= 40) {
                shown = io::VisibleText(rgb.toString());
            }
            throw ColoursProblem(DesignProblem::BadFabric, kFabricsKey, fileName, i + 1, shown);
        }
        fabrics.push_back({name.toString().toStdString(), colour.value(),
                           mass.isUndefined() ? defaultMass : mass.toDouble()});
    }
    return fabrics;
}

// Each row must be an array of whole numbers in [0, kMostFabrics). An error names the 1-based row,
// not the cell: [[0,1],[2.5]] gives row 2. Rows of different lengths, and empty rows, are accepted
// here.
core::pattern::FabricGrid ReadGrid(const QJsonObject& colours, const QString& fileName) {
    core::pattern::FabricGrid grid;
    const QJsonValue value = colours.value(QLatin1String("grid"));
    if (value.isUndefined()) return grid;
    if (!value.isArray()) throw ColoursProblem(DesignProblem::BadColourGrid, kGridKey, fileName, 0);
    const QJsonArray rows = value.toArray();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (!rows.at(r).isArray()) {
            throw ColoursProblem(DesignProblem::BadColourGrid, kGridKey, fileName, r + 1);
        }
        std::vector<int> row;
        for (const QJsonValue cell : rows.at(r).toArray()) {
            // A non-number cell reads as -1, so it fails the range test as well as the isDouble
            // test.
            const double index = cell.toDouble(-1.0);
            if (!cell.isDouble() || index < 0 || index >= core::pattern::kMostFabrics ||
                std::floor(index) != index) {
                throw ColoursProblem(DesignProblem::BadColourGrid, kGridKey, fileName, r + 1);
            }
            row.push_back(static_cast<int>(index));
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

// Whether the design's colours need writing at all: a design of one default fabric keeps the
// file it had before there were colour plans.
bool HasColours(const Design& d) {
    // A design with no fabrics, no grid and the Single pattern writes no colour keys, not even the
    // plan row.
    return !d.fabrics.empty() || !d.colourGrid.empty() ||
           d.settings.pattern.colours != core::pattern::ColourPattern::Single;
}

// Whether the plan cuts from more than one fabric, which an older reader must not open.
bool ManyFabrics(const Design& d) {
    // Two fabrics listed under the Single pattern, with a grid of only index 0, still cut from
    // fabric 0 alone. Such a design is not counted here and keeps a lower version.
    if (d.fabrics.size() < 2) return false;
    if (d.settings.pattern.colours != core::pattern::ColourPattern::Single) return true;
    for (const auto& row : d.colourGrid) {
        for (const int index : row) {
            if (index != 0) return true;
        }
    }
    return false;
}

// The row's key split at the dots: "pattern.material.kind" → pattern, material, kind.
QStringList KeyPath(const SettingRow& row) {
    return QString::fromUtf8(row.key.data(), row.key.size()).split(QLatin1Char('.'));
}

// Sets `value` at `path` inside `object`, making the groups on the way.
void Put(QJsonObject& object, const QStringList& path, qsizetype at, const QJsonValue& value) {
    // QJsonObject::value returns a copy, so the inner group is changed and then inserted back at
    // each level. For example, path pattern.material.kind rebuilds "material" inside "pattern".
    if (at + 1 == path.size()) {
        object.insert(path[at], value);
        return;
    }
    QJsonObject inner = object.value(path[at]).toObject();
    Put(inner, path, at + 1, value);
    object.insert(path[at], inner);
}

// Every key a design file may hold, with its groups ("pattern.material.kind"), and the groups.
struct KnownKeys {
    QStringList leaves;
    QStringList groups;
};

// The set is built once, on the first call, as a function-local static. Leaves are the fixed keys,
// the five inputs and every row's full key. Groups are every proper prefix of a row key:
// "pattern.material.kind" adds "pattern" and "pattern.material".
const KnownKeys& Known() {
    static const KnownKeys known = [] {
        KnownKeys k;
        k.leaves << QStringLiteral("format") << QStringLiteral("version")
                 << QStringLiteral("shape.profile") << QLatin1String(kFabricsKey)
                 << QLatin1String(kGridKey);
        for (const core::InputField input :
             {core::InputField::Alpha, core::InputField::OpeningRadius,
              core::InputField::SphereRadius, core::InputField::TopRadius,
              core::InputField::GoreCount}) {
            k.leaves << DesignKey(input);
        }
        for (const SettingRow& row : core::pattern::SettingRows()) {
            const QStringList path = KeyPath(row);
            // A row whose key is already listed is not added a second time.
            if (!k.leaves.contains(path.join(QLatin1Char('.')))) {
                k.leaves << path.join(QLatin1Char('.'));
            }
            for (qsizetype i = 1; i < path.size(); ++i) {
                const QString group = path.first(i).join(QLatin1Char('.'));
                if (!k.groups.contains(group)) k.groups << group;
            }
        }
        return k;
    }();
    return known;
}

// Insertions, deletions and substitutions that turn `a` into `b` (Levenshtein).
qsizetype EditDistance(const QString& a, const QString& b) {
    // One row of the dynamic programming table is kept. Before step i, row[j] is the distance from
    // a's first i characters to b's first j. `diagonal` holds the old row[j] before it is
    // overwritten. For example, "patern.steps" to "pattern.steps" gives 1.
    std::vector<qsizetype> row(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = static_cast<qsizetype>(j);
    for (qsizetype i = 0; i < a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i + 1;
        for (qsizetype j = 0; j < b.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const qsizetype above = row[at + 1];
            row[at + 1] = std::min({above + 1, row[at] + 1, diagonal + (a[i] == b[j] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

QString NearestKnownKey(const QString& key) {
    const KnownKeys& known = Known();
    QString nearest;
    qsizetype best = -1;
    // Leaves are tried before groups, and a later candidate wins only when strictly nearer. So at
    // a tie the first candidate listed is kept, a leaf over a group.
    for (const QStringList* list : {&known.leaves, &known.groups}) {
        for (const QString& candidate : *list) {
            const qsizetype distance = EditDistance(key, candidate);
            if (best < 0 || distance < best) {
                best = distance;
                nearest = candidate;
            }
        }
    }
    return nearest;
}

// A misspelt key would otherwise fall back to its default without a word. A file of a
// megabyte may hold many thousand keys; the first few are enough to find the fault.
constexpr std::size_t kMostUnknownKeys = 20;

// Walks the known groups; `present` gathers the known keys found.
void NoteKeys(const QJsonObject& object, const QString& prefix, QStringList& present,
              std::vector<UnknownKey>& unknown) {
    // A known group holding an object is walked into. A known group holding anything else is
    // counted neither as present nor as unknown. An unknown group is reported as a single key, and
    // nothing inside it is walked.
    const KnownKeys& known = Known();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString path = prefix + it.key();
        if (known.groups.contains(path)) {
            if (it.value().isObject()) {
                NoteKeys(it.value().toObject(), path + QLatin1Char('.'), present, unknown);
            }
        } else if (known.leaves.contains(path)) {
            present << path;
        } else if (unknown.size() < kMostUnknownKeys) {
            // The shown key is cut at 60 characters. Only its first 200 characters are compared,
            // which bounds the cost of EditDistance for a very long key.
            unknown.push_back({io::VisibleText(path, 60).toStdString(),
                               NearestKnownKey(path.left(200)).toStdString()});
        }
    }
}

// DesignOf has already required all five inputs, so they all count as given. A row counts when its
// full dotted key was present, even a shape row whose kind does not apply.
void NoteKeys(const QJsonObject& root, Design& design) {
    QStringList present;
    NoteKeys(root, QString(), present, design.unknownKeys);
    design.given = {core::InputField::Alpha, core::InputField::OpeningRadius,
                    core::InputField::SphereRadius, core::InputField::TopRadius,
                    core::InputField::GoreCount};
    for (const SettingRow& row : core::pattern::SettingRows()) {
        if (present.contains(KeyPath(row).join(QLatin1Char('.')))) design.given.push_back(row.id);
    }
}

// The format is checked before anything is read. The settings follow in table order, then the
// profile, then the fabrics, which need the material mass just read, then the grid. Keys are noted
// last, so a design that fails carries no key notes.
Design DesignOf(const QJsonObject& root, const QString& fileName) {
    CheckFormat(root, fileName);
    const ObjectReader top(root, QString(), fileName);
    const Design defaults;
    Design d;
    for (const core::DesignInput& input : core::kDesignInputs) {
        // The inputs have no fallback, so a file without any one of them throws Missing.
        d.*NumberOf(input) = top.Number(std::string(input.key).c_str(), std::nullopt);
    }
    // Every setting of the table at its key; each may be left out but the step count,
    // which is one of the design's own numbers. Bounds are not checked here, so that a file
    // with a value out of them still opens and each surface can say what it refuses.
    core::pattern::SettingValues values = defaults.settings;
    for (const SettingRow& row : core::pattern::SettingRows()) {
        // A shape's keys count for the kind that uses them; its kind is read first, and the
        // natural shape's size kind before the one "size" it names.
        if (InShapeGroup(row) && !core::pattern::Applies(values, row.id)) continue;
        const QStringList path = KeyPath(row);
        // The walk goes down from the root one group at a time. An absent group reads as empty, so
        // the leaf takes its fallback.
        ObjectReader object = top;
        for (qsizetype i = 0; i + 1 < path.size(); ++i) {
            object = object.Object(path[i].toUtf8().constData());
        }
        const QByteArray leaf = path.back().toUtf8();
        const double fallback = core::pattern::ValueOf(values, row.id);
        double value = fallback;
        switch (row.kind) {
            case ValueKind::Number:
                // The step count alone has no fallback: a file without it throws Missing.
                value = object.Number(leaf.constData(), row.id == core::InputField::Steps
                                                            ? std::nullopt
                                                            : std::optional<double>(fallback));
                break;
            case ValueKind::Flag:
                // Flags are kept as 1.0 or 0.0. A nonzero default counts as true.
                value = object.Flag(leaf.constData(), fallback != 0) ? 1.0 : 0.0;
                break;
            case ValueKind::Choice:
                value = object.Choice(leaf.constData(), row, static_cast<int>(fallback));
                break;
        }
        core::pattern::SetValue(values, row.id, value);
    }
    // An absent or non-object "shape" reads as empty and so gives no points. The profile is read
    // whatever the shape kind.
    d.profile = ReadProfilePoints(root.value(QLatin1String("shape")).toObject(), fileName);
    const QJsonObject colours =
        root.value(QLatin1String("pattern")).toObject().value(QLatin1String("colours")).toObject();
    d.fabrics = ReadFabrics(colours, fileName, values.pattern.material.massPerSquareMetre);
    d.colourGrid = ReadGrid(colours, fileName);
    d.settings = values;
    NoteKeys(root, d);
    return d;
}

QString DisplayName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

// A too-large number is reported first, even when the text also fails to parse. Then come the
// parse error, a non-object document, any other key problem as a duplicate key, and only then the
// contents.
DesignRead ReadDesign(const QByteArray& bytes, const QString& fileName) {
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    const std::optional<JsonKeyProblem> keys = FindKeyProblem(bytes);
    const auto problem = [&fileName](DesignProblem kind) {
        return DesignError{kind, fileName, QString(), std::nullopt, 0, {}, {}, {}};
    };
    if (keys && keys->kind == JsonKeyProblem::Kind::NumberTooLarge) {
        DesignError error = problem(DesignProblem::NumberTooLarge);
        error.key = keys->key;
        error.text = io::VisibleText(keys->number);
        return error;
    }
    if (parse.error != QJsonParseError::NoError) {
        DesignError error = problem(DesignProblem::NotJson);
        // Qt's offset counts from 0; the message counts from 1.
        error.number = parse.offset + 1;
        return error;
    }
    if (!document.isObject()) return problem(DesignProblem::NotObject);
    // Every key problem other than a too-large number reaches this point and is reported as a
    // duplicate key.
    if (keys) {
        // Qt keeps the last of two equal keys; another reader may keep the first.
        DesignError error = problem(DesignProblem::DuplicateKey);
        error.key = keys->key;
        return error;
    }
    try {
        return DesignOf(document.object(), fileName);
    } catch (const Problem& thrown) {
        // Every check inside DesignOf throws a Problem, which is returned here as the read's
        // error.
        return thrown.error;
    }
}

// Messages name only the file name. The full path goes into the error separately, cut to
// kShownPath characters. At most kMostDesignBytes are read.
DesignRead ReadDesignFile(const QString& path) {
    const QString name = DisplayName(path);
    const auto problem = [&name](DesignProblem kind, qint64 number = 0) {
        return DesignError{kind, name, QString(), std::nullopt, number, {}, {}, {}};
    };
    const io::ReadResult read = io::ReadBounded(path, kMostDesignBytes);
    if (const auto* failed = std::get_if<io::ReadError>(&read)) {
        // TooLarge and NotReadWhole map to their own problems; any other read cause is reported as
        // NotOpened. The size read is given as the number.
        DesignError error =
            problem(failed->cause == io::ReadCause::TooLarge       ? DesignProblem::TooLarge
                    : failed->cause == io::ReadCause::NotReadWhole ? DesignProblem::NotReadWhole
                                                                   : DesignProblem::NotOpened,
                    failed->size);
        error.cause = failed->cause;
        error.path = io::VisibleText(path, kShownPath);
        return error;
    }
    return ReadDesign(std::get<QByteArray>(read), name);
}

// An input takes its own key first. The three size fields share "shape.size", and the fixed keys
// follow. Any other field is looked up among the setting rows, and an empty key comes back when
// none matches.
QString DesignKey(core::InputField field) {
    using core::InputField;
    if (const core::DesignInput* input = core::DesignInputOf(field)) {
        return QString::fromLatin1(input->key.data(), static_cast<qsizetype>(input->key.size()));
    }
    switch (field) {
        case InputField::ShapeVolume:
        case InputField::ShapeHeight:
        case InputField::ShapeDiameter:
            return QStringLiteral("shape.size");
        case InputField::Profile:
            return QStringLiteral("shape.profile");
        case InputField::Fabrics:
            return QLatin1String(kFabricsKey);
        case InputField::ColourGrid:
            return QLatin1String(kGridKey);
        case InputField::None:
            return {};
        default:
            break;
    }
    // Every setting's key comes from its row.
    for (const core::pattern::SettingRow& row : core::pattern::SettingRows()) {
        if (row.id == field) {
            return QString::fromLatin1(row.key.data(), static_cast<qsizetype>(row.key.size()));
        }
    }
    return {};
}

QByteArray DesignJson(const Design& d) {
    // The lowest version that holds what is written is used: 3 when more than one fabric is cut, 2
    // for a shape other than Design, and 1 otherwise. A Design-shaped design cutting two fabrics
    // therefore gets 3.
    const bool otherShape = d.settings.shape.kind != core::pattern::ShapeKind::Design;
    QJsonObject root{
        {"format", QLatin1String(kDesignFormat)},
        {"version", ManyFabrics(d) ? 3
                    : otherShape   ? 2
                                   : 1},
    };
    // The five inputs are always written at the top level, since reading requires each of them.
    for (const core::DesignInput& input : core::kDesignInputs) {
        root.insert(QLatin1String(input.key.data(), static_cast<qsizetype>(input.key.size())),
                    d.*NumberOf(input));
    }
    const core::pattern::SettingValues values = d.settings;
    for (const SettingRow& row : core::pattern::SettingRows()) {
        // Only the keys the chosen kind uses.
        if (InShapeGroup(row) && (!otherShape || !core::pattern::Applies(values, row.id))) {
            continue;
        }
        // A design without colours leaves out the plan row, so its file keeps the layout it had
        // before colour plans.
        if (row.id == core::InputField::ColourPlan && !HasColours(d)) continue;
        const double value = core::pattern::ValueOf(values, row.id);
        QJsonValue json;
        switch (row.kind) {
            case ValueKind::Number:
                json = value;
                break;
            case ValueKind::Flag:
                json = value != 0;
                break;
            case ValueKind::Choice: {
                const std::string_view name =
                    core::pattern::ChoiceName(row, static_cast<int>(value));
                json = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
                break;
            }
        }
        // Put merges into groups already written, so rows that share a group land in one object.
        Put(root, KeyPath(row), 0, json);
    }
    // The profile is written only for the Profile kind. The shape group is copied, extended and
    // inserted back, since value() gives a copy.
    if (d.settings.shape.kind == core::pattern::ShapeKind::Profile) {
        QJsonArray points;
        for (const auto& point : d.profile) points.append(QJsonArray{point.radius, point.height});
        QJsonObject shape = root.value(QLatin1String("shape")).toObject();
        shape.insert(QLatin1String("profile"), points);
        root.insert(QLatin1String("shape"), shape);
    }
    if (HasColours(d)) {
        QJsonArray fabrics;
        for (const core::pattern::Fabric& fabric : d.fabrics) {
            fabrics.append(QJsonObject{
                {QStringLiteral("name"), QString::fromStdString(fabric.name)},
                {QStringLiteral("rgb"), QString::fromStdString(ColourText(fabric.colour))},
                {QStringLiteral("mass_per_square_metre"), fabric.massPerSquareMetre}});
        }
        // Empty lists are not written, and reading an absent one again gives an empty list.
        if (!fabrics.isEmpty()) Put(root, QString::fromLatin1(kFabricsKey).split('.'), 0, fabrics);
        if (!d.colourGrid.empty()) {
            QJsonArray grid;
            for (const auto& row : d.colourGrid) {
                QJsonArray cells;
                for (const int index : row) cells.append(index);
                grid.append(cells);
            }
            Put(root, QString::fromLatin1(kGridKey).split('.'), 0, grid);
        }
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

io::SaveResult WriteDesignFile(const QString& path, const Design& design,
                               const std::function<void(QSaveFile&)>& beforeCommit) {
    // The bytes are built before saving, so the writer only passes them on, and beforeCommit runs
    // inside SaveFile's save.
    const QByteArray bytes = DesignJson(design);
    return io::SaveFile(
        path,
        [&bytes](QIODevice& device) {
            device.write(bytes);  // a failed write is found by SaveFile
            return std::optional<io::WriteCause>();
        },
        beforeCommit);
}

}  // namespace files
