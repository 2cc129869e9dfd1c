// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_form_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <iterator>

#include "core/number_format.h"
#include "core/pattern/setting_table.h"
#include "texts/pattern_window_texts.h"
#include "texts/setting_texts.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/language_follower.h"

namespace ui {
namespace {

using core::InputField;
using core::pattern::MaterialKind;
using core::pattern::PaperKind;

// Fields marked in light red, with the reason under them in dark red on white (about 11:1; on
// the form's magenta it would be 2:1); a field that does not apply in dark grey on light grey.
constexpr QRgb kProblemField = 0xFFA0A0;
// Dark grey text for a field that does not apply.
constexpr QRgb kDisabledText = 0x404040;  // on kDisabledField: contrast about 8:1
constexpr QRgb kDisabledField = 0xE4E4E4;
constexpr QRgb kReasonText = 0x800000;

// The material choices: presets fill sizes and mass; the user's own sheet or roll leaves them
// to the user. The id names the caption in texts/.
struct MaterialChoice {
    const char* id;
    MaterialKind kind;
    double width;   // sheet width or roll width, mm
    double height;  // sheet only
    double massPerSquareMetre;
    bool preset;
};
// The order of these entries is the order of CBO_Material's items, and an item's index is read
// straight back into this array; kOwnSheet and kOwnRoll must stay the indices of the two own
// entries.
const MaterialChoice kMaterials[] = {
    {"none", MaterialKind::None, 0, 0, 0, false},
    {"tissue_sheet", MaterialKind::Sheet, 500, 750, 20, true},
    {"ripstop_roll", MaterialKind::Roll, 1500, 0, 40, true},
    {"coated_nylon_roll", MaterialKind::Roll, 1500, 0, 60, true},
    {"own_sheet", MaterialKind::Sheet, 0, 0, 0, false},
    {"own_roll", MaterialKind::Roll, 0, 0, 0, false},
};
// Index of {"own_sheet"} in kMaterials, chosen by fill for a sheet that matches no preset.
constexpr int kOwnSheet = 4;
constexpr int kOwnRoll = 5;

// The object names of the settings table's number rows, as tests find the fields; the
// captions come from the table's texts.
struct FieldName {
    InputField field;
    const char* name;
};
// NameOf returns an empty name for any field not listed here, and the widget then gets no object
// name.
const FieldName kFieldNames[] = {
    {InputField::Steps, "TXT_Schritte"},
    {InputField::AllowanceLeft, "TXT_ZugabeLinks"},
    {InputField::AllowanceRight, "TXT_ZugabeRechts"},
    {InputField::AllowanceBottom, "TXT_ZugabeUnten"},
    {InputField::AllowanceTop, "TXT_ZugabeOben"},
    {InputField::SheetWidth, "TXT_BogenBreite"},
    {InputField::SheetHeight, "TXT_BogenHoehe"},
    {InputField::RollWidth, "TXT_RollenBreite"},
    {InputField::Overlap, "TXT_Ueberlappung"},
    {InputField::MassPerSquareMetre, "TXT_Flaechengewicht"},
    {InputField::PaperRollWidth, "TXT_PapierRolle"},
    {InputField::Margin, "TXT_Rand"},
    {InputField::TileOverlap, "TXT_KachelUeberlappung"},
    {InputField::OutsideTemperature, "TXT_Aussen"},
    {InputField::InsideTemperature, "TXT_Innen"},
    {InputField::CornerStyle, "CBO_Ecken"},
    {InputField::DxfUnit, "CBO_DxfEinheit"},
    {InputField::LayoutGap, "TXT_Abstand"},
    {InputField::Selvedge, "TXT_Webkante"},
    {InputField::LayoutTurn, "CBO_Drehen"},
    {InputField::ColourPlan, "CBO_Farbplan"},
    {InputField::ShapeKind, "CBO_Form"},
    {InputField::ShapeSizeKind, "CBO_Groesse"},
    {InputField::ShapeVolume, "TXT_Volumen"},
    {InputField::ShapeHeight, "TXT_Hoehe"},
    {InputField::ShapeDiameter, "TXT_Durchmesser"},
    {InputField::ShapeSphereRadius, "TXT_Kugelradius"},
    {InputField::ShapeOpeningRadius, "TXT_Oeffnungsradius"},
    {InputField::ShapeTopRadius, "TXT_Topradius"},
    {InputField::ShapeGores, "TXT_Bahnen"},
    {InputField::Altitude, "TXT_Starthoehe"},
    {InputField::Humidity, "TXT_Luftfeuchte"},
};

// The choices with a box of their own; material and paper have theirs with presets.
bool OwnChoiceBox(const core::pattern::SettingRow& row) {
    // Material and paper are excluded because the constructor builds their boxes itself, with the
    // material presets.
    return row.kind == core::pattern::ValueKind::Choice && row.id != InputField::MaterialKind &&
           row.id != InputField::PaperKind;
}

const char* NameOf(InputField field) {
    for (const FieldName& f : kFieldNames) {
        if (f.field == field) return f.name;
    }
    return "";
}

// The form's groups: which rows of the table stand under which title, and the switches and
// choices that go with them.
enum class Group { Shape, Gore, Material, Paper, Output, Lift };
// A key that matches no prefix lands in the Gore group, so every row has a group.
Group GroupOf(const core::pattern::SettingRow& row) {
    if (row.key.starts_with("shape.")) return Group::Shape;
    if (row.key.starts_with("paper.")) return Group::Paper;
    if (row.key.starts_with("output.")) return Group::Output;
    if (row.key.starts_with("lift.")) return Group::Lift;
    if (row.key.starts_with("pattern.material.")) return Group::Material;
    return Group::Gore;
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string Std(const QString& text) { return text.toStdString(); }

void Caption(QWidget* widget) { ui::SetColors(widget, ui::kWindowColor, ui::kWhite); }

// A choice box's items in the words of the language, in the order of the table's choices.
void FollowChoiceWords(QComboBox* box, InputField field) {
    // Each item's data holds the table's choice value, and the caption is looked up by that value,
    // so the words follow the value and not the item's position.
    ui::FollowLanguage(box, [box, field] {
        for (int i = 0; i < box->count(); ++i) {
            box->setItemText(i, texts::ChoiceCaption(field, box->itemData(i).toInt()));
        }
    });
}

}  // namespace

PatternFormWidget::PatternFormWidget(const core::Locale& locale, QWidget* parent)
    : QWidget(parent), locale_(locale) {
    Caption(this);
    auto* formLayout = new QVBoxLayout(this);
    std::map<Group, QFormLayout*> groups;
    // Each group registers its layout in `groups`; the rows below find their layout with
    // groups.at, which needs all six groups created before the rows are added.
    auto group = [&](Group id, std::function<QString()> title) {
        auto* box = new QGroupBox;
        ui::FollowLanguage(box, [box, title] { box->setTitle(title()); });
        Caption(box);
        auto* layout = new QFormLayout(box);
        layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        formLayout->addWidget(box);
        groups[id] = layout;
        return layout;
    };
    QFormLayout* shape =
        group(Group::Shape, [] { return texts::SettingCaption(InputField::ShapeKind); });
    shapeGroup_ = shape;
    QFormLayout* gore = group(Group::Gore, texts::GoreGroupTitle);
    QFormLayout* material =
        group(Group::Material, [] { return texts::SettingCaption(InputField::MaterialKind); });
    // The group box itself is kept, since addUnderMaterial inserts after it in the outer column.
    materialGroup_ = material->parentWidget();
    QFormLayout* paper = group(Group::Paper, texts::PaperGroupTitle);
    group(Group::Output, texts::FilesGroupTitle);
    group(Group::Lift, texts::LiftGroupTitle);
    formLayout->addStretch();

    CBO_Material = new QComboBox;
    CBO_Material->setObjectName("CBO_Material");
    // The items start without text and without data; the language follower below fills their
    // captions by index from kMaterials.
    for (std::size_t i = 0; i < std::size(kMaterials); ++i) CBO_Material->addItem(QString());
    ui::FollowLanguage(CBO_Material, [box = CBO_Material] {
        for (int i = 0; i < box->count(); ++i) {
            box->setItemText(i, texts::MaterialChoiceCaption(kMaterials[i].id));
        }
    });
    CBO_Papier = new QComboBox;
    CBO_Papier->setObjectName("CBO_Papier");
    // Paper items carry the table's choice value as data, while texts() and fill go by the item's
    // index.
    for (const auto& choice : core::pattern::RowOf(InputField::PaperKind).choices) {
        CBO_Papier->addItem(QString(), choice.value);
    }
    FollowChoiceWords(CBO_Papier, InputField::PaperKind);
    for (QComboBox* box : {CBO_Material, CBO_Papier})
        ui::SetColors(box, ui::kButtonColor, ui::kBlack, ui::DisabledText::Readable);
    material->addRow(CBO_Material);
    paper->addRow(CBO_Papier);

    std::vector<QLabel*> captions;
    for (const auto& row : core::pattern::SettingRows()) {
        // Only number rows and choice rows without presets get a caption here; the tip and
        // half-gore switches are built below as check boxes.
        if (row.kind != core::pattern::ValueKind::Number && !OwnChoiceBox(row)) continue;
        auto* caption = new QLabel;
        const InputField id = row.id;
        ui::FollowLanguage(caption, [caption, id] { caption->setText(texts::SettingCaption(id)); });
        captions.push_back(caption);
        Caption(caption);
        if (row.kind == core::pattern::ValueKind::Number) {
            // fieldRow also records the line edit and its reason label in fields_.
            groups.at(GroupOf(row))->addRow(caption, fieldRow(row.id));
            continue;
        }
        auto* box = new QComboBox;
        box->setObjectName(NameOf(row.id));
        for (const auto& choice : row.choices) box->addItem(QString(), choice.value);
        FollowChoiceWords(box, row.id);
        ui::SetColors(box, ui::kButtonColor, ui::kBlack, ui::DisabledText::Readable);
        caption->setBuddy(box);
        choices_[row.id] = box;
        // Under its caption, as material and paper: the field column stays a field's width.
        groups.at(GroupOf(row))->addRow(caption);
        // The caption and the box take two rows, so a long box never widens the field column.
        groups.at(GroupOf(row))->addRow(box);
    }
    // The other shape's sizes, computed from the one chosen.
    LBL_Formgroessen = new QLabel;
    LBL_Formgroessen->setObjectName("LBL_Formgroessen");
    LBL_Formgroessen->setWordWrap(true);
    Caption(LBL_Formgroessen);
    shape->addRow(LBL_Formgroessen);
    CHK_Spitze = new QCheckBox;
    CHK_Spitze->setObjectName("CHK_Spitze");
    CHK_HalbeBahn = new QCheckBox;
    CHK_HalbeBahn->setObjectName("CHK_HalbeBahn");
    // `captions` is captured by value, a copy of the label pointers that stays valid after the
    // constructor returns.
    ui::FollowLanguage(this, [this, captions] {
        CHK_Spitze->setText(texts::SettingCaption(InputField::WithTip));
        CHK_HalbeBahn->setText(texts::SettingCaption(InputField::HalfGore));
        // One caption width for all groups, so that the fields stand in one column.
        int captionWidth = 0;
        // The width is measured over every row of the table, including rows shown without a
        // caption here, so the column is as wide as the widest caption; 4 pixels are added as a
        // margin.
        for (const auto& row : core::pattern::SettingRows()) {
            captionWidth = std::max(captionWidth,
                                    fontMetrics().horizontalAdvance(texts::SettingCaption(row.id)));
        }
        for (QLabel* caption : captions) caption->setMinimumWidth(captionWidth + 4);
        // A field's reason in the new words.
        markProblems(std::vector<core::CalcError>(marked_));
    });
    for (QCheckBox* box : {CHK_Spitze, CHK_HalbeBahn}) {
        Caption(box);
        gore->addRow(box);
    }

    // The connections are made only after every field exists; fieldRow filled fields_ during the
    // loop above.
    for (auto& [field, f] : fields_)
        connect(f.edit, &QLineEdit::textChanged, this, &PatternFormWidget::editedByUser);
    connect(CHK_Spitze, &QCheckBox::toggled, this, &PatternFormWidget::editedByUser);
    connect(CHK_HalbeBahn, &QCheckBox::toggled, this, &PatternFormWidget::editedByUser);
    // Material and paper go through their own slots, because those update the enabled fields
    // before reporting the edit.
    connect(CBO_Material, &QComboBox::currentIndexChanged, this,
            &PatternFormWidget::materialChosen);
    connect(CBO_Papier, &QComboBox::currentIndexChanged, this, &PatternFormWidget::paperChosen);
    for (const auto& [field, box] : choices_)
        connect(box, &QComboBox::currentIndexChanged, this, &PatternFormWidget::editedByUser);
}

QWidget* PatternFormWidget::fieldRow(InputField field) {
    auto* row = new QWidget;
    Caption(row);
    // The reason goes under its field and wraps there, so that it is read in full at any
    // width of the form.
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    Field f;
    f.edit = new QLineEdit;
    f.edit->setObjectName(NameOf(field));
    // Wide enough for about ten digits; the reason label takes the same fixed width below.
    f.edit->setFixedWidth(f.edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    // A field that does not apply stays readable: dark grey on light grey.
    QPalette p = f.edit->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(kDisabledText));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(kDisabledField));
    f.edit->setPalette(p);
    f.reason = new QLabel;
    f.reason->setObjectName(QString::fromUtf8(NameOf(field)) + "_Grund");
    f.reason->setWordWrap(true);
    // The reason has the edit's width, so its text wraps inside the field column.
    f.reason->setFixedWidth(f.edit->width());
    // The form's width counts the reason while it is hidden, so that it never runs past the
    // form's edge once shown.
    row->setMinimumWidth(f.reason->width());
    f.reason->hide();
    ui::SetColors(f.reason, ui::kWhite, kReasonText);
    layout->addWidget(f.edit);
    layout->addWidget(f.reason);
    fields_[field] = f;
    return row;
}

core::PatternFormTexts PatternFormWidget::texts() const {
    core::PatternFormTexts t;
    // The edit starts from base_, so every value that has no widget keeps what fill last put
    // there.
    t.base = base_;
    t.base.pattern.withTip = CHK_Spitze->isChecked();
    t.base.pattern.halfGore = CHK_HalbeBahn->isChecked();
    // With no current item, std::max turns -1 into 0, so an empty box reads as the first entry,
    // "none".
    t.base.pattern.material.kind = kMaterials[std::max(0, CBO_Material->currentIndex())].kind;
    t.base.paper.kind = static_cast<PaperKind>(std::max(0, CBO_Papier->currentIndex()));
    for (const auto& [field, f] : fields_) t.numbers[field] = Std(f.edit->text());
    for (const auto& [field, box] : choices_) {
        // A box left without a current item, as after fill found no matching value, keeps base_'s
        // value.
        if (box->currentIndex() >= 0)
            core::pattern::SetValue(t.base, field, box->currentData().toInt());
    }
    return t;
}

void PatternFormWidget::fill(const core::PatternFormTexts& t) {
    // While filling_ is set, the textChanged, toggled and currentIndexChanged signals emit no
    // edited, and materialChosen does not write preset sizes over the filled values.
    filling_ = true;
    base_ = t.base;
    for (const auto& [field, text] : t.numbers) fields_.at(field).edit->setText(Text(text));
    CHK_Spitze->setChecked(t.base.pattern.withTip);
    CHK_HalbeBahn->setChecked(t.base.pattern.halfGore);

    // The preset that matches the values, else the user's own sheet or roll.
    int material = 0;
    const core::pattern::Material& m = t.base.pattern.material;
    if (m.kind != MaterialKind::None) {
        material = m.kind == MaterialKind::Sheet ? kOwnSheet : kOwnRoll;
        for (int i = 0; i < static_cast<int>(std::size(kMaterials)); ++i) {
            const MaterialChoice& c = kMaterials[i];
            if (!c.preset || c.kind != m.kind || c.massPerSquareMetre != m.massPerSquareMetre)
                continue;
            const bool sizeFits = c.kind == MaterialKind::Sheet
                                      ? c.width == m.sheetWidth && c.height == m.sheetHeight
                                      : c.width == m.rollWidth;
            if (sizeFits) material = i;
        }
    }
    CBO_Material->setCurrentIndex(material);
    CBO_Papier->setCurrentIndex(static_cast<int>(t.base.paper.kind));
    for (const auto& [field, box] : choices_) {
        // findData returns -1 for a value that none of the items has, and that leaves the box with
        // no current item.
        box->setCurrentIndex(
            box->findData(static_cast<int>(core::pattern::ValueOf(t.base, field))));
    }
    filling_ = false;
    // This runs once, after filling_ is cleared; the signals during filling did not call it.
    updateEnabledFields();
}

void PatternFormWidget::editedByUser() {
    if (!filling_) emit edited();
}

void PatternFormWidget::materialChosen(int index) {
    // An index of -1 comes from a box left with no current item.
    if (filling_ || index < 0) return;
    const MaterialChoice& c = kMaterials[index];
    if (c.preset) {
        // The preset's numbers are written with filling_ set, so each setText reports no edit of
        // its own and only the single edited below goes out.
        filling_ = true;
        const QString width = Text(core::DisplayText(c.width, locale_));
        fields_.at(c.kind == MaterialKind::Sheet ? InputField::SheetWidth : InputField::RollWidth)
            .edit->setText(width);
        if (c.kind == MaterialKind::Sheet) {
            fields_.at(InputField::SheetHeight)
                .edit->setText(Text(core::DisplayText(c.height, locale_)));
        }
        fields_.at(InputField::MassPerSquareMetre)
            .edit->setText(Text(core::DisplayText(c.massPerSquareMetre, locale_)));
        filling_ = false;
    }
    // An own sheet or roll changes no numbers; its size fields are enabled again here.
    updateEnabledFields();
    emit edited();
}

void PatternFormWidget::paperChosen() {
    if (filling_) return;
    updateEnabledFields();
    emit edited();
}

void PatternFormWidget::updateEnabledFields() {
    const MaterialChoice& c = kMaterials[std::max(0, CBO_Material->currentIndex())];
    // The values are read from the widgets as they stand now, so a material or paper just chosen
    // already decides which fields apply.
    const core::PatternFormValues base = texts().base;
    for (auto& [field, f] : fields_) f.edit->setEnabled(core::pattern::Applies(base, field));
    for (auto& [field, box] : choices_) box->setEnabled(core::pattern::Applies(base, field));
    // A preset fixes the material's size.
    for (InputField field :
         {InputField::SheetWidth, InputField::SheetHeight, InputField::RollWidth}) {
        // A preset disables the three size fields whatever Applies said; with an own sheet or
        // roll, Applies alone decides.
        if (c.preset) fields_.at(field).edit->setEnabled(false);
    }
    // This comes after the loop above, so a checked tip disables the top allowance even where
    // Applies enables it.
    fields_.at(InputField::AllowanceTop).edit->setEnabled(!CHK_Spitze->isChecked());
}

void PatternFormWidget::markProblems(const std::vector<core::CalcError>& problems) {
    // The problems are kept so that a change of language can word the reasons again.
    marked_ = problems;
    // Only the enabled look changes: a field that does not apply keeps its light grey.
    const auto setBase = [](QLineEdit* edit, const QColor& colour) {
        QPalette p = edit->palette();
        p.setColor(QPalette::Active, QPalette::Base, colour);
        p.setColor(QPalette::Inactive, QPalette::Base, colour);
        edit->setPalette(p);
    };
    // Every mark is cleared first, so a field that no longer has a problem loses its red and its
    // reason.
    for (auto& [field, f] : fields_) {
        setBase(f.edit, Qt::white);
        f.reason->clear();
        f.reason->hide();
    }
    for (const core::CalcError& problem : problems) {
        const auto f = fields_.find(problem.field);
        // Problems for fields that have no edit here, such as a profile's, are skipped.
        if (f == fields_.end()) continue;
        setBase(f->second.edit, QColor(kProblemField));
        f->second.reason->setText(texts::ProblemReason(problem, locale_));
        // Its fixed width makes the height known: the form then gives it every line.
        f->second.reason->setFixedHeight(
            f->second.reason->heightForWidth(f->second.reason->width()));
        f->second.reason->show();
    }
}

void PatternFormWidget::addUnderMaterial(QWidget* group) {
    // The layout is the QVBoxLayout that the constructor set on this widget.
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Inserting at the index right after the material's group puts each new group directly under
    // it, above any group added before.
    column->insertWidget(column->indexOf(materialGroup_) + 1, group);
}

void PatternFormWidget::setShapeSizes(const QString& line) { LBL_Formgroessen->setText(line); }

void PatternFormWidget::addUnderShapeChoice(QWidget* row) {
    QComboBox* shape = choices_.at(InputField::ShapeKind);
    int at = 0;
    QFormLayout::ItemRole role{};
    // The shape box sits on its own row under its caption, so row at + 1 is directly under the
    // box.
    shapeGroup_->getWidgetPosition(shape, &at, &role);
    shapeGroup_->insertRow(at + 1, row);
}

}  // namespace ui
