// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/plan_export_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "texts/pattern_profile_texts.h"

namespace ui {

// Asks for a save path for the cutting plan with a Qt save dialog that opens on the suggested file
// name in the home directory. Cancelling, or accepting with nothing selected, returns an empty
// string. A name typed without a suffix gets ".dxf" when the chosen filter contains "*.dxf", and
// ".svg" otherwise. For example, "plan" under the DXF filter becomes "plan.dxf", while "plan.v2"
// keeps its "v2" suffix and gets nothing added.
QString ChoosePlanPath(QWidget* owner) {
    QFileDialog dialog(owner, texts::PlanExportDialogTitle(),
                       QDir::home().filePath(texts::PlanExportSuggestedFileName()),
                       texts::PlanExportFileFilter());
    dialog.setObjectName(QStringLiteral("PlanExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    QString path = dialog.selectedFiles().front();
    if (QFileInfo(path).suffix().isEmpty()) {
        path += dialog.selectedNameFilter().contains(QStringLiteral("*.dxf"))
                    ? QStringLiteral(".dxf")
                    : QStringLiteral(".svg");
    }
    return path;
}

}  // namespace ui
