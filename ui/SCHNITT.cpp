// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SCHNITT.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "core/design_inputs.h"
#include "core/envelope.h"
#include "files/design_boxes.h"
#include "files/design_file.h"
#include "texts/design_dialog_texts.h"
#include "texts/design_file_texts.h"
#include "texts/window_texts.h"
#include "ui/Auftrieb.h"
#include "ui/SchnittBahn.h"
#include "ui/calc_error_message.h"
#include "ui/controls.h"
#include "ui/design_dialogs.h"
#include "ui/language_menu.h"
#include "ui/pattern/pattern_window.h"
#include "ui/recent_designs.h"
#include "ui/widgets/caption_text.h"
#include "ui/widgets/click_line_edit.h"
#include "ui/widgets/design_frame.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/language_follower.h"
#include "ui/window_centring.h"

namespace {

// Design, in twips; controls inside a frame are placed from the frame's top left.
constexpr int kClientWidth = 8640;
// Boxes are left, top, width, height in twips. Frame1 ends at 120 + 4215 = 4335, so Frame2 starts
// 105 twips to its right at 4440. Both frames end at 240 + 2895 = 3135, above the buttons at 3240.
constexpr int kClientHeight = 4290;
constexpr ui::TwipsBox kFrame1{120, 240, 4215, 2895};
constexpr ui::TwipsBox kFrame2{4440, 240, 4095, 2895};
// Input rows are 480 twips apart. The last box ends at 2160 + 405 = 2565, inside the frame's
// height of 2895. Each box starts at 3120, 105 twips after the caption's end at 120 + 2895.
constexpr int kInputLabelLeft = 120, kInputLabelWidth = 2895, kLabelHeight = 375;
constexpr int kBoxLeft = 3120, kBoxWidth = 855, kBoxHeight = 405;
constexpr int kInputRowTops[5] = {240, 720, 1200, 1680, 2160};
constexpr int kResultLabelLeft = 120, kResultLabelWidth = 2655;
constexpr int kResultLeft = 2880, kResultWidth = 855;
// Result rows lie 120 twips lower than the input rows. Each value at 2880 follows its caption's
// end at 120 + 2655 = 2775 and ends at 3735, inside Frame2's width of 4095.
constexpr int kResultRowTops[5] = {360, 840, 1320, 1800, 2280};
constexpr ui::TwipsBox kCmdBerchnen{120, 3240, 2175, 855};
constexpr ui::TwipsBox kCmdSchnitt{2520, 3240, 1695, 855};
constexpr ui::TwipsBox kCmdAuftrieb{4440, 3240, 1695, 855};
constexpr ui::TwipsBox kCmdEnde{6360, 3240, 2175, 855};

// The captions of the rows come from texts::GeometryInputCaption and GeometryResultCaption.
struct InputRow {
    const char* labelName;
    const char* boxName;
};
const InputRow kInputRows[5] = {
    {"Label1", "TXT_Alpha"}, {"Label2", "TXT_KR"}, {"Label3", "TXT_GR"},
    {"Label4", "TXT_E"},     {"Label5", "TXT_N"},
};

struct ResultRow {
    const char* labelName;
    const char* resultName;
};
// Row i shows the i-th text that ComputeEnvelope returns, in this order.
const ResultRow kResultRows[5] = {
    {"Label6", "LBL_Volumen"}, {"Label7", "LBL_RADIUSB"},    {"Label8", "LBL_HOEHE"},
    {"Label9", "LBL_SEIL"},    {"Label10", "LBL_MAXLAENGE"},
};

QFont FrameFont() { return ui::DesignFont("MS Sans Serif", 9.75, true); }
QFont FieldFont() { return ui::DesignFont("MS Sans Serif", 12, true); }
QFont ButtonFont() { return ui::DesignFont("MS Sans Serif", 13.5, true); }

// The caption is passed as a function, not as text, so the follower can call it again on each
// change of language; the frame starts with an empty caption.
ui::DesignFrame* MakeFrame(QWidget* parent, const char* name, QString (*caption)(),
                           const ui::TwipsBox& box) {
    auto* frame = new ui::DesignFrame(QString(), parent);
    ui::FollowLanguage(frame, [frame, caption] { frame->setCaption(caption()); });
    frame->setObjectName(name);
    frame->setGeometry(ui::TwipsRect(box));
    frame->setFont(FrameFont());
    ui::SetColors(frame, ui::kWindowColor);
    return frame;
}

}  // namespace

// ownDocument_ is declared before document_, so it is built first. document_ then binds either to
// the caller's document or to the window's own one; the order of the two members must stay so.
SCHNITT::SCHNITT(core::OrvoPara& state, const core::Locale& locale, QWidget* owner,
                 ui::DesignDocument* document)
    : ui::FixedDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      locale_(locale),
      ownDocument_(document ? nullptr : std::make_unique<ui::DesignDocument>()),
      document_(document ? *document : *ownDocument_) {
    setObjectName("SCHNITT");
    setWindowTitle(texts::GeometryWindowTitle());
    ui::SetColors(this, ui::kWindowColor);

    // The designed window is the client area below the menu bar; the window grows by the
    // menu bar's height and keeps the client area exactly as designed.
    client_ = new QWidget(this);
    client_->setObjectName("Client");
    ui::SetClientSize(client_, kClientWidth, kClientHeight);
    ui::SetColors(client_, ui::kWindowColor);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("MenuBar");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The fixed size constraint sizes the dialog to its layout: the menu bar's height plus the
    // designed client area. The window cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_);

    ui::DesignFrame* frame1 = MakeFrame(client_, "Frame1", texts::GeometryInputFrame, kFrame1);
    const ui::LabelStyle captionStyle{FieldFont(), ui::kCaptionLabelColor, ui::kBlack, true};
    // Filled row by row below and then handed to the named members, so the members follow
    // kInputRows' order.
    ui::ClickLineEdit* boxes[5] = {};
    for (int row = 0; row < 5; ++row) {
        const InputRow& design = kInputRows[row];
        QLabel* caption = ui::MakeLabel(
            frame1, design.labelName, QString(),
            {kInputLabelLeft, kInputRowTops[row], kInputLabelWidth, kLabelHeight}, captionStyle);
        // row is captured by value, so each caption asks for its own row's words on every change
        // of language.
        ui::FollowLanguage(caption,
                           [caption, row] { caption->setText(texts::GeometryInputCaption(row)); });
        auto* box = new ui::ClickLineEdit(frame1);
        box->setObjectName(design.boxName);
        box->setGeometry(ui::TwipsRect(kBoxLeft, kInputRowTops[row], kBoxWidth, kBoxHeight));
        box->setFont(FieldFont());
        boxes[row] = box;
    }
    TXT_Alpha = boxes[0];
    TXT_KR = boxes[1];
    TXT_GR = boxes[2];
    TXT_E = boxes[3];
    TXT_N = boxes[4];

    ui::DesignFrame* frame2 = MakeFrame(client_, "Frame2", texts::GeometryResultFrame, kFrame2);
    const ui::LabelStyle resultStyle{FieldFont(), ui::kWhite, ui::kBlack, true};
    QLabel* results[5] = {};
    for (int row = 0; row < 5; ++row) {
        const ResultRow& design = kResultRows[row];
        QLabel* caption = ui::MakeLabel(
            frame2, design.labelName, QString(),
            {kResultLabelLeft, kResultRowTops[row], kResultLabelWidth, kLabelHeight}, captionStyle);
        ui::FollowLanguage(caption,
                           [caption, row] { caption->setText(texts::GeometryResultCaption(row)); });
        results[row] = ui::MakeLabel(frame2, design.resultName, QString(),
                                     {kResultLeft, kResultRowTops[row], kResultWidth, kLabelHeight},
                                     resultStyle);
    }
    LBL_Volumen = results[0];
    LBL_RADIUSB = results[1];
    LBL_HOEHE = results[2];
    LBL_SEIL = results[3];
    LBL_MAXLAENGE = results[4];

    CMD_berchnen =
        ui::Worded(ui::MakeButton(client_, "CMD_berchnen", QString(), kCmdBerchnen, ButtonFont()),
                   texts::GeometryCalculateButton);
    CMD_SCHNITT =
        ui::Worded(ui::MakeButton(client_, "CMD_SCHNITT", QString(), kCmdSchnitt, ButtonFont()),
                   texts::GeometryGoresButton);
    CMDAuftrieb =
        ui::Worded(ui::MakeButton(client_, "CMDAuftrieb", QString(), kCmdAuftrieb, ButtonFont()),
                   texts::GeometryLiftButton);
    CMD_ENDE = ui::Worded(ui::MakeButton(client_, "CMD_ENDE", QString(), kCmdEnde, ButtonFont()),
                          texts::GeometryBackButton);
    // Both stay disabled until a calculation succeeds, since there is no calculated design to work
    // from yet.
    CMD_SCHNITT->setEnabled(false);
    CMDAuftrieb->setEnabled(false);

    // The result labels take no focus; the chain runs down the five boxes and then across the four
    // buttons.
    QWidget* tabOrder[] = {TXT_Alpha,    TXT_KR,      TXT_GR,      TXT_E,   TXT_N,
                           CMD_berchnen, CMD_SCHNITT, CMDAuftrieb, CMD_ENDE};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(CMD_berchnen, &QPushButton::clicked, this, &SCHNITT::CMD_Berchnen_Click);
    connect(CMD_SCHNITT, &QPushButton::clicked, this, &SCHNITT::CMD_SCHNITT_Click);
    connect(CMDAuftrieb, &QPushButton::clicked, this, &SCHNITT::CMDAuftrieb_Click);
    connect(CMD_ENDE, &QPushButton::clicked, this, &SCHNITT::CMD_ENDE_Click);
    connect(TXT_Alpha, &ui::ClickLineEdit::clicked, this, &SCHNITT::TXT_Alpha_click);
    connect(TXT_KR, &ui::ClickLineEdit::clicked, this, &SCHNITT::TXT_KR_click);
    connect(TXT_GR, &ui::ClickLineEdit::clicked, this, &SCHNITT::TXT_GR_click);
    connect(TXT_E, &ui::ClickLineEdit::clicked, this, &SCHNITT::TXT_E_click);
    connect(TXT_N, &ui::ClickLineEdit::clicked, this, &SCHNITT::TXT_N_click);
    for (ui::ClickLineEdit* box : boxes) {
        // textChanged also fires when code sets a box's text (Form_Load, OpenDesign), so
        // document_.boxes follows every change, typed or not.
        connect(box, &QLineEdit::textChanged, this, &SCHNITT::BoxEdited);
        // Typing leaves the calculated design behind as a click into the box does: nothing
        // may lead on from a design that differs from the one the boxes hold.
        connect(box, &QLineEdit::textEdited, this, &SCHNITT::DisableFollowOnButtons);
    }
    BuildMenus();
    // The menu entry only emits the signal; this connection turns it into the pattern window.
    connect(this, &SCHNITT::patternWindowRequested, this, &SCHNITT::ShowPatternWindow);

    layout->activate();  // the menu bar counts in the outer size
    // Centred after activate(), so the size used already includes the menu bar.
    ui::CentreOnScreen(this, owner);

    TXT_Alpha->setFocus();
    Form_Load();
    // Only the words change with the language: the boxes and results stay as they are.
    new ui::LanguageFollower(this, [this] { UpdateTitle(); });
}

SCHNITT::~SCHNITT() = default;

void SCHNITT::Form_Load() {
    // Setting the defaults goes through textChanged into BoxEdited, which overwrites
    // document_.boxes; the copy keeps the texts left from the previous window.
    const files::BoxTexts left = document_.boxes;  // the defaults below overwrite them
    ui::ClickLineEdit* boxes[] = {TXT_Alpha, TXT_KR, TXT_GR, TXT_E, TXT_N};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const std::string_view text = core::kDesignInputs[i].fallbackText;
        // For a document without a file, the boxes show the defaults, and BoxEdited copies these
        // defaults into document_.boxes.
        boxes[i]->setText(QLatin1String(text.data(), static_cast<qsizetype>(text.size())));
    }
    // Only the volume gets an initial "0"; the other results stay empty until the first
    // calculation.
    LBL_Volumen->setText("0");
    // With a design file open, the window comes back with the boxes as they were left.
    if (document_.HasFile()) {
        for (std::size_t i = 0; i < left.size(); ++i) {
            boxes[i]->setText(QString::fromStdString(left[i]));
        }
    }
    UpdateTitle();
}

void SCHNITT::CMD_Berchnen_Click() {
    const ui::ClickLineEdit* boxes[] = {TXT_Alpha, TXT_KR, TXT_GR, TXT_E, TXT_N};
    core::EnvelopeInputs inputs;
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        // kDesignInputs[i].text is a pointer to a member of EnvelopeInputs, so the table decides
        // which input box i fills.
        inputs.*core::kDesignInputs[i].text = ui::Utf8(boxes[i]->text());
    }
    const core::Result<core::EnvelopeTexts> result = core::ComputeEnvelope(inputs, state_, locale_);
    if (!result) {
        // On failure the result labels, calculated_ and the buttons stay as they were.
        ui::ShowCalcError(this, result.error());
        return;
    }
    const core::EnvelopeTexts& texts = result.value();
    QLabel* labels[] = {LBL_Volumen, LBL_RADIUSB, LBL_HOEHE, LBL_SEIL, LBL_MAXLAENGE};
    // The five labels take the texts in kResultRows' order.
    for (std::size_t i = 0; i < texts.size(); ++i) labels[i]->setText(ui::CaptionText(texts[i]));
    // Stored only on success: the follow-on windows work from this copy, not from the boxes.
    calculated_ = inputs;
    SetFollowOnEnabled(true);
}

void SCHNITT::CMD_SCHNITT_Click() {
    SchnittBahn window(state_, locale_, this);
    // The gore window gets the last calculated texts, even if the boxes have been edited since.
    window.SetDesignTexts(calculated_);
    // Routes the gore window's pattern entry through this window, so the settings start from the
    // document and what is set there is kept in it.
    window.SetPatternOpener(
        [this](QWidget* owner, double steps) { OpenPatternWindow(owner, steps); });
    window.exec();
}

// Starts from the settings of the design's file (the defaults without one).
void SCHNITT::ShowPatternWindow() {
    // The steps come from the document's settings here; OpenPatternWindow takes them as an
    // argument because the gore window passes its own.
    OpenPatternWindow(this, document_.settings.settings.pattern.steps);
}

void SCHNITT::OpenPatternWindow(QWidget* owner, double steps) {
    files::Design& design = document_.settings;
    ui::PatternWindow window(state_, calculated_, locale_, owner, steps);
    // A copy of the design's settings with only the steps replaced; the design itself is changed
    // only after the window closes.
    core::PatternFormValues values = design.settings;
    values.pattern.steps = steps;
    window.setColourPlan(design.fabrics, design.colourGrid);
    window.setSettings(values);
    window.setProfile(design.profile,
                      document_.HasFile()
                          ? texts::DesignSource(QFileInfo(document_.path).fileName(),
                                                files::DesignKey(core::InputField::Profile))
                          : QString());
    window.exec();
    // What the builder set there belongs to the design and is saved with it; a field the
    // window refused keeps the design's value.
    design.settings = window.settings();
    design.profile = window.profile();
    design.fabrics = window.fabrics();
    design.colourGrid = window.paintedPlan();
    // The title's modified mark may change with the new settings.
    UpdateTitle();
}

void SCHNITT::CMDAuftrieb_Click() {
    Auftrieb window(state_, locale_, this);
    window.exec();
}

// Leaving goes through done(), where unsaved changes are asked about.
void SCHNITT::CMD_ENDE_Click() { close(); }

// Reopened, the window shows the defaults (or the file's boxes): what was not saved would be
// lost, so the builder is asked first and may stay.
void SCHNITT::done(int result) {
    // Returning without calling the base keeps the dialog open and exec() running.
    if (!ui::MayEndWithDesign(this, document_, locale_)) return;
    ui::FixedDialog::done(result);
}

// All five boxes behave alike: a click into one disables the follow-on buttons.
void SCHNITT::TXT_Alpha_click() { DisableFollowOnButtons(); }
void SCHNITT::TXT_KR_click() { DisableFollowOnButtons(); }
void SCHNITT::TXT_GR_click() { DisableFollowOnButtons(); }
void SCHNITT::TXT_E_click() { DisableFollowOnButtons(); }
void SCHNITT::TXT_N_click() { DisableFollowOnButtons(); }

void SCHNITT::DisableFollowOnButtons() { SetFollowOnEnabled(false); }

// The pattern menu entry leads on from the calculation like "Bahnen berechnen".
void SCHNITT::SetFollowOnEnabled(bool enabled) {
    // The two buttons and the menu entry are switched together. patternAction_ must exist, so this
    // may run only after BuildMenus.
    CMD_SCHNITT->setEnabled(enabled);
    CMDAuftrieb->setEnabled(enabled);
    patternAction_->setEnabled(enabled);
}

void SCHNITT::BuildMenus() {
    // Menus and actions start without words; the FollowLanguage call at the end fills them in and
    // redoes them on each change of language.
    fileMenu_ = menuBar_->addMenu(QString());
    fileMenu_->setObjectName("MNU_Datei");
    QAction* open = fileMenu_->addAction(QString(), this, &SCHNITT::AskOpen);
    open->setObjectName("ACT_Oeffnen");
    open->setShortcut(QKeySequence::Open);
    // SaveDesign returns a bool, so it is wrapped in a lambda for the action.
    QAction* save = fileMenu_->addAction(QString(), this, [this] { SaveDesign(); });
    save->setObjectName("ACT_Speichern");
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* saveAs = fileMenu_->addAction(QString(), this, &SCHNITT::AskSaveAs);
    saveAs->setObjectName("ACT_SpeichernUnter");
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The separator marks where the recent entries begin; FillRecentMenu removes and rebuilds
    // everything after it.
    recentSeparator_ = fileMenu_->addSeparator();
    // The recent list is rebuilt each time the menu opens, so files opened or saved since are
    // listed.
    connect(fileMenu_, &QMenu::aboutToShow, this, &SCHNITT::FillRecentMenu);
    FillRecentMenu();

    QMenu* patternMenu = menuBar_->addMenu(QString());
    patternMenu->setObjectName("MNU_Schnittmuster");
    patternAction_ = patternMenu->addAction(QString(), this, &SCHNITT::patternWindowRequested);
    patternAction_->setObjectName("ACT_Schnittmuster");
    patternAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    patternAction_->setEnabled(false);

    ui::AddLanguageMenu(menuBar_);

    QMenu* helpMenu = menuBar_->addMenu(QString());
    helpMenu->setObjectName("MNU_Hilfe");
    QAction* about = helpMenu->addAction(QString(), this, [this] { ui::ShowAboutBox(this); });
    about->setObjectName("ACT_Ueber");

    // The local action and menu pointers are copied into the lambda; the menus own them, so they
    // live as long as the menu bar.
    ui::FollowLanguage(menuBar_, [=, this] {
        fileMenu_->setTitle(texts::FileMenu());
        open->setText(texts::OpenDesignEntry());
        save->setText(texts::SaveDesignEntry());
        saveAs->setText(texts::SaveDesignAsEntry());
        patternMenu->setTitle(texts::PatternMenu());
        patternAction_->setText(texts::ShowPatternEntry());
        helpMenu->setTitle(texts::HelpMenu());
        about->setText(texts::AboutEntry());
    });

    // The shortcuts work while the menus are closed.
    addActions({open, save, saveAs, patternAction_});
}

// The last files below the separator, "&1 name" to "&5 name", the full path as a hint.
void SCHNITT::FillRecentMenu() {
    const QList<QAction*> actions = fileMenu_->actions();
    // Everything after the separator is an entry from an earlier fill; deleting an action takes it
    // out of the menu.
    for (qsizetype i = actions.indexOf(recentSeparator_) + 1; i < actions.size(); ++i) {
        delete actions[i];
    }
    const QStringList recent = ui::RecentDesigns();
    // Without recent files the separator is hidden, so the menu ends with "Save as".
    recentSeparator_->setVisible(!recent.isEmpty());
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QAction* entry = fileMenu_->addAction(
            texts::RecentDesignEntry(static_cast<int>(i) + 1, QFileInfo(path).fileName(), locale_),
            this, [this, path] { OpenDesign(path); });
        entry->setObjectName(QStringLiteral("ACT_Zuletzt%1").arg(i + 1));
        entry->setStatusTip(path);
        entry->setToolTip(path);
    }
}

// Any change to one box copies all five into document_.boxes and refreshes the title's modified
// mark.
void SCHNITT::BoxEdited() {
    ui::ClickLineEdit* boxes[] = {TXT_Alpha, TXT_KR, TXT_GR, TXT_E, TXT_N};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        if (boxes[i]) document_.boxes[i] = ui::Utf8(boxes[i]->text());
    }
    UpdateTitle();
}

// "Entwurf.ballon - Schnitt - Berechnung", with "*" after the name while the boxes differ
// from the file; the designed caption alone while no file is open.
void SCHNITT::UpdateTitle() {
    // Without a file there is nothing to compare against, so the modified mark is always cleared.
    if (!document_.HasFile()) {
        setWindowTitle(texts::GeometryWindowTitle());
        setWindowModified(false);
        return;
    }
    setWindowTitle(texts::GeometryWindowTitleWithFile(document_.FileName()));
    // Qt shows the modified mark only where the title carries its [*] placeholder.
    setWindowModified(document_.Modified(locale_));
}

bool SCHNITT::OpenDesign(const QString& path) {
    const files::DesignRead read = files::ReadDesignFile(path);
    // A failed read returns here before document_ or the boxes are touched.
    if (!read) {
        ui::ShowDesignFileMessage(this, texts::DesignNotOpenedTitle(),
                                  texts::DesignErrorMessage(read.error()));
        return false;
    }
    document_.path = QFileInfo(path).absoluteFilePath();
    // saved and settings both start from the file's contents.
    document_.saved = read.value();
    document_.settings = read.value();
    const files::BoxTexts texts = files::DesignBoxTexts(read.value(), locale_);
    ui::ClickLineEdit* boxes[] = {TXT_Alpha, TXT_KR, TXT_GR, TXT_E, TXT_N};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Each setText goes through textChanged into BoxEdited, so document_.boxes holds the
        // file's texts afterwards.
        boxes[i]->setText(QString::fromStdString(texts[i]));
    }
    ui::RememberDesign(document_.path);
    UpdateTitle();
    // New values in the boxes: until they are calculated nothing leads on from them.
    DisableFollowOnButtons();
    // If the calculation fails, its error shows, the follow-on buttons stay disabled and the
    // design still counts as opened (true).
    CMD_Berchnen_Click();
    // The design is open; a key it does not know is said, so a misspelt one is found.
    if (!read.value().unknownKeys.empty()) {
        ui::ShowDesignFileMessage(
            this, texts::UnknownKeysTitle(),
            texts::UnknownKeysMessage(QFileInfo(path).fileName(), read.value().unknownKeys));
    }
    return true;
}

bool SCHNITT::SaveDesign() {
    if (!document_.HasFile()) {
        AskSaveAs();
        // A cancelled dialog leaves no file, so the result is false. With a file, true only if
        // nothing is left unsaved.
        return document_.HasFile() && !document_.Modified(locale_);
    }
    return SaveDesignAs(document_.path);
}

bool SCHNITT::SaveDesignAs(const QString& path) {
    // An empty message means success; any other text is shown and nothing else changes.
    const QString message = document_.Save(path, locale_);
    if (!message.isEmpty()) {
        ui::ShowDesignFileMessage(this, texts::DesignNotSavedTitle(), message);
        return false;
    }
    // The path is taken from document_ after the save, not from `path`.
    ui::RememberDesign(document_.path);
    UpdateTitle();
    return true;
}

void SCHNITT::AskOpen() {
    // The dialog starts in the current file's folder; an empty start leaves the choice to
    // QFileDialog.
    const QString start =
        document_.HasFile() ? QFileInfo(document_.path).absolutePath() : QString();
    const QString path = QFileDialog::getOpenFileName(this, texts::OpenDesignTitle(), start,
                                                      texts::DesignFileFilter());
    // A cancelled dialog returns an empty path and nothing happens.
    if (!path.isEmpty()) OpenDesign(path);
}

void SCHNITT::AskSaveAs() {
    // The dialog starts at the current file's full path, or at a new file name when no file is
    // open.
    const QString start = document_.HasFile() ? document_.path : texts::NewDesignFileName();
    const QString path = ui::AskDesignSavePath(this, start);
    if (!path.isEmpty()) SaveDesignAs(path);
}
