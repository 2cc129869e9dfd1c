// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Auftrieb.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <iterator>
#include <string>

#include "core/lift.h"
#include "texts/designed_phrases_texts.h"
#include "texts/window_texts.h"
#include "ui/calc_error_message.h"
#include "ui/controls.h"
#include "ui/widgets/caption_text.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/language_follower.h"
#include "ui/window_hints.h"

namespace {

// Design, in twips from the top left of the client area.
constexpr int kClientWidth = 7725;
// The client area's size in twips, passed to ui::SetClientSize.
constexpr int kClientHeight = 4845;
// Each box below is given to ui::TwipsRect for setGeometry.
constexpr ui::TwipsBox kList{240, 360, 3135, 2760};
constexpr ui::TwipsBox kResult{240, 3360, 3135, 1215};
constexpr ui::TwipsBox kShape1{3600, 360, 3495, 2775};
constexpr ui::TwipsBox kTitle{3960, 600, 2895, 375};
constexpr ui::TwipsBox kShape2{3720, 1080, 3255, 1935};
constexpr ui::TwipsBox kOutsideBox{4080, 1320, 975, 615};
constexpr ui::TwipsBox kOutsideLabel{5400, 1440, 1215, 375};
constexpr ui::TwipsBox kInsideBox{4080, 2160, 975, 615};
constexpr ui::TwipsBox kInsideLabel{5400, 2280, 1095, 375};
constexpr ui::TwipsBox kRecompute{3600, 3360, 1815, 975};
constexpr ui::TwipsBox kBack{5520, 3360, 1575, 975};
// As a QRgb in 0xAARRGGBB form, this is red with the alpha byte zero.
constexpr QRgb kShapeColor = 0xFF0000;

// Each temperature box takes at most three characters.
constexpr int kTemperatureLength = 3;
// The boxes start with these texts, and the first Calculate from Form_Load uses them.
const char* const kOutsideDefault = "20";
const char* const kInsideDefault = "80";

QFont WindowFont() { return ui::DesignFont("MS Sans Serif", 9.75, true); }
QFont CaptionFont() { return ui::DesignFont("MS Sans Serif", 13.5, true); }

QLineEdit* MakeTemperatureBox(QWidget* parent, const QString& name, const QString& text,
                              const ui::TwipsBox& box) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(ui::TwipsRect(box));
    // Each temperature box has the same larger font.
    edit->setFont(ui::DesignFont("MS Sans Serif", 24, true));
    edit->setMaxLength(kTemperatureLength);
    return edit;
}

}  // namespace

// Tool with CustomizeWindowHint and WindowTitleHint alone gives a title bar without its own
// buttons.
Auftrieb::Auftrieb(core::OrvoPara& state, const core::Locale& locale, QWidget* owner)
    : ui::FixedDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      locale_(locale) {
    setObjectName("Auftrieb");
    setWindowTitle(texts::LiftWindowTitle());
    setFont(WindowFont());
    ui::SetClientSize(this, kClientWidth, kClientHeight);
    ui::SetColors(this, ui::kWindowColor);

    LST_auftrieb = new QListWidget(this);
    LST_auftrieb->setObjectName("LST_auftrieb");
    LST_auftrieb->setGeometry(ui::TwipsRect(kList));
    LST_auftrieb->setFont(ui::DesignFont("Arial", 9, true));
    LST_auftrieb->setSortingEnabled(false);

    // Created empty; Calculate fills it with the three label lines.
    Label4 = ui::MakeLabel(this, "Label4", QString(), kResult, ui::WhiteOnWindow(WindowFont()));
    ui::MakeShape(this, "Shape1", kShape1, kShapeColor);
    ui::Worded(ui::MakeLabel(this, "Label3", QString(), kTitle, ui::WhiteOnWindow(CaptionFont())),
               texts::LiftTemperaturesCaption);
    ui::MakeShape(this, "Shape2", kShape2, kShapeColor);
    TEMPAU = MakeTemperatureBox(this, "TEMPAU", kOutsideDefault, kOutsideBox);
    ui::Worded(
        ui::MakeLabel(this, "Label1", QString(), kOutsideLabel, ui::WhiteOnWindow(CaptionFont())),
        texts::LiftOutsideCaption);
    TEMPIN = MakeTemperatureBox(this, "TEMPIN", kInsideDefault, kInsideBox);
    ui::Worded(
        ui::MakeLabel(this, "Label2", QString(), kInsideLabel, ui::WhiteOnWindow(CaptionFont())),
        texts::LiftInsideCaption);
    CMD_RECHNEN =
        ui::Worded(ui::MakeButton(this, "CMD_RECHNEN", QString(), kRecompute, WindowFont()),
                   texts::LiftRecomputeButton);
    cmdzurueck = ui::Worded(ui::MakeButton(this, "cmdzurueck", QString(), kBack,
                                           ui::DesignFont("MS Sans Serif", 12, true)),
                            texts::LiftBackButton);

    QWidget* tabOrder[] = {TEMPAU, TEMPIN, CMD_RECHNEN, cmdzurueck, LST_auftrieb};
    // Links each widget to the next, so Tab runs from the outside box to the inside box, the two
    // buttons and the list.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    TEMPAU->setFocus();

    connect(CMD_RECHNEN, &QPushButton::clicked, this, &Auftrieb::CMD_RECHNEN_Click);
    connect(cmdzurueck, &QPushButton::clicked, this, &Auftrieb::cmdzurueck_Click);
    ui::WithoutTaskbarEntry(this);
    // The table keeps the words it was computed in.
    ui::FollowLanguage(this, [this] { setWindowTitle(texts::LiftWindowTitle()); });

    // Runs after every control exists, as Calculate reads both boxes and writes Label4 and the
    // list.
    Form_Load();
}

void Auftrieb::Form_Load() { Calculate(); }

void Auftrieb::CMD_RECHNEN_Click() { Calculate(); }

void Auftrieb::cmdzurueck_Click() { close(); }

void Auftrieb::Calculate() {
    // The temperatures go in as UTF-8 text and ComputeLift reads them with locale_. The volume
    // comes from the state_ shared with the caller.
    const auto result =
        core::ComputeLift(state_.Volume, ui::Utf8(TEMPAU->text()), ui::Utf8(TEMPIN->text()),
                          locale_, texts::DesignedPhrasesText());
    // On an error this returns before anything is cleared, so the label and the list keep the last
    // good result.
    if (!result) {
        ui::ShowCalcError(this, result.error());
        return;
    }
    const core::LiftTable& table = result.value();
    const std::string& lineBreak = state_.LineBreak;
    // Joins exactly the first three label lines with state_.LineBreak, so labelLines must hold at
    // least three entries.
    Label4->setText(ui::CaptionText(table.labelLines[0] + lineBreak + table.labelLines[1] +
                                    lineBreak + table.labelLines[2]));
    // Clearing first makes each run replace the list; sorting is off, so the lines keep the
    // table's order.
    LST_auftrieb->clear();
    for (const std::string& line : table.listLines) LST_auftrieb->addItem(ui::CaptionText(line));
}
