// SPDX-License-Identifier: GPL-3.0-or-later
// Time of "&Berechnen" in the gore window at 999 steps: table, drawing and area, shown.
// Each round clears the window again ("&Löschen"), so every round appends to an empty list.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "core/envelope.h"
#include "ui/SchnittBahn.h"

class GoreWindowBench : public QObject {
    Q_OBJECT

  private slots:
    void calculate999Steps() {
        core::Locale locale;
        locale.decimalSeparator = ',';
        core::OrvoPara state;
        state.LineBreak = "\r\n";
        QVERIFY(core::ComputeEnvelope({"44", "623", "2300", "378", "12"}, state, locale).ok());

        SchnittBahn window(state, locale, nullptr);
        window.show();
        auto* steps = window.findChild<QLineEdit*>("TXTschritte");
        auto* calculate = window.findChild<QPushButton*>("Cmd_Liste");
        auto* clear = window.findChild<QPushButton*>("Cmdloesch");
        auto* list = window.findChild<QListWidget*>("Liste");
        QVERIFY(steps && calculate && clear && list);
        steps->setText("999");

        QBENCHMARK {
            calculate->click();
            QCoreApplication::processEvents();
            QCOMPARE(list->count(), 1014);
            clear->click();
        }
    }
};

QTEST_MAIN(GoreWindowBench)
#include "gore_window_bench.moc"
