// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SCHNITT.h"

#include "core/envelope.h"
#include "ui/Auftrieb.h"
#include "ui/SchnittBahn.h"
#include "ui/calc_error_message.h"
#include "ui/widgets/caption_text.h"
#include "ui/widgets/click_line_edit.h"
#include "ui/controls.h"
#include "ui/widgets/design_frame.h"
#include "ui/widgets/fonts.h"
#include "ui/window_centring.h"

namespace {

// Design, in twips; controls inside a frame are placed from the frame's top left.
constexpr int kClientWidth = 8640;
constexpr int kClientHeight = 4290;
constexpr ui::TwipsBox kFrame1{120, 240, 4215, 2895};
constexpr ui::TwipsBox kFrame2{4440, 240, 4095, 2895};
constexpr int kInputLabelLeft = 120, kInputLabelWidth = 2895, kLabelHeight = 375;
constexpr int kBoxLeft = 3120, kBoxWidth = 855, kBoxHeight = 405;
constexpr int kInputRowTops[5] = {240, 720, 1200, 1680, 2160};
constexpr int kResultLabelLeft = 120, kResultLabelWidth = 2655;
constexpr int kResultLeft = 2880, kResultWidth = 855;
constexpr int kResultRowTops[5] = {360, 840, 1320, 1800, 2280};
constexpr ui::TwipsBox kCmdBerchnen{120, 3240, 2175, 855};
constexpr ui::TwipsBox kCmdSchnitt{2520, 3240, 1695, 855};
constexpr ui::TwipsBox kCmdAuftrieb{4440, 3240, 1695, 855};
constexpr ui::TwipsBox kCmdEnde{6360, 3240, 2175, 855};

const char* const kCaption = "Schnitt - Berechnung";
const char* const kFrame1Caption = " EINGABE der PARAMETER    ";
const char* const kFrame2Caption = " Ergebnisse    ";

struct InputRow {
    const char* labelName;
    const char* caption;
    const char* boxName;
};
const InputRow kInputRows[5] = {
    {"Label1", "Winkel  Alpha Grad", "TXT_Alpha"}, {"Label2", "Öffnungs-Radius [ mm]", "TXT_KR"},
    {"Label3", "Radius der Kugel [mm]", "TXT_GR"}, {"Label4", "Top Radius [mm]", "TXT_E"},
    {"Label5", "Bahnen   [Stück]", "TXT_N"},
};

struct ResultRow {
    const char* labelName;
    const char* caption;
    const char* resultName;
};
const ResultRow kResultRows[5] = {
    {"Label6", "Volumen       [ m³]", "LBL_Volumen"},
    {"Label7", "Radius Ballon [mm]", "LBL_RADIUSB"},
    {"Label8", "Höhe  [mm]", "LBL_HOEHE"},
    {"Label9", "Korbseillänge [mm]", "LBL_SEIL"},
    {"Label10", "Max. Bahnlänge [mm]", "LBL_MAXLAENGE"},
};

QFont FrameFont() { return ui::DesignFont("MS Sans Serif", 9.75, true); }
QFont FieldFont() { return ui::DesignFont("MS Sans Serif", 12, true); }
QFont ButtonFont() { return ui::DesignFont("MS Sans Serif", 13.5, true); }

ui::DesignFrame* MakeFrame(QWidget* parent, const char* name, const char* caption,
                           const ui::TwipsBox& box) {
    auto* frame = new ui::DesignFrame(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(ui::TwipsRect(box));
    frame->setFont(FrameFont());
    ui::SetColors(frame, ui::kWindowColor);
    return frame;
}

}  // namespace

SCHNITT::SCHNITT(core::OrvoPara& state, const core::Locale& locale, QWidget* owner)
    : ui::FixedDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      locale_(locale) {
    setObjectName("SCHNITT");
    setWindowTitle(kCaption);
    ui::SetClientSize(this, kClientWidth, kClientHeight);
    ui::SetColors(this, ui::kWindowColor);

    ui::DesignFrame* frame1 = MakeFrame(this, "Frame1", kFrame1Caption, kFrame1);
    const ui::LabelStyle captionStyle{FieldFont(), ui::kCaptionLabelColor, ui::kBlack, true};
    ui::ClickLineEdit* boxes[5] = {};
    for (int row = 0; row < 5; ++row) {
        const InputRow& design = kInputRows[row];
        ui::MakeLabel(frame1, design.labelName, design.caption,
                      {kInputLabelLeft, kInputRowTops[row], kInputLabelWidth, kLabelHeight},
                      captionStyle);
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

    ui::DesignFrame* frame2 = MakeFrame(this, "Frame2", kFrame2Caption, kFrame2);
    const ui::LabelStyle resultStyle{FieldFont(), ui::kWhite, ui::kBlack, true};
    QLabel* results[5] = {};
    for (int row = 0; row < 5; ++row) {
        const ResultRow& design = kResultRows[row];
        ui::MakeLabel(frame2, design.labelName, design.caption,
                      {kResultLabelLeft, kResultRowTops[row], kResultLabelWidth, kLabelHeight},
                      captionStyle);
        results[row] = ui::MakeLabel(frame2, design.resultName, QString(),
                                     {kResultLeft, kResultRowTops[row], kResultWidth, kLabelHeight},
                                     resultStyle);
    }
    LBL_Volumen = results[0];
    LBL_RADIUSB = results[1];
    LBL_HOEHE = results[2];
    LBL_SEIL = results[3];
    LBL_MAXLAENGE = results[4];

    CMD_berchnen = ui::MakeButton(this, "CMD_berchnen", "&Berechnen", kCmdBerchnen, ButtonFont());
    CMD_SCHNITT =
        ui::MakeButton(this, "CMD_SCHNITT", "Bahnen berechnen", kCmdSchnitt, ButtonFont());
    CMDAuftrieb = ui::MakeButton(this, "CMDAuftrieb", "Auftrieb", kCmdAuftrieb, ButtonFont());
    CMD_ENDE = ui::MakeButton(this, "CMD_ENDE", "&Zurück", kCmdEnde, ButtonFont());
    CMD_SCHNITT->setEnabled(false);
    CMDAuftrieb->setEnabled(false);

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

    ui::CentreOnScreen(this, owner);

    TXT_Alpha->setFocus();
    Form_Load();
}

void SCHNITT::Form_Load() {
    TXT_Alpha->setText("44");
    TXT_KR->setText("623");
    TXT_GR->setText("2300");
    TXT_E->setText("378");
    TXT_N->setText("12");
    LBL_Volumen->setText("0");
}

void SCHNITT::CMD_Berchnen_Click() {
    const core::EnvelopeInputs inputs{ui::Utf8(TXT_Alpha->text()), ui::Utf8(TXT_KR->text()),
                                      ui::Utf8(TXT_GR->text()), ui::Utf8(TXT_E->text()),
                                      ui::Utf8(TXT_N->text())};
    const core::Result<core::EnvelopeTexts> result = core::ComputeEnvelope(inputs, state_, locale_);
    if (!result) {
        ui::ShowCalcError(this, result.error());
        return;
    }
    const core::EnvelopeTexts& texts = result.value();
    QLabel* labels[] = {LBL_Volumen, LBL_RADIUSB, LBL_HOEHE, LBL_SEIL, LBL_MAXLAENGE};
    for (std::size_t i = 0; i < texts.size(); ++i) labels[i]->setText(ui::CaptionText(texts[i]));
    CMD_SCHNITT->setEnabled(true);
    CMDAuftrieb->setEnabled(true);
}

void SCHNITT::CMD_SCHNITT_Click() {
    SchnittBahn window(state_, locale_, this);
    window.exec();
}

void SCHNITT::CMDAuftrieb_Click() {
    Auftrieb window(state_, locale_, this);
    window.exec();
}

void SCHNITT::CMD_ENDE_Click() { close(); }

void SCHNITT::TXT_Alpha_click() { DisableFollowOnButtons(); }
void SCHNITT::TXT_KR_click() { DisableFollowOnButtons(); }
void SCHNITT::TXT_GR_click() { DisableFollowOnButtons(); }
void SCHNITT::TXT_E_click() { DisableFollowOnButtons(); }
void SCHNITT::TXT_N_click() { DisableFollowOnButtons(); }

void SCHNITT::DisableFollowOnButtons() {
    CMD_SCHNITT->setEnabled(false);
    CMDAuftrieb->setEnabled(false);
}
