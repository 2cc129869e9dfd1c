// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's fabrics: 1 … 16, each with a name, a colour and a mass per area, and
// one of them chosen as the fabric a click in the 3D view paints with. The list checks an
// edit before it hands it on: a list the plan cannot take (two fabrics of one name, an empty
// name, more than 16, a mass out of range) marks its field with the reason and is never
// handed on, so the window keeps the last valid list and the field keeps what was typed.

#include <QGroupBox>
#include <functional>
#include <optional>
#include <vector>

#include "core/locale.h"
#include "core/pattern/colour_plan.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {

class FabricList : public QGroupBox {
    Q_OBJECT

  public:
    explicit FabricList(const core::Locale& locale, QWidget* parent = nullptr);

    // The list in force (empty: the one fabric of the table's mass `defaultMass`). The fields
    // show the chosen fabric again unless the edit came from them.
    void setFabrics(const std::vector<core::pattern::Fabric>& fabrics, double defaultMass);
    // The fabric a click paints with, 0 … count − 1.
    int current() const;
    // The colour dialog, replaceable in tests: the colour chosen, or none where cancelled.
    using ColourLookup = std::function<std::optional<core::pattern::Rgb>(core::pattern::Rgb current,
                                                                         const QString& title)>;
    void setColourLookup(ColourLookup lookup) { colourLookup_ = std::move(lookup); }

  signals:
    // A valid list the user made; `removed` is the index of a fabric taken out, else −1.
    void fabricsEdited(const std::vector<core::pattern::Fabric>& fabrics, int removed);
    // Another fabric was chosen to paint with.
    void currentChanged(int fabric);

  private:
    std::vector<core::pattern::Fabric> shown() const;
    void showList();
    void showChosen();
    void nameTyped();
    void massTyped();
    void addClicked();
    void removeClicked();
    void colourClicked();
    // Hands `fabrics` on where the plan takes it, else marks `field` with the reason.
    void offer(std::vector<core::pattern::Fabric> fabrics, QLineEdit* field, int removed = -1);
    void mark(QLineEdit* field, const QString& reason);
    void retranslate();

    const core::Locale& locale_;
    std::vector<core::pattern::Fabric> fabrics_;  // in force; empty: the default fabric
    double defaultMass_ = 20.0;
    bool handing_ = false;  // an edit of the fields is being handed on
    ColourLookup colourLookup_;

    QListWidget* LST_Stoffe = nullptr;
    QLabel* LBL_Name = nullptr;
    QLabel* LBL_Farbe = nullptr;
    QLabel* LBL_Gewicht = nullptr;
    QLineEdit* TXT_StoffName = nullptr;
    QLineEdit* TXT_StoffGewicht = nullptr;
    QPushButton* CMD_StoffFarbe = nullptr;
    QPushButton* CMD_StoffNeu = nullptr;
    QPushButton* CMD_StoffEntfernen = nullptr;
    QLabel* LBL_StoffFehler = nullptr;
    QLabel* LBL_Malen = nullptr;
};

}  // namespace ui
