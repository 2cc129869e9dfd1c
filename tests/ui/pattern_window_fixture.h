// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every test of the pattern window starts from: the window opened on a design that the
// geometry window computed, in the decimal comma or point, its controls found by name, and a
// field typed into as a user types.

#include <QLineEdit>
#include <QObject>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "tests/core/test_locales.h"
#include "tests/ui/find_control.h"
#include "tests/ui/gore_window_support.h"
#include "ui/pattern/envelope_view.h"
#include "ui/pattern/pattern_window.h"

inline core::Locale LocaleWith(char separator) {
    return separator == ',' ? testing_locales::GermanComma() : testing_locales::GermanPoint();
}

class PatternWindowTestBase : public QObject {
  protected:
    // A failed check inside returns from here only; the caller's next check on window_ fails.
    void open(const gore_window::DesignInputs& design = gore_window::kDefaultDesign,
              char separator = ',') {
        window_.reset();
        locale_ = LocaleWith(separator);
        QVERIFY(gore_window::ComputeDesign(design, locale_, state_));
        window_ = std::make_unique<ui::PatternWindow>(
            state_, core::EnvelopeInputs{design[0], design[1], design[2], design[3], design[4]},
            locale_, nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void open(char separator) { open(gore_window::kDefaultDesign, separator); }

    template <class T>
    T* control(const char* name) {
        return FindControl<T>(window_.get(), name);
    }

    // Selects the field's text and types over it; an empty text clears the field.
    void type(const char* field, const QString& text) {
        auto* edit = control<QLineEdit>(field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
    }

    // The tab "3D", shown and drawn.
    ui::EnvelopeView* showEnvelopeTab() {
        auto* view = control<ui::EnvelopeView>("PIC_3D");
        control<QTabWidget>("TAB_Vorschau")->setCurrentWidget(view);
        view->repaint();
        return view;
    }

    core::Locale locale_;
    core::OrvoPara state_;
    std::unique_ptr<ui::PatternWindow> window_;
};
