// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/layout_tab_order.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <vector>

namespace ui {
namespace {

// Widgets, items and layouts recurse into one another, so each function is declared before any is
// defined.
void CollectWidget(QWidget* widget, QList<QWidget*>& out);

void CollectItem(QLayoutItem* item, QList<QWidget*>& out);

// Appends in reading order; only what layouts hold is reached, so a control placed without a
// layout is never collected.
void CollectLayout(QLayout* layout, QList<QWidget*>& out) {
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        // A form row gives its label, then its field, then a spanning item; a role the row lacks
        // gives null and is passed over.
        for (int row = 0; row < form->rowCount(); ++row) {
            for (QFormLayout::ItemRole role :
                 {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole}) {
                if (QLayoutItem* item = form->itemAt(row, role)) CollectItem(item, out);
            }
        }
        return;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        // Sorting the tuples orders by row, then column, then index, so a grid reads left to right
        // and top to bottom whatever the order of adding; an item spanning cells counts at its
        // top-left one.
        std::vector<std::tuple<int, int, int>> cells;  // row, column, index
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            cells.emplace_back(row, column, i);
        }
        std::sort(cells.begin(), cells.end());
        for (const auto& [row, column, index] : cells) CollectItem(grid->itemAt(index), out);
        return;
    }
    QList<QLayoutItem*> items;
    for (int i = 0; i < layout->count(); ++i) items << layout->itemAt(i);
    // A right-to-left or bottom-to-top box lists its items against their order on screen, so they
    // are reversed.
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        if (box->direction() == QBoxLayout::RightToLeft ||
            box->direction() == QBoxLayout::BottomToTop) {
            std::reverse(items.begin(), items.end());
        }
    }
    for (QLayoutItem* item : items) CollectItem(item, out);
}

void CollectItem(QLayoutItem* item, QList<QWidget*>& out) {
    // A spacer has neither a widget nor a layout and adds nothing.
    if (QWidget* widget = item->widget()) {
        CollectWidget(widget, out);
    } else if (QLayout* layout = item->layout()) {
        CollectLayout(layout, out);
    }
}

void CollectWidget(QWidget* widget, QList<QWidget*>& out) {
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        out << tabs;  // its focus goes to its tab bar
        // Every page follows in tab index order, hidden or disabled ones too.
        for (int i = 0; i < tabs->count(); ++i) CollectWidget(tabs->widget(i), out);
        return;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
        if (scroll->widget()) CollectWidget(scroll->widget(), out);
        return;
    }
    // A container that takes Tab focus itself comes before the controls of its own layout.
    if (widget->focusPolicy() & Qt::TabFocus) out << widget;
    if (widget->layout()) CollectLayout(widget->layout(), out);
}

}  // namespace

QList<QWidget*> ControlsInLayoutOrder(QWidget* window) {
    QList<QWidget*> controls;
    if (window->layout()) CollectLayout(window->layout(), controls);
    return controls;
}

void SetTabOrderFromLayout(QWidget* window) {
    // A scroll area that holds controls only moves them into view; an item view, also a
    // scroll area, is a control of its own and no QScrollArea.
    for (QScrollArea* scroll : window->findChildren<QScrollArea*>()) {
        // Clears only the Tab bit, so the scroll area keeps the other ways of taking focus its
        // policy allows.
        scroll->setFocusPolicy(static_cast<Qt::FocusPolicy>(scroll->focusPolicy() & ~Qt::TabFocus));
    }
    const QList<QWidget*> controls = ControlsInLayoutOrder(window);
    // Chains neighbours pairwise: for controls A, B, C the calls are (A, B) and (B, C).
    for (qsizetype i = 0; i + 1 < controls.size(); ++i) {
        QWidget::setTabOrder(controls[i], controls[i + 1]);
    }
    if (!controls.isEmpty() && !window->focusWidget()) controls.front()->setFocus();
}

}  // namespace ui
