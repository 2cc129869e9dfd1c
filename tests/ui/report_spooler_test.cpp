// SPDX-License-Identifier: GPL-3.0-or-later
// The print buttons on a real default printer: the job goes through the spooler and comes
// out with one sheet per report page, or with the pattern pages of the chosen range. Written
// for a CUPS queue with the cups-pdf back end, which puts finished jobs as PDF files into
// ~/PDF (tools/setup-printer.sh sets it up).
// It runs only where the default printer is such a queue, or with BALLON_SPOOLER_TEST=1:
// on a user's machine the default printer is a real one, and nothing may come out of it.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "tests/core/test_locales.h"
#include "tests/ui/gore_window_support.h"
#include "tests/ui/modal_driver.h"
#include "ui/SchnittBahn.h"
#include "ui/pattern/pattern_window.h"

namespace {

// The newest PDF in `directory` written after `since`, empty while there is none.
QString NewestPdfSince(const QDir& directory, const QDateTime& since) {
    const QFileInfoList files =
        directory.entryInfoList({"*.pdf"}, QDir::Files, QDir::Time);  // newest first
    if (files.isEmpty() || files.front().lastModified() < since) return {};
    return files.front().absoluteFilePath();
}

// The device of a CUPS queue as `lpstat -v` names it ("cups-pdf:/"), empty where lpstat is
// missing or does not know the queue.
QString DeviceOf(const QString& printer) {
    QProcess lpstat;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    lpstat.setProcessEnvironment(environment);
    lpstat.start("lpstat", {"-v", printer});
    if (!lpstat.waitForFinished(10000) || lpstat.exitCode() != 0) return {};
    const QString prefix = "device for " + printer + ": ";
    for (const QString& line : QString::fromUtf8(lpstat.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed();
    }
    return {};
}

// Empty where the test may print; otherwise why it must not.
QString ReasonNotToPrint(const QPrinterInfo& printer) {
    if (printer.isNull()) {
        return "Kein Standarddrucker eingerichtet (tools/setup-printer.sh richtet einen ein); "
               "der Druck über den Spooler wurde nicht geprüft.";
    }
    if (qEnvironmentVariable("BALLON_SPOOLER_TEST") == "1") return {};
    const QString device = DeviceOf(printer.printerName());
    if (device == "cups-pdf:/") return {};
    return QString(
               "Der Standarddrucker „%1“ (Gerät „%2“) ist nicht die PDF-Warteschlange "
               "cups-pdf:/ von tools/setup-printer.sh; auf ihm wird nichts gedruckt. "
               "BALLON_SPOOLER_TEST=1 erzwingt den Test.")
        .arg(printer.printerName(), device.isEmpty() ? "unbekannt" : device);
}

}  // namespace

class ReportSpoolerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        const QString reason = ReasonNotToPrint(QPrinterInfo::defaultPrinter());
        if (!reason.isEmpty()) QSKIP(qPrintable(reason));
        SKIP_WITHOUT_PDF_READERS();
    }

    void printsOnTheDefaultPrinter_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("pages");
        QTest::newRow("20 steps") << "20" << 1;
        QTest::newRow("87 steps") << "87" << 3;
    }

    void printsOnTheDefaultPrinter() {
        QFETCH(QString, steps);
        QFETCH(int, pages);
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        const QDir output(QDir::home().filePath("PDF"));

        core::OrvoPara state;
        const core::Locale locale = testing_locales::GermanComma();
        QVERIFY(gore_window::ComputeDesign(gore_window::kDefaultDesign, locale, state));
        SchnittBahn window(state, locale, nullptr);  // the real printer lookup
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.findChild<QLineEdit*>("TXTschritte")->setText(steps);

        // File times have whole seconds on some file systems.
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        QTest::qWait(1100);
        MessageCatcher messages;
        QStringList printErrors;
        ModalDriver errorDriver("PrintErrorBox", [&](QWidget* box) {
            printErrors << box->objectName();
            box->close();
        });
        QTest::mouseClick(window.findChild<QPushButton*>("CmdDRUCK"), Qt::LeftButton);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(printErrors.isEmpty());

        QString job;
        for (int waited = 0; waited < 30000 && job.isEmpty(); waited += 250) {
            QTest::qWait(250);
            job = NewestPdfSince(output, started);
        }
        QVERIFY2(!job.isEmpty(), qPrintable("no finished job in " + output.path() +
                                            " within 30 s on printer " + printer.printerName()));
        // The file appears before the back end has finished writing it.
        int count = 0;
        for (int waited = 0; waited < 10000 && count != pages; waited += 250) {
            count = gore_window::PdfPageCount(job);
            if (count != pages) QTest::qWait(250);
        }
        QCOMPARE(count, pages);
        QFile::remove(job);
    }

    // The pattern window's "1:1 drucken…" on the default printer with a page range chosen in
    // the dialog: only those pages come out of the spooler.
    void patternWindowPrintsThePageRange() {
        const QDir output(QDir::home().filePath("PDF"));
        core::OrvoPara state;
        const core::Locale locale = testing_locales::GermanComma();
        QVERIFY(gore_window::ComputeDesign(gore_window::kDefaultDesign, locale, state));
        ui::PatternWindow window(state, {"44", "623", "2300", "378", "12"}, locale, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        QTest::qWait(1100);
        QString printerName;
        ModalDriver dialog("PrintDialog", [&](QWidget* w) {
            QPrinter* printer = static_cast<QPrintDialog*>(w)->printer();
            printerName = printer->printerName();
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(2, 3);
            static_cast<QPrintDialog*>(w)->done(QDialog::Accepted);
        });
        MessageCatcher warnings("");
        window.findChild<QPushButton*>("CMD_Drucken")->click();
        QCOMPARE(dialog.seen(), 1);
        QCOMPARE(printerName, QPrinterInfo::defaultPrinter().printerName());
        QCOMPARE(warnings.texts(), QStringList());

        QString job;
        for (int waited = 0; waited < 30000 && job.isEmpty(); waited += 250) {
            QTest::qWait(250);
            job = NewestPdfSince(output, started);
        }
        QVERIFY2(!job.isEmpty(), qPrintable("no finished job in " + output.path()));
        int count = 0;
        for (int waited = 0; waited < 10000 && count != 2; waited += 250) {
            count = gore_window::PdfPageCount(job);
            if (count != 2) QTest::qWait(250);
        }
        QCOMPARE(count, 2);
        QFile::remove(job);
    }
};

QTEST_MAIN(ReportSpoolerTest)
#include "report_spooler_test.moc"
