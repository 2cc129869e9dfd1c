// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calc_error_message.h"

#include <QMessageBox>

#include "texts/error_texts.h"

namespace ui {
namespace {

void ShowErrorBox(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("CalcErrorBox"));
    box.exec();
}

}  // namespace

void ShowCalcError(QWidget* parent, const core::CalcError& error) {
    ShowErrorBox(parent, texts::CalcErrorTitle(), texts::CalcErrorMessage(error));
}

void ShowReportError(QWidget* parent, const core::CalcError& error) {
    ShowErrorBox(parent, texts::ReportErrorTitle(), texts::ReportErrorMessage(error));
}

}  // namespace ui
