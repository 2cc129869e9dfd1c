// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/air_lift.h"
#include "core/number_format.h"
#include "core/pattern/envelope_side_view.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern_summary.h"
#include "core/pattern/shape_settings.h"
#include "core/pattern/shape_side_view.h"
#include "core/pattern/shape_table.h"
#include "core/pattern/shapes.h"
#include "texts/error_texts.h"
#include "texts/pattern_texts.h"
#include "texts/pattern_window_texts.h"
#include "texts/report_print_texts.h"
#include "texts/setting_texts.h"
#include "texts/shape_table_texts.h"
#include "texts/shape_texts.h"
#include "ui/pattern/layout_runner.h"
#include "ui/pattern/pattern_output.h"
#include "ui/pattern/pattern_preview.h"
#include "ui/pattern/plan_preview.h"
#include "ui/pattern/side_view_preview.h"
#include "ui/screen_fit.h"
#include "ui/widgets/colors.h"
#include "writers/output_size.h"
#include "writers/pattern_file.h"

namespace ui {
namespace {

using core::InputField;
using core::pattern::MaterialKind;
using core::pattern::PaperKind;

// The window's look: the program's colours, a white preview, fields marked in light red.
constexpr QRgb kProblemField = 0xFFA0A0;
constexpr QRgb kDisabledText = 0x404040;  // on kDisabledField: contrast about 8:1
constexpr QRgb kDisabledField = 0xE4E4E4;
constexpr QRgb kReasonText = 0x800000;  // the reason under a red field
constexpr QRgb kStaleText = 0x707070;   // the summary of settings that are no longer the fields'
constexpr QSize kDefaultSize(1100, 760);
constexpr int kAskAbovePages = 100;  // printing; an export asks above writers' large output
constexpr int kProgressAfterMs = 1000;
const char* const kSizeKey = "SchnittMuster/Groesse";

// A question before a big job, with Ja and Nein; true for Ja.
bool Confirm(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setObjectName("GrosseAusgabeFrage");
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Progress through the pages that shows itself only where the job takes more than a second;
// its "Abbrechen" cancels the job.
class PageProgressWindow {
  public:
    PageProgressWindow(QWidget* owner, const QString& title, const QString& text, int pages)
        : dialog_(text, texts::CancelDialogButton(), 0, std::max(1, pages), owner) {
        dialog_.setObjectName("Fortschritt");
        dialog_.setWindowTitle(title);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(kProgressAfterMs);
        dialog_.setValue(0);
    }

    writers::PageProgress callback() {
        return [this](int done, int total) {
            dialog_.setMaximum(total);
            dialog_.setValue(done);
            return !dialog_.wasCanceled();
        };
    }
    bool cancelled() const { return dialog_.wasCanceled(); }

  private:
    QProgressDialog dialog_;
};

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
const MaterialChoice kMaterials[] = {
    {"none", MaterialKind::None, 0, 0, 0, false},
    {"tissue_sheet", MaterialKind::Sheet, 500, 750, 20, true},
    {"ripstop_roll", MaterialKind::Roll, 1500, 0, 40, true},
    {"coated_nylon_roll", MaterialKind::Roll, 1500, 0, 60, true},
    {"own_sheet", MaterialKind::Sheet, 0, 0, 0, false},
    {"own_roll", MaterialKind::Roll, 0, 0, 0, false},
};

// The object names of the settings table's number rows, as tests find the fields; the
// captions come from the table's texts.
struct FieldName {
    InputField field;
    const char* name;
};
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

}  // namespace

PatternWindow::PatternWindow(const core::OrvoPara& state, core::EnvelopeInputs design,
                             const core::Locale& locale, QWidget* owner, double steps)
    : QDialog(owner), state_(state), design_(std::move(design)), locale_(locale) {
    setObjectName("SchnittMuster");
    setWindowTitle(texts::PatternWindowTitle());
    setModal(true);
    setSizeGripEnabled(true);
    ui::SetColors(this, ui::kWindowColor, ui::kWhite, ui::DisabledText::Readable);

    auto* columns = new QHBoxLayout;
    columns->addWidget(buildForm());
    columns->addLayout(buildPreview(), 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns, 1);
    outer->addLayout(buildButtons());

    // The envelope depends on the design only.
    const auto side = core::BuildEnvelopeSideView(state_, locale_);
    if (side.ok()) {
        designSideView_ = side.value();
        PIC_Ballon->setView(side.value());
    }

    runner_ = new ui::LayoutRunner(
        [this](core::Result<job::Outputs> outcome) { layoutDone(std::move(outcome)); }, this);

    opened_.pattern.steps = steps;
    fillForm(core::PatternFormTextsOf(opened_, locale_));

    for (auto& [field, f] : fields_)
        connect(f.edit, &QLineEdit::textChanged, this, &PatternWindow::recompute);
    connect(CHK_Spitze, &QCheckBox::toggled, this, &PatternWindow::recompute);
    connect(CHK_HalbeBahn, &QCheckBox::toggled, this, &PatternWindow::recompute);
    connect(CBO_Material, &QComboBox::currentIndexChanged, this, &PatternWindow::materialChosen);
    connect(CBO_Papier, &QComboBox::currentIndexChanged, this, &PatternWindow::paperChosen);
    for (const auto& [field, box] : choices_)
        connect(box, &QComboBox::currentIndexChanged, this, &PatternWindow::recompute);

    recompute();
    const QSize remembered =
        QSettings("Ballonschnitt", "Ballonschnitt").value(kSizeKey, kDefaultSize).toSize();
    ui::FitToScreen(this, remembered.isValid() ? remembered : kDefaultSize);
}

PatternWindow::~PatternWindow() { runner_->stop(); }

// Settings on the left, one field per number row of the settings table, grouped, in a
// scroll area so that a small screen still reaches them all.
QWidget* PatternWindow::buildForm() {
    auto* form = new QWidget;
    Caption(form);
    auto* formLayout = new QVBoxLayout(form);
    std::map<Group, QFormLayout*> groups;
    auto group = [&](Group id, const QString& title) {
        auto* box = new QGroupBox(title);
        Caption(box);
        auto* layout = new QFormLayout(box);
        layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        formLayout->addWidget(box);
        groups[id] = layout;
        return layout;
    };
    QFormLayout* shape = group(Group::Shape, texts::SettingCaption(InputField::ShapeKind));
    QFormLayout* gore = group(Group::Gore, texts::GoreGroupTitle());
    QFormLayout* material = group(Group::Material, texts::SettingCaption(InputField::MaterialKind));
    QFormLayout* paper = group(Group::Paper, texts::PaperGroupTitle());
    group(Group::Output, texts::FilesGroupTitle());
    group(Group::Lift, texts::LiftGroupTitle());
    formLayout->addStretch();

    CBO_Material = new QComboBox;
    CBO_Material->setObjectName("CBO_Material");
    for (const MaterialChoice& m : kMaterials)
        CBO_Material->addItem(texts::MaterialChoiceCaption(m.id));
    CBO_Papier = new QComboBox;
    CBO_Papier->setObjectName("CBO_Papier");
    for (const auto& choice : core::pattern::RowOf(InputField::PaperKind).choices) {
        CBO_Papier->addItem(texts::ChoiceCaption(InputField::PaperKind, choice.value));
    }
    for (QComboBox* box : {CBO_Material, CBO_Papier})
        ui::SetColors(box, ui::kButtonColor, ui::kBlack, ui::DisabledText::Readable);
    material->addRow(CBO_Material);
    paper->addRow(CBO_Papier);

    // One caption width for all groups, so that the fields stand in one column.
    int captionWidth = 0;
    for (const auto& row : core::pattern::SettingRows()) {
        captionWidth =
            std::max(captionWidth, fontMetrics().horizontalAdvance(texts::SettingCaption(row.id)));
    }
    for (const auto& row : core::pattern::SettingRows()) {
        if (row.kind != core::pattern::ValueKind::Number && !OwnChoiceBox(row)) continue;
        auto* caption = new QLabel(texts::SettingCaption(row.id));
        Caption(caption);
        caption->setMinimumWidth(captionWidth + 4);
        if (row.kind == core::pattern::ValueKind::Number) {
            groups.at(GroupOf(row))->addRow(caption, fieldRow(row.id));
            continue;
        }
        auto* box = new QComboBox;
        box->setObjectName(NameOf(row.id));
        for (const auto& choice : row.choices) {
            box->addItem(texts::ChoiceCaption(row.id, choice.value), choice.value);
        }
        ui::SetColors(box, ui::kButtonColor, ui::kBlack, ui::DisabledText::Readable);
        caption->setBuddy(box);
        choices_[row.id] = box;
        // Under its caption, as material and paper: the field column stays a field's width.
        groups.at(GroupOf(row))->addRow(caption);
        groups.at(GroupOf(row))->addRow(box);
    }
    // The other shape's sizes, computed from the one chosen.
    LBL_Formgroessen = new QLabel;
    LBL_Formgroessen->setObjectName("LBL_Formgroessen");
    LBL_Formgroessen->setWordWrap(true);
    Caption(LBL_Formgroessen);
    shape->addRow(LBL_Formgroessen);
    CHK_Spitze = new QCheckBox(texts::SettingCaption(InputField::WithTip));
    CHK_Spitze->setObjectName("CHK_Spitze");
    CHK_HalbeBahn = new QCheckBox(texts::SettingCaption(InputField::HalfGore));
    CHK_HalbeBahn->setObjectName("CHK_HalbeBahn");
    for (QCheckBox* box : {CHK_Spitze, CHK_HalbeBahn}) {
        Caption(box);
        gore->addRow(box);
    }

    auto* scroll = new QScrollArea;
    scroll->setWidget(form);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(form->sizeHint().width() + 20);
    Caption(scroll->viewport());
    return scroll;
}

// Previews, the pointer line and the summary on the right.
QLayout* PatternWindow::buildPreview() {
    TAB_Vorschau = new QTabWidget;
    TAB_Vorschau->setObjectName("TAB_Vorschau");
    PIC_Muster = new ui::PatternPreview;
    PIC_Muster->setObjectName("PIC_Muster");
    PIC_Ballon = new ui::SideViewPreview;
    PIC_Ballon->setObjectName("PIC_Ballon");
    TAB_Vorschau->addTab(PIC_Muster, texts::PatternTab());
    TAB_Vorschau->addTab(PIC_Ballon, texts::SideViewTab());
    PIC_Zuschnitt = new ui::PlanPreview;
    PIC_Zuschnitt->setObjectName("PIC_Zuschnitt");
    TAB_Vorschau->addTab(PIC_Zuschnitt, texts::PlanTab());
    // Another shape's table of widths, in the fixed columns of the gore window's table; the
    // design has that table in the gore window.
    LST_Tabelle = new QListWidget;
    LST_Tabelle->setObjectName("LST_Tabelle");
    LST_Tabelle->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    TAB_Vorschau->addTab(LST_Tabelle, texts::TableTab());
    TAB_Vorschau->setTabEnabled(TAB_Vorschau->indexOf(LST_Tabelle), false);

    LBL_Zeiger = new QLabel(QStringLiteral(" "));
    LBL_Zeiger->setObjectName("LBL_Zeiger");
    Caption(LBL_Zeiger);
    CMD_Einpassen = new QPushButton(texts::FitButton());
    CMD_Einpassen->setObjectName("CMD_Einpassen");
    auto* pointerRow = new QHBoxLayout;
    pointerRow->addWidget(LBL_Zeiger, 1);
    pointerRow->addWidget(CMD_Einpassen);
    connect(CMD_Einpassen, &QPushButton::clicked, this, [this] {
        PIC_Muster->fit();
        PIC_Ballon->fit();
        PIC_Zuschnitt->fit();
    });
    // The keyboard's zoom acts on the preview shown, wherever the focus is.
    auto shown = [this]() -> ui::PatternView* {
        auto* view = qobject_cast<ui::PatternView*>(TAB_Vorschau->currentWidget());
        return view ? view : PIC_Muster;
    };
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [shown] { shown()->zoomIn(); });
    }
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), this), &QShortcut::activated,
            this, [shown] { shown()->zoomOut(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated,
            CMD_Einpassen, &QPushButton::click);
    CMD_Einpassen->setToolTip(texts::FitButtonToolTip());
    PIC_Muster->setNumberLocale(locale_);
    PIC_Ballon->setNumberLocale(locale_);
    PIC_Zuschnitt->setNumberLocale(locale_);
    auto pointer = [this](QPointF mm, bool inside) {
        LBL_Zeiger->setText(inside ? texts::PointerLine(mm.x(), mm.y(), locale_)
                                   : QStringLiteral(" "));
    };
    connect(PIC_Muster, &ui::PatternView::pointerMoved, this, pointer);
    connect(PIC_Ballon, &ui::PatternView::pointerMoved, this, pointer);
    connect(PIC_Zuschnitt, &ui::PatternView::pointerMoved, this, pointer);

    // While the layout runs: a busy bar and a way to stop waiting for it.
    BOX_ZuschnittLaeuft = new QWidget;
    BOX_ZuschnittLaeuft->setObjectName("BOX_ZuschnittLaeuft");
    Caption(BOX_ZuschnittLaeuft);
    auto* running = new QHBoxLayout(BOX_ZuschnittLaeuft);
    running->setContentsMargins(0, 0, 0, 0);
    auto* runningText = new QLabel(texts::LayoutRunning());
    Caption(runningText);
    BAR_Zuschnitt = new QProgressBar;
    BAR_Zuschnitt->setObjectName("BAR_Zuschnitt");
    BAR_Zuschnitt->setRange(0, 0);
    CMD_ZuschnittAbbrechen = new QPushButton(texts::CancelDialogButton());
    CMD_ZuschnittAbbrechen->setObjectName("CMD_ZuschnittAbbrechen");
    CMD_ZuschnittAbbrechen->setAutoDefault(false);
    running->addWidget(runningText);
    running->addWidget(BAR_Zuschnitt, 1);
    running->addWidget(CMD_ZuschnittAbbrechen);
    BOX_ZuschnittLaeuft->hide();
    connect(CMD_ZuschnittAbbrechen, &QPushButton::clicked, this, &PatternWindow::cancelLayout);

    LBL_Fehler = new QLabel;
    LBL_Fehler->setObjectName("LBL_Fehler");
    LBL_Fehler->setWordWrap(true);
    ui::SetColors(LBL_Fehler, ui::kWhite, 0xC00000);
    LBL_Fehler->hide();

    LBL_Veraltet = new QLabel(texts::StaleFigures());
    LBL_Veraltet->setObjectName("LBL_Veraltet");
    LBL_Veraltet->setWordWrap(true);
    ui::SetColors(LBL_Veraltet, ui::kWhite, 0xC00000);
    LBL_Veraltet->hide();

    auto* summary = new QWidget;
    ui::SetColors(summary, ui::kWhite, ui::kBlack);
    auto* summaryLayout = new QVBoxLayout(summary);
    LBL_Zusammenfassung = new QLabel;
    LBL_Zusammenfassung->setObjectName("LBL_Zusammenfassung");
    LBL_Zusammenfassung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LBL_Nutzlast = new QLabel;
    LBL_Nutzlast->setObjectName("LBL_Nutzlast");
    QFont bold = LBL_Nutzlast->font();
    bold.setBold(true);
    LBL_Nutzlast->setFont(bold);
    LBL_Auftrieb = new QLabel;
    LBL_Auftrieb->setObjectName("LBL_Auftrieb");
    LBL_Auftrieb->setWordWrap(true);
    for (QLabel* label : {LBL_Zusammenfassung, LBL_Nutzlast, LBL_Auftrieb}) {
        ui::SetColors(label, ui::kWhite, ui::kBlack);
        summaryLayout->addWidget(label);
    }

    // Which design the window draws: the last calculation's inputs, not what the geometry
    // window's boxes hold now.
    LBL_Entwurf = new QLabel(texts::DesignShown(design_, locale_));
    LBL_Entwurf->setObjectName("LBL_Entwurf");
    LBL_Entwurf->setWordWrap(true);
    Caption(LBL_Entwurf);

    auto* right = new QVBoxLayout;
    right->addWidget(LBL_Entwurf);
    right->addWidget(TAB_Vorschau, 1);
    right->addLayout(pointerRow);
    right->addWidget(BOX_ZuschnittLaeuft);
    right->addWidget(LBL_Fehler);
    right->addWidget(LBL_Veraltet);
    right->addWidget(summary);
    return right;
}

QLayout* PatternWindow::buildButtons() {
    CMD_Drucken = new QPushButton(texts::PrintButton());
    CMD_Drucken->setObjectName("CMD_Drucken");
    CMD_Exportieren = new QPushButton(texts::ExportButton());
    CMD_Exportieren->setObjectName("CMD_Exportieren");
    CMD_Schliessen = new QPushButton(texts::CloseButton());
    CMD_Schliessen->setObjectName("CMD_Schliessen");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {CMD_Einpassen, CMD_Drucken, CMD_Exportieren, CMD_Schliessen}) {
        ui::SetColors(b, ui::kButtonColor, ui::kBlack);
        QPalette p = b->palette();
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(kDisabledText));
        b->setPalette(p);
        b->setAutoDefault(false);
    }
    buttons->addWidget(CMD_Drucken);
    buttons->addWidget(CMD_Exportieren);
    buttons->addWidget(CMD_Schliessen);
    connect(CMD_Drucken, &QPushButton::clicked, this, &PatternWindow::printClicked);
    connect(CMD_Exportieren, &QPushButton::clicked, this, &PatternWindow::exportClicked);
    connect(CMD_Schliessen, &QPushButton::clicked, this, &QDialog::accept);
    return buttons;
}

QWidget* PatternWindow::fieldRow(InputField field) {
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
    f.edit->setFixedWidth(f.edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    // A field that does not apply stays readable: dark grey on light grey.
    QPalette p = f.edit->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(kDisabledText));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(kDisabledField));
    f.edit->setPalette(p);
    f.reason = new QLabel;
    f.reason->setObjectName(QString::fromUtf8(NameOf(field)) + "_Grund");
    f.reason->setWordWrap(true);
    f.reason->setFixedWidth(f.edit->width());
    // The form's width counts the reason while it is hidden, so that it never runs past the
    // form's edge once shown.
    row->setMinimumWidth(f.reason->width());
    f.reason->hide();
    ui::SetColors(f.reason, ui::kWindowColor, kReasonText);
    layout->addWidget(f.edit);
    layout->addWidget(f.reason);
    fields_[field] = f;
    return row;
}

core::PatternFormTexts PatternWindow::formTexts() const {
    core::PatternFormTexts t;
    t.base = opened_;
    t.base.pattern.withTip = CHK_Spitze->isChecked();
    t.base.pattern.halfGore = CHK_HalbeBahn->isChecked();
    t.base.pattern.material.kind = kMaterials[std::max(0, CBO_Material->currentIndex())].kind;
    t.base.paper.kind = static_cast<PaperKind>(std::max(0, CBO_Papier->currentIndex()));
    for (const auto& [field, f] : fields_) t.numbers[field] = Std(f.edit->text());
    for (const auto& [field, box] : choices_) {
        if (box->currentIndex() >= 0)
            core::pattern::SetValue(t.base, field, box->currentData().toInt());
    }
    return t;
}

void PatternWindow::fillForm(const core::PatternFormTexts& t) {
    filling_ = true;
    for (const auto& [field, text] : t.numbers) fields_.at(field).edit->setText(Text(text));
    CHK_Spitze->setChecked(t.base.pattern.withTip);
    CHK_HalbeBahn->setChecked(t.base.pattern.halfGore);

    // The preset that matches the values, else the user's own sheet or roll.
    int material = 0;
    const core::pattern::Material& m = t.base.pattern.material;
    if (m.kind != MaterialKind::None) {
        material = m.kind == MaterialKind::Sheet ? 4 : 5;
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
        box->setCurrentIndex(
            box->findData(static_cast<int>(core::pattern::ValueOf(t.base, field))));
    }
    filling_ = false;
    updateEnabledFields();
}

void PatternWindow::setProfile(std::vector<core::pattern::MeridianPoint> points,
                               const QString& source) {
    profile_ = std::move(points);
    profileSource_ = source;
    recompute();
}

void PatternWindow::setSettings(const core::PatternFormValues& values) {
    // A design that opens is drawn from its own values: where one of them is refused, the
    // rest still shows, never the window's defaults from before.
    runner_->stop();
    pattern_.reset();
    outputs_.reset();
    opened_ = values;
    fillForm(core::PatternFormTextsOf(values, locale_));
    recompute();
}

void PatternWindow::materialChosen(int index) {
    if (filling_ || index < 0) return;
    const MaterialChoice& c = kMaterials[index];
    if (c.preset) {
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
    updateEnabledFields();
    recompute();
}

void PatternWindow::paperChosen(int) {
    if (filling_) return;
    updateEnabledFields();
    recompute();
}

void PatternWindow::updateEnabledFields() {
    const MaterialChoice& c = kMaterials[std::max(0, CBO_Material->currentIndex())];
    const core::PatternFormValues base = formTexts().base;
    for (auto& [field, f] : fields_) f.edit->setEnabled(core::pattern::Applies(base, field));
    for (auto& [field, box] : choices_) box->setEnabled(core::pattern::Applies(base, field));
    // A preset fixes the material's size.
    for (InputField field :
         {InputField::SheetWidth, InputField::SheetHeight, InputField::RollWidth}) {
        if (c.preset) fields_.at(field).edit->setEnabled(false);
    }
    fields_.at(InputField::AllowanceTop).edit->setEnabled(!CHK_Spitze->isChecked());
}

void PatternWindow::markProblems(const std::vector<core::CalcError>& problems) {
    for (auto& [field, f] : fields_) {
        QPalette p = f.edit->palette();
        p.setColor(QPalette::Base, Qt::white);
        f.edit->setPalette(p);
        f.reason->clear();
        f.reason->hide();
    }
    for (const core::CalcError& problem : problems) {
        const auto f = fields_.find(problem.field);
        if (f == fields_.end()) continue;
        QPalette p = f->second.edit->palette();
        p.setColor(QPalette::Base, QColor(kProblemField));
        f->second.edit->setPalette(p);
        f->second.reason->setText(texts::ProblemReason(problem, locale_));
        // Its fixed width makes the height known: the form then gives it every line.
        f->second.reason->setFixedHeight(
            f->second.reason->heightForWidth(f->second.reason->width()));
        f->second.reason->show();
    }
}

void PatternWindow::recompute() {
    if (filling_) return;
    updateEnabledFields();
    core::PatternFormReading reading = core::ReadPatternForm(formTexts(), locale_);
    kept_ = reading.values;
    markProblems(reading.problems);
    LBL_Fehler->hide();
    QString stale;  // why the figures shown are not those of the fields
    if (!reading.problems.empty()) {
        stale = texts::SettingMessage(reading.problems.front(), locale_);
        // A design that opens with a refused value has no good state yet: it is drawn with
        // the table's defaults in the refused fields, marked like a value typed afterwards.
        if (!pattern_) {
            core::PatternFormValues values = reading.values;
            for (const core::CalcError& problem : reading.problems) {
                core::pattern::SetValue(values, problem.field,
                                        core::pattern::RowOf(problem.field).fallback);
            }
            if (!showState(values).isEmpty()) markProblems(reading.problems);
        }
    } else {
        stale = showState(reading.values);
        if (!stale.isEmpty()) {
            // A setting the geometry refuses is marked like one the form refuses, and kept too.
            LBL_Fehler->setText(stale);
            LBL_Fehler->show();
        }
    }
    markStale(stale);
    if (stale.isEmpty()) emit settingsChanged();
}

job::PatternJob PatternWindow::jobOf(const core::PatternFormValues& values) const {
    return job::PatternJob{design_, locale_, values, profile_};
}

QString PatternWindow::showState(const core::PatternFormValues& values) {
    // The design comes from its five inputs, every other shape from the form; both give the
    // pattern, the shape's sizes and the physical lift, the same way the command line does.
    const bool design = values.shape.kind == core::pattern::ShapeKind::Design;
    const job::PatternJob job = jobOf(values);
    auto stage = job::BuildPatternStage(job);
    if (!stage.ok()) {
        const InputField field = stage.error().field;
        if (fields_.count(field)) {
            markProblems({stage.error()});
            core::pattern::SetValue(kept_, field, core::pattern::ValueOf(opened_, field));
        }
        if (field != InputField::Profile) return texts::CalcErrorMessage(stage.error());
        // The window's points come from the design's list and are named by their number.
        const auto place = texts::ProfilePlace::Point;
        return profileSource_.isEmpty()
                   ? texts::ProfileProblem(stage.error(), locale_, place)
                   : texts::ProfileMessage(profileSource_, stage.error(), locale_, place);
    }
    const auto summary = job::SummaryOf(job, stage.value().pattern, *stage.value().shape);
    if (!summary.ok()) return texts::CalcErrorMessage(summary.error());

    good_ = values;
    shape_ = stage.value().shape;
    showTable(design);
    // The "Ballon" tab shows the shape the pattern is cut for.
    if (!design) {
        PIC_Ballon->setView(core::pattern::BuildShapeSideView(*shape_, locale_));
        sideViewOfDesign_ = false;
    } else if (!sideViewOfDesign_ && designSideView_) {
        PIC_Ballon->setView(*designSideView_);
        sideViewOfDesign_ = true;
    }
    pattern_ = stage.value().pattern;
    PIC_Muster->setPattern(*pattern_);
    // The layout first: the summary counts the plan pages only once it stands.
    startLayout(job, std::move(stage.value()));
    showSummaryOf(*pattern_);
    return {};
}

void PatternWindow::showTable(bool design) {
    LST_Tabelle->clear();
    const int tab = TAB_Vorschau->indexOf(LST_Tabelle);
    if (design) {
        TAB_Vorschau->setTabEnabled(tab, false);
        TAB_Vorschau->setTabToolTip(tab, texts::TableOfDesignElsewhere());
        return;
    }
    const auto table = core::pattern::BuildShapeTable(*shape_, good_.pattern.steps, locale_);
    TAB_Vorschau->setTabEnabled(tab, table.ok());
    TAB_Vorschau->setTabToolTip(tab, {});
    if (table.ok()) LST_Tabelle->addItems(texts::ShapeTableLines(table.value(), locale_));
}

void PatternWindow::showSummaryOf(const core::pattern::Pattern& pattern) {
    const auto summary = job::SummaryOf(jobOf(good_), pattern, *shape_);
    if (!summary.ok()) return;  // the same values passed in showState
    const texts::NoLayout noLayout = layoutEnd_ == LayoutEnd::Cancelled ? texts::NoLayout::Cancelled
                                     : layoutEnd_ == LayoutEnd::Failed  ? texts::NoLayout::Failed
                                                                        : texts::NoLayout::Running;
    QStringList lines = texts::SummaryLines(summary.value(), locale_, noLayout);
    // Counting the plan pages takes the layout, which may still be running on its thread.
    if (!outputs_) {
        switch (layoutEnd_) {
            case LayoutEnd::Pending:
                lines << texts::PendingPageCountLine(good_.paper, locale_);
                break;
            case LayoutEnd::Failed:
                lines << texts::FailedPageCountLine(good_.paper, locale_);
                break;
            case LayoutEnd::Cancelled:
                lines << texts::CancelledPageCountLine(good_.paper, locale_);
                break;
        }
    } else {
        lines << texts::PageCountLine(ui::PatternPageCount(*outputs_, good_.paper), good_.paper,
                                      locale_);
    }
    LBL_Zusammenfassung->setText(lines.join('\n'));
    LBL_Nutzlast->setText(texts::PayloadLine(summary.value(), locale_));
    payloadNegative_ = summary.value().payloadNegative;
    // The physical model takes a narrower range of temperatures than the table; outside it
    // the pattern stands and the line says why it has no figure.
    const core::LiftConditions conditions{good_.lift.outside, good_.lift.inside,
                                          good_.site.altitude, good_.site.humidity};
    const auto airLift =
        core::ComputeAirLift(conditions, shape_->Volume(), pattern.summary.massInAll, locale_);
    LBL_Auftrieb->setText(airLift.ok() ? texts::AirLiftLine(conditions, airLift.value(), locale_)
                                       : texts::CalcErrorMessage(airLift.error()));
    LBL_Formgroessen->setText(texts::ShapeSizesLine(*shape_, locale_));
    LBL_Entwurf->setText(good_.shape.kind == core::pattern::ShapeKind::Design
                             ? texts::DesignShown(design_, locale_)
                             : texts::ShapeLine(good_.shape, locale_));
}

// Laying out every piece of every gore takes longer than a frame: it runs in the worker
// with copies of its inputs, and only the newest run's result is taken.
void PatternWindow::startLayout(const job::PatternJob& job, job::PatternStage stage) {
    outputs_.reset();
    layoutEnd_ = LayoutEnd::Pending;
    if (job.settings.pattern.material.kind == MaterialKind::None) {
        // Nothing to lay out: the outputs stand at once.
        runner_->stop();
        PIC_Zuschnitt->clear();
        BOX_ZuschnittLaeuft->hide();
        auto layout = job::LayOutStage(stage, job);
        if (layout.ok()) {
            outputs_ = job::FinishOutputs(job, std::move(stage), std::move(layout.value()));
        }
        return;
    }
    BOX_ZuschnittLaeuft->show();
    runner_->start(job, std::move(stage));
}

void PatternWindow::layoutDone(core::Result<job::Outputs> outcome) {
    BOX_ZuschnittLaeuft->hide();
    if (!outcome.ok()) {
        layoutProblem_ = texts::CalcErrorMessage(outcome.error());
        LBL_Fehler->setText(layoutProblem_);
        LBL_Fehler->show();
        PIC_Zuschnitt->clear();
        layoutEnd_ = LayoutEnd::Failed;
    } else {
        outputs_ = std::move(outcome.value());
        pattern_->summary = outputs_->pattern.summary;
        PIC_Zuschnitt->setPlan(outputs_->pattern.pieces, outputs_->layout, good_.pattern.material);
    }
    if (pattern_) showSummaryOf(*pattern_);
    emit layoutFinished();
}

void PatternWindow::cancelLayout() {
    runner_->stop();
    layoutEnd_ = LayoutEnd::Cancelled;
    BOX_ZuschnittLaeuft->hide();
    if (pattern_) showSummaryOf(*pattern_);
}

bool PatternWindow::layoutRunning() const { return runner_->running(); }
int PatternWindow::layoutStarts() const { return runner_->starts(); }

bool PatternWindow::awaitOutputs(QProgressDialog* progress, QString& problem) {
    if (outputs_) return true;
    if (!pattern_) return false;
    if (!runner_->running()) {
        // After a cancel or a failure: laid out again from the settings shown.
        const job::PatternJob job = jobOf(good_);
        auto stage = job::BuildPatternStage(job);
        if (!stage.ok()) {
            problem = texts::CalcErrorMessage(stage.error());
            return false;
        }
        startLayout(job, std::move(stage.value()));
        if (outputs_) return true;
    }
    QEventLoop wait;
    const auto finished = connect(this, &PatternWindow::layoutFinished, &wait, &QEventLoop::quit);
    QMetaObject::Connection cancelled;
    if (progress) {
        cancelled = connect(progress, &QProgressDialog::canceled, &wait, [this, &wait] {
            cancelLayout();
            wait.quit();
        });
        progress->show();
    }
    wait.exec();
    disconnect(finished);
    if (cancelled) disconnect(cancelled);
    if (outputs_) return true;
    problem = layoutEnd_ == LayoutEnd::Failed
                  ? layoutProblem_
                  : texts::CalcErrorMessage(core::CalcError{core::ErrorKind::Cancelled, {}});
    return false;
}

// While a field is red the summary and the preview show the last good settings: the summary
// says so, and nothing is written from it.
void PatternWindow::markStale(const QString& reason) {
    usable_ = reason.isEmpty() && pattern_.has_value();
    const QRgb text = usable_ ? ui::kBlack : kStaleText;
    ui::SetColors(LBL_Zusammenfassung, ui::kWhite, text);
    ui::SetColors(LBL_Nutzlast, ui::kWhite,
                  !usable_           ? kStaleText
                  : payloadNegative_ ? QRgb(0xD00000)
                                     : ui::kBlack);
    LBL_Veraltet->setVisible(!usable_);
    QString why;
    if (!reason.isEmpty()) {
        why = texts::FixRedFieldFirst(reason);
    } else if (!pattern_) {
        why = texts::NoPatternYet();
    }
    for (QPushButton* button : {CMD_Drucken, CMD_Exportieren}) {
        button->setEnabled(usable_);
        button->setToolTip(why);
    }
}

QString PatternWindow::exportTo(const QString& path, const writers::PageProgress& progress) {
    if (!pattern_) return texts::NoPatternToExport();
    if (!usable_) return CMD_Exportieren->toolTip();
    QString problem;
    if (!awaitOutputs(nullptr, problem)) return problem;
    return ui::WritePatternFile(path, *outputs_, good_.paper, progress);
}

int PatternWindow::pageCountOn(const QPrinter& printer) const {
    core::pattern::PaperSettings paper;
    if (!outputs_ || !ui::PaperOfPrinter(printer, good_.paper, paper)) return 0;
    return ui::PatternPageCount(*outputs_, paper);
}

QString PatternWindow::printOn(QPrinter& printer, const writers::PageProgress& progress) {
    if (!pattern_) return texts::NoPatternToPrint();
    if (!usable_) return CMD_Drucken->toolTip();
    core::pattern::PaperSettings paper;
    if (!ui::PaperOfPrinter(printer, good_.paper, paper)) {
        return texts::PaperCannotBeTiled(printer.pageLayout().pageSize().name());
    }
    QString problem;
    if (!awaitOutputs(nullptr, problem)) return problem;
    return ui::PrintPattern(printer, *outputs_, paper, progress);
}

bool PatternWindow::awaitOutputsShown(const QString& title) {
    if (outputs_) return true;
    QProgressDialog progress(texts::LayoutRunning(), texts::CancelDialogButton(), 0, 0, this);
    progress.setObjectName("ZuschnittFortschritt");
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QString problem;
    if (awaitOutputs(&progress, problem)) return true;
    if (!progress.wasCanceled()) QMessageBox::warning(this, title, problem);
    return false;
}

void PatternWindow::printClicked() {
    if (!usable_) return;
    QPrinter printer(QPrinter::HighResolution);
    // The window's paper; the one chosen in the dialog wins.
    printer.setPageSize(QPageSize(ui::PrinterPageSizeOf(good_.paper.kind)));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PrintDialog");
    dialog.setWindowTitle(texts::PrintTitle());
    if (dialog.exec() != QDialog::Accepted) return;
    if (!awaitOutputsShown(texts::PrintTitle())) return;
    int pages = pageCountOn(printer);
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        pages = std::max(0, std::min(pages, printer.toPage()) - printer.fromPage() + 1);
    }
    if (pages > kAskAbovePages &&
        !Confirm(this, texts::PrintTitle(),
                 texts::ConfirmLargePrint(writers::OutputSizeText(pages, locale_)))) {
        return;
    }
    PageProgressWindow progress(this, texts::PrintTitle(), texts::PagesGoToPrinter(), pages);
    const QString problem = printOn(printer, progress.callback());
    if (!problem.isEmpty() && !progress.cancelled()) {
        QMessageBox::warning(this, texts::PrintTitle(), problem);
    }
}

void PatternWindow::exportClicked() {
    if (!usable_) return;
    const QString suggested = texts::ExportSuggestedFileName();
    QString path;
    if (savePathLookup_) {
        path = savePathLookup_(suggested);
    } else {
        QString filter;
        path = QFileDialog::getSaveFileName(this, texts::ExportFileDialogTitle(), suggested,
                                            texts::ExportFileFilter(), &filter);
        // A name typed without an extension takes the chosen filter's.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
            path += filter.contains("*.svg")   ? QStringLiteral(".svg")
                    : filter.contains("*.dxf") ? QStringLiteral(".dxf")
                                               : QStringLiteral(".pdf");
        }
    }
    if (path.isEmpty()) return;
    if (!awaitOutputsShown(texts::ExportTitle())) return;
    // Only the PDF has pages; SVG and DXF hold one drawing and are written in moments.
    int pages = 0;
    if (pattern_ && writers::FormatOfPath(path) == writers::PatternFormat::Pdf) {
        pages = ui::PatternPageCount(*outputs_, good_.paper);
        if (writers::IsLargeOutput(pages) &&
            !Confirm(this, texts::ExportTitle(),
                     texts::ConfirmLargeExport(writers::OutputSizeText(pages, locale_)))) {
            return;
        }
    }
    PageProgressWindow progress(this, texts::ExportTitle(), texts::PatternBeingWritten(), pages);
    const QString problem = exportTo(path, progress.callback());
    if (!problem.isEmpty() && !progress.cancelled()) {
        QMessageBox::warning(this, texts::ExportTitle(), problem);
    }
}

void PatternWindow::done(int result) {
    runner_->stop();
    QSettings("Ballonschnitt", "Ballonschnitt").setValue(kSizeKey, size());
    QDialog::done(result);
}

}  // namespace ui
