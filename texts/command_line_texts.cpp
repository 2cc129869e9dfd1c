// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/command_line_texts.h"

#include <QStringList>

#include "texts/design_file_texts.h"
#include "texts/detail/words.h"
#include "texts/setting_texts.h"
#include "texts/shape_texts.h"

namespace texts {
namespace {

constexpr detail::Words Tr{"Befehlszeile"};

}  // namespace

QString OptionErrorMessage(const cli::OptionError& e, const core::Locale& numbers) {
    using cli::OptionProblem;
    switch (e.kind) {
        case OptionProblem::Parser:
            return e.text;
        case OptionProblem::Unexpected:
            return Tr("Unerwartetes Argument „%1“: jede Angabe braucht ihre Option.").arg(e.text);
        case OptionProblem::NotANumber:
            return Tr("Die Option %1 erwartet eine Zahl mit Dezimalpunkt, nicht „%2“.")
                .arg(e.option, e.text);
        case OptionProblem::NumberTooLarge:
            return Tr("%1: Die Zahl „%2“ ist zu groß.").arg(e.option, e.text);
        case OptionProblem::NotASheet:
            return Tr("Die Option --sheet erwartet Breite x Höhe in mm mit Dezimalpunkt, zum "
                      "Beispiel 500x750, nicht „%1“.")
                .arg(e.text);
        case OptionProblem::NotAChoice: {
            QStringList names = e.choices;
            // The paper's last choice, a roll, is given with its width.
            if (e.field == core::InputField::PaperKind && !names.isEmpty()) {
                names.back() = Tr("roll:B (Breite in mm)");
            }
            return Tr("Die Option %1 erwartet %2, nicht „%3“.")
                .arg(e.option, names.join(QStringLiteral(", ")), e.text);
        }
        case OptionProblem::SheetAndRoll:
            return Tr("Die Optionen --sheet und --roll schließen einander aus.");
        case OptionProblem::SizesTogether:
            return Tr(
                "Die Optionen --volume, --height und --diameter schließen einander aus: "
                "die natürliche Form hat eine Größe.");
        case OptionProblem::ProfileNeeded:
            return Tr("Die Form profile braucht die Profildatei: --profile DATEI angeben.");
        case OptionProblem::ProfileNotOpened:
            return Tr("--profile: Die Datei „%1“ lässt sich nicht öffnen: Sie fehlt, ist ein "
                      "Ordner oder darf nicht gelesen werden.")
                .arg(e.text);
        case OptionProblem::ProfileTooLarge:
            return Tr("--profile: Die Datei „%1“ ist für ein Profil viel zu groß.").arg(e.text);
        case OptionProblem::ProfileUnreadable:
            return Tr("%1, %2").arg(ProfileSource(e.text), ProfileProblem(e.calc, numbers));
        case OptionProblem::DesignFile:
            return Tr("--design: %1").arg(e.design ? DesignErrorMessage(*e.design) : QString());
        case OptionProblem::NotAllowed:
            return Tr("%1: Der Wert %2 ist nicht erlaubt: %3.")
                .arg(e.option, ProblemValue(e.calc, numbers), ProblemReason(e.calc, numbers));
        case OptionProblem::UnknownPlanFormat:
            return Tr("Das Dateiformat von --plan „%1“ ist unbekannt: die Endung .svg oder .dxf "
                      "verwenden.")
                .arg(e.text);
        case OptionProblem::UnknownFormat:
            return Tr("Die Option --format erwartet pdf, svg oder dxf, nicht „%1“.").arg(e.text);
        case OptionProblem::NoFileName:
            return Tr("Die Option -o erwartet einen Dateinamen.");
        case OptionProblem::NothingToDo:
            return Tr(
                "Nichts zu tun: -o DATEI für eine Datei oder --summary für die Stückliste "
                "angeben.");
        case OptionProblem::StandardOutputTwice:
            return Tr(
                "-o - und --summary schreiben beide auf die Standardausgabe: nur eines von "
                "beiden angeben.");
        case OptionProblem::StandardOutputNeedsFormat:
            return Tr(
                "-o - schreibt auf die Standardausgabe und hat keine Endung: das "
                "Dateiformat mit --format pdf, svg oder dxf angeben.");
        case OptionProblem::UnknownOutputFormat:
            return Tr("Das Dateiformat von -o „%1“ ist unbekannt: die Endung .pdf, .svg oder "
                      ".dxf verwenden oder --format angeben.")
                .arg(e.text);
    }
    return {};
}

QString CommandDescription() {
    return Tr(
        "Schreibt das Schnittmuster einer Ballonbahn in Originalgröße (1:1, mm) als "
        "gekacheltes PDF, SVG oder DXF und auf Wunsch die Stück- und Materialliste als "
        "JSON. Zahlen immer mit Dezimalpunkt.");
}

namespace {

// The options that are no row of the settings table: the word --help shows for the value
// (none for a switch) and what the option does.
struct OptionWords {
    std::string_view option;
    const char* value;
    const char* help;
};

constexpr OptionWords kOptionWords[] = {
    {"design", "DATEI",
     "Entwurfsdatei (.ballon) mit Entwurf und Einstellungen; weitere Optionen gehen ihr vor."},
    {"alpha", "GRAD", "Kegelwinkel Alpha in Grad (Vorgabe 44)."},
    {"opening-radius", "MM",
     "Öffnungsradius r in mm (Vorgabe 623; bei anderen Formen 300, 0 bis 10000)."},
    {"sphere-radius", "MM",
     "Kugelradius R in mm (Vorgabe 2300; für --shape sphere 1500, 50 bis 10000)."},
    {"top-radius", "MM", "Topradius E in mm (Vorgabe 378; bei anderen Formen 0, 0 bis 10000)."},
    {"gores", "ANZAHL",
     "Anzahl der Bahnen N (Vorgabe 12; bei anderen Formen ganze Zahl von 1 bis 999)."},
    {"profile", "DATEI",
     "Eigenes Profil: je Zeile Radius und Höhe in mm, von der Öffnung aufwärts; setzt "
     "--shape profile."},
    {"seam", "MM",
     "Zugabe an allen vier Rändern; setzt --seam-left, --seam-right, --seam-bottom und "
     "--seam-top."},
    {"no-tip", nullptr, "Bahn ohne Spitze: endet am Toprand, für eine eigene Kappe."},
    {"half", nullptr, "Nur die rechte Hälfte, die Mittellinie als Stoffbruch."},
    {"sheet", "BxH",
     "Material in Bogen von B x H mm, zum Beispiel 500x750 (Seidenpapier); setzt --material "
     "sheet, --sheet-width und --sheet-height."},
    {"roll", "B",
     "Material von der Rolle, B mm breit, zum Beispiel 1500; setzt --material roll und "
     "--roll-width."},
    {"format", "FORMAT", "Dateiformat pdf, svg oder dxf; sonst nach der Endung der Datei."},
    {"summary", nullptr, "Stück- und Materialliste als JSON auf die Standardausgabe."},
    {"plan", "DATEI",
     "Zuschnittplan 1:1 als SVG oder DXF (nach der Endung): jedes Stück jeder Bahn auf Bogen "
     "oder Rolle gelegt; braucht --material sheet oder roll."},
    {"quiet", nullptr, "Keine Warnung vor einem PDF mit mehr als 1000 Seiten oder 100 MB."},
    {"output", "DATEI", "Die Datei, die geschrieben wird; „-“ für die Standardausgabe."},
};

const OptionWords* WordsOf(std::string_view option) {
    for (const OptionWords& words : kOptionWords) {
        if (words.option == option) return &words;
    }
    return nullptr;
}

}  // namespace

QString CommandOptionHelp(std::string_view option) {
    const OptionWords* words = WordsOf(option);
    return words ? Tr(words->help) : QString();
}

QString CommandOptionValue(std::string_view option) {
    const OptionWords* words = WordsOf(option);
    return words && words->value ? Tr(words->value) : QString();
}

QString RowOptionValue(const core::pattern::SettingRow& row) {
    if (row.id == core::InputField::PaperKind) return Tr("PAPIER");
    if (row.kind == core::pattern::ValueKind::Choice) return Tr("ART");
    switch (row.unit) {
        case core::pattern::Unit::Millimetre:
            return Tr("MM");
        case core::pattern::Unit::GramPerSquareMetre:
            return Tr("G");
        case core::pattern::Unit::DegreeCelsius:
            return Tr("GRAD");
        case core::pattern::Unit::CubicMetre:
            return Tr("M3");
        case core::pattern::Unit::Metre:
            return Tr("M");
        case core::pattern::Unit::Percent:
            return Tr("PROZENT");
        case core::pattern::Unit::None:
            break;
    }
    return Tr("ANZAHL");
}

QString PaperRollHelp() { return Tr(" Auch roll:B für eine Rolle von B mm Breite."); }

QString PlanWithoutMaterial() {
    return Tr(
        "--plan: Ohne Material gibt es nichts zuzuschneiden: --material sheet oder roll "
        "angeben.");
}

QString LargeOutputWarning(const QString& size) {
    return Tr("Warnung: Das PDF wird sehr groß: %1.").arg(size);
}

QString StandardOutputName() { return Tr("Standardausgabe"); }

QString ProfileSource(const QString& file) { return Tr("--profile „%1“").arg(file); }

}  // namespace texts
