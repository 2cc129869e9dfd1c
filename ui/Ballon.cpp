// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Ballon.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <string>
#include <string_view>

#include "texts/window_texts.h"
#include "ui/SCHNITT.h"
#include "ui/app_icon.h"
#include "ui/controls.h"
#include "ui/design_dialogs.h"
#include "ui/outer_placement.h"
#include "ui/start_window_placement.h"
#include "ui/widgets/caption_text.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/language_follower.h"
#include "ui/window_hints.h"

namespace {

// Design, in twips from the top left of the client area.
constexpr int kClientWidth = 8475;
// Each box is left, top, width, height in twips, as in the client area of 8475 by 4875. Label3 and
// Label4 share the top left corner of the outline they sit in (Shape1 at 120/3240, Shape2 at
// 2880/3240), so each caption forms the head of its outline. CMD_PARAMETER lies inside Shape1: it
// reaches 240 + 2415 = 2655 of the outline's right edge at 2775, and 4080 + 495 = 4575 of its
// bottom at 4695.
constexpr int kClientHeight = 4875;
// Label1 covers Label2 completely: Label2 spans 720 to 7695 across and 480 to 2295 down, inside
// Label1's 120 to 8295 and 120 to 3015. Shown, the parameter panel therefore hides the info panel.
constexpr ui::TwipsBox kLabel1{120, 120, 8175, 2895};
constexpr ui::TwipsBox kLabel2{720, 480, 6975, 1815};
constexpr ui::TwipsBox kShape1{120, 3240, 2655, 1455};
constexpr ui::TwipsBox kLabel3{120, 3240, 2535, 615};
constexpr ui::TwipsBox kCmdParameter{240, 4080, 2415, 495};
constexpr ui::TwipsBox kShape2{2880, 3240, 2775, 1455};
constexpr ui::TwipsBox kLabel4{2880, 3240, 2655, 615};
constexpr ui::TwipsBox kCmdBerechnung{3000, 4080, 2535, 495};
constexpr ui::TwipsBox kCmdEnde{5760, 3240, 2535, 1335};

// One separator serves both panels and is also stored in state_.LineBreak, so the core joins its
// lines the same way.
constexpr std::string_view kLineBreak = "\r\n";

// The panels' lines joined as the core joins its lines, then shown as a label shows them.
QString PanelText(const QStringList& lines, const std::string& separator) {
    return ui::CaptionText(ui::Utf8(lines.join(QString::fromStdString(separator))));
}

// Fixedsys 9 is both the panels' font and the window's own font, which the constructor sets.
QFont PanelFont() { return ui::DesignFont("Fixedsys", 9); }
QFont ControlFont() { return ui::DesignFont("MS Sans Serif", 12, true); }

}  // namespace

// state_ and locale_ are kept as references, so both must outlive the window. CustomizeWindowHint
// leaves only the listed hints, so the window has a title, a system menu and a close button but no
// minimise or maximise button.
Ballon::Ballon(core::OrvoPara& state, const core::Locale& locale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      locale_(locale) {
    setObjectName("Ballon");
    setWindowTitle(texts::StartWindowTitle());
    setWindowIcon(ui::BalloonIcon());
    ui::SetClientSize(this, kClientWidth, kClientHeight);
    ui::SetColors(this, ui::kWindowColor);
    setFont(PanelFont());

    // Created bottom to top: Label1 lies over Label2, the outlines over the labels they frame.
    Label2 = ui::MakeLabel(this, "Label2", QString(), kLabel2, {PanelFont(), ui::kWhite});
    Label1 = ui::MakeLabel(this, "Label1", QString(), kLabel1,
                           {PanelFont(), ui::kWhite, ui::kBlack, true});
    // Label1 also stays empty until the first click on CMD_PARAMETER; Retranslate relies on that
    // empty text.
    Label1->hide();
    const ui::LabelStyle wrapped{ControlFont(), ui::kWindowColor, ui::kWhite, false, true};
    ui::Worded(ui::MakeLabel(this, "Label3", QString(), kLabel3, wrapped),
               texts::StartParametersCaption);
    ui::Worded(ui::MakeLabel(this, "Label4", QString(), kLabel4, wrapped),
               texts::StartPatternCaption);
    ui::MakeShape(this, "Shape1", kShape1, ui::kBlack);
    ui::MakeShape(this, "Shape2", kShape2, ui::kBlack);

    CMD_PARAMETER = ui::MakeButton(this, "CMD_PARAMETER", texts::StartShowParameters(),
                                   kCmdParameter, ControlFont());
    CMD_BERECHNUNG =
        ui::Worded(ui::MakeButton(this, "CMD_BERECHNUNG", QString(), kCmdBerechnung, ControlFont()),
                   texts::StartOkButton);
    CMD_ENDE = ui::Worded(ui::MakeButton(this, "CMD_ENDE", QString(), kCmdEnde, ControlFont()),
                          texts::StartEndButton);
    // Only the three buttons take part in the tab chain; the labels and outlines take no focus.
    setTabOrder(CMD_PARAMETER, CMD_BERECHNUNG);
    setTabOrder(CMD_BERECHNUNG, CMD_ENDE);
    CMD_PARAMETER->setFocus();

    connect(CMD_PARAMETER, &QPushButton::clicked, this, &Ballon::CMD_PARAMETER_Click);
    connect(CMD_BERECHNUNG, &QPushButton::clicked, this, &Ballon::CMD_BERECHNUNG_Click);
    connect(CMD_ENDE, &QPushButton::clicked, this, &Ballon::CMD_ENDE_Click);

    // Form_Load runs after every control exists, because it places the window and writes into
    // Label2.
    Form_Load();
    // Created after Form_Load: the first words come from the constructor and Form_Load, and
    // Retranslate only replaces them on a later change of language.
    new ui::LanguageFollower(this, [this] { Retranslate(); });
}

// The words of the language now; the panels keep what they show.
void Ballon::Retranslate() {
    setWindowTitle(texts::StartWindowTitle());
    // An unset ParametersShown counts as hidden, as it does in CMD_PARAMETER_Click.
    const bool shown = state_.ParametersShown.value_or(0) != 0;
    CMD_PARAMETER->setText(shown ? texts::StartHideParameters() : texts::StartShowParameters());
    Label2->setText(PanelText(texts::StartInfoLines(), std::string(kLineBreak)));
    // An empty Label1 means the parameters were never requested; it stays empty. After any click
    // it holds text even while hidden, so its lines are redone in the new language.
    if (!Label1->text().isEmpty()) {
        Label1->setText(PanelText(texts::StartParameterLines(), std::string(kLineBreak)));
    }
}

void Ballon::Form_Load() {
    // winId() makes Qt create the native window now, before the placement code below works with
    // it.
    winId();
    ui::KeepInPlace(this);
    // screen() can be null before the window is shown; the primary screen is taken then.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen->geometry();
    ui::PlaceByOuterSize(this, [screenArea](QSize outer) {
        const ui::Placement place =
            ui::StartWindowPlacement(static_cast<float>(ui::PixelsToTwipsX(screenArea.width())),
                                     static_cast<float>(ui::PixelsToTwipsY(screenArea.height())),
                                     static_cast<float>(ui::PixelsToTwipsX(outer.width())),
                                     static_cast<float>(ui::PixelsToTwipsY(outer.height())));
        // StartWindowPlacement works from the screen's own top left, so the screen's origin is
        // added back; a screen that does not start at 0/0 is handled this way.
        return QPoint(screenArea.x() + ui::TwipsToPixelsX(place.left),
                      screenArea.y() + ui::TwipsToPixelsY(place.top));
    });

    Label2->show();
    // Stored before use, so the core and the panel use the same separator.
    state_.LineBreak = std::string(kLineBreak);
    Label2->setText(PanelText(texts::StartInfoLines(), state_.LineBreak));
}

void Ballon::CMD_PARAMETER_Click() {
    // The click toggles: hidden or unset shows Label1, shown hides it. In both cases the lines are
    // rewritten below, which makes Label1 non-empty from then on.
    if (state_.ParametersShown.value_or(0) == 0) {
        state_.ParametersShown = 1;
        CMD_PARAMETER->setText(texts::StartHideParameters());
        Label1->show();
    } else {
        state_.ParametersShown = 0;
        CMD_PARAMETER->setText(texts::StartShowParameters());
        Label1->hide();
    }
    state_.LineBreak = std::string(kLineBreak);
    Label1->setText(PanelText(texts::StartParameterLines(), state_.LineBreak));
}

void Ballon::CMD_BERECHNUNG_Click() { ShowGeometryWindow(QString()); }

void Ballon::OpenDesignAtStart(const QString& path) { ShowGeometryWindow(path); }

// The window is modal on the stack and is destroyed when exec() returns. It works on document_, so
// the boxes and settings of one geometry window are there again when the next one opens.
void Ballon::ShowGeometryWindow(const QString& designPath) {
    SCHNITT window(state_, locale_, this, &document_);
    // Opened once the window shows, so that any message lies over it.
    if (!designPath.isEmpty()) {
        // The zero timer fires from inside exec()'s event loop, once the window shows. With
        // &window as the context, Qt drops the call if the window is gone, so capturing it by
        // reference stays valid.
        QTimer::singleShot(0, &window, [&window, designPath] { window.OpenDesign(designPath); });
    }
    window.exec();
}

void Ballon::CMD_ENDE_Click() {
    // A false answer leaves everything as it was: the window stays open and the program runs on.
    if (!ui::MayEndWithDesign(this, document_, locale_)) return;
    Label1->hide();
    // Ends the application's event loop with code 0.
    QCoreApplication::exit(0);
}

void Ballon::closeEvent(QCloseEvent* event) {
    // Closing by the title bar asks the same question as CMD_ENDE. Ignoring the event keeps the
    // window open.
    if (!ui::MayEndWithDesign(this, document_, locale_)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
