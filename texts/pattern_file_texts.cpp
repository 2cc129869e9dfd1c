// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/pattern_file_texts.h"

#include <QCoreApplication>

namespace texts {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Musterdateien", text); }

}  // namespace

QString PatternFileTitle() { return Tr("Schnittmuster einer Ballonbahn, Maßstab 1:1"); }

QString WritingCancelled() { return Tr("Abgebrochen."); }

QString PagesNotDrawn() { return Tr("Die Seiten ließen sich nicht zeichnen."); }

QString ScratchFileNotCreated() {
    return Tr("Die Zwischendatei im Ordner für temporäre Dateien lässt sich nicht anlegen.");
}

QString ScratchFileNotWritten() {
    return Tr(
        "Die Zwischendatei im Ordner für temporäre Dateien ließ sich nicht schreiben (ist "
        "dort der Datenträger voll?).");
}

QString PagesAndSize(const QString& pages, const QString& megabytes) {
    return Tr("%1 Seiten, etwa %2 MB").arg(pages, megabytes);
}

}  // namespace texts
