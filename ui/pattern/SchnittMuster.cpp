// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/SchnittMuster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/pattern/envelope_side_view.h"
#include "core/number_format.h"
#include "core/pattern/pattern_summary.h"
#include "ui/calc_error_message.h"
#include "ui/pattern/pattern_output.h"
#include "ui/pattern/pattern_preview.h"
#include "ui/pattern/side_view_preview.h"
#include "ui/widgets/colors.h"

namespace {

using core::PatternField;
using core::pattern::MaterialKind;
using core::pattern::PaperKind;

// The window's look: the program's colours, a white preview, fields marked in light red.
constexpr QRgb kProblemField = 0xFFA0A0;
// This size is used when no valid size was remembered from an earlier close.
constexpr QSize kDefaultSize(1100, 760);
// Printing asks for confirmation only above this count, so 101 pages ask and 100 do not.
constexpr int kAskAbovePages = 100;
// The QSettings key for the dialog size: done() writes it and the constructor reads it back.
const char* const kSizeKey = "SchnittMuster/Groesse";

// The material choices: presets fill sizes and mass; "eigener" ones leave them to the user.
struct MaterialChoice {
    const char* caption;
    MaterialKind kind;
    // The width is the sheet width for sheets and the roll width for rolls; it is zero where the
    // user types it.
    double width;   // sheet width or roll width, mm
    double height;  // sheet only
    // The mass per square metre is in g/m² and is written into the mass field when a preset is
    // chosen.
    double massPerSquareMetre;
    // Presets fill their size and mass into the fields, and updateEnabledFields then disables the
    // size fields; entries that are not presets leave them to the user.
    bool preset;
};
// The combo box lists these entries in this order, so a combo index is an index here. fillForm
// relies on index 4 being the own sheet and index 5 the own roll.
const MaterialChoice kMaterials[] = {
    {"Ohne Zuschnitt (Bahn am Stück)", MaterialKind::None, 0, 0, 0, false},
    {"Seidenpapier, Bogen 500 × 750 mm, 20 g/m²", MaterialKind::Sheet, 500, 750, 20, true},
    {"Ripstop-Nylon, Rolle 1500 mm, 40 g/m²", MaterialKind::Roll, 1500, 0, 40, true},
    {"Nylon beschichtet, Rolle 1500 mm, 60 g/m²", MaterialKind::Roll, 1500, 0, 60, true},
    {"Eigener Bogen B × H", MaterialKind::Sheet, 0, 0, 0, false},
    {"Eigene Rolle B", MaterialKind::Roll, 0, 0, 0, false},
};

// formTexts casts the combo index straight to PaperKind, so this order must follow that enum's
// values; "Rolle" must sit at PaperKind::Roll for the roll-width field to be enabled.
const char* const kPapers[] = {"A4", "A3", "A2", "A1", "A0", "Letter", "Rolle"};

struct FieldDesign {
    PatternField field;
    const char* name;     // objectName, as tests find it
    const char* caption;  // beside the field
};
// Each field the window shows needs an entry here; its name is the object name of the edit, with
// "_Grund" added for the reason label.
const FieldDesign kFields[] = {
    {PatternField::Steps, "TXT_Schritte", "Schritte"},
    {PatternField::AllowanceLeft, "TXT_ZugabeLinks", "Zugabe links [mm]"},
    {PatternField::AllowanceRight, "TXT_ZugabeRechts", "Zugabe rechts [mm]"},
    {PatternField::AllowanceBottom, "TXT_ZugabeUnten", "Zugabe unten [mm]"},
    {PatternField::AllowanceTop, "TXT_ZugabeOben", "Zugabe oben [mm]"},
    {PatternField::SheetWidth, "TXT_BogenBreite", "Bogenbreite [mm]"},
    {PatternField::SheetHeight, "TXT_BogenHoehe", "Bogenhöhe [mm]"},
    {PatternField::RollWidth, "TXT_RollenBreite", "Rollenbreite [mm]"},
    {PatternField::Overlap, "TXT_Ueberlappung", "Überlappung [mm]"},
    {PatternField::MassPerSquareMetre, "TXT_Flaechengewicht", "Flächengewicht [g/m²]"},
    {PatternField::PaperRollWidth, "TXT_PapierRolle", "Papierrolle Breite [mm]"},
    {PatternField::Margin, "TXT_Rand", "Rand [mm]"},
    {PatternField::TileOverlap, "TXT_KachelUeberlappung", "Überlappung der Seiten [mm]"},
    {PatternField::OutsideTemperature, "TXT_Aussen", "Außen [°C]"},
    {PatternField::InsideTemperature, "TXT_Innen", "Innen [°C]"},
};

// A field missing from kFields gets the Steps entry back instead of failing, which would repeat
// that name and caption.
const FieldDesign& DesignOf(PatternField field) {
    for (const FieldDesign& d : kFields) {
        if (d.field == field) return d;
    }
    // This fallback is reached only when the field has no entry.
    return kFields[0];
}

// These two convert between std::string and QString as UTF-8, the form the core functions use for
// their texts.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string Std(const QString& text) { return text.toStdString(); }

// The pattern's own errors name an input; those that are fields of this window are marked.
std::optional<PatternField> FieldOf(core::InputField input) {
    // Only a Steps error maps to a field of this window; errors for other inputs show only in
    // LBL_Fehler.
    switch (input) {
        case core::InputField::Steps:
            return PatternField::Steps;
        default:
            return std::nullopt;
    }
}

// Gives captions, groups and form rows the window's colour pair.
void Caption(QWidget* widget) { ui::SetColors(widget, ui::kWindowColor, ui::kWhite); }

}  // namespace

// `steps` is the only value taken from the caller. Every other setting starts from a default-built
// PatternFormValues until setSettings loads others.
SchnittMuster::SchnittMuster(const core::OrvoPara& state, core::EnvelopeInputs design,
                             const core::Locale& locale, QWidget* owner, double steps)
    : QDialog(owner), state_(state), design_(std::move(design)), locale_(locale) {
    setObjectName("SchnittMuster");
    setWindowTitle(QStringLiteral("Schnittmuster"));
    setModal(true);
    setSizeGripEnabled(true);
    ui::SetColors(this, ui::kWindowColor, ui::kWhite);

    // Settings on the left, in a scroll area so that a small screen still reaches them all.
    auto* form = new QWidget;
    Caption(form);
    auto* formLayout = new QVBoxLayout(form);
    // Each group is a titled box with its own form layout, stacked in the left column.
    // FieldsStayAtSizeHint keeps the fields at their fixed width.
    auto group = [&](const QString& title) {
        auto* box = new QGroupBox(title);
        Caption(box);
        auto* layout = new QFormLayout(box);
        layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        formLayout->addWidget(box);
        return layout;
    };
    // One caption width for all groups, so that the fields stand in one column.
    int captionWidth = 0;
    // The widest caption over all of kFields sets the width, including captions that sit in other
    // groups.
    for (const FieldDesign& d : kFields) {
        captionWidth =
            std::max(captionWidth, fontMetrics().horizontalAdvance(QString::fromUtf8(d.caption)));
    }
    // Adding a row also builds the field through fieldRow, which registers it in fields_. Every
    // field must be added here before fillForm or formTexts use fields_.at.
    auto addRow = [&](QFormLayout* layout, PatternField field) {
        auto* caption = new QLabel(QString::fromUtf8(DesignOf(field).caption));
        Caption(caption);
        caption->setMinimumWidth(captionWidth + 4);
        layout->addRow(caption, fieldRow(field));
    };

    QFormLayout* gore = group(QStringLiteral("Bahn"));
    addRow(gore, PatternField::Steps);
    for (PatternField f : {PatternField::AllowanceLeft, PatternField::AllowanceRight,
                           PatternField::AllowanceBottom, PatternField::AllowanceTop}) {
        addRow(gore, f);
    }
    CHK_Spitze = new QCheckBox(QStringLiteral("mit Spitze"));
    CHK_Spitze->setObjectName("CHK_Spitze");
    CHK_HalbeBahn = new QCheckBox(QStringLiteral("halbe Bahn (Stoffbruch)"));
    CHK_HalbeBahn->setObjectName("CHK_HalbeBahn");
    // The check boxes take whole rows, with no caption beside them.
    for (QCheckBox* box : {CHK_Spitze, CHK_HalbeBahn}) {
        Caption(box);
        gore->addRow(box);
    }

    QFormLayout* material = group(QStringLiteral("Material"));
    CBO_Material = new QComboBox;
    CBO_Material->setObjectName("CBO_Material");
    // The entries are added in kMaterials order, so a combo index is a kMaterials index.
    for (const MaterialChoice& m : kMaterials) CBO_Material->addItem(QString::fromUtf8(m.caption));
    ui::SetColors(CBO_Material, ui::kButtonColor, ui::kBlack);
    material->addRow(CBO_Material);
    for (PatternField f :
         {PatternField::SheetWidth, PatternField::SheetHeight, PatternField::RollWidth,
          PatternField::Overlap, PatternField::MassPerSquareMetre}) {
        addRow(material, f);
    }

    QFormLayout* paper = group(QStringLiteral("Papier für den 1:1-Druck"));
    CBO_Papier = new QComboBox;
    CBO_Papier->setObjectName("CBO_Papier");
    for (const char* p : kPapers) CBO_Papier->addItem(QString::fromUtf8(p));
    ui::SetColors(CBO_Papier, ui::kButtonColor, ui::kBlack);
    paper->addRow(CBO_Papier);
    for (PatternField f :
         {PatternField::PaperRollWidth, PatternField::Margin, PatternField::TileOverlap}) {
        addRow(paper, f);
    }

    QFormLayout* lift = group(QStringLiteral("Auftrieb"));
    addRow(lift, PatternField::OutsideTemperature);
    addRow(lift, PatternField::InsideTemperature);
    formLayout->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidget(form);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The extra 20 pixels leave room for the vertical scroll bar, since the horizontal one is
    // always off.
    scroll->setMinimumWidth(form->sizeHint().width() + 20);
    Caption(scroll->viewport());

    // Previews, the pointer line and the summary on the right.
    TAB_Vorschau = new QTabWidget;
    TAB_Vorschau->setObjectName("TAB_Vorschau");
    PIC_Muster = new ui::PatternPreview;
    PIC_Muster->setObjectName("PIC_Muster");
    PIC_Ballon = new ui::SideViewPreview;
    PIC_Ballon->setObjectName("PIC_Ballon");
    TAB_Vorschau->addTab(PIC_Muster, QStringLiteral("Schnittmuster"));
    TAB_Vorschau->addTab(PIC_Ballon, QStringLiteral("Ballon"));

    LBL_Zeiger = new QLabel(QStringLiteral(" "));
    LBL_Zeiger->setObjectName("LBL_Zeiger");
    Caption(LBL_Zeiger);
    CMD_Einpassen = new QPushButton(QStringLiteral("Einpassen"));
    CMD_Einpassen->setObjectName("CMD_Einpassen");
    auto* pointerRow = new QHBoxLayout;
    pointerRow->addWidget(LBL_Zeiger, 1);
    pointerRow->addWidget(CMD_Einpassen);

    LBL_Fehler = new QLabel;
    LBL_Fehler->setObjectName("LBL_Fehler");
    LBL_Fehler->setWordWrap(true);
    ui::SetColors(LBL_Fehler, ui::kWhite, 0xC00000);
    // The error label stays hidden until a calculation after the form was read fails.
    LBL_Fehler->hide();

    auto* summary = new QWidget;
    ui::SetColors(summary, ui::kWhite, ui::kBlack);
    auto* summaryLayout = new QVBoxLayout(summary);
    LBL_Zusammenfassung = new QLabel;
    LBL_Zusammenfassung->setObjectName("LBL_Zusammenfassung");
    // The summary text can be selected with the mouse, so it can be copied.
    LBL_Zusammenfassung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LBL_Nutzlast = new QLabel;
    LBL_Nutzlast->setObjectName("LBL_Nutzlast");
    QFont bold = LBL_Nutzlast->font();
    bold.setBold(true);
    LBL_Nutzlast->setFont(bold);
    for (QLabel* label : {LBL_Zusammenfassung, LBL_Nutzlast}) {
        ui::SetColors(label, ui::kWhite, ui::kBlack);
        summaryLayout->addWidget(label);
    }

    auto* right = new QVBoxLayout;
    right->addWidget(TAB_Vorschau, 1);
    right->addLayout(pointerRow);
    right->addWidget(LBL_Fehler);
    right->addWidget(summary);

    CMD_Drucken = new QPushButton(QStringLiteral("1:1 drucken…"));
    CMD_Drucken->setObjectName("CMD_Drucken");
    CMD_Exportieren = new QPushButton(QStringLiteral("Exportieren…"));
    CMD_Exportieren->setObjectName("CMD_Exportieren");
    CMD_Schliessen = new QPushButton(QStringLiteral("Schließen"));
    CMD_Schliessen->setObjectName("CMD_Schliessen");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Turning auto-default off keeps Enter in a field from pressing one of these buttons.
    // "Einpassen" is styled here too, though it sits in the pointer row.
    for (QPushButton* b : {CMD_Einpassen, CMD_Drucken, CMD_Exportieren, CMD_Schliessen}) {
        ui::SetColors(b, ui::kButtonColor, ui::kBlack);
        b->setAutoDefault(false);
    }
    buttons->addWidget(CMD_Drucken);
    buttons->addWidget(CMD_Exportieren);
    buttons->addWidget(CMD_Schliessen);

    auto* columns = new QHBoxLayout;
    columns->addWidget(scroll);
    columns->addLayout(right, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns, 1);
    outer->addLayout(buttons);

    // The envelope depends on the design only.
    const auto side = core::BuildEnvelopeSideView(state_, locale_);
    // The side view depends only on state_ and is built once; if it fails, the "Ballon" tab keeps
    // no view.
    if (side.ok()) PIC_Ballon->setView(side.value());

    core::PatternFormValues start;
    start.pattern.steps = steps;
    // The form is filled before any signal is connected, so filling it starts no recompute.
    fillForm(core::PatternFormTextsOf(start, locale_));

    // Each edit recomputes on every keystroke.
    for (auto& [field, f] : fields_)
        connect(f.edit, &QLineEdit::textChanged, this, &SchnittMuster::recompute);
    connect(CHK_Spitze, &QCheckBox::toggled, this, &SchnittMuster::recompute);
    connect(CHK_HalbeBahn, &QCheckBox::toggled, this, &SchnittMuster::recompute);
    connect(CBO_Material, &QComboBox::currentIndexChanged, this, &SchnittMuster::materialChosen);
    connect(CBO_Papier, &QComboBox::currentIndexChanged, this, &SchnittMuster::paperChosen);
    connect(CMD_Einpassen, &QPushButton::clicked, this, [this] {
        PIC_Muster->fit();
        PIC_Ballon->fit();
    });
    connect(CMD_Drucken, &QPushButton::clicked, this, &SchnittMuster::printClicked);
    connect(CMD_Exportieren, &QPushButton::clicked, this, &SchnittMuster::exportClicked);
    connect(CMD_Schliessen, &QPushButton::clicked, this, &QDialog::accept);
    // Positions are shown in whole millimetres; leaving the picture resets the line to a single
    // space.
    auto pointer = [this](QPointF mm, bool inside) {
        LBL_Zeiger->setText(inside ? QStringLiteral("Zeiger: x %1 mm, y %2 mm")
                                         .arg(Text(core::FixedText(mm.x(), 0, locale_)),
                                              Text(core::FixedText(mm.y(), 0, locale_)))
                                   : QStringLiteral(" "));
    };
    connect(PIC_Muster, &ui::PatternView::pointerMoved, this, pointer);
    connect(PIC_Ballon, &ui::PatternView::pointerMoved, this, pointer);

    // One explicit computation, because the filling above raised no connected signals.
    recompute();
    const QSize remembered =
        QSettings("Ballonschnitt", "Ballonschnitt").value(kSizeKey, kDefaultSize).toSize();
    // An invalid stored value falls back to the default size.
    resize(remembered.isValid() ? remembered : kDefaultSize);
}

SchnittMuster::~SchnittMuster() = default;

// The edit is as wide as ten zeros in its own font. The reason label beside it takes the remaining
// width and shows the field's problem.
QWidget* SchnittMuster::fieldRow(PatternField field) {
    auto* row = new QWidget;
    Caption(row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    Field f;
    f.edit = new QLineEdit;
    f.edit->setObjectName(DesignOf(field).name);
    f.edit->setFixedWidth(f.edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    f.reason = new QLabel;
    f.reason->setObjectName(QString::fromUtf8(DesignOf(field).name) + "_Grund");
    Caption(f.reason);
    layout->addWidget(f.edit);
    layout->addWidget(f.reason, 1);
    // The entry keeps the pointers to the edit and reason label; registering a field a second time
    // would replace the first pair.
    fields_[field] = f;
    return row;
}

// Reads the current widget state into texts, without checking them; ReadPatternForm does the
// checking.
core::PatternFormTexts SchnittMuster::formTexts() const {
    auto text = [&](PatternField f) { return Std(fields_.at(f).edit->text()); };
    core::PatternFormTexts t;
    t.steps = text(PatternField::Steps);
    t.allowanceLeft = text(PatternField::AllowanceLeft);
    t.allowanceRight = text(PatternField::AllowanceRight);
    t.allowanceBottom = text(PatternField::AllowanceBottom);
    t.allowanceTop = text(PatternField::AllowanceTop);
    t.withTip = CHK_Spitze->isChecked();
    t.halfGore = CHK_HalbeBahn->isChecked();
    // A combo index of -1, which means no entry is current, is clamped to entry 0 so it still
    // indexes kMaterials.
    t.material = kMaterials[std::max(0, CBO_Material->currentIndex())].kind;
    t.sheetWidth = text(PatternField::SheetWidth);
    t.sheetHeight = text(PatternField::SheetHeight);
    t.rollWidth = text(PatternField::RollWidth);
    t.overlap = text(PatternField::Overlap);
    t.massPerSquareMetre = text(PatternField::MassPerSquareMetre);
    t.paper = static_cast<PaperKind>(std::max(0, CBO_Papier->currentIndex()));
    t.paperRollWidth = text(PatternField::PaperRollWidth);
    t.margin = text(PatternField::Margin);
    t.tileOverlap = text(PatternField::TileOverlap);
    t.outsideTemperature = text(PatternField::OutsideTemperature);
    t.insideTemperature = text(PatternField::InsideTemperature);
    return t;
}

// filling_ makes recompute, materialChosen and paperChosen ignore the signals raised while fields
// change one at a time. The caller decides when to recompute.
void SchnittMuster::fillForm(const core::PatternFormTexts& t) {
    filling_ = true;
    auto set = [&](PatternField f, const std::string& text) {
        fields_.at(f).edit->setText(Text(text));
    };
    set(PatternField::Steps, t.steps);
    set(PatternField::AllowanceLeft, t.allowanceLeft);
    set(PatternField::AllowanceRight, t.allowanceRight);
    set(PatternField::AllowanceBottom, t.allowanceBottom);
    set(PatternField::AllowanceTop, t.allowanceTop);
    CHK_Spitze->setChecked(t.withTip);
    CHK_HalbeBahn->setChecked(t.halfGore);
    set(PatternField::SheetWidth, t.sheetWidth);
    set(PatternField::SheetHeight, t.sheetHeight);
    set(PatternField::RollWidth, t.rollWidth);
    set(PatternField::Overlap, t.overlap);
    set(PatternField::MassPerSquareMetre, t.massPerSquareMetre);
    set(PatternField::PaperRollWidth, t.paperRollWidth);
    set(PatternField::Margin, t.margin);
    set(PatternField::TileOverlap, t.tileOverlap);
    set(PatternField::OutsideTemperature, t.outsideTemperature);
    set(PatternField::InsideTemperature, t.insideTemperature);

    // The preset that matches the values, else the user's own sheet or roll.
    int material = 0;
    // Without a cut material the combo shows entry 0, "Ohne Zuschnitt".
    if (t.material != MaterialKind::None) {
        // The starting guess is the own sheet (4) or own roll (5). A preset replaces it only on an
        // exact match.
        material = t.material == MaterialKind::Sheet ? 4 : 5;
        // The texts just set are read back as numbers, so the comparison uses the values as this
        // locale reads them.
        const core::PatternFormReading reading = core::ReadPatternForm(t, locale_);
        const core::pattern::Material& m = reading.values.pattern.material;
        for (int i = 0; i < static_cast<int>(std::size(kMaterials)); ++i) {
            const MaterialChoice& c = kMaterials[i];
            if (!c.preset || c.kind != m.kind || c.massPerSquareMetre != m.massPerSquareMetre)
                continue;
            // For example, a sheet of 500 × 750 mm at 20 g/m² selects entry 1, while the same
            // sheet at 25 g/m² stays at entry 4. A roll compares only its width.
            const bool sizeFits = c.kind == MaterialKind::Sheet
                                      ? c.width == m.sheetWidth && c.height == m.sheetHeight
                                      : c.width == m.rollWidth;
            if (sizeFits) material = i;
        }
    }
    // Setting the index raises currentIndexChanged, and materialChosen ignores it while filling_
    // is set.
    CBO_Material->setCurrentIndex(material);
    CBO_Papier->setCurrentIndex(static_cast<int>(t.paper));
    filling_ = false;
    // The enabled states are set after filling_ is cleared, from the entries just chosen.
    updateEnabledFields();
}

// Loads a whole set of values, then computes once after all fields are filled.
void SchnittMuster::setSettings(const core::PatternFormValues& values) {
    fillForm(core::PatternFormTextsOf(values, locale_));
    recompute();
}

void SchnittMuster::materialChosen(int index) {
    // An index of -1 means no entry is current; it is ignored.
    if (filling_ || index < 0) return;
    const MaterialChoice& c = kMaterials[index];
    if (c.preset) {
        // filling_ is set around the writes below, so the width, height and mass writes do not
        // start three computations; one runs at the end.
        filling_ = true;
        const QString width = Text(core::DisplayText(c.width, locale_));
        fields_
            .at(c.kind == MaterialKind::Sheet ? PatternField::SheetWidth : PatternField::RollWidth)
            .edit->setText(width);
        // Only a sheet has a height; a roll preset leaves the height field as it was.
        if (c.kind == MaterialKind::Sheet) {
            fields_.at(PatternField::SheetHeight)
                .edit->setText(Text(core::DisplayText(c.height, locale_)));
        }
        fields_.at(PatternField::MassPerSquareMetre)
            .edit->setText(Text(core::DisplayText(c.massPerSquareMetre, locale_)));
        filling_ = false;
    }
    updateEnabledFields();
    recompute();
}

// Only the enabled fields and the results depend on the paper choice.
void SchnittMuster::paperChosen(int) {
    if (filling_) return;
    updateEnabledFields();
    recompute();
}

// Sheet size is editable only for an own sheet and roll width only for an own roll. Overlap is
// editable whenever material is cut, paper roll width only for "Rolle" paper, and the top
// allowance only without a tip.
void SchnittMuster::updateEnabledFields() {
    const MaterialChoice& c = kMaterials[std::max(0, CBO_Material->currentIndex())];
    const bool own = !c.preset;
    fields_.at(PatternField::SheetWidth).edit->setEnabled(own && c.kind == MaterialKind::Sheet);
    fields_.at(PatternField::SheetHeight).edit->setEnabled(own && c.kind == MaterialKind::Sheet);
    fields_.at(PatternField::RollWidth).edit->setEnabled(own && c.kind == MaterialKind::Roll);
    fields_.at(PatternField::Overlap).edit->setEnabled(c.kind != MaterialKind::None);
    fields_.at(PatternField::PaperRollWidth)
        .edit->setEnabled(CBO_Papier->currentIndex() == static_cast<int>(PaperKind::Roll));
    fields_.at(PatternField::AllowanceTop).edit->setEnabled(!CHK_Spitze->isChecked());
}

void SchnittMuster::markProblems(const std::vector<core::FieldProblem>& problems) {
    // All marks are cleared first, so a field that was fixed loses its red background and reason.
    for (auto& [field, f] : fields_) {
        QPalette p = f.edit->palette();
        p.setColor(QPalette::Base, Qt::white);
        f.edit->setPalette(p);
        f.reason->clear();
    }
    // Each problem colours its edit and shows its reason beside it.
    for (const core::FieldProblem& problem : problems) {
        const Field& f = fields_.at(problem.field);
        QPalette p = f.edit->palette();
        p.setColor(QPalette::Base, QColor(kProblemField));
        f.edit->setPalette(p);
        f.reason->setText(Text(problem.reason));
    }
}

// The steps run in order: read the form, check the paper, build the pattern, build the summary,
// then update the views. Any failure clears usable_ and returns early.
void SchnittMuster::recompute() {
    if (filling_) return;
    updateEnabledFields();
    core::PatternFormReading reading = core::ReadPatternForm(formTexts(), locale_);
    if (reading.problems.empty()) {
        // The paper is checked only when every field reads, so it never adds to problems that are
        // already shown.
        if (auto paper = ui::PaperFieldProblem(reading.values.paper)) {
            reading.problems.push_back(*paper);
        }
    }
    markProblems(reading.problems);
    LBL_Fehler->hide();
    if (!reading.problems.empty()) {
        usable_ = false;
        // A failure leaves pattern_ and good_ unchanged, so printing and export keep using the
        // last good pattern.
        return;  // the preview and the summary keep the last good state
    }

    auto built = core::pattern::BuildPattern(state_, reading.values.pattern, locale_);
    if (!built.ok()) {
        usable_ = false;
        // A calculation error that names the steps input also marks that field, with the same
        // message as the error label.
        if (const auto field = FieldOf(built.error().field)) {
            markProblems({{*field, Std(ui::CalcErrorMessage(built.error()))}});
        }
        LBL_Fehler->setText(ui::CalcErrorMessage(built.error()));
        LBL_Fehler->show();
        return;
    }
    // The summary needs the built pattern, the balloon volume from state_ and the two lift
    // temperatures.
    const auto summary = core::BuildPatternSummary(
        built.value(), reading.values.pattern, state_.Volume, reading.values.temperatures, locale_);
    if (!summary.ok()) {
        usable_ = false;
        LBL_Fehler->setText(ui::CalcErrorMessage(summary.error()));
        LBL_Fehler->show();
        return;
    }

    // good_ holds the values of the last successful computation, and print and export use them
    // rather than the texts in the fields.
    good_ = reading.values;
    usable_ = true;
    pattern_ = std::move(built.value());
    PIC_Muster->setPattern(*pattern_);
    QStringList lines;
    for (const std::string& line : summary.value().lines) lines << Text(line);
    LBL_Zusammenfassung->setText(lines.join('\n'));
    LBL_Nutzlast->setText(Text(summary.value().payloadLine));
    // A negative payload is shown in red.
    ui::SetColors(LBL_Nutzlast, ui::kWhite,
                  summary.value().payloadNegative ? QRgb(0xD00000) : ui::kBlack);
    // settingsChanged is raised only after a successful computation, never for input that does not
    // read.
    emit settingsChanged();
}

// Exports the last good pattern with the settings it was built from; an empty text means success.
QString SchnittMuster::exportTo(const QString& path) const {
    if (!pattern_) return QStringLiteral("Es gibt noch kein Schnittmuster zum Exportieren.");
    return ui::WritePatternFile(path, {*pattern_, good_.pattern, design_, locale_}, good_.paper);
}

// The result is 0 when there is no pattern yet or the printer's paper cannot be tiled.
int SchnittMuster::pageCountOn(const QPrinter& printer) const {
    core::pattern::PaperSettings paper;
    if (!pattern_ || !ui::PaperOfPrinter(printer, good_.paper, paper)) return 0;
    return ui::PatternPageCount({*pattern_, good_.pattern, design_, locale_}, paper);
}

// Returns an empty text on success, otherwise a message that printClicked shows.
QString SchnittMuster::printOn(QPrinter& printer) const {
    if (!pattern_) return QStringLiteral("Es gibt noch kein Schnittmuster zum Drucken.");
    core::pattern::PaperSettings paper;
    if (!ui::PaperOfPrinter(printer, good_.paper, paper)) {
        return QStringLiteral(
                   "Das Papierformat „%1“ kann nicht gekachelt werden. Bitte A4, A3, "
                   "A2, A1, A0 oder Letter wählen.")
            .arg(printer.pageLayout().pageSize().name());
    }
    return ui::PrintPattern(printer, {*pattern_, good_.pattern, design_, locale_}, paper);
}

// Does nothing until a pattern exists. The print dialog starts at A4.
void SchnittMuster::printClicked() {
    if (!pattern_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("1:1 drucken"));
    if (dialog.exec() != QDialog::Accepted) return;
    const int pages = pageCountOn(printer);
    // A count of 0 skips the question, and printOn then reports the paper it cannot tile.
    if (pages > kAskAbovePages &&
        QMessageBox::question(
            this, QStringLiteral("1:1 drucken"),
            QStringLiteral("Der Druck hat %1 Seiten. Trotzdem drucken?").arg(pages)) !=
            QMessageBox::Yes) {
        return;
    }
    const QString problem = printOn(printer);
    if (!problem.isEmpty()) QMessageBox::warning(this, QStringLiteral("1:1 drucken"), problem);
}

void SchnittMuster::exportClicked() {
    if (!pattern_) return;
    const QString suggested = QStringLiteral("schnittmuster.pdf");
    QString path;
    // When savePathLookup_ is set it replaces the file dialog and is given the suggested name.
    if (savePathLookup_) {
        path = savePathLookup_(suggested);
    } else {
        QString filter;
        path = QFileDialog::getSaveFileName(
            this, QStringLiteral("Schnittmuster exportieren"), suggested,
            QStringLiteral("PDF, gekachelt (*.pdf);;SVG (*.svg);;DXF (*.dxf)"), &filter);
        // A name typed without an extension takes the chosen filter's.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
            path += filter.contains("*.svg")   ? QStringLiteral(".svg")
                    : filter.contains("*.dxf") ? QStringLiteral(".dxf")
                                               : QStringLiteral(".pdf");
        }
    }
    if (path.isEmpty()) return;
    const QString problem = exportTo(path);
    if (!problem.isEmpty()) QMessageBox::warning(this, QStringLiteral("Exportieren"), problem);
}

// Every close through done, whether by accept or reject, stores the current size for the next
// opening.
void SchnittMuster::done(int result) {
    QSettings("Ballonschnitt", "Ballonschnitt").setValue(kSizeKey, size());
    QDialog::done(result);
}
