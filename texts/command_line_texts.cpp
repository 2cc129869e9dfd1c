// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/command_line_texts.h"

#include <QStringList>

#include "texts/design_file_texts.h"
#include "texts/detail/words.h"
#include "texts/error_texts.h"
#include "texts/save_file_texts.h"
#include "texts/setting_texts.h"
#include "texts/shape_texts.h"

namespace texts {
namespace {

// tr uses the context "Befehlszeile", the same context kOptionWords marks its strings with. That
// is how Words::tr finds their translations at lookup.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Befehlszeile)
};

}  // namespace

QString UnexpectedArgument(const QString& text) {
    return Words::tr("Unerwartetes Argument „%1“: jede Angabe braucht ihre Option.").arg(text);
}

QString NotANumber(const QString& option, const QString& text) {
    // The multi-argument arg fills every placeholder in one pass, so a "%" inside the user's text
    // is never substituted again.
    return Words::tr("Die Option %1 erwartet eine Zahl mit Dezimalpunkt, nicht „%2“.")
        .arg(option, text);
}

QString NumberTooLarge(const QString& option, const QString& text) {
    return Words::tr("%1: Die Zahl „%2“ ist zu groß.").arg(option, text);
}

QString NotASheet(const QString& text) {
    return Words::tr(
               "Die Option --sheet erwartet Breite x Höhe in mm mit Dezimalpunkt, zum "
               "Beispiel 500x750, nicht „%1“.")
        .arg(text);
}

// `names` is taken by value so that the copy can be changed. With `paper`, its last entry is
// assumed to be the roll and is replaced by the "roll:B" form. An empty list is left as it is.
QString NotAChoice(const QString& option, QStringList names, bool paper, const QString& text) {
    // The paper's last choice, a roll, is given with its width.
    if (paper && !names.isEmpty()) {
        //: The last choice of --paper in an error message; "roll:" is typed as it is.
        names.back() = Words::tr("roll:B (Breite in mm)");
    }
    return Words::tr("Die Option %1 erwartet %2, nicht „%3“.")
        .arg(option, names.join(QStringLiteral(", ")), text);
}

QString NotAFabric(const QString& text) {
    return Words::tr(
               "Die Option --fabric erwartet NAME=#RRGGBB oder NAME=#RRGGBB:G mit dem "
               "Flächengewicht G in g/m², zum Beispiel Rot=#C00000:40, nicht „%1“.")
        .arg(text);
}

QString SheetAndRoll() {
    return Words::tr("Die Optionen --sheet und --roll schließen einander aus.");
}

QString SizesTogether() {
    return Words::tr(
        "Die Optionen --volume, --height und --diameter schließen einander aus: "
        "die natürliche Form hat eine Größe.");
}

QString ProfileNeeded() {
    return Words::tr("Die Form profile braucht die Profildatei: --profile DATEI angeben.");
}

QString ProfileNotOpened(const QString& text, io::ReadCause cause) {
    // The reason from ReadCauseText follows the colon as the message's second half.
    return Words::tr("--profile: Die Datei „%1“ lässt sich nicht öffnen: %2")
        .arg(text, ReadCauseText(cause));
}

QString ProfileTooLarge(const QString& text) {
    return Words::tr("--profile: Die Datei „%1“ ist für ein Profil viel zu groß.").arg(text);
}

QString ProfileUnreadable(const QString& text, const core::CalcError& calc,
                          const core::Locale& numbers) {
    // The file name is wrapped by ProfileSource, so the message names it as "--profile „…“".
    return ProfileMessage(ProfileSource(text), calc, numbers, ProfilePlace::Line);
}

// A null design leaves nothing after "--design: ".
QString DesignOptionProblem(const files::DesignError* design) {
    //: The option, then the design file's own message.
    return Words::tr("--design: %1").arg(design ? DesignErrorMessage(*design) : QString());
}

QString NotAllowed(const QString& option, const core::CalcError& calc,
                   const core::Locale& numbers) {
    // Both the offending value and the reason are formatted from `calc` with the given number
    // locale.
    return Words::tr("%1: Der Wert %2 ist nicht erlaubt: %3.")
        .arg(option, ProblemValue(calc, numbers), ProblemReason(calc, numbers));
}

QString UnknownPlanFormat(const QString& text) {
    return Words::tr(
               "Das Dateiformat von --plan „%1“ ist unbekannt: die Endung .svg oder .dxf "
               "verwenden.")
        .arg(text);
}

QString PictureNotPng(const QString& text) {
    return Words::tr("--picture schreibt ein PNG-Bild: „%1“ braucht die Endung .png.").arg(text);
}

QString NotAView(const QString& text) {
    return Words::tr(
               "Die Option --view erwartet AZIMUT,HÖHE in Grad, die Höhe von -90 bis 90, zum "
               "Beispiel 30,15, nicht „%1“.")
        .arg(text);
}

QString UnknownFormat(const QString& text) {
    return Words::tr("Die Option --format erwartet pdf, svg oder dxf, nicht „%1“.").arg(text);
}

QString NoFileName() { return Words::tr("Die Option -o erwartet einen Dateinamen."); }

QString NothingToDo() {
    return Words::tr(
        "Nichts zu tun: -o DATEI für eine Datei oder --summary für die Stückliste "
        "angeben.");
}

QString StandardOutputTwice() {
    return Words::tr(
        "-o - und --summary schreiben beide auf die Standardausgabe: nur eines von "
        "beiden angeben.");
}

QString StandardOutputNeedsFormat() {
    return Words::tr(
        "-o - schreibt auf die Standardausgabe und hat keine Endung: das "
        "Dateiformat mit --format pdf, svg oder dxf angeben.");
}

QString UnknownOutputFormat(const QString& text) {
    return Words::tr(
               "Das Dateiformat von -o „%1“ ist unbekannt: die Endung .pdf, .svg oder "
               ".dxf verwenden oder --format angeben.")
        .arg(text);
}

QString CommandDescription() {
    return Words::tr(
        "Schreibt das Schnittmuster einer Ballonbahn in Originalgröße (1:1, mm) als "
        "gekacheltes PDF, SVG oder DXF und auf Wunsch die Stück- und Materialliste als "
        "JSON. Zahlen immer mit Dezimalpunkt. Braucht keinen Bildschirm: zeichnet immer ohne "
        "Anzeige (Qt-Plattform „offscreen“), was QT_QPA_PLATFORM oder -platform auch sagen.");
}

namespace {

// The options that are no row of the settings table: the word --help shows for the value
// (none for a switch) and what the option does.
struct OptionWords {
    // Spelled without the leading dashes, as WordsOf compares it.
    std::string_view option;
    // Null for a switch, which takes no value. CommandOptionValue then returns an empty string.
    const char* value;
    const char* help;
};

// QT_TRANSLATE_NOOP only marks the German strings for the catalogue and leaves them as they are.
// They are translated when looked up, through Words::tr.
constexpr OptionWords kOptionWords[] = {
    {"help", nullptr, QT_TRANSLATE_NOOP("Befehlszeile", "Zeigt diese Hilfe an.")},
    {"version", nullptr, QT_TRANSLATE_NOOP("Befehlszeile", "Zeigt die Version des Programms an.")},
    {"design", QT_TRANSLATE_NOOP("Befehlszeile", "DATEI"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Entwurfsdatei (.ballon) mit Entwurf und Einstellungen; weitere Optionen gehen ihr vor.")},
    {"alpha", QT_TRANSLATE_NOOP("Befehlszeile", "GRAD"),
     QT_TRANSLATE_NOOP("Befehlszeile", "Kegelwinkel Alpha in Grad (Vorgabe 44).")},
    {"opening-radius", QT_TRANSLATE_NOOP("Befehlszeile", "MM"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Öffnungsradius r in mm (Vorgabe 623; bei anderen Formen 300, 0 bis 10000).")},
    {"sphere-radius", QT_TRANSLATE_NOOP("Befehlszeile", "MM"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Kugelradius R in mm (Vorgabe 2300; für --shape sphere 1500, 50 bis 10000).")},
    {"top-radius", QT_TRANSLATE_NOOP("Befehlszeile", "MM"),
     QT_TRANSLATE_NOOP("Befehlszeile",
                       "Topradius E in mm (Vorgabe 378; bei anderen Formen 0, 0 bis 10000).")},
    {"gores", QT_TRANSLATE_NOOP("Befehlszeile", "ANZAHL"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Anzahl der Bahnen N (Vorgabe 12; bei anderen Formen ganze Zahl von 1 bis 999).")},
    {"profile", QT_TRANSLATE_NOOP("Befehlszeile", "DATEI"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Eigenes Profil: je Zeile Radius und Höhe in mm, von der Öffnung aufwärts; setzt "
         "--shape profile.")},
    {"fabric", QT_TRANSLATE_NOOP("Befehlszeile", "NAME=#RRGGBB[:G]"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Ein Stoff des Farbplans mit Name, Farbe und Flächengewicht in g/m² (Vorgabe "
         "--mass-per-m2); mehrmals für bis zu 16 Stoffe, in ihrer Reihenfolge.")},
    {"seam", QT_TRANSLATE_NOOP("Befehlszeile", "MM"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Zugabe an allen vier Rändern; setzt --seam-left, --seam-right, --seam-bottom und "
         "--seam-top.")},
    {"no-tip", nullptr,
     QT_TRANSLATE_NOOP("Befehlszeile",
                       "Bahn ohne Spitze: endet am Toprand, für eine eigene Kappe.")},
    {"half", nullptr,
     QT_TRANSLATE_NOOP("Befehlszeile",
                       "Nur die rechte Hälfte, geteilt wie die ganze Bahn: Stücke über der Mitte "
                       "im Stoffbruch, die übrigen 2× spiegelbildlich; Zuschnitt und Material "
                       "wie die ganze Bahn.")},
    {"sheet", QT_TRANSLATE_NOOP("Befehlszeile", "BxH"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Material in Bogen von B x H mm, zum Beispiel 500x750 (Seidenpapier); setzt --material "
         "sheet, --sheet-width und --sheet-height.")},
    {"roll", QT_TRANSLATE_NOOP("Befehlszeile", "B"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Material von der Rolle, B mm breit, zum Beispiel 1500; setzt --material roll und "
         "--roll-width.")},
    {"format", QT_TRANSLATE_NOOP("Befehlszeile", "FORMAT"),
     QT_TRANSLATE_NOOP("Befehlszeile",
                       "Dateiformat pdf, svg oder dxf; sonst nach der Endung der Datei.")},
    {"summary", nullptr,
     QT_TRANSLATE_NOOP("Befehlszeile",
                       "Stück- und Materialliste als JSON auf die Standardausgabe.")},
    {"plan", QT_TRANSLATE_NOOP("Befehlszeile", "DATEI"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Zuschnittplan 1:1 als SVG oder DXF (nach der Endung): jedes Stück jeder Bahn auf Bogen "
         "oder Rolle gelegt; braucht --material sheet oder roll.")},
    {"plan-fabric", QT_TRANSLATE_NOOP("Befehlszeile", "NAME"),
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Mit mehreren Stoffen schreibt --plan nur den Zuschnittplan dieses Stoffs, mit den "
         "Ebenen eines Stoffs, wie ihn ein Schneideplotter braucht.")},
    {"picture", QT_TRANSLATE_NOOP("Befehlszeile", "DATEI"),
     QT_TRANSLATE_NOOP("Befehlszeile",
                       "Der Ballon in 3D als PNG-Bild, wie im Reiter „3D“ des Fensters; die "
                       "Richtung gibt --view.")},
    {"view", QT_TRANSLATE_NOOP("Befehlszeile", "AZIMUT,HÖHE"),
     QT_TRANSLATE_NOOP("Befehlszeile",
                       "Blickrichtung von --picture in Grad: Drehung um die Achse und Höhe über "
                       "der Mitte (Vorgabe 20,15); bei 0,0 liegt eine Naht am rechten Rand.")},
    {"quiet", nullptr,
     QT_TRANSLATE_NOOP("Befehlszeile",
                       "Keine Warnung vor einem PDF mit mehr als 1000 Seiten oder 100 MB.")},
    {"output", QT_TRANSLATE_NOOP("Befehlszeile", "DATEI"),
     QT_TRANSLATE_NOOP("Befehlszeile",
                       "Die Datei, die geschrieben wird; „-“ für die Standardausgabe.")},
};

// Linear search of the short table. It returns null for any option that is not in it, such as the
// rows of the settings table.
const OptionWords* WordsOf(std::string_view option) {
    for (const OptionWords& words : kOptionWords) {
        if (words.option == option) return &words;
    }
    return nullptr;
}

}  // namespace

// Empty for an option not in the table.
QString CommandOptionHelp(std::string_view option) {
    const OptionWords* words = WordsOf(option);
    return words ? Words::tr(words->help) : QString();
}

// Empty both for an unknown option and for a switch without a value.
QString CommandOptionValue(std::string_view option) {
    const OptionWords* words = WordsOf(option);
    return words && words->value ? Words::tr(words->value) : QString();
}

// The paper is checked before the generic choice test, so it gets its own placeholder rather than
// "ART". Every other choice gets "ART" whatever its unit.
QString RowOptionValue(const core::pattern::SettingRow& row) {
    //: Placeholders for an option's value in --help are written in capitals.
    if (row.id == core::InputField::PaperKind) return Words::tr("PAPIER");
    if (row.kind == core::pattern::ValueKind::Choice) return Words::tr("ART");
    switch (row.unit) {
        case core::pattern::Unit::Millimetre:
            return Words::tr("MM");
        case core::pattern::Unit::GramPerSquareMetre:
            return Words::tr("G");
        case core::pattern::Unit::DegreeCelsius:
            return Words::tr("GRAD");
        case core::pattern::Unit::CubicMetre:
            return Words::tr("M3");
        case core::pattern::Unit::Metre:
            return Words::tr("M");
        case core::pattern::Unit::Percent:
            return Words::tr("PROZENT");
        case core::pattern::Unit::None:
            break;
    }
    // Reached for Unit::None and for any value the switch does not name.
    return Words::tr("ANZAHL");
}

// The leading space is there because the text is appended to the end of another help text.
QString PaperRollHelp() { return Words::tr(" Auch roll:B für eine Rolle von B mm Breite."); }

QString PlanWithoutMaterial() {
    return Words::tr(
        "--plan: Ohne Material gibt es nichts zuzuschneiden: --material sheet oder roll "
        "angeben.");
}

// `%1` is the complete error message for `why`, with `source` naming the plan. The sentence naming
// the pattern in use follows it after a space.
QString PaintedPlanSetAside(const QString& source, const core::CalcError& why,
                            const QString& pattern) {
    //: Why the painted plan (named by its source) no longer fits, then the pattern used
    //: instead, as --colour-plan names it.
    return Words::tr("%1 Zugeschnitten wird nach dem Farbplan „%2“.")
        .arg(CommandLineErrorMessage(why, source, QString::fromStdString(why.text)), pattern);
}

QString PlanFabricWithoutPlan() {
    return Words::tr(
        "Die Option --plan-fabric wählt den Stoff des Zuschnittplans und braucht --plan DATEI.");
}

QString UnknownPlanFabric(const QString& name, const QStringList& fabrics) {
    // A single fabric without a name gets its own message, since a quoted list would show only
    // empty quotation marks.
    if (fabrics.size() == 1 && fabrics.front().isEmpty()) {
        return Words::tr(
                   "--plan-fabric: Einen Stoff „%1“ gibt es nicht: Der Entwurf hat einen Stoff "
                   "ohne Namen. Stoffe gibt --fabric NAME=#RRGGBB an.")
            .arg(name);
    }
    QStringList quoted;
    //: A fabric's name in a list of them, in the language's quotation marks.
    for (const QString& fabric : fabrics) quoted << Words::tr("„%1“").arg(fabric);
    //: %2 lists the fabrics' names: „Rot“, „Weiß“.
    return Words::tr("--plan-fabric: Einen Stoff „%1“ gibt es nicht. Die Stoffe heißen %2.")
        .arg(name, quoted.join(QStringLiteral(", ")));
}

// `size` arrives already formatted; only the sentence around it is added here.
QString LargeOutputWarning(const QString& size) {
    return Words::tr("Warnung: Das PDF wird sehr groß: %1.").arg(size);
}

QString StandardOutputName() { return Words::tr("Standardausgabe"); }

QString TargetFolderMissing(const QString& option, const QString& path) {
    return Words::tr("%1: Der Ordner für „%2“ fehlt. Es wurde keine Datei geschrieben.")
        .arg(option, path);
}

QString TargetIsFolder(const QString& option, const QString& path) {
    return Words::tr("%1: „%2“ ist ein Ordner. Es wurde keine Datei geschrieben.")
        .arg(option, path);
}

// The arguments are passed as `other`, `option`, `path`, so the earlier output is named first even
// though `option` is the first parameter.
QString TargetsAreOneFile(const QString& option, const QString& other, const QString& path) {
    //: Two outputs of one run name the same file; the second would overwrite the first.
    return Words::tr("%1 und %2 nennen dieselbe Datei „%3“. Es wurde keine Datei geschrieben.")
        .arg(other, option, path);
}

// `%2` is the path and `%3` the input option, which is a different order from the parameters.
QString TargetIsInput(const QString& option, const QString& input, const QString& path) {
    //: An output would overwrite the design file or profile the run reads.
    return Words::tr(
               "%1: „%2“ ist die Datei, aus der %3 liest, und würde überschrieben. Es wurde keine "
               "Datei geschrieben.")
        .arg(option, path, input);
}

// The leading space is there because it is appended to another message. `%1` is the path and `%2`
// the option.
QString AlreadyWritten(const QString& option, const QString& path) {
    return Words::tr(" Schon geschrieben ist „%1“ (%2).").arg(path, option);
}

// The same wording names the file in ProfileUnreadable's message.
QString ProfileSource(const QString& file) { return Words::tr("--profile „%1“").arg(file); }

}  // namespace texts
