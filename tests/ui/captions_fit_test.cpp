// No caption of a window is cut off: with the fonts the windows use, every line of every
// label, button and frame caption fits inside the area its control draws it in, and captions
// that wrap do so within the control's height.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "core/design_state.h"
#include "core/locale.h"
#include "ui/Ballon.h"
#include "ui/SCHNITT.h"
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

// Lines that do not fit, one description each; the number of controls checked in `checked`.
QStringList CutCaptions(const QWidget* window, int& checked) {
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
    return cut;
}

}  // namespace

using Prepare = std::function<std::unique_ptr<QWidget>(core::OrvoPara&, const core::Locale&)>;
Q_DECLARE_METATYPE(Prepare)

class CaptionsFitTest : public QObject {
    Q_OBJECT

  private slots:
    void captionsFit_data() {
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<int>("controls");
        QTest::newRow("start window, info panel")
            << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                   return std::make_unique<Ballon>(state, locale);
               })
            << 6;
        QTest::newRow("start window, parameter panel and \"Ausblenden\"")
            << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                   auto window = std::make_unique<Ballon>(state, locale);
                   window->findChild<QPushButton*>("CMD_PARAMETER")->click();
                   return std::unique_ptr<QWidget>(std::move(window));
               })
            << 7;
        QTest::newRow("geometry window, results shown")
            << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                   auto window = std::make_unique<SCHNITT>(state, locale, nullptr);
                   window->findChild<QPushButton*>("CMD_berchnen")->click();
                   return std::unique_ptr<QWidget>(std::move(window));
               })
            << 2 + 10 + 5 + 4;
    }

    void captionsFit() {
        QFETCH(Prepare, prepare);
        core::OrvoPara state;
        core::Locale locale;
        locale.decimalSeparator = ',';
        std::unique_ptr<QWidget> window = prepare(state, locale);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        int checked = 0;
        const QStringList cut = CutCaptions(window.get(), checked);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
        QTEST(checked, "controls");
    }
};

QTEST_MAIN(CaptionsFitTest)
#include "captions_fit_test.moc"
