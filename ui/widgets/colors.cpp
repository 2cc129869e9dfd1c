// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/colors.h"

#include <QPalette>

namespace ui {

void SetColors(QWidget* widget, QRgb background, QRgb text) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, QColor(background));
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, QColor(text));
        palette.setColor(QPalette::Inactive, role, QColor(text));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace ui
