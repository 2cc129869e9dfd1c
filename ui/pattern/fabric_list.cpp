// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/fabric_list.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "core/number_format.h"
#include "core/pattern/setting_table.h"
#include "texts/colour_plan_window_texts.h"
#include "texts/error_texts.h"
#include "texts/setting_texts.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/language_follower.h"

namespace ui {
namespace {

using core::pattern::Fabric;
using core::pattern::Rgb;

constexpr QRgb kProblemField = 0xFFA0A0;  // as the form marks a field
constexpr QRgb kReasonText = 0x800000;
constexpr QRgb kDisabledText = 0x404040;

// The colours new fabrics get in turn, by their place in the list (the first is the default
// fabric's white): far apart, so that a plan of a few reads at once.
constexpr Rgb kNewColours[] = {
    {255, 255, 255}, {192, 0, 0},  {0, 70, 160},  {250, 200, 0},
    {0, 130, 60},    {20, 20, 20}, {240, 120, 0}, {120, 40, 150},
};

// The 1-pixel black border drawn over 0 … 15 keeps a white swatch visible against a white
// background.
QIcon Swatch(Rgb colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(colour.red, colour.green, colour.blue));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

void Caption(QWidget* widget) { ui::SetColors(widget, ui::kWindowColor, ui::kWhite); }

// Both Active and Inactive are set, so a marked field stays marked when the window loses focus.
void SetBase(QLineEdit* edit, const QColor& colour) {
    QPalette p = edit->palette();
    p.setColor(QPalette::Active, QPalette::Base, colour);
    p.setColor(QPalette::Inactive, QPalette::Base, colour);
    edit->setPalette(p);
}

}  // namespace

// The widgets are built and wired first. The texts come from retranslate, which is registered with
// FollowLanguage. The list is then filled from the still-empty fabrics_, showing the default
// fabric, and row 0 is chosen.
FabricList::FabricList(const core::Locale& locale, QWidget* parent)
    : QGroupBox(parent), locale_(locale) {
    setObjectName("BOX_Stoffe");
    Caption(this);
    LST_Stoffe = new QListWidget;
    LST_Stoffe->setObjectName("LST_Stoffe");
    // The list is capped at about six text lines plus an 8-pixel margin.
    LST_Stoffe->setMaximumHeight(LST_Stoffe->fontMetrics().height() * 6 + 8);
    TXT_StoffName = new QLineEdit;
    TXT_StoffName->setObjectName("TXT_StoffName");
    TXT_StoffGewicht = new QLineEdit;
    TXT_StoffGewicht->setObjectName("TXT_StoffGewicht");
    // The mass field is wide enough for ten digits.
    TXT_StoffGewicht->setFixedWidth(
        TXT_StoffGewicht->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    CMD_StoffFarbe = new QPushButton;
    CMD_StoffFarbe->setObjectName("CMD_StoffFarbe");
    CMD_StoffNeu = new QPushButton;
    CMD_StoffNeu->setObjectName("CMD_StoffNeu");
    CMD_StoffEntfernen = new QPushButton;
    CMD_StoffEntfernen->setObjectName("CMD_StoffEntfernen");
    // autoDefault is off, so none of these buttons becomes the default button when it has focus.
    for (QPushButton* b : {CMD_StoffFarbe, CMD_StoffNeu, CMD_StoffEntfernen}) {
        ui::SetColors(b, ui::kButtonColor, ui::kBlack);
        // Off, as the window's buttons: still readable.
        QPalette p = b->palette();
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(kDisabledText));
        b->setPalette(p);
        b->setAutoDefault(false);
    }
    LBL_StoffFehler = new QLabel;
    LBL_StoffFehler->setObjectName("LBL_StoffFehler");
    LBL_StoffFehler->setWordWrap(true);
    ui::SetColors(LBL_StoffFehler, ui::kWhite, kReasonText);
    // The error label stays hidden until mark() gives it a reason.
    LBL_StoffFehler->hide();
    LBL_Malen = new QLabel;
    LBL_Malen->setObjectName("LBL_Malen");
    LBL_Malen->setWordWrap(true);
    Caption(LBL_Malen);

    LBL_Name = new QLabel;
    LBL_Farbe = new QLabel;
    LBL_Gewicht = new QLabel;
    for (QLabel* caption : {LBL_Name, LBL_Farbe, LBL_Gewicht}) Caption(caption);
    LBL_Name->setBuddy(TXT_StoffName);
    LBL_Farbe->setBuddy(CMD_StoffFarbe);
    LBL_Gewicht->setBuddy(TXT_StoffGewicht);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LST_Stoffe);
    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    fields->addRow(LBL_Name, TXT_StoffName);
    fields->addRow(LBL_Farbe, CMD_StoffFarbe);
    fields->addRow(LBL_Gewicht, TXT_StoffGewicht);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CMD_StoffNeu);
    buttons->addWidget(CMD_StoffEntfernen);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(LBL_StoffFehler);
    layout->addWidget(LBL_Malen);

    // showList blocks this signal, so the handler runs only for a row the user or addClicked
    // chose. It clears any marking, refills the fields and reports the clamped row.
    connect(LST_Stoffe, &QListWidget::currentRowChanged, this, [this] {
        mark(nullptr, {});
        showChosen();
        emit currentChanged(current());
    });
    connect(TXT_StoffName, &QLineEdit::textEdited, this, &FabricList::nameTyped);
    connect(TXT_StoffGewicht, &QLineEdit::textEdited, this, &FabricList::massTyped);
    connect(CMD_StoffNeu, &QPushButton::clicked, this, &FabricList::addClicked);
    connect(CMD_StoffEntfernen, &QPushButton::clicked, this, &FabricList::removeClicked);
    connect(CMD_StoffFarbe, &QPushButton::clicked, this, &FabricList::colourClicked);
    ui::FollowLanguage(this, [this] { retranslate(); });
    showList();
    LST_Stoffe->setCurrentRow(0);
}

void FabricList::retranslate() {
    setTitle(texts::SettingCaption(core::InputField::Fabrics));
    LBL_Name->setText(texts::FabricNameCaption());
    LBL_Farbe->setText(texts::FabricColourCaption());
    LBL_Gewicht->setText(texts::FabricMassCaption());
    CMD_StoffFarbe->setText(texts::ChooseColourButton());
    CMD_StoffNeu->setText(texts::AddFabricButton());
    CMD_StoffEntfernen->setText(texts::RemoveFabricButton());
    LBL_Malen->setText(texts::PaintingHint());
    // The default fabric is named in the language shown.
    if (fabrics_.empty()) {
        showList();
        showChosen();
    }
}

// Every edit starts from a copy of this list, so the default fabric becomes a real entry with the
// first accepted edit.
std::vector<Fabric> FabricList::shown() const {
    if (!fabrics_.empty()) return fabrics_;
    std::vector<Fabric> one = core::pattern::DefaultFabrics(defaultMass_);
    one.front().name = texts::NewFabricName(1).toStdString();
    return one;
}

// This clamps currentRow, so a row of −1, as after clear(), reads as fabric 0.
int FabricList::current() const {
    const int count = static_cast<int>(shown().size());
    return std::clamp(LST_Stoffe->currentRow(), 0, count - 1);
}

// While offer() is emitting, handing_ is true. If the window calls back here during that emit, the
// fields are not rewritten, so the typed text and the cursor stay, and offer clears the marks
// itself.
void FabricList::setFabrics(const std::vector<Fabric>& fabrics, double defaultMass) {
    fabrics_ = fabrics;
    defaultMass_ = defaultMass;
    showList();
    if (!handing_) {
        mark(nullptr, {});
        showChosen();
    }
}

// The QSignalBlocker stops clear() and setCurrentRow() from firing currentRowChanged, so a rebuild
// neither clears marks nor emits currentChanged. The old row is clamped to the new size: with row
// 2 selected and three fabrics cut to two, it becomes 1. Remove is enabled only with at least two
// fabrics.
void FabricList::showList() {
    const std::vector<Fabric> list = shown();
    const QSignalBlocker quiet(LST_Stoffe);
    const int row = LST_Stoffe->currentRow();
    LST_Stoffe->clear();
    for (const Fabric& fabric : list) {
        LST_Stoffe->addItem(
            new QListWidgetItem(Swatch(fabric.colour), texts::FabricEntry(fabric, locale_)));
    }
    LST_Stoffe->setCurrentRow(std::clamp(row, 0, static_cast<int>(list.size()) - 1));
    CMD_StoffEntfernen->setEnabled(list.size() > 1);
}

void FabricList::showChosen() {
    const Fabric fabric = shown()[static_cast<std::size_t>(current())];
    TXT_StoffName->setText(QString::fromStdString(fabric.name));
    TXT_StoffGewicht->setText(
        QString::fromStdString(core::DisplayText(fabric.massPerSquareMetre, locale_)));
    CMD_StoffFarbe->setIcon(Swatch(fabric.colour));
}

// Only the chosen fabric's name changes; offer() still checks the whole list, so a duplicate name
// is refused.
void FabricList::nameTyped() {
    std::vector<Fabric> next = shown();
    next[static_cast<std::size_t>(current())].name = TXT_StoffName->text().toStdString();
    offer(std::move(next), TXT_StoffName);
}

void FabricList::massTyped() {
    const QString text = TXT_StoffGewicht->text();
    const core::pattern::SettingRow& row =
        core::pattern::RowOf(core::InputField::MassPerSquareMetre);
    // The text is read in the locale's number format. An unreadable value, or one outside the
    // table's inclusive bounds, marks the field and offers nothing, so the window keeps the last
    // valid mass.
    const auto mass = core::TryNumberFromText(text.toStdString(), locale_);
    if (!mass.ok() || mass.value() < row.lower || mass.value() > row.upper) {
        mark(TXT_StoffGewicht, texts::FabricMassRefused(text, row.lower, row.upper, locale_));
        return;
    }
    std::vector<Fabric> next = shown();
    next[static_cast<std::size_t>(current())].massPerSquareMetre = mass.value();
    offer(std::move(next), TXT_StoffGewicht);
}

void FabricList::addClicked() {
    std::vector<Fabric> next = shown();
    Fabric fabric;
    fabric.massPerSquareMetre = defaultMass_;
    // Colours cycle by list size: with eight colours, a list of 8 fabrics gives the new one the
    // first colour again.
    fabric.colour = kNewColours[next.size() % std::size(kNewColours)];
    // The first "Stoff n" not taken, from the count on.
    for (int n = static_cast<int>(next.size()) + 1;; ++n) {
        fabric.name = texts::NewFabricName(n).toStdString();
        if (std::none_of(next.begin(), next.end(),
                         [&](const Fabric& f) { return f.name == fabric.name; })) {
            break;
        }
    }
    next.push_back(fabric);
    const int added = static_cast<int>(next.size()) - 1;
    offer(std::move(next), nullptr);
    // The new row is chosen only if the window took the list and fed it back, so shown() grew.
    // When the list is refused, offer() shows the reason and the selection stays. This call is not
    // blocked, so the fields refill and currentChanged fires.
    if (static_cast<int>(shown().size()) == added + 1) LST_Stoffe->setCurrentRow(added);
}

void FabricList::removeClicked() {
    std::vector<Fabric> next = shown();
    // This repeats the disabled-button rule in case the slot is reached with only one fabric.
    if (next.size() < 2) return;
    const int removed = current();
    next.erase(next.begin() + removed);
    // The index is handed on as removed. The fields are refilled for whichever row showList
    // clamped to, since that change fired no signal.
    offer(std::move(next), nullptr, removed);
    showChosen();
}

void FabricList::colourClicked() {
    const Fabric fabric = shown()[static_cast<std::size_t>(current())];
    const QString title = texts::ChooseColourTitle(QString::fromStdString(fabric.name));
    std::optional<Rgb> chosen;
    // A lookup set through setColourLookup takes the place of the dialog.
    if (colourLookup_) {
        chosen = colourLookup_(fabric.colour, title);
    } else {
        const QColor colour = QColorDialog::getColor(
            QColor(fabric.colour.red, fabric.colour.green, fabric.colour.blue), this, title);
        // An invalid colour means the dialog was cancelled.
        if (colour.isValid()) {
            chosen = Rgb{static_cast<std::uint8_t>(colour.red()),
                         static_cast<std::uint8_t>(colour.green()),
                         static_cast<std::uint8_t>(colour.blue())};
        }
    }
    // A cancel, or picking the same colour again, offers nothing.
    if (!chosen || *chosen == fabric.colour) return;
    std::vector<Fabric> next = shown();
    next[static_cast<std::size_t>(current())].colour = *chosen;
    offer(std::move(next), nullptr);
    // The icon is set here because a setFabrics call made during offer() skips showChosen while
    // handing_ is true.
    CMD_StoffFarbe->setIcon(Swatch(*chosen));
}

void FabricList::offer(std::vector<Fabric> fabrics, QLineEdit* field, int removed) {
    // Whitespace-only names count as empty, and they are checked before CheckFabrics. The first
    // problem found is the one shown. A null field (from add, remove or colour) shows the reason
    // without marking either field.
    const bool unnamed = std::any_of(fabrics.begin(), fabrics.end(), [](const Fabric& f) {
        return QString::fromStdString(f.name).trimmed().isEmpty();
    });
    if (unnamed) {
        mark(field, texts::FabricNameMissing());
        return;
    }
    if (const auto problem = core::pattern::CheckFabrics(fabrics)) {
        mark(field, texts::CalcErrorMessage(*problem));
        return;
    }
    mark(nullptr, {});
    // handing_ covers exactly the emit, so re-entrant setFabrics calls can tell this edit came
    // from the fields.
    handing_ = true;
    emit fabricsEdited(fabrics, removed);
    handing_ = false;
}

void FabricList::mark(QLineEdit* field, const QString& reason) {
    // Marking one field resets the other to white; mark(nullptr, {}) clears both and hides the
    // label.
    for (QLineEdit* edit : {TXT_StoffName, TXT_StoffGewicht}) {
        SetBase(edit, edit == field ? QColor(kProblemField) : QColor(Qt::white));
    }
    LBL_StoffFehler->setText(reason);
    LBL_StoffFehler->setVisible(!reason.isEmpty());
}

}  // namespace ui
