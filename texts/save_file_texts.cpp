// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/save_file_texts.h"

#include <QCoreApplication>

namespace texts {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Dateien", text); }

}  // namespace

QString WriteCauseText(WriteCause cause) {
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
    }
    return {};
}

QString CannotWriteMessage(const QString& path, const QString& cause, bool kept) {
    QString message = Tr("Die Datei „%1“ ließ sich nicht schreiben: %2").arg(path, cause);
    if (kept) message += Tr(" Eine Datei, die dort schon lag, bleibt unverändert.");
    return message;
}

}  // namespace texts
