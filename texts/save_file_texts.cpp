// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/save_file_texts.h"

#include "texts/detail/words.h"
#include "texts/pattern_file_texts.h"

namespace texts {
namespace {

constexpr detail::Words Tr{"Dateien"};

}  // namespace

QString WriteCauseText(writers::WriteCause cause) {
    using writers::WriteCause;
    switch (cause) {
        case WriteCause::NoSpace:
            return Tr("Auf dem Datenträger ist kein Platz mehr frei.");
        case WriteCause::QuotaExhausted:
            return Tr("Das Speicherkontingent auf dem Datenträger ist erschöpft.");
        case WriteCause::NoPermission:
            return Tr("Die Berechtigung zum Schreiben fehlt.");
        case WriteCause::ReadOnly:
            return Tr("Der Datenträger ist schreibgeschützt.");
        case WriteCause::NoFolder:
            return Tr("Der Ordner fehlt.");
        case WriteCause::IsFolder:
            return Tr("Dort liegt ein Ordner.");
        case WriteCause::InputOutput:
            return Tr("Der Datenträger meldet einen Ein-/Ausgabefehler.");
        case WriteCause::ReceiverClosed:
            return Tr("Der Empfänger hat die Verbindung geschlossen.");
        case WriteCause::NoReceiver:
            return Tr("Niemand nimmt dort Daten entgegen.");
        case WriteCause::TooLarge:
            return Tr("Die Datei würde zu groß für den Datenträger.");
        case WriteCause::NotCreated:
            return Tr("Die Datei lässt sich nicht anlegen.");
        case WriteCause::NotWritten:
            return Tr("Das Schreiben schlug fehl.");
        case WriteCause::NotFinished:
            return Tr("Die neue Datei ließ sich nicht fertigstellen.");
        case WriteCause::Cancelled:
            return WritingCancelled();
        case WriteCause::PagesNotDrawn:
            return PagesNotDrawn();
        case WriteCause::ScratchNotCreated:
            return ScratchFileNotCreated();
        case WriteCause::ScratchNotWritten:
            return ScratchFileNotWritten();
    }
    return {};
}

QString SaveErrorMessage(const writers::SaveError& error) {
    QString message = Tr("Die Datei „%1“ ließ sich nicht schreiben: %2")
                          .arg(error.path, WriteCauseText(error.cause));
    if (error.kept) message += Tr(" Eine Datei, die dort schon lag, bleibt unverändert.");
    return message;
}

QString SaveMessage(const writers::SaveResult& result) {
    return result ? SaveErrorMessage(*result) : QString();
}

}  // namespace texts
