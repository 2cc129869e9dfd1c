// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/save_file_texts.h"

#include "texts/detail/words.h"
#include "texts/pattern_file_texts.h"

namespace texts {
namespace {

// The texts below are looked up under the "Dateien" context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Dateien)
};

}  // namespace

// Gives one German sentence for each write cause. The last four cases reuse the pattern file
// texts' own functions, so those sentences are worded once and read the same in both places.
QString WriteCauseText(io::WriteCause cause) {
    using io::WriteCause;
    switch (cause) {
        case WriteCause::NoSpace:
            return Words::tr("Auf dem Datenträger ist kein Platz mehr frei.");
        case WriteCause::QuotaExhausted:
            return Words::tr("Das Speicherkontingent auf dem Datenträger ist erschöpft.");
        case WriteCause::NoPermission:
            return Words::tr("Die Berechtigung zum Schreiben fehlt.");
        case WriteCause::ReadOnly:
            return Words::tr("Der Datenträger ist schreibgeschützt.");
        case WriteCause::NoFolder:
            return Words::tr("Der Ordner fehlt.");
        case WriteCause::IsFolder:
            return Words::tr("Dort liegt ein Ordner.");
        case WriteCause::InputOutput:
            return Words::tr("Der Datenträger meldet einen Ein-/Ausgabefehler.");
        case WriteCause::ReceiverClosed:
            return Words::tr("Der Empfänger hat die Verbindung geschlossen.");
        case WriteCause::NoReceiver:
            return Words::tr("Niemand nimmt dort Daten entgegen.");
        case WriteCause::TooLarge:
            return Words::tr("Die Datei würde zu groß für den Datenträger.");
        case WriteCause::NotCreated:
            return Words::tr("Die Datei lässt sich nicht anlegen.");
        case WriteCause::NotWritten:
            return Words::tr("Das Schreiben schlug fehl.");
        case WriteCause::NotFinished:
            return Words::tr("Die neue Datei ließ sich nicht fertigstellen.");
        case WriteCause::Cancelled:
            return WritingCancelled();
        case WriteCause::PagesNotDrawn:
            return PagesNotDrawn();
        case WriteCause::ScratchNotCreated:
            return ScratchFileNotCreated();
        case WriteCause::ScratchNotWritten:
            return ScratchFileNotWritten();
    }
    // Each named case returns. A value with no case, such as one cast from a number, ends here
    // with an empty text, so the message that embeds it shows nothing after its colon.
    return {};
}

// These sentences begin with "Sie", so they read as following a sentence that has already named
// the file.
QString ReadCauseText(io::ReadCause cause) {
    using io::ReadCause;
    switch (cause) {
        case ReadCause::Missing:
            return Words::tr("Sie fehlt.");
        case ReadCause::IsFolder:
            // A folder lying where the file should be is worded the same for reading and writing,
            // so the write text is reused.
            return WriteCauseText(io::WriteCause::IsFolder);
        case ReadCause::NoPermission:
            return Words::tr("Sie darf nicht gelesen werden.");
        case ReadCause::TooLarge:
            return Words::tr("Sie ist zu groß.");
        case ReadCause::NotReadWhole:
            return Words::tr("Das Lesen brach ab.");
        case ReadCause::NotOpened:
            return Words::tr("Das Öffnen schlug fehl.");
    }
    return {};
}

// With path "x.svg", cause NoSpace and kept set, this gives "Die Datei „x.svg“ ließ sich nicht
// schreiben: Auf dem Datenträger ist kein Platz mehr frei. Eine Datei, die dort schon lag, bleibt
// unverändert." The appended sentence starts with its own space.
QString SaveErrorMessage(const io::SaveError& error) {
    QString message = Words::tr("Die Datei „%1“ ließ sich nicht schreiben: %2")
                          .arg(error.path, WriteCauseText(error.cause));
    if (error.kept) message += Words::tr(" Eine Datei, die dort schon lag, bleibt unverändert.");
    return message;
}

QString SaveMessage(const io::SaveResult& result) {
    // A result that tests true holds an error and is dereferenced to its SaveError. One that tests
    // false yields the empty text.
    return result ? SaveErrorMessage(*result) : QString();
}

}  // namespace texts
