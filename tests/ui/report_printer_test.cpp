// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report: the painting code writes PDF through Qt's own PDF output, read back with
// the poppler tools; and the print button of the gore window where no printer is installed
// (offer a PDF file, write only the file the user picks) or the report cannot be made.
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/gore_report.h"
#include "tests/core/test_locales.h"
#include "tests/ui/gore_window_support.h"
#include "tests/ui/modal_driver.h"
#include "ui/SchnittBahn.h"
#include "ui/report_printer.h"
#include "ui/widgets/gore_picture.h"

using gore_window::kDefaultDesign;
using gore_window::PdfPageCount;
using gore_window::PdfPageLines;
using gore_window::SimplifiedLines;

namespace {

core::Locale LocaleWith(char separator) {
    return separator == ',' ? testing_locales::GermanComma() : testing_locales::GermanPoint();
}

const core::Date kMonday{2023, 12, 11};

QStringList PdfFiles(const QString& directory) {
    QStringList found;
    QDirIterator files(directory, {"*.pdf", "*.PDF"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) found << files.next();
    return found;
}

// Presses the button of a message box that carries `caption`.
void Press(QWidget* box, const QString& caption) {
    for (QAbstractButton* button : static_cast<QMessageBox*>(box)->buttons()) {
        if (button->text() == caption) {
            button->click();
            return;
        }
    }
    qWarning("no button %s", qPrintable(caption));
    static_cast<QMessageBox*>(box)->reject();
}

// Prints the pages into a PDF file through the program's painting code; false where that
// failed.
bool PrintToPdf(const QString& path, const core::ReportPages& pages,
                QPageSize::PageSizeId paper = QPageSize::A4) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(paper));
    return ui::PaintGoreReport(printer, pages);
}

}  // namespace

class ReportPrinterTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir home_;
    core::OrvoPara state_;
    core::Locale locale_;
    std::unique_ptr<SchnittBahn> window_;
    int printerLookups_ = 0;

    core::ReportPages report(const QString& steps, const core::Date& date) {
        const auto pages = core::BuildGoreReport(state_, steps.toStdString(), date, locale_);
        if (!pages) qFatal("report of the test design failed");
        return pages.value();
    }

    // The gore window after "&Berechnen", on a machine without a printer.
    void openCalculated(char separator) {
        window_.reset();
        locale_ = LocaleWith(separator);
        QVERIFY(gore_window::ComputeDesign(kDefaultDesign, locale_, state_));
        window_ = std::make_unique<SchnittBahn>(state_, locale_, nullptr);
        printerLookups_ = 0;
        window_->SetPrinterLookup([this] {
            ++printerLookups_;
            return QString();
        });
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::mouseClick(window_->findChild<QPushButton*>("Cmd_Liste"), Qt::LeftButton);
    }

    void print() {
        QTest::mouseClick(window_->findChild<QPushButton*>("CmdDRUCK"), Qt::LeftButton);
    }

    // What the window shows and keeps; printing must not change it.
    struct Shown {
        int listLines;
        QImage picture;
        QString areaBox;
        std::optional<double> surfaceArea;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() {
        return {window_->findChild<QListWidget*>("Liste")->count(),
                window_->findChild<ui::GorePicture*>("picbahn")->image(),
                window_->findChild<QPlainTextEdit*>("txt_m2")->toPlainText(), state_.SurfaceArea};
    }

  private slots:
    // The file dialog starts in the home directory; here that is an empty one of the test's.
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toLocal8Bit());
    }
    void cleanup() {
        window_.reset();
        for (const QString& file : PdfFiles(home_.path())) QFile::remove(file);
    }

    // One sheet per page of the report, each page's lines in order.
    void pdfPages_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<char>("separator");
        QTest::addColumn<int>("pages");
        QTest::newRow("20 steps, decimal comma") << "20" << ',' << 1;
        QTest::newRow("20 steps, decimal point") << "20" << '.' << 1;
        QTest::newRow("40 steps") << "40" << ',' << 2;
        QTest::newRow("87 steps, closing lines alone on page 3") << "87" << ',' << 3;
    }

    void pdfPages() {
        SKIP_WITHOUT_PDF_READERS();
        QFETCH(QString, steps);
        QFETCH(char, separator);
        QFETCH(int, pages);
        locale_ = LocaleWith(separator);
        QVERIFY(gore_window::ComputeDesign(kDefaultDesign, locale_, state_));
        state_.SurfaceArea = 86.0306;
        const core::ReportPages lines = report(steps, kMonday);
        QCOMPARE(int(lines.size()), pages);

        QTemporaryDir directory;
        const QString path = directory.filePath("bericht.pdf");
        QVERIFY(PrintToPdf(path, lines));

        QCOMPARE(PdfPageCount(path), pages);
        for (int page = 1; page <= pages; ++page) {
            QCOMPARE(PdfPageLines(path, page), SimplifiedLines(lines[std::size_t(page - 1)]));
        }
        const QString first = PdfPageLines(path, 1).join('\n');
        QVERIFY(first.startsWith("Mo,11.Dez.2023 Blatt 1"));
        const QString last = PdfPageLines(path, pages).join('\n');
        QVERIFY(last.contains(separator == ',' ? "beträgt 86,03 m²" : "beträgt 86.03 m²"));
        QVERIFY(gore_window::Run("pdffonts", {path}).contains("LiberationMono"));
    }

    // 12 + 37 + 11 = 60 lines on one page of the report; a Letter sheet holds fewer at
    // 12 pt, so the page goes on on a second sheet, without a header, and no line is lost.
    void longPageContinuesOnNextSheet() {
        SKIP_WITHOUT_PDF_READERS();
        locale_ = LocaleWith(',');
        QVERIFY(gore_window::ComputeDesign(kDefaultDesign, locale_, state_));
        const core::ReportPages lines = report("37", kMonday);
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines[0].size(), std::size_t(60));

        QTemporaryDir directory;
        const QString path = directory.filePath("lang.pdf");
        QVERIFY(PrintToPdf(path, lines, QPageSize::Letter));

        QCOMPARE(PdfPageCount(path), 2);
        const QStringList first = PdfPageLines(path, 1);
        const QStringList second = PdfPageLines(path, 2);
        QVERIFY(first.size() > 40);
        QVERIFY(!second.join('\n').contains("Blatt"));
        QCOMPARE(first + second, SimplifiedLines(lines[0]));
    }

    void unwritableFileFails() {
        QVERIFY(!PrintToPdf(home_.filePath("fehlt/bericht.pdf"), {{"Zeile"}}));
        QVERIFY(PdfFiles(home_.path()).isEmpty());
    }

    // No printer: the offer of a PDF file; the file that the user picks holds the report,
    // and the window shows what it showed before.
    void noPrinterSavesChosenPdf_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("decimal comma") << ',';
        QTest::newRow("decimal point") << '.';
    }

    void noPrinterSavesChosenPdf() {
        SKIP_WITHOUT_PDF_READERS();
        QFETCH(char, separator);
        openCalculated(separator);
        window_->findChild<QLineEdit*>("TXTschritte")->setText("40");
        const Shown before = shown();
        const QString path = home_.filePath(QString("gewaehlt-%1.pdf").arg(separator == ','));

        QString offer;
        ModalDriver offerDriver("PdfOfferBox", [&](QWidget* box) {
            offer = static_cast<QMessageBox*>(box)->text();
            Press(box, "&Ja");
        });
        QString suggested;
        ModalDriver saveDriver("PdfSaveDialog", [&](QWidget* dialog) {
            auto* chooser = static_cast<QFileDialog*>(dialog);
            suggested = chooser->selectedFiles().value(0);
            chooser->selectFile(path);
            static_cast<QDialog*>(chooser)->accept();  // as the "Speichern" button does
        });
        print();
        QCOMPARE(offerDriver.seen(), 1);
        QVERIFY2(offer.contains("kein Drucker") && offer.contains("PDF-Datei"), qPrintable(offer));
        QCOMPARE(saveDriver.seen(), 1);
        QCOMPARE(suggested, home_.filePath("BahnenSchnitt.pdf"));
        QCOMPARE(printerLookups_, 1);

        QCOMPARE(PdfFiles(home_.path()), QStringList{path});
        const core::ReportPages lines = report("40", gore_window::Today());
        QCOMPARE(PdfPageCount(path), 2);
        QCOMPARE(PdfPageLines(path, 1), SimplifiedLines(lines[0]));
        QCOMPARE(PdfPageLines(path, 2), SimplifiedLines(lines[1]));
        QVERIFY(shown() == before);
    }

    // Declining the offer, or cancelling the file dialog, writes nothing.
    void noPrinterWritesNothingUnchosen_data() {
        QTest::addColumn<bool>("acceptOffer");
        QTest::newRow("offer declined") << false;
        QTest::newRow("file dialog cancelled") << true;
    }

    void noPrinterWritesNothingUnchosen() {
        QFETCH(bool, acceptOffer);
        openCalculated(',');
        const Shown before = shown();
        ModalDriver offerDriver("PdfOfferBox",
                                [&](QWidget* box) { Press(box, acceptOffer ? "&Ja" : "&Nein"); });
        ModalDriver saveDriver("PdfSaveDialog",
                               [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        print();
        QCOMPARE(offerDriver.seen(), 1);
        QCOMPARE(saveDriver.seen(), acceptOffer ? 1 : 0);
        QVERIFY(PdfFiles(home_.path()).isEmpty());
        QVERIFY(shown() == before);
    }

    // A file that cannot be written: a message, and the window goes on.
    void unwritableChoiceShowsMessage() {
        openCalculated(',');
        ModalDriver offerDriver("PdfOfferBox", [](QWidget* box) { Press(box, "&Ja"); });
        ModalDriver saveDriver("PdfSaveDialog", [&](QWidget* dialog) {
            auto* chooser = static_cast<QFileDialog*>(dialog);
            chooser->selectFile(home_.filePath("fehlt/bericht.pdf"));
            static_cast<QDialog*>(chooser)->accept();  // as the "Speichern" button does
        });
        QStringList errors;
        ModalDriver errorDriver("PrintErrorBox", [&](QWidget* box) {
            errors << static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->accept();
        });
        print();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().contains("konnte nicht") && errors.front().contains("bericht.pdf"),
                 qPrintable(errors.front()));
        QVERIFY(PdfFiles(home_.path()).isEmpty());
        QVERIFY(window_->isVisible());
    }

    // A report that cannot be made goes nowhere: a message, no printer asked, no offer.
    void refusedReportPrintsNothing_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("goreCount");
        QTest::addColumn<QString>("cause");
        QTest::newRow("steps 0") << "0"
                                 << "12"
                                 << "Division durch Null";
        QTest::newRow("gore count abc") << "20"
                                        << "abc"
                                        << "„abc“";
    }

    // The message of a refused report speaks of printing, not of a calculation.
    void refusedReportIsAPrintingFailure() {
        openCalculated(',');
        state_.GoreCount = "-12";
        QString title;
        QString text;
        ModalDriver errorDriver("CalcErrorBox", [&](QWidget* box) {
            title = box->windowTitle();
            text = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->done(QMessageBox::Ok);
        });
        print();
        QCOMPARE(errorDriver.seen(), 1);
        QCOMPARE(title, QString("Drucken nicht möglich"));
        QVERIFY2(text.startsWith("Die Bahnenzahl -12 ist kleiner als 0.") &&
                     text.contains("Der Bericht wurde weder gedruckt noch gespeichert") &&
                     !text.contains("Berechnung"),
                 qPrintable(text));
        QCOMPARE(printerLookups_, 0);
    }

    void refusedReportPrintsNothing() {
        QFETCH(QString, steps);
        QFETCH(QString, goreCount);
        QFETCH(QString, cause);
        openCalculated(',');
        const Shown before = shown();
        window_->findChild<QLineEdit*>("TXTschritte")->setText(steps);
        state_.GoreCount = goreCount.toStdString();
        MessageCatcher messages;
        ModalDriver offerDriver("PdfOfferBox", [](QWidget* box) { Press(box, "&Nein"); });
        print();
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts().front().contains(cause), qPrintable(messages.texts().front()));
        QCOMPARE(offerDriver.seen(), 0);
        QCOMPARE(printerLookups_, 0);
        QVERIFY(shown() == before);
    }
};

QTEST_MAIN(ReportPrinterTest)
#include "report_printer_test.moc"
