// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/design_file_texts.h"

#include <QStringList>

#include "texts/detail/words.h"
#include "texts/save_file_texts.h"

namespace texts {
namespace {

// Words gives this unit a static tr() under the context "Entwurfsdateien". Every sentence below,
// and the quotation marks of Quoted, are translated under it.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Entwurfsdateien)
};

//: A file name or key in German quotation marks.
QString Quoted(const QString& text) { return Words::tr("„%1“").arg(text); }

// ", sondern der Text „abc“" where the offending value was short text.
QString TextFound(const files::DesignError& error) {
    // Without a text in the error the result is empty, so the caller's last placeholder vanishes
    // and the sentence ends right after the key, as in "…keine Zahl."
    return error.text ? Words::tr(", sondern der Text %1").arg(Quoted(*error.text)) : QString();
}

}  // namespace

// DesignSource, and so DesignErrorMessage's NumberTooLarge and DuplicateKey sentences, build on
// this prefix, so a change here changes each of them.
QString DesignName(const QString& fileName) {
    return Words::tr("Entwurf %1").arg(Quoted(fileName));
}

QString DesignSource(const QString& fileName, const QString& key) {
    return DesignSources(DesignName(fileName), {key});
}

// Keys are appended in the order given; an empty list leaves the design's name unchanged.
QString DesignSources(const QString& design, const QStringList& keys) {
    QString named = design;
    //: Appends each key to the design's name: Entwurf „a.ballon“, „gores“.
    for (const QString& key : keys) named += Words::tr(", %1").arg(Quoted(key));
    return named;
}

// The three-argument arg() fills %1 to %3 in one pass, so a file name or key that itself contains
// "%2" is not substituted a second time.
QString UnknownKeyWarning(const QString& fileName, const files::UnknownKey& key) {
    return Words::tr(
               "Warnung: %1: Den Schlüssel %2 kennt das Programm nicht; er bleibt "
               "unbeachtet. Gemeint ist vielleicht %3.")
        .arg(DesignName(fileName), Quoted(QString::fromStdString(key.key)),
             Quoted(QString::fromStdString(key.nearest)));
}

QString UnknownKeysTitle() { return Words::tr("Unbekannte Angaben im Entwurf"); }

// The first line names the file, then each unknown key adds one line in the vector's order; an
// empty vector yields the heading line alone.
QString UnknownKeysMessage(const QString& fileName, const std::vector<files::UnknownKey>& keys) {
    QStringList lines;
    lines << Words::tr(
                 "Der Entwurf %1 wurde geöffnet. Diese Schlüssel darin kennt das Programm "
                 "aber nicht; sie bleiben unbeachtet:")
                 .arg(Quoted(fileName));
    for (const files::UnknownKey& key : keys) {
        //: An unknown key and the known key nearest to it.
        lines << Words::tr("%1, gemeint ist vielleicht %2")
                     .arg(Quoted(QString::fromStdString(key.key)),
                          Quoted(QString::fromStdString(key.nearest)));
    }
    return lines.join(QLatin1Char('\n'));
}

// Picks one sentence by e.kind and reads only the fields that sentence needs. Depending on the
// kind, e.number serves as a byte count, a character position, a version or the position of an
// element in a list.
QString DesignErrorMessage(const files::DesignError& e) {
    using files::DesignProblem;
    const QString file = Quoted(e.file);
    const QString key = Quoted(e.key);
    // Opening and reading name the file as given, its folders included.
    const QString whole = e.path.isEmpty() ? file : Quoted(e.path);
    switch (e.kind) {
        case DesignProblem::NotOpened:
            return Words::tr("Die Datei %1 lässt sich nicht öffnen: %2")
                .arg(whole, ReadCauseText(e.cause));
        case DesignProblem::TooLarge:
            // A number of zero takes the sentence that gives kMostDesignBytes as a bound ("mehr
            // als"); any other number is reported as the file's size.
            if (e.number == 0) {
                return Words::tr(
                           "Die Datei %1 ist kein Ballonschnitt-Entwurf: Sie ist mit mehr als %2 "
                           "Bytes viel zu groß.")
                    .arg(whole, QString::number(files::kMostDesignBytes));
            }
            return Words::tr(
                       "Die Datei %1 ist kein Ballonschnitt-Entwurf: Sie ist mit %2 Bytes viel zu "
                       "groß.")
                .arg(whole, QString::number(e.number));
        case DesignProblem::NotReadWhole:
            return Words::tr("Die Datei %1 ließ sich nicht vollständig lesen.").arg(whole);
        case DesignProblem::NotJson:
            return Words::tr(
                       "Die Datei %1 ist kein Ballonschnitt-Entwurf: Ihr Inhalt ist kein gültiges "
                       "JSON (Fehler bei Zeichen %2).")
                .arg(file, QString::number(e.number));
        case DesignProblem::NotObject:
            return Words::tr(
                       "Die Datei %1 ist kein Ballonschnitt-Entwurf: Ihr Inhalt ist kein "
                       "JSON-Objekt.")
                .arg(file);
        case DesignProblem::NumberTooLarge:
            // A missing text is quoted as empty, giving „“. The prefix comes from DesignSource,
            // e.g. Entwurf „x.ballon“, „paper.margin“: Die Zahl „…“ ist zu groß.
            return DesignSource(e.file, e.key) +
                   Words::tr(": Die Zahl %1 ist zu groß.").arg(Quoted(e.text.value_or(QString())));
        case DesignProblem::DuplicateKey:
            return DesignSource(e.file, e.key) +
                   Words::tr(
                       ": Der Wert steht zweimal in derselben Gruppe; die Datei ist so nicht "
                       "eindeutig.");
        case DesignProblem::NotDesign:
            return Words::tr(
                       "Die Datei %1 ist kein Ballonschnitt-Entwurf: Die Angabe „format“ fehlt "
                       "oder lautet nicht „%2“.")
                .arg(file, QLatin1String(files::kDesignFormat));
        case DesignProblem::NewerVersion: {
            // A positive number names that version, e.g. "der Version 3"; zero or less falls back
            // to the general wording. Both forms then state the readable range 1 to
            // kDesignVersion.
            const QString which = e.number > 0 ? Words::tr("der Version %1").arg(e.number)
                                               : Words::tr("einer neueren Version");
            return Words::tr(
                       "Die Datei %1 ist ein Entwurf %2; dieses Programm liest nur die Versionen "
                       "1 bis %3. Bitte eine neuere Ausgabe von Ballonschnitt verwenden.")
                .arg(file, which, QString::number(files::kDesignVersion));
        }
        case DesignProblem::BadVersion:
            return Words::tr(
                       "Die Datei %1 gibt keine gültige Entwurfsversion an (erwartet: 1 bis %2).")
                .arg(file, QString::number(files::kDesignVersion));
        case DesignProblem::Missing:
            return Words::tr("In der Datei %1 fehlt der Wert %2.").arg(file, key);
        case DesignProblem::NotNumber:
            return Words::tr("In der Datei %1 ist der Wert %2 keine Zahl%3.")
                .arg(file, key, TextFound(e));
        case DesignProblem::NotFlag:
            return Words::tr("In der Datei %1 ist der Wert %2 weder true noch false%3.")
                .arg(file, key, TextFound(e));
        case DesignProblem::NotChoice: {
            // Each allowed choice is quoted and the list joined with ", ", giving „a“, „b“; an
            // empty choices list leaves %3 empty.
            QStringList allowed;
            for (const QString& choice : e.choices) allowed << Quoted(choice);
            return Words::tr("In der Datei %1 hat der Wert %2 keine der Angaben %3%4.")
                .arg(file, key, allowed.join(QStringLiteral(", ")), TextFound(e));
        }
        case DesignProblem::NotGroup:
            return Words::tr(
                       "In der Datei %1 ist der Wert %2 keine Gruppe von Werten in geschweiften "
                       "Klammern.")
                .arg(file, key);
        case DesignProblem::ProfileNotList:
            return Words::tr(
                       "In der Datei %1 ist der Wert %2 keine Liste von Punkten [r, z] in eckigen "
                       "Klammern.")
                .arg(file, key);
        case DesignProblem::BadProfilePoint:
            // Here number is the position of the bad point within the list named by key; the point
            // comes before the key in the sentence.
            return Words::tr(
                       "In der Datei %1 ist der Punkt %2 von %3 kein Paar [r, z] aus zwei Zahlen.")
                .arg(file, QString::number(e.number), key);
        case DesignProblem::BadFabric:
            // Zero means the value as a whole is not a list. A nonzero number names the fabric
            // within it, followed by the offending text if there is one.
            if (e.number == 0) {
                return Words::tr(
                           "In der Datei %1 ist der Wert %2 keine Liste von Stoffen in eckigen "
                           "Klammern.")
                    .arg(file, key);
            }
            return Words::tr(
                       "In der Datei %1 hat der Stoff %2 von %3 nicht Name, Farbe #RRGGBB und "
                       "Flächengewicht%4.")
                .arg(file, QString::number(e.number), key, TextFound(e));
        case DesignProblem::BadColourGrid:
            // As with fabrics, zero blames the whole value. Any other number names the gore that
            // is not a list of fabric numbers 0 to 15.
            if (e.number == 0) {
                return Words::tr(
                           "In der Datei %1 ist der Wert %2 keine Liste von Bahnen in eckigen "
                           "Klammern.")
                    .arg(file, key);
            }
            return Words::tr(
                       "In der Datei %1 ist die Bahn %2 von %3 keine Liste von Stoffnummern "
                       "0 bis 15.")
                .arg(file, QString::number(e.number), key);
    }
    // Reached only for a kind the switch does not list; the message is then empty.
    return {};
}

}  // namespace texts
