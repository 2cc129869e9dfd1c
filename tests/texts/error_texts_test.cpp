// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the core's error kinds on the command line and when a design is not saved;
// the windows' messages are checked by the window tests.
#include "texts/error_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::CalcError;
using core::ErrorKind;
using core::InputField;
using core::RangeBound;

namespace {

// One case: the error's kind, field and text, the text handed over as the source's value, and the
// whole message expected after the source "--alpha".
struct CommandLineCase {
    ErrorKind kind;
    InputField field;
    const char* shown;
    const char* expected;
};

TEST(ErrorTexts, CommandLineMessageNamesTheSourceItIsGiven) {
    // Every case passes "--alpha" as its source, whatever its field, so each message opens with
    // the source it is given and never with the field's own option. The kind and field choose the
    // wording. Conversion quotes the text, even when it is empty. Overflow and DivisionByZero
    // quote the value when a field is set and speak of "diesen Maßen" when the field is None.
    // OutOfRange on RollWidth or SheetHeight calls the material too small, and on any other field
    // calls the value out of range.
    const std::vector<CommandLineCase> cases = {
        {ErrorKind::Conversion, InputField::Alpha, "4x",
         "--alpha: „4x“ ist keine Zahl (mit Dezimalpunkt schreiben)."},
        {ErrorKind::Conversion, InputField::Alpha, "",
         "--alpha: „“ ist keine Zahl (mit Dezimalpunkt schreiben)."},
        {ErrorKind::Overflow, InputField::SphereRadius, "99999",
         "--alpha: Mit „99999“ wird ein Ergebnis zu groß (Überlauf). Bitte kleinere Werte "
         "wählen."},
        {ErrorKind::DivisionByZero, InputField::Steps, "0",
         "--alpha: Mit „0“ käme es zu einer Division durch Null. Bitte einen anderen Wert "
         "wählen."},
        {ErrorKind::Overflow, InputField::None, "",
         "--alpha: Mit diesen Maßen wird ein Ergebnis zu groß (Überlauf)."},
        {ErrorKind::DivisionByZero, InputField::None, "",
         "--alpha: Mit diesen Maßen käme es zu einer Division durch Null."},
        {ErrorKind::OutOfRange, InputField::None, "",
         "--alpha: Mit diesen Maßen lässt sich keine Bahn bauen."},
        {ErrorKind::OutOfRange, InputField::RollWidth, "40",
         "--alpha: Das Material „40“ mm ist zu klein für ein Stück mit Zugaben und "
         "Überlappung."},
        {ErrorKind::OutOfRange, InputField::SheetHeight, "40",
         "--alpha: Das Material „40“ mm ist zu klein für ein Stück mit Zugaben und "
         "Überlappung."},
        {ErrorKind::OutOfRange, InputField::Alpha, "95",
         "--alpha: Der Wert „95“ liegt außerhalb dessen, was sich bauen lässt."},
    };
    for (const CommandLineCase& c : cases) {
        // Brace order as these tests use it: kind, then text, then field.
        CalcError error{c.kind, c.shown, c.field};
        EXPECT_EQ(texts::CommandLineErrorMessage(error, QStringLiteral("--alpha"),
                                                 QString::fromUtf8(c.shown))
                      .toStdString(),
                  c.expected);
    }
    // The source is taken as given, even where it holds a placeholder of its own.
    const CalcError error{ErrorKind::Conversion, "x", InputField::Alpha};
    // The expected message keeps "%2" literally, so the source is inserted as it stands and is not
    // scanned again for placeholders.
    EXPECT_EQ(texts::CommandLineErrorMessage(error, QStringLiteral("Entwurf „%2.ballon“, „alpha“"),
                                             QStringLiteral("x"))
                  .toStdString(),
              "Entwurf „%2.ballon“, „alpha“: „x“ ist keine Zahl (mit Dezimalpunkt schreiben).");
}

// A layout of too many pieces names the gores, the pieces and the material, on the command
// line after its source and in the window as the reason.
TEST(ErrorTexts, TooManyPiecesNameTheGoresAndTheMaterial) {
    // Worked numbers: value 299700 over gores 999 gives the "300 Stücken" per gore that the
    // message states, though no per-gore count is set. The width "708,5" appears exactly as given,
    // comma included.
    CalcError roll{ErrorKind::TooManyPieces, "999", InputField::GoreCount};
    roll.value = 299700;
    roll.limit = 200000;
    roll.gores = 999;
    roll.materialWidth = "708,5";
    const std::string rollCause =
        "999 Bahnen zu je 300 Stücken ergeben 299700 Stücke auf der Rolle von 708,5 mm Breite; "
        "gelegt werden höchstens 200000 Stücke. Bitte weniger Bahnen, breiteres Material oder "
        "schmalere Zugaben wählen.";
    EXPECT_EQ(texts::CommandLineErrorMessage(roll, QStringLiteral("--gores"), QStringLiteral("999"))
                  .toStdString(),
              "--gores: " + rollCause);
    // In the window, the same cause gets a heading before it and, after a blank line, a note that
    // the shown values stay unchanged.
    EXPECT_EQ(texts::CalcErrorMessage(roll).toStdString(),
              "Zu viele Stücke für den Zuschnitt: " + rollCause +
                  "\n\nDie Berechnung wurde abgebrochen; die angezeigten Werte bleiben "
                  "unverändert.");

    // The copy keeps limit 200000. Setting materialHeight switches the text to sheets: "Bogen von
    // 100.5 × 150 mm" and the advice "größere Bogen" instead of "breiteres Material". The per-gore
    // count is 240012 / 12 = 20001.
    CalcError sheets = roll;
    sheets.gores = 12;
    sheets.value = 240012;
    sheets.materialWidth = "100.5";
    sheets.materialHeight = "150";
    EXPECT_EQ(texts::CommandLineErrorMessage(sheets, QStringLiteral("Entwurf „a.ballon“, „gores“"),
                                             QStringLiteral("12"))
                  .toStdString(),
              "Entwurf „a.ballon“, „gores“: 12 Bahnen zu je 20001 Stücken ergeben 240012 Stücke "
              "auf Bogen von 100.5 × 150 mm; gelegt werden höchstens 200000 Stücke. Bitte "
              "weniger Bahnen, größere Bogen oder schmalere Zugaben wählen.");
}

// The fabrics' and the painted grid's faults, after their source on the command line and as
// the reason in the window.
TEST(ErrorTexts, ColourPlanFaultsSayWhatToChange) {
    // The counts in the texts come from value and limit (17 and 16; 24 fields and 26 needed) and,
    // for the grid, from gores (13).
    CalcError tooMany{ErrorKind::TooManyFabrics, "17", InputField::Fabrics};
    tooMany.value = 17;
    tooMany.limit = 16;
    CalcError grid{ErrorKind::GridMismatch, "24", InputField::ColourGrid};
    grid.value = 24;
    grid.limit = 26;
    grid.gores = 13;
    const struct {
        CalcError error;
        const char* cause;
    } cases[] = {
        {{ErrorKind::UnknownColour, "#12345G", InputField::Fabrics},
         "„#12345G“ ist keine Farbe. Bitte die Farbe als #RRGGBB schreiben, zum Beispiel "
         "#C00000 für Rot."},
        {{ErrorKind::DuplicateFabric, "Rot", InputField::Fabrics},
         "Zwei Stoffe heißen „Rot“. Bitte jedem Stoff einen eigenen Namen geben."},
        {tooMany, "17 Stoffe sind zu viele; ein Farbplan hat höchstens 16 Stoffe."},
        {grid,
         "Der gemalte Farbplan hat 24 Felder, 13 Bahnen brauchen aber 26. Er passt nicht mehr "
         "zu den Bahnen und Stücken."},
    };
    // Unlike TooManyPieces, these causes get no heading in the window. The source's value "x"
    // appears nowhere, because the causes quote the error's own text.
    for (const auto& c : cases) {
        EXPECT_EQ(
            texts::CommandLineErrorMessage(c.error, QStringLiteral("--fabric"), QStringLiteral("x"))
                .toStdString(),
            std::string("--fabric: ") + c.cause);
        EXPECT_EQ(texts::CalcErrorMessage(c.error).toStdString(),
                  std::string(c.cause) +
                      "\n\nDie Berechnung wurde abgebrochen; die angezeigten Werte bleiben "
                      "unverändert.");
    }
}

// A Conversion error whose text is only spaces reads as an empty field. A word reads as not a
// number, with the text quoted. Each names its field by caption, spacing kept, e.g. "Bahnen
// [Stück]".
TEST(ErrorTexts, UnsavedDesignNamesTheBox) {
    const CalcError empty{ErrorKind::Conversion, "  ", InputField::TopRadius};
    EXPECT_EQ(texts::DesignNotSavedMessage(empty).toStdString(),
              "Der Entwurf wurde nicht gespeichert: Das Feld „Top Radius [mm]“ ist leer. Bitte "
              "eine Zahl eingeben und erneut speichern.");
    const CalcError word{ErrorKind::Conversion, "zwölf", InputField::GoreCount};
    EXPECT_EQ(texts::DesignNotSavedMessage(word).toStdString(),
              "Der Entwurf wurde nicht gespeichert: Der Text „zwölf“ im Feld „Bahnen   [Stück]“ "
              "ist keine Zahl. Bitte eine Zahl eingeben und erneut speichern.");
}

TEST(ErrorTexts, EveryInputHasACaptionButNone) {
    EXPECT_TRUE(texts::FieldCaption(InputField::None).isEmpty());
    // Walks the enum by integer from Alpha to Humidity, so only fields inside that range are
    // checked for a caption.
    for (int f = static_cast<int>(InputField::Alpha); f <= static_cast<int>(InputField::Humidity);
         ++f) {
        EXPECT_FALSE(texts::FieldCaption(static_cast<InputField>(f)).isEmpty()) << f;
    }
    // The pattern's settings are named as the pattern window captions them.
    EXPECT_EQ(texts::FieldCaption(InputField::Margin).toStdString(), "Rand [mm]");
}

}  // namespace
