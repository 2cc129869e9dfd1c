// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start window: introduces the program, lays the recommended balloon parameters over the
// info panel on request, opens the geometry window and ends the program. It keeps the design
// file of the run, so that ending the program can ask about unsaved changes.

#include <QWidget>

#include "core/design_state.h"
#include "core/locale.h"
#include "ui/design_document.h"

class QLabel;

namespace ui {
class CaptionButton;
}

class Ballon : public QWidget {
    Q_OBJECT

  public:
    Ballon(core::OrvoPara& state, const core::Locale& locale, QWidget* parent = nullptr);

    // Opens the geometry window over the start window, as "OK" does, with the design of
    // `path` filled in and calculated; returns when the geometry window closes.
    void OpenDesignAtStart(const QString& path);

    // The design of the run, which each geometry window works on.
    ui::DesignDocument& document() { return document_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void CMD_PARAMETER_Click();
    void CMD_BERECHNUNG_Click();
    void CMD_ENDE_Click();

  private:
    void Form_Load();
    void Retranslate();
    void ShowGeometryWindow(const QString& designPath);

    core::OrvoPara& state_;
    const core::Locale& locale_;
    ui::DesignDocument document_;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ui::CaptionButton* CMD_PARAMETER = nullptr;
    ui::CaptionButton* CMD_BERECHNUNG = nullptr;
    ui::CaptionButton* CMD_ENDE = nullptr;
};
