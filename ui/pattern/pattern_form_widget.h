// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's settings: one field per number row of the settings table, grouped
// under the shape, the gore, the material, the paper, the files and the lift, with the
// material presets that fill sizes and mass. It reads and fills itself; what the window
// does with the values is the window's.

#include <QString>
#include <QWidget>
#include <map>
#include <vector>

#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/pattern_form.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace ui {

class PatternFormWidget : public QWidget {
    Q_OBJECT

  public:
    explicit PatternFormWidget(const core::Locale& locale, QWidget* parent = nullptr);

    // The fields' texts, on the values last filled in for every field that is not read.
    core::PatternFormTexts texts() const;
    // Shows `texts` without reporting an edit.
    void fill(const core::PatternFormTexts& texts);
    // Marks each problem's field in red with its reason under it; clears every other mark.
    void markProblems(const std::vector<core::CalcError>& problems);
    // The other sizes of the chosen shape, under its own.
    void setShapeSizes(const QString& line);
    // Adds `row` right under the shape's choice (the window's "Profil laden…").
    void addUnderShapeChoice(QWidget* row);
    // Adds `group` right under the material's group (the window's fabrics).
    void addUnderMaterial(QWidget* group);
    // Enables the fields that apply to what the form shows now.
    void updateEnabledFields();
    // Whether `field` has a field here (a profile's problems, for one, have none).
    bool hasField(core::InputField field) const { return fields_.count(field) > 0; }

  signals:
    // The user changed a field, a switch or a choice.
    void edited();

  private:
    QWidget* fieldRow(core::InputField field);
    void materialChosen(int index);
    void paperChosen();
    void editedByUser();

    const core::Locale& locale_;
    core::PatternFormValues base_;         // kept for every field that is not read
    std::vector<core::CalcError> marked_;  // the problems shown, worded again for a new language
    bool filling_ = false;

    struct Field {
        QLineEdit* edit = nullptr;
        QLabel* reason = nullptr;
    };
    std::map<core::InputField, Field> fields_;
    std::map<core::InputField, QComboBox*> choices_;  // choices without presets
    QCheckBox* CHK_Spitze = nullptr;
    QCheckBox* CHK_HalbeBahn = nullptr;
    QComboBox* CBO_Material = nullptr;
    QComboBox* CBO_Papier = nullptr;
    QLabel* LBL_Formgroessen = nullptr;
    QFormLayout* shapeGroup_ = nullptr;
    QWidget* materialGroup_ = nullptr;
};

}  // namespace ui
