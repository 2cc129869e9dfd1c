// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SchnittBahn.h"

#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/gore_drawing.h"
#include "core/gore_report.h"
#include "core/gore_table.h"
#include "core/number_format.h"
#include "core/surface_area.h"
#include "texts/designed_phrases_texts.h"
#include "texts/window_texts.h"
#include "ui/calc_error_message.h"
#include "ui/controls.h"
#include "ui/pattern/pattern_window.h"
#include "ui/report_printer.h"
#include "ui/widgets/caption_text.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/gore_picture.h"
#include "ui/widgets/language_follower.h"
#include "ui/window_centring.h"
#include "ui/window_hints.h"

namespace {

// Design, in twips from the top left of the client area.
constexpr int kClientWidth = 9420;
// Boxes are left, top, width, height in twips. The picture spans down to 120 + 6615 = 6735 of
// 6900. The list starts at 3000, right of the picture's end at 2895, and ends at 9255.
constexpr int kClientHeight = 6900;
constexpr ui::TwipsBox kPicture{120, 120, 2775, 6615};
constexpr ui::TwipsBox kList{3000, 120, 6255, 3660};
constexpr ui::TwipsBox kAreaCaption{3360, 3960, 5655, 375};
constexpr ui::TwipsBox kStepBox{3360, 4560, 735, 495};
constexpr ui::TwipsBox kStepCaption{4200, 4560, 1335, 495};
constexpr ui::TwipsBox kAreaBox{6000, 4560, 1095, 615};
constexpr ui::TwipsBox kAreaUnit{7200, 4680, 1455, 495};
constexpr ui::TwipsBox kCalculate{3120, 5520, 1455, 1215};
constexpr ui::TwipsBox kClear{4680, 5520, 1455, 1215};
constexpr ui::TwipsBox kPrint{6240, 5520, 1455, 1215};
constexpr ui::TwipsBox kBack{7800, 5520, 1455, 1215};

// Three characters allow at most "999", the largest number of steps PatternSteps accepts.
constexpr int kStepLength = 3;
// The same value PatternSteps falls back to.
const char* const kStepDefault = "20";
const char* const kAreaBoxCleared = "  ";

QFont SmallBold() { return ui::DesignFont("MS Sans Serif", 9.75, true); }
QFont MediumBold() { return ui::DesignFont("MS Sans Serif", 12, true); }
QFont LargeBold() { return ui::DesignFont("MS Sans Serif", 18, true); }

// The window's colours reach its children; the list's scroll bars keep the system's.
void KeepSystemColors(QWidget* widget) {
    const QPalette system = QGuiApplication::palette();
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Button, QPalette::WindowText, QPalette::ButtonText}) {
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // Each of the four roles is reset in all three colour groups, so active, inactive and
            // disabled states all use the system's colours.
            palette.setColor(group, role, system.color(group, role));
        }
    }
    widget->setPalette(palette);
}

core::Date Today() {
    const QDate today = QDate::currentDate();
    // The date printed on the gore report.
    return core::Date{today.year(), today.month(), today.day()};
}

// The design's font where every line of `text` fits the box on one line; otherwise the same
// font made smaller until it does, so that a large area is never cut.
void SetTextThatFits(QPlainTextEdit* box, const QString& text) {
    constexpr double kSmallestPoints = 4;
    constexpr double kStepPoints = 0.5;
    // The viewport fills the box inside its frame (no scroll bars); the layout keeps the
    // document margin on both sides and a pixel for the cursor.
    const int room = box->contentsRect().width() -
                     2 * static_cast<int>(std::ceil(box->document()->documentMargin())) - 1;
    QFont font = LargeBold();
    auto widest = [&text](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        double width = 0;
        for (const QString& line : text.split('\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    // Shrinks in 0.5 point steps, from LargeBold's size down to 4 points at the smallest. A text
    // still too wide at 4 points is shown at 4 points.
    while (widest(font) > room && font.pointSizeF() - kStepPoints >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kStepPoints);
    }
    // The font is set before the text, so the text appears in the size just chosen.
    box->setFont(font);
    box->setPlainText(text);
}

}  // namespace

// A tool window; printerLookup_ starts as ui::DefaultPrinterName and is called only when printing.
SchnittBahn::SchnittBahn(core::OrvoPara& state, const core::Locale& locale, QWidget* owner)
    : ui::FixedDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      locale_(locale),
      printerLookup_(ui::DefaultPrinterName) {
    setObjectName("SchnittBahn");
    setWindowTitle(texts::GoreWindowTitle());
    ui::SetClientSize(this, kClientWidth, kClientHeight);
    ui::SetColors(this, ui::kWindowColor);

    picbahn = new ui::GorePicture(this);
    picbahn->setObjectName("picbahn");
    picbahn->setGeometry(ui::TwipsRect(kPicture));
    picbahn->setFont(ui::DesignFont("MS Sans Serif", 8.25));  // the design sets none

    Liste = new QListWidget(this);
    Liste->setObjectName("Liste");
    Liste->setGeometry(ui::TwipsRect(kList));
    Liste->setFont(ui::DesignFont("Fixedsys", 9));
    Liste->setUniformItemSizes(true);  // a table of 999 rows is listed at once
    KeepSystemColors(Liste);

    Label3 = ui::Worded(ui::MakeLabel(this, "Label3", QString(), kAreaCaption,
                                      ui::WhiteOnWindow(MediumBold(), false)),
                        texts::GoreAreaCaption);
    // Shown only while an area is displayed: after a successful calculation, and hidden again by
    // Cmdloesch.
    Label3->hide();

    TXTschritte = new QLineEdit(kStepDefault, this);
    TXTschritte->setObjectName("TXTschritte");
    TXTschritte->setGeometry(ui::TwipsRect(kStepBox));
    TXTschritte->setFont(LargeBold());
    TXTschritte->setMaxLength(kStepLength);

    ui::Worded(ui::MakeLabel(this, "Label1", QString(), kStepCaption,
                             ui::WhiteOnWindow(SmallBold(), true)),
               texts::GoreStepsCaption);

    txt_m2 = new QPlainTextEdit(this);
    txt_m2->setObjectName("txt_m2");
    txt_m2->setGeometry(ui::TwipsRect(kAreaBox));
    // Tab moves the focus on instead of entering a tab. Without scroll bars and with a margin of
    // 2, the box's room matches what SetTextThatFits reckons with.
    txt_m2->setTabChangesFocus(true);
    txt_m2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt_m2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt_m2->document()->setDocumentMargin(2);
    SetTextThatFits(txt_m2, texts::GoreAreaBoxInitial());

    ui::Worded(
        ui::MakeLabel(this, "Label2", QString(), kAreaUnit, ui::WhiteOnWindow(SmallBold(), true)),
        texts::GoreAreaUnit);

    Cmd_Liste = ui::Worded(ui::MakeButton(this, "Cmd_Liste", QString(), kCalculate, SmallBold()),
                           texts::GoreCalculateButton);
    Cmdloesch = ui::Worded(ui::MakeButton(this, "Cmdloesch", QString(), kClear, MediumBold()),
                           texts::GoreClearButton);
    CmdDRUCK = ui::Worded(ui::MakeButton(this, "CmdDRUCK", QString(), kPrint, MediumBold()),
                          texts::GorePrintButton);
    cmdzurueck = ui::Worded(ui::MakeButton(this, "cmdzurueck", QString(), kBack, MediumBold()),
                            texts::GoreBackButton);

    QWidget* tabOrder[] = {TXTschritte, Cmd_Liste, Cmdloesch, CmdDRUCK,
                           cmdzurueck,  Liste,     txt_m2,    picbahn};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(Cmd_Liste, &QPushButton::clicked, this, &SchnittBahn::Cmd_Liste_Click);
    // A right click on the picture opens a one-entry menu; the menu lives on the stack and exec()
    // blocks until it closes.
    picbahn->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(picbahn, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.setObjectName("MNU_Zeichnung");
        connect(menu.addAction(texts::GoreShowPatternEntry()), &QAction::triggered, this,
                &SchnittBahn::ShowPatternWindow);
        menu.exec(picbahn->mapToGlobal(at));
    });
    connect(Cmdloesch, &QPushButton::clicked, this, &SchnittBahn::Cmdloesch_Click);
    connect(CmdDRUCK, &QPushButton::clicked, this, &SchnittBahn::CmdDRUCK_Click);
    connect(cmdzurueck, &QPushButton::clicked, this, &SchnittBahn::cmdzurueck_Click);
    ui::WithoutTaskbarEntry(this);

    ui::CentreOnScreen(this, owner);

    TXTschritte->setFocus();
    // The table and the drawing keep the words they were computed in: nothing is computed
    // again for a change of language.
    ui::FollowLanguage(this, [this] { setWindowTitle(texts::GoreWindowTitle()); });
}

void SchnittBahn::Cmd_Liste_Click() {
    const std::string stepText = ui::Utf8(TXTschritte->text());
    // Everything is computed before anything is shown, so that a calculation that cannot
    // complete leaves list, picture and area as they were.
    const core::DesignedPhrases phrases = texts::DesignedPhrasesText();
    // Each of the three calculations below may fail; the first error is shown and the rest is
    // skipped.
    const auto table = core::BuildGoreTable(state_, stepText, locale_, phrases);
    if (!table) {
        ui::ShowCalcError(this, table.error());
        return;
    }
    // The drawing is computed for the picture's inner size in twips.
    const QSizeF inner = picbahn->innerSizeTwips();
    const auto drawing =
        core::DrawGore(inner.width(), inner.height(), state_, stepText, locale_, phrases);
    if (!drawing) {
        ui::ShowCalcError(this, drawing.error());
        return;
    }
    const auto area = core::ComputeSurfaceArea(state_, locale_);
    if (!area) {
        ui::ShowCalcError(this, area.error());
        return;
    }

    QStringList lines;
    lines.reserve(static_cast<qsizetype>(table.value().lines.size()));
    for (const std::string& line : table.value().lines) lines << ui::CaptionText(line);
    // addItems appends: a second calculation adds its rows below the first until Cmdloesch clears
    // the list.
    Liste->addItems(lines);
    picbahn->draw(drawing.value());
    SetTextThatFits(txt_m2, ui::CaptionText(core::FormatTwoDecimals(area.value(), locale_)));
    Label3->show();

    // Stored only after all three calculations succeeded.
    state_.SurfaceArea = area.value();
}

void SchnittBahn::Cmdloesch_Click() {
    Liste->clear();
    picbahn->clear();
    SetTextThatFits(txt_m2, kAreaBoxCleared);
    // Clearing also sets the stored area back to 0.
    state_.SurfaceArea = 0.0;
    Label3->hide();
}

void SchnittBahn::CmdDRUCK_Click() { PrintGoreReport(); }

void SchnittBahn::cmdzurueck_Click() { close(); }

void SchnittBahn::PrintGoreReport() {
    // The whole report first: an error stops it before anything goes to the printer.
    const auto report = core::BuildGoreReport(state_, ui::Utf8(TXTschritte->text()), Today(),
                                              locale_, texts::DesignedPhrasesText());
    if (!report) {
        ui::ShowReportError(this, report.error());
        return;
    }
    // Without a lookup, an empty printer name is passed.
    ui::PrintOrSaveGoreReport(this, printerLookup_ ? printerLookup_() : QString(), report.value());
}

double SchnittBahn::PatternSteps() const {
    const double steps = core::LeadingNumber(TXTschritte->text().toStdString());
    // Only whole numbers from 1 to 999 are taken: "7" gives 7, while "0" or "2.5" give 20. The
    // range test comes first, so the cast to int only sees values that fit.
    return steps >= 1 && steps <= 999 && steps == static_cast<int>(steps) ? steps : 20.0;
}

void SchnittBahn::ShowPatternWindow() {
    // With an opener set by the geometry window, the pattern window starts from the design's
    // settings and its changes are kept in the document.
    if (patternOpener_) {
        patternOpener_(this, PatternSteps());
        return;
    }
    // Without an opener, a local window is used, and nothing is read back from it here.
    ui::PatternWindow window(state_, design_, locale_, this, PatternSteps());
    window.exec();
}
