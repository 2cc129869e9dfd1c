// SPDX-License-Identifier: GPL-3.0-or-later
// No caption of any of the four windows is cut off: with the fonts the windows use, every line
// of every label, button and frame caption fits inside the area its control draws it in,
// captions that wrap do so within the control's height, the texts of the boxes fit their
// boxes and list lines their list.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

#include "core/design_state.h"
#include "core/locale.h"
#include "tests/core/test_locales.h"
#include "tests/ui/gore_window_support.h"
#include "ui/Auftrieb.h"
#include "ui/Ballon.h"
#include "ui/SCHNITT.h"
#include "ui/SchnittBahn.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/design_frame.h"

namespace {

QString Describe(const QWidget* control, const QRect& needed, const QRect& available) {
    return QString("%1: needs %2×%3, has %4×%5")
        .arg(control->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(available.width())
        .arg(available.height());
}

// The area a label lays its text out in (QLabel: contents rect less margin and indent).
QRect LabelArea(const QLabel* label) {
    const int margin = label->margin();
    QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->indent() > 0) area.adjust(label->indent(), 0, 0, 0);
    return area;
}

// The line a text box draws its text in: the style's contents rectangle less the box's own
// margins of 1 pixel above and below and 2 at the sides.
QRect LineEditArea(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .adjusted(2, 1, -2, -1);
}

// Access keys that two controls of one window share: Alt with that letter then only moves the
// focus between them instead of pressing either. One description per shared key.
QStringList SharedAccessKeys(const QWidget* window) {
    QMap<QChar, QStringList> owners;
    const auto note = [&owners](const QString& text, const QString& owner) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&') continue;
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            owners[text[i + 1].toLower()] << owner;
            break;
        }
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) note(button->text(), button->objectName());
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && label->buddy()) note(label->text(), label->objectName());
    }
    if (const auto* bar = window->findChild<QMenuBar*>()) {
        for (const QAction* action : bar->actions()) note(action->text(), action->text());
    }
    QStringList shared;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() > 1)
            shared << QString("Alt+%1: %2").arg(it.key(), it.value().join(", "));
    }
    return shared;
}

// Lines that do not fit, one description each; the number of controls checked in `checked`.
// The lists named in `wholeLists` must show all their lines without scrolling.
QStringList CutCaptions(const QWidget* window, const QStringList& wholeLists, int& checked) {
    QStringList cut;
    auto check = [&](const QWidget* control, const QRect& area, int flags, const QString& text) {
        if (text.isEmpty()) return;
        ++checked;
        const QFontMetrics metrics(control->font());
        const QRect needed = metrics.boundingRect(area, flags, text);
        if (needed.width() > area.width() || needed.height() > area.height()) {
            cut << Describe(control, needed, area);
        }
        // Each line on its own, so that a wrap inside a word cannot hide a cut.
        if (!(flags & Qt::TextWordWrap)) {
            for (const QString& line : text.split('\n')) {
                if (metrics.horizontalAdvance(line) > area.width()) {
                    cut << control->objectName() + ": line \"" + line + "\"";
                }
            }
        }
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        check(label, LabelArea(label), int(label->alignment()) | wrap, label->text());
    }
    for (const ui::CaptionButton* button : window->findChildren<ui::CaptionButton*>()) {
        check(button, button->captionRect(), ui::CaptionButton::kCaptionFlags, button->text());
    }
    for (const ui::DesignFrame* frame : window->findChildren<ui::DesignFrame*>()) {
        const QRect caption = frame->captionRect();
        ++checked;
        if (caption.right() >= frame->width()) cut << Describe(frame, caption, frame->rect());
    }
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->text().isEmpty()) continue;
        ++checked;
        const QFontMetrics metrics(edit->font());
        const QRect area = LineEditArea(edit);
        const QRect needed(0, 0, metrics.horizontalAdvance(edit->text()), metrics.height());
        if (needed.width() > area.width() || needed.height() > area.height()) {
            cut << Describe(edit, needed, area);
        }
    }
    for (const QListWidget* list : window->findChildren<QListWidget*>()) {
        if (list->count() == 0) continue;
        ++checked;
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i) {
            if (metrics.horizontalAdvance(list->item(i)->text()) > list->viewport()->width()) {
                cut << list->objectName() + ": line \"" + list->item(i)->text() + "\"";
            }
        }
        if (wholeLists.contains(list->objectName()) &&
            metrics.height() * list->count() > list->viewport()->height()) {
            cut << list->objectName() + ": " + QString::number(list->count()) + " lines";
        }
    }
    return cut;
}

}  // namespace

using Prepare = std::function<std::unique_ptr<QWidget>(core::OrvoPara&, const core::Locale&)>;
Q_DECLARE_METATYPE(Prepare)

namespace {

// The lift window on a volume as the geometry window leaves it, recomputed with two
// temperature texts.
Prepare LiftWindow(double volume, const QString& outside, const QString& inside) {
    return [=](core::OrvoPara& state, const core::Locale& locale) {
        state.LineBreak = "\r\n";
        state.Volume = volume;
        auto window = std::make_unique<Auftrieb>(state, locale, nullptr);
        window->findChild<QLineEdit*>("TEMPAU")->setText(outside);
        window->findChild<QLineEdit*>("TEMPIN")->setText(inside);
        window->findChild<QPushButton*>("CMD_RECHNEN")->click();
        return std::unique_ptr<QWidget>(std::move(window));
    };
}

}  // namespace

class CaptionsFitTest : public QObject {
    Q_OBJECT

  private slots:
    void captionsFit_data() {
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QStringList>("wholeLists");
        QTest::addColumn<int>("controls");
        QTest::newRow("start window, info panel")
            << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                   return std::make_unique<Ballon>(state, locale);
               })
            << QStringList() << 6;
        QTest::newRow("start window, parameter panel and \"Ausblenden\"")
            << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                   auto window = std::make_unique<Ballon>(state, locale);
                   window->findChild<QPushButton*>("CMD_PARAMETER")->click();
                   return std::unique_ptr<QWidget>(std::move(window));
               })
            << QStringList() << 7;
        QTest::newRow("geometry window, results shown")
            << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                   auto window = std::make_unique<SCHNITT>(state, locale, nullptr);
                   window->findChild<QPushButton*>("CMD_berchnen")->click();
                   return std::unique_ptr<QWidget>(std::move(window));
               })
            << QStringList() << 2 + 10 + 5 + 4 + 5;  // labels, results, buttons, frames, boxes
        QTest::newRow("gore window, opened")
            << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                   if (!gore_window::ComputeDesign(gore_window::kDefaultDesign, locale, state)) {
                       return std::unique_ptr<SchnittBahn>();
                   }
                   return std::make_unique<SchnittBahn>(state, locale, nullptr);
               })
            << QStringList() << 3 + 4 + 1;  // labels, buttons, step box
        // Labels, buttons, the two temperature boxes and the list.
        QTest::newRow("lift window, defaults")
            << LiftWindow(76.2, "20", "80") << QStringList{"LST_auftrieb"} << 4 + 2 + 2 + 1;
        QTest::newRow("lift window, negative load")
            << LiftWindow(76.2, "20", "20") << QStringList{"LST_auftrieb"} << 4 + 2 + 2 + 1;
        QTest::newRow("lift window, widest numbers")
            << LiftWindow(3276.7, "-99", "999") << QStringList{"LST_auftrieb"} << 4 + 2 + 2 + 1;
    }

    void captionsFit() { CheckCaptions(testing_locales::GermanComma()); }

    // The same windows in English keep their designed sizes: every English caption fits too.
    void captionsFitInEnglish_data() { captionsFit_data(); }
    void captionsFitInEnglish() {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/ballonschnitt_en.qm")));
        QVERIFY(QCoreApplication::installTranslator(&english));
        CheckCaptions(testing_locales::English());
        QCoreApplication::removeTranslator(&english);
    }

  private:
    void CheckCaptions(const core::Locale& locale) {
        QFETCH(Prepare, prepare);
        QFETCH(QStringList, wholeLists);
        core::OrvoPara state;
        std::unique_ptr<QWidget> window = prepare(state, locale);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        int checked = 0;
        const QStringList cut = CutCaptions(window.get(), wholeLists, checked);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
        const QStringList shared = SharedAccessKeys(window.get());
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join("\n")));
        QTEST(checked, "controls");
    }
};

QTEST_MAIN(CaptionsFitTest)
#include "captions_fit_test.moc"
