// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_window.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QTabWidget>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <memory>

#include "core/air_lift.h"
#include "core/pattern/envelope_side_view.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern_summary.h"
#include "core/pattern/shape_settings.h"
#include "core/pattern/shape_side_view.h"
#include "core/pattern/shape_table.h"
#include "core/pattern/shapes.h"
#include "io/visible_text.h"
#include "job/profile_file.h"
#include "texts/colour_plan_window_texts.h"
#include "texts/error_texts.h"
#include "texts/fabric_texts.h"
#include "texts/pattern_profile_texts.h"
#include "texts/pattern_texts.h"
#include "texts/pattern_window_texts.h"
#include "texts/report_print_texts.h"
#include "texts/save_file_texts.h"
#include "texts/setting_texts.h"
#include "texts/shape_table_texts.h"
#include "texts/shape_texts.h"
#include "ui/language_menu.h"
#include "ui/pattern/envelope_view.h"
#include "ui/pattern/fabric_list.h"
#include "ui/pattern/layout_runner.h"
#include "ui/pattern/pattern_export_dialogs.h"
#include "ui/pattern/pattern_form_widget.h"
#include "ui/pattern/pattern_output.h"
#include "ui/pattern/pattern_preview.h"
#include "ui/pattern/plan_export_dialog.h"
#include "ui/pattern/plan_preview.h"
#include "ui/pattern/profile_loader.h"
#include "ui/pattern/side_view_preview.h"
#include "ui/screen_fit.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/focus_mark.h"
#include "ui/widgets/language_follower.h"
#include "ui/widgets/layout_tab_order.h"
#include "ui/widgets/window_keys.h"
#include "writers/pattern_file.h"

namespace ui {
namespace {

using core::InputField;
using core::pattern::MaterialKind;

// The window's look: the program's colours, a white preview, figures that are not the
// fields' in grey.
constexpr QRgb kDisabledText = 0x404040;
constexpr QRgb kStaleText = 0x707070;
constexpr QSize kDefaultSize(1100, 760);
const char* const kSizeKey = "SchnittMuster/Groesse";
// Building a pattern takes longer the more pieces it has: the default design on tissue
// sheets (26 pieces a gore) about 5 ms, on a 300 mm roll (42 pieces) about 25 ms. From this
// many pieces a gore on, the next pattern is built in the worker, so that a keystroke still
// shows within a frame.
constexpr std::size_t kPiecesBuiltInWorker = 32;

void Caption(QWidget* widget) { ui::SetColors(widget, ui::kWindowColor, ui::kWhite); }

// One change of the colour plan: `apply` puts its inputs in force. Edits in a row of one
// fabric's name or mass (the same `mergeKey`) are one step, not one step a keystroke.
template <class Inputs>
class PlanEdit : public QUndoCommand {
  public:
    PlanEdit(Inputs before, Inputs after, int mergeKey, std::function<void(const Inputs&)> apply)
        : before_(std::move(before)),
          after_(std::move(after)),
          mergeKey_(mergeKey),
          apply_(std::move(apply)) {}
    void undo() override { apply_(before_); }
    void redo() override { apply_(after_); }
    int id() const override { return mergeKey_ < 0 ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const PlanEdit*>(other);
        if (next->mergeKey_ != mergeKey_) return false;
        after_ = next->after_;
        return true;
    }

  private:
    Inputs before_, after_;
    int mergeKey_;
    std::function<void(const Inputs&)> apply_;
};

// Where an edit changed one fabric's name alone or its mass alone: 2 × its index, + 1 for
// the mass; else −1.
int FieldEditOf(const std::vector<core::pattern::Fabric>& before,
                const std::vector<core::pattern::Fabric>& after) {
    if (before.size() != after.size()) return -1;
    int changed = -1;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        const bool name = before[i].name != after[i].name;
        const bool mass = before[i].massPerSquareMetre != after[i].massPerSquareMetre;
        if (changed >= 0 || before[i].colour != after[i].colour || name == mass) return -1;
        changed = 2 * static_cast<int>(i) + (mass ? 1 : 0);
    }
    return changed;
}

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
    // The language menu, where the geometry window has its menus.
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName("MenuBar");
    ui::AddLanguageMenu(menuBar);
    outer->setMenuBar(menuBar);
    outer->addWidget(ui::ScrollingWhereTooSmall(columns), 1);
    outer->addLayout(buildButtons());

    // The envelope depends on the design only.
    const auto side = core::BuildEnvelopeSideView(state_, locale_);
    if (side.ok()) {
        designSideView_ = side.value();
        PIC_Ballon->setView(side.value());
    }

    runner_ = new ui::LayoutRunner(
        [this](core::Result<job::PatternStage> stage) { patternBuilt(std::move(stage)); },
        [this](core::Result<job::Outputs> outcome) { layoutDone(std::move(outcome)); }, this);

    opened_.pattern.steps = steps;
    form_->fill(core::PatternFormTextsOf(opened_, locale_));
    connect(form_, &PatternFormWidget::edited, this, &PatternWindow::recompute);

    // The plan's history: painting and the fabrics, undone and redone wherever the focus is,
    // but a field keeps its own Ctrl+Z for what is typed into it.
    planHistory_ = new QUndoStack(this);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated,
            planHistory_, &QUndoStack::undo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, planHistory_, &QUndoStack::redo);
    }

    // Long summary lines wrap rather than widen the window.
    for (QLabel* label : {LBL_Zusammenfassung, LBL_Nutzlast}) label->setWordWrap(true);
    // By keyboard: Tab goes as the eye does, the focus always shows, and the keys a form of
    // fields under tabs needs.
    ui::SetTabOrderFromLayout(this);
    new ui::FocusMark(this);
    new ui::WindowKeys(this, TAB_Vorschau);

    recompute();
    new ui::LanguageFollower(this, [this] { retranslate(); });
    const QSize remembered =
        QSettings("Ballonschnitt", "Ballonschnitt").value(kSizeKey, kDefaultSize).toSize();
    ui::FitToScreen(this, remembered.isValid() ? remembered : kDefaultSize);
}

PatternWindow::~PatternWindow() { runner_->stop(); }

// Settings on the left, in a scroll area so that a small screen still reaches them all.
QWidget* PatternWindow::buildForm() {
    form_ = new ui::PatternFormWidget(locale_);
    // "Profil laden…" under the shape's choice, shown while "Eigenes Profil" is chosen.
    profileLoader_ = new ui::ProfileLoader;
    profileLoader_->setObjectName("BOX_Profil");
    profileLoader_->hide();
    form_->addUnderShapeChoice(profileLoader_);
    connect(profileLoader_, &ui::ProfileLoader::fileChosen, this, &PatternWindow::loadProfile);
    fabricList_ = new ui::FabricList(locale_);
    form_->addUnderMaterial(fabricList_);
    connect(fabricList_, &ui::FabricList::fabricsEdited, this, &PatternWindow::fabricsEdited);
    auto* scroll = new QScrollArea;
    formScroll_ = scroll;
    scroll->setWidget(form_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(form_->sizeHint().width() + 20);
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
    PIC_3D = new ui::EnvelopeView;
    PIC_3D->setObjectName("PIC_3D");
    TAB_Vorschau->addTab(PIC_3D, texts::EnvelopeTab());
    connect(TAB_Vorschau, &QTabWidget::currentChanged, this, [this] {
        if (TAB_Vorschau->currentWidget() == PIC_3D) showEnvelope();
    });
    connect(PIC_3D, &ui::EnvelopeView::panelClicked, this, &PatternWindow::paint);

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
    runningText->setObjectName("LBL_ZuschnittLaeuft");
    Caption(runningText);
    LBL_ZuschnittLaeuft = runningText;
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

    LBL_FarbplanBeiseite = new QLabel;
    LBL_FarbplanBeiseite->setObjectName("LBL_FarbplanBeiseite");
    LBL_FarbplanBeiseite->setWordWrap(true);
    ui::SetColors(LBL_FarbplanBeiseite, ui::kWhite, 0xC00000);
    LBL_FarbplanBeiseite->hide();

    auto* summary = new QWidget;
    ui::SetColors(summary, ui::kWhite, ui::kBlack);
    auto* summaryLayout = new QVBoxLayout(summary);
    LBL_Zusammenfassung = new QLabel;
    LBL_Zusammenfassung->setObjectName("LBL_Zusammenfassung");
    LBL_Zusammenfassung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LBL_Zusammenfassung->setWordWrap(true);  // its lift line is long
    LBL_Nutzlast = new QLabel;
    LBL_Nutzlast->setObjectName("LBL_Nutzlast");
    QFont bold = LBL_Nutzlast->font();
    bold.setBold(true);
    LBL_Nutzlast->setFont(bold);
    LBL_Auftrieb = new QLabel;
    LBL_Auftrieb->setObjectName("LBL_Auftrieb");
    LBL_Auftrieb->setWordWrap(true);
    // The payload follows the lift it comes from; the tooltip says which lift that is.
    for (QLabel* label : {LBL_Zusammenfassung, LBL_Auftrieb, LBL_Nutzlast}) {
        ui::SetColors(label, ui::kWhite, ui::kBlack);
        label->setToolTip(texts::LiftFiguresToolTip());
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
    right->addWidget(LBL_FarbplanBeiseite);
    right->addWidget(summary);
    return right;
}

QLayout* PatternWindow::buildButtons() {
    CMD_Drucken = new QPushButton(texts::PrintButton());
    CMD_Drucken->setObjectName("CMD_Drucken");
    CMD_Exportieren = new QPushButton(texts::ExportButton());
    CMD_Exportieren->setObjectName("CMD_Exportieren");
    CMD_Zuschnittplan = new QPushButton(texts::PlanExportButton());
    CMD_Zuschnittplan->setObjectName("CMD_Zuschnittplan");
    CMD_Schliessen = new QPushButton(texts::CloseButton());
    CMD_Schliessen->setObjectName("CMD_Schliessen");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b :
         {CMD_Einpassen, CMD_Drucken, CMD_Exportieren, CMD_Zuschnittplan, CMD_Schliessen}) {
        ui::SetColors(b, ui::kButtonColor, ui::kBlack);
        QPalette p = b->palette();
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(kDisabledText));
        b->setPalette(p);
        b->setAutoDefault(false);
    }
    buttons->addWidget(CMD_Drucken);
    buttons->addWidget(CMD_Exportieren);
    buttons->addWidget(CMD_Zuschnittplan);
    buttons->addWidget(CMD_Schliessen);
    connect(CMD_Drucken, &QPushButton::clicked, this, &PatternWindow::printClicked);
    connect(CMD_Exportieren, &QPushButton::clicked, this, &PatternWindow::exportClicked);
    connect(CMD_Zuschnittplan, &QPushButton::clicked, this, &PatternWindow::planExportClicked);
    connect(CMD_Schliessen, &QPushButton::clicked, this, &QDialog::accept);
    return buttons;
}

void PatternWindow::setProfile(std::vector<core::pattern::MeridianPoint> points,
                               const QString& source) {
    profile_ = std::move(points);
    profileSource_ = source;
    profileLines_.clear();
    profileFileName_.clear();
    profileLoader_->showSource(profile_.empty() ? texts::NoProfileLoaded()
                                                : texts::ProfileOfDesign());
    recompute();
}

void PatternWindow::loadProfile(const QString& path) {
    const QString name = io::VisibleText(QFileInfo(path).fileName());
    job::ProfileFileRead read = job::ReadProfileFile(path);
    if (const auto* failed = std::get_if<io::ReadError>(&read)) {
        profileLoader_->showProblem(failed->cause == io::ReadCause::TooLarge
                                        ? texts::ProfileFileTooLarge(name)
                                        : texts::ProfileFileNotOpened(name, failed->cause));
        return;
    }
    if (const auto* refused = std::get_if<core::CalcError>(&read)) {
        profileLoader_->showProblem(texts::ProfileMessage(texts::ProfileFileSource(name), *refused,
                                                          locale_, texts::ProfilePlace::Line));
        return;
    }
    job::ProfileFile& file = std::get<job::ProfileFile>(read);
    profile_ = std::move(file.points);
    profileLines_ = std::move(file.lines);
    profileSource_ = texts::ProfileFileSource(name);
    profileLoader_->showSource(texts::ProfileFileShown(name));
    profileFileName_ = name;
    recompute();
}

void PatternWindow::setSettings(const core::PatternFormValues& values) {
    // A design that opens is drawn from its own values: where one of them is refused, the
    // rest still shows, never the window's defaults from before.
    runner_->stop();
    pattern_.reset();
    outputs_.reset();
    patternPending_ = false;
    opened_ = values;
    planPattern_ = values.pattern.colours;
    form_->fill(core::PatternFormTextsOf(values, locale_));
    recompute();
}

void PatternWindow::recompute() {
    form_->updateEnabledFields();
    core::PatternFormReading reading = core::ReadPatternForm(form_->texts(), locale_);
    // The plan's pattern chosen in the form is a step of the plan's history; putting it in
    // force recomputes.
    if (reading.values.pattern.colours != planPattern_) {
        PlanInputs next = planInputs();
        next.pattern = reading.values.pattern.colours;
        changePlan(std::move(next));
        return;
    }
    kept_ = reading.values;
    form_->markProblems(reading.problems);
    LBL_Fehler->hide();
    const bool profileChosen = reading.values.shape.kind == core::pattern::ShapeKind::Profile;
    profileLoader_->setVisible(profileChosen);
    profileMissing_ = profileChosen && profile_.empty();
    QString stale;  // why the figures shown are not those of the fields
    if (profileMissing_) {
        // Nothing to build until a profile is loaded; the last pattern stays, grey.
        stale = texts::NoProfileLoaded();
    } else if (!reading.problems.empty()) {
        stale = texts::SettingMessage(reading.problems.front(), locale_);
        // A design that opens with a refused value has no good state yet: it is drawn with
        // the table's defaults in the refused fields, marked like a value typed afterwards.
        if (!pattern_) {
            core::PatternFormValues values = reading.values;
            for (const core::CalcError& problem : reading.problems) {
                core::pattern::SetValue(values, problem.field,
                                        core::pattern::RowOf(problem.field).fallback);
            }
            if (!showState(values).isEmpty()) form_->markProblems(reading.problems);
        }
    } else {
        stale = showState(reading.values);
        if (!stale.isEmpty()) {
            // A setting the geometry refuses is marked like one the form refuses, and kept too.
            LBL_Fehler->setText(stale);
            LBL_Fehler->show();
        }
    }
    staleReason_ = stale;
    markStale(stale);
    showShapeLines();
    if (stale.isEmpty() && !patternPending_) emit settingsChanged();
}

job::PatternJob PatternWindow::jobOf(const core::PatternFormValues& values) const {
    return job::PatternJob{design_, locale_, values, profile_, fabrics_, painted_};
}

bool PatternWindow::buildsInWorker(const job::PatternJob& job) const {
    return job.settings.pattern.material.kind != MaterialKind::None && pattern_ &&
           pattern_->pieces.size() >= kPiecesBuiltInWorker;
}

QString PatternWindow::showState(const core::PatternFormValues& values) {
    // The design comes from its five inputs, every other shape from the form; both give the
    // pattern, the shape's sizes and the physical lift, the same way the command line does.
    const job::PatternJob job = jobOf(values);
    if (buildsInWorker(job)) {
        startInWorker(values);
        return {};
    }
    auto stage = job::BuildPatternStage(job);
    if (!stage.ok()) return refuse(stage.error());
    const auto summary = job::SummaryOf(job, stage.value().pattern, *stage.value().shape);
    if (!summary.ok()) return texts::CalcErrorMessage(summary.error());

    patternPending_ = false;
    showPattern(values, stage.value());
    // The layout first: the summary counts the plan pages only once it stands.
    startLayout(job, std::move(stage.value()));
    showSummaryOf(*pattern_);
    return {};
}

// The figures turn grey (markStale) and stay as they are; the pattern and its layout come
// from the worker.
void PatternWindow::startInWorker(const core::PatternFormValues& values) {
    patternPending_ = true;
    pendingValues_ = values;
    outputs_.reset();
    PIC_Zuschnitt->setHint({});
    layoutEnd_ = LayoutEnd::Pending;
    BOX_ZuschnittLaeuft->show();
    runner_->start(jobOf(values));
}

QString PatternWindow::refuse(const core::CalcError& error) {
    const InputField field = error.field;
    if (form_->hasField(field)) {
        form_->markProblems({error});
        core::pattern::SetValue(kept_, field, core::pattern::ValueOf(opened_, field));
    }
    if (field == InputField::GoreCount && error.bound == core::RangeBound::Maximum) {
        // The count is typed in the geometry window: its refusal stands with the design.
        const QString reason = texts::TooManyGoresForAPattern(QString::fromStdString(error.text),
                                                              QString::number(error.limit));
        LBL_Entwurf->setText(texts::DesignRefused(texts::DesignShown(design_, locale_), reason));
        return reason;
    }
    if (field != InputField::Profile) return texts::CalcErrorMessage(error);
    // A loaded file's points are named by its lines, a design's by their number in its list.
    const bool file = !profileLines_.empty();
    const auto place = file ? texts::ProfilePlace::Line : texts::ProfilePlace::Point;
    const core::CalcError named = file ? job::InFileLines(error, profileLines_) : error;
    return profileSource_.isEmpty() ? texts::ProfileProblem(named, locale_, place)
                                    : texts::ProfileMessage(profileSource_, named, locale_, place);
}

void PatternWindow::showPattern(const core::PatternFormValues& values,
                                const job::PatternStage& stage) {
    const bool design = values.shape.kind == core::pattern::ShapeKind::Design;
    good_ = values;
    shape_ = stage.shape;
    showTable(design);
    // The "Ballon" tab shows the shape the pattern is cut for.
    if (!design) {
        PIC_Ballon->setView(core::pattern::BuildShapeSideView(*shape_, locale_));
        sideViewOfDesign_ = false;
    } else if (!sideViewOfDesign_ && designSideView_) {
        PIC_Ballon->setView(*designSideView_);
        sideViewOfDesign_ = true;
    }
    pattern_ = stage.pattern;
    PIC_Muster->setPattern(*pattern_);
    std::vector<core::pattern::Rgb> fabrics;
    for (const core::pattern::Fabric& fabric : stage.colours.fabrics) {
        fabrics.push_back(fabric.colour);
    }
    envelopeColours_ = core::pattern::PlanColours(std::move(fabrics), stage.colours.grid);
    envelopeStale_ = true;
    if (TAB_Vorschau->currentWidget() == PIC_3D) showEnvelope();
    colours_ = stage.colours;
    // The one default fabric has the table's mass.
    if (fabrics_.empty()) fabricList_->setFabrics({}, values.pattern.material.massPerSquareMetre);
    showPaintedPlanNote();
}

void PatternWindow::setColourPlan(std::vector<core::pattern::Fabric> fabrics,
                                  core::pattern::FabricGrid painted) {
    planHistory_->clear();
    keptAside_.clear();
    applyPlan({std::move(fabrics), std::move(painted), planPattern_});
}

bool PatternWindow::paintedPlanAside() const {
    return !painted_.empty() && colours_.setAside.has_value();
}

void PatternWindow::changePlan(PlanInputs next) {
    PlanInputs now = planInputs();
    if (next == now) return;
    const int key = now.painted == next.painted ? FieldEditOf(now.fabrics, next.fabrics) : -1;
    planHistory_->push(
        new PlanEdit<PlanInputs>(std::move(now), std::move(next), key,
                                 [this](const PlanInputs& inputs) { applyPlan(inputs); }));
}

// Through the one job path, as an edit of a field: where a field is red, the plan waits in
// the job until the settings can be used again.
void PatternWindow::applyPlan(const PlanInputs& inputs) {
    fabrics_ = inputs.fabrics;
    painted_ = inputs.painted;
    fabricList_->setFabrics(fabrics_, wanted().pattern.material.massPerSquareMetre);
    if (inputs.pattern != planPattern_) {
        planPattern_ = inputs.pattern;
        core::PatternFormTexts shown = form_->texts();
        if (shown.base.pattern.colours != planPattern_) {
            shown.base.pattern.colours = planPattern_;
            form_->fill(shown);
        }
    }
    recompute();
}

// A fabric taken out: the painted panels of the fabrics after it keep their fabric, its own
// panels go to the first fabric.
void PatternWindow::fabricsEdited(const std::vector<core::pattern::Fabric>& fabrics, int removed) {
    core::pattern::FabricGrid painted = painted_;
    if (removed >= 0) {
        for (auto& gore : painted) {
            for (int& fabric : gore) {
                if (fabric == removed) {
                    fabric = 0;
                } else if (fabric > removed) {
                    --fabric;
                }
            }
        }
    }
    changePlan({fabrics, std::move(painted), planPattern_});
}

void PatternWindow::paint(int gore, std::size_t piece, Qt::KeyboardModifiers keys) {
    if (!pattern_ || patternPending_ || !usable_) return;
    askAboutPaintedPlan();
    if (patternPending_ || !usable_) return;
    // Painting starts from the plan in force.
    core::pattern::FabricGrid grid = colours_.grid;
    if (gore < 1 || gore > static_cast<int>(grid.size()) ||
        piece >= grid[static_cast<std::size_t>(gore) - 1].size() ||
        piece >= pattern_->pieces.size()) {
        return;
    }
    const int fabric = fabricList_->current();
    const int row = core::pattern::RowOfPiece(pattern_->pieces[piece].id);
    for (std::size_t g = 0; g < grid.size(); ++g) {
        for (std::size_t p = 0; p < grid[g].size(); ++p) {
            const bool hit = keys.testFlag(Qt::ShiftModifier)
                                 ? core::pattern::RowOfPiece(pattern_->pieces[p].id) == row
                             : keys.testFlag(Qt::ControlModifier)
                                 ? static_cast<int>(g) == gore - 1
                                 : static_cast<int>(g) == gore - 1 && p == piece;
            if (hit) grid[g][p] = fabric;
        }
    }
    if (grid == colours_.grid && !paintedPlanAside()) return;
    changePlan({fabrics_, std::move(grid), planPattern_});
}

void PatternWindow::askAboutPaintedPlan() {
    if (!paintedPlanAside() || painted_ == keptAside_) return;
    const int gores = static_cast<int>(painted_.size());
    const int pieces = static_cast<int>(painted_.front().size());
    QMessageBox box(QMessageBox::Question, texts::PaintedPlanQuestionTitle(),
                    texts::PaintedPlanQuestion(gores, pieces), QMessageBox::NoButton, this);
    box.setObjectName("FarbplanFrage");
    QPushButton* drop = box.addButton(texts::DropPaintedPlanButton(), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(texts::KeepPaintedPlanButton(), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == drop) {
        changePlan({fabrics_, {}, planPattern_});
    } else {
        keptAside_ = painted_;
    }
}

void PatternWindow::showPaintedPlanNote() {
    const bool aside = paintedPlanAside();
    LBL_FarbplanBeiseite->setVisible(aside);
    if (aside) {
        LBL_FarbplanBeiseite->setText(texts::PaintedPlanSetAside(
            static_cast<int>(painted_.size()), static_cast<int>(painted_.front().size())));
    }
}

void PatternWindow::showPlanPreview() {
    if (!outputs_) return;
    if (outputs_->plan) {
        PIC_Zuschnitt->setPlan(*outputs_->plan);  // each fabric's, with several
    } else {
        PIC_Zuschnitt->setPlan(outputs_->pattern.pieces, outputs_->layout, good_.pattern.material);
    }
}

void PatternWindow::showEnvelope() {
    if (!envelopeStale_ || !pattern_ || !shape_) return;
    envelopeStale_ = false;
    PIC_3D->setColours(envelopeColours_);
    PIC_3D->setEnvelope(shape_, std::make_shared<const core::pattern::Pattern>(*pattern_));
}

// The worker's pattern of the newest edit: shown as the sync path shows it, its layout
// follows from the same job. While the fields went red meanwhile it is the last good state,
// and the figures stay grey.
void PatternWindow::patternBuilt(core::Result<job::PatternStage> stage) {
    patternPending_ = false;
    const job::PatternJob job = jobOf(pendingValues_);
    const auto summary = stage.ok()
                             ? job::SummaryOf(job, stage.value().pattern, *stage.value().shape)
                             : core::Result<core::PatternSummary>(stage.error());
    if (!stage.ok() || !summary.ok()) {
        runner_->stop();
        BOX_ZuschnittLaeuft->hide();
        if (staleReason_.isEmpty()) {
            staleReason_ =
                stage.ok() ? texts::CalcErrorMessage(summary.error()) : refuse(stage.error());
            LBL_Fehler->setText(staleReason_);
            LBL_Fehler->show();
        }
        markStale(staleReason_);
        emit layoutFinished();
        return;
    }
    showPattern(pendingValues_, stage.value());
    showSummaryOf(*pattern_);
    markStale(staleReason_);
    if (staleReason_.isEmpty()) emit settingsChanged();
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
    if (outputs_ && outputs_->colours.several()) {
        lines << texts::ShoppingListHeading();
        for (const QString& line :
             texts::ShoppingListLines(outputs_->colours.fabrics, outputs_->colours.layouts,
                                      good_.pattern.material.kind, locale_)) {
            lines << QStringLiteral("  ") + line;
        }
    }
    LBL_Zusammenfassung->setText(lines.join('\n'));
    // The physical model takes a narrower range of temperatures than the table; outside it
    // the pattern stands and the line says why it has no figure. The payload is this lift's,
    // as the command line's.
    const core::LiftConditions conditions{good_.lift.outside, good_.lift.inside,
                                          good_.site.altitude, good_.site.humidity};
    const auto airLift =
        core::ComputeAirLift(conditions, shape_->Volume(), pattern.summary.massInAll, locale_);
    LBL_Auftrieb->setText(airLift.ok() ? texts::AirLiftLine(conditions, airLift.value(), locale_)
                                       : texts::CalcErrorMessage(airLift.error()));
    LBL_Nutzlast->setText(texts::PayloadLine(airLift, locale_));
    payloadNegative_ = airLift.ok() && airLift.value().payload < 0;
    showShapeLines();
}

void PatternWindow::showShapeLines() {
    if (profileMissing_) {
        form_->setShapeSizes(texts::NoProfileLoaded());
        LBL_Entwurf->setText(texts::ShapeLineWithoutProfile());
        return;
    }
    if (!shape_) return;
    form_->setShapeSizes(texts::ShapeSizesLine(*shape_, locale_));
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
        PIC_Zuschnitt->setHint(texts::PlanNeedsMaterial());
        BOX_ZuschnittLaeuft->hide();
        auto layout = job::LayOutStage(stage, job);
        if (layout.ok()) {
            outputs_ = job::FinishOutputs(job, std::move(stage), std::move(layout.value()));
        }
        return;
    }
    PIC_Zuschnitt->setHint({});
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
        showPlanPreview();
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
        // After a cancel or a failure: built and laid out again from the fields' settings.
        const core::PatternFormValues values = wanted();
        const job::PatternJob job = jobOf(values);
        if (patternPending_ || buildsInWorker(job)) {
            startInWorker(values);
            markStale(staleReason_);
        } else {
            auto stage = job::BuildPatternStage(job);
            if (!stage.ok()) {
                problem = texts::CalcErrorMessage(stage.error());
                return false;
            }
            startLayout(job, std::move(stage.value()));
            if (outputs_) return true;
        }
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
    problem = !usable_ ? CMD_Exportieren->toolTip()
              : layoutEnd_ == LayoutEnd::Failed
                  ? layoutProblem_
                  : texts::CalcErrorMessage(core::CalcError{core::ErrorKind::Cancelled, {}});
    return false;
}

// While a field is red the summary and the preview show the last good settings: the summary
// says so, and nothing is written from it. While the fields' pattern is built in the worker
// the figures are grey as well; export and print wait for it.
void PatternWindow::markStale(const QString& reason) {
    usable_ = reason.isEmpty() && pattern_.has_value();
    const QRgb text = usable_ && !patternPending_ ? ui::kBlack : kStaleText;
    ui::SetColors(LBL_Zusammenfassung, ui::kWhite, text);
    ui::SetColors(LBL_Auftrieb, ui::kWhite, text);
    ui::SetColors(LBL_Nutzlast, ui::kWhite,
                  text != ui::kBlack ? kStaleText
                  : payloadNegative_ ? QRgb(0xD00000)
                                     : ui::kBlack);
    LBL_Veraltet->setVisible(!usable_);
    LBL_Veraltet->setText(profileMissing_ ? texts::StaleWithoutProfile() : texts::StaleFigures());
    QString why;
    if (profileMissing_) {
        why = texts::LoadProfileFirst();
    } else if (!reason.isEmpty()) {
        why = texts::FixRedFieldFirst(reason);
    } else if (!pattern_) {
        why = texts::NoPatternYet();
    }
    for (QPushButton* button : {CMD_Drucken, CMD_Exportieren}) {
        button->setEnabled(usable_);
        button->setToolTip(why);
    }
    // The plan alone needs a material to lay out on.
    const bool material = wanted().pattern.material.kind != MaterialKind::None;
    CMD_Zuschnittplan->setEnabled(usable_ && material);
    CMD_Zuschnittplan->setToolTip(!why.isEmpty() ? why
                                  : material     ? QString()
                                                 : texts::PlanExportNeedsMaterial());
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
    QString problem;
    if (!awaitOutputs(nullptr, problem)) return problem;
    // After the wait: the paper settings are those of the pattern whose outputs stand.
    core::pattern::PaperSettings paper;
    if (!ui::PaperOfPrinter(printer, good_.paper, paper)) {
        return texts::PaperCannotBeTiled(printer.pageLayout().pageSize().name());
    }
    return ui::PrintPattern(printer, *outputs_, paper, progress);
}

bool PatternWindow::awaitOutputsShown(const QString& title) {
    if (outputs_) return true;
    const auto progress = ui::LayoutWaitDialog(this, title);
    QString problem;
    if (awaitOutputs(progress.get(), problem)) return true;
    if (!progress->wasCanceled()) QMessageBox::warning(this, title, problem);
    return false;
}

void PatternWindow::printClicked() {
    if (!usable_) return;
    askAboutPaintedPlan();
    QPrinter printer(QPrinter::HighResolution);
    if (!ui::ChoosePrinter(this, printer, wanted().paper.kind)) return;
    if (!awaitOutputsShown(texts::PrintTitle())) return;
    const int pages = ui::PagesInRange(printer, pageCountOn(printer));
    if (!ui::ConfirmPrint(this, pages, locale_)) return;
    ui::RunWithPageProgress(
        this, texts::PrintTitle(), texts::PagesGoToPrinter(), pages,
        [&](const writers::PageProgress& progress) { return printOn(printer, progress); });
}

void PatternWindow::exportClicked() {
    if (!usable_) return;
    askAboutPaintedPlan();
    const QString suggested = texts::ExportSuggestedFileName();
    const QString path =
        savePathLookup_ ? savePathLookup_(suggested) : ui::ChooseExportPath(this, suggested);
    if (path.isEmpty()) return;
    if (!awaitOutputsShown(texts::ExportTitle())) return;
    // Only the PDF has pages; SVG and DXF hold one drawing and are written in moments.
    int pages = 0;
    if (writers::FormatOfPath(path) == writers::PatternFormat::Pdf) {
        pages = ui::PatternPageCount(*outputs_, good_.paper);
        if (!ui::ConfirmExport(this, pages, locale_)) return;
    }
    ui::RunWithPageProgress(
        this, texts::ExportTitle(), texts::PatternBeingWritten(), pages,
        [&](const writers::PageProgress& progress) { return exportTo(path, progress); });
}

QString PatternWindow::exportPlanTo(const QString& path) {
    if (!pattern_) return texts::NoPatternToExport();
    if (!usable_) return CMD_Zuschnittplan->toolTip();
    const auto format = writers::FormatOfPath(path);
    if (format != writers::PatternFormat::Svg && format != writers::PatternFormat::Dxf) {
        return texts::UnknownPlanFileSuffix(io::VisibleText(QFileInfo(path).fileName()));
    }
    QString problem;
    if (!awaitOutputs(nullptr, problem)) return problem;
    // The same plan and writer as --plan; none without material.
    if (!outputs_->plan) return texts::PlanExportNeedsMaterial();
    return texts::SaveMessage(writers::WritePlanFile(path, *outputs_->plan, good_.paper.dxfUnit));
}

void PatternWindow::planExportClicked() {
    if (!CMD_Zuschnittplan->isEnabled()) return;
    askAboutPaintedPlan();
    const QString path = ui::ChoosePlanPath(this);
    if (path.isEmpty()) return;
    if (!awaitOutputsShown(texts::PlanExportDialogTitle())) return;
    const QString problem = exportPlanTo(path);
    if (!problem.isEmpty()) QMessageBox::warning(this, texts::PlanExportDialogTitle(), problem);
}

// The words of the language now. The summary, the table and the shape's lines are worded
// again from the pattern shown and its layout; neither is computed again, and every field
// keeps what it holds.
void PatternWindow::retranslate() {
    setWindowTitle(texts::PatternWindowTitle());
    TAB_Vorschau->setTabText(TAB_Vorschau->indexOf(PIC_Muster), texts::PatternTab());
    TAB_Vorschau->setTabText(TAB_Vorschau->indexOf(PIC_Ballon), texts::SideViewTab());
    TAB_Vorschau->setTabText(TAB_Vorschau->indexOf(PIC_Zuschnitt), texts::PlanTab());
    TAB_Vorschau->setTabText(TAB_Vorschau->indexOf(PIC_3D), texts::EnvelopeTab());
    TAB_Vorschau->setTabText(TAB_Vorschau->indexOf(LST_Tabelle), texts::TableTab());
    CMD_Einpassen->setText(texts::FitButton());
    CMD_Einpassen->setToolTip(texts::FitButtonToolTip());
    LBL_ZuschnittLaeuft->setText(texts::LayoutRunning());
    CMD_ZuschnittAbbrechen->setText(texts::CancelDialogButton());
    for (QLabel* label : {LBL_Zusammenfassung, LBL_Auftrieb, LBL_Nutzlast}) {
        label->setToolTip(texts::LiftFiguresToolTip());
    }
    CMD_Drucken->setText(texts::PrintButton());
    CMD_Exportieren->setText(texts::ExportButton());
    CMD_Zuschnittplan->setText(texts::PlanExportButton());
    CMD_Schliessen->setText(texts::CloseButton());
    LBL_Zeiger->setText(QStringLiteral(" "));
    profileLoader_->rewordSource(profile_.empty() ? texts::NoProfileLoaded()
                                 : profileFileName_.isEmpty()
                                     ? texts::ProfileOfDesign()
                                     : texts::ProfileFileShown(profileFileName_));
    if (!profileFileName_.isEmpty()) profileSource_ = texts::ProfileFileSource(profileFileName_);
    // The English captions may be wider: the form keeps every one of them in view.
    formScroll_->setMinimumWidth(form_->sizeHint().width() + 20);

    if (pattern_ && shape_) {
        const int row = LST_Tabelle->currentRow();
        showTable(good_.shape.kind == core::pattern::ShapeKind::Design);
        LST_Tabelle->setCurrentRow(row);
        if (!patternPending_ && good_.pattern.material.kind == MaterialKind::None) {
            PIC_Zuschnitt->setHint(texts::PlanNeedsMaterial());
        }
        showSummaryOf(*pattern_);
    }
    // Why the figures are not the fields': the fields' own problem is read again from them;
    // a refusal of the geometry keeps the words it came in.
    if (profileMissing_) {
        staleReason_ = texts::NoProfileLoaded();
    } else if (!staleReason_.isEmpty() && LBL_Fehler->isHidden()) {
        const core::PatternFormReading reading = core::ReadPatternForm(form_->texts(), locale_);
        if (!reading.problems.empty()) {
            staleReason_ = texts::SettingMessage(reading.problems.front(), locale_);
        }
    }
    markStale(staleReason_);
    showShapeLines();
    showPaintedPlanNote();
}

// Closing hands the plan to the design, which saves it.
void PatternWindow::done(int result) {
    askAboutPaintedPlan();
    runner_->stop();
    QSettings("Ballonschnitt", "Ballonschnitt").setValue(kSizeKey, size());
    QDialog::done(result);
}

}  // namespace ui
