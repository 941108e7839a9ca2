// Printing the result sheet through the window: the dialogs, a real PDF and
// its text, a cancelled dialog, a sheet that could not be written, and the
// page setup kept for the run.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include "practice/engine/result_sheet.h"
#include "practice_fixture.h"
#include "teaching/help_page.h"

using namespace drillwick;
using namespace drillwick::testing;

namespace {

// The text of each page of a PDF, white space folded to single spaces.
QStringList PdfPages(const QString& pdf)
{
    // PdfPages asks pdftotext for UTF-8 text on standard output ("-" as the output file), so
    // nothing is written next to the PDF and the text is read straight from the pipe.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Waits at most 20 seconds; if the tool is still running then, only what it has written so far
    // is read and split.
    p.waitForFinished(20000);
    // pdftotext ends each page with a form feed, so splitting on it leaves an empty last piece;
    // the loop below drops that and any other blank trailing pieces.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

// Expected strings go through the same folding as PdfPages applies to the pages, so the headers'
// runs of spaces in the literals still match the extracted text.
QString Folded(const QString& s)
{
    return s.simplified();
}

// While it lives, a file this process writes cannot grow beyond bytes, as on
// a disk that fills up: the write past it fails instead of ending the process.
class FileSizeLimit {
public:
    // The soft limit is capped at the hard one because a process cannot raise it above that;
    // passing RLIM_INFINITY therefore sets the soft limit to the current hard limit. SIGXFSZ is
    // ignored first, so a write past the limit fails with an error instead of the signal ending
    // the test process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{std::min(bytes, before_.rlim_max), before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limit and then the saved signal handler, undoing the constructor in
    // reverse order.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    // Copying is deleted because each copy's destructor would restore the saved state again.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = nullptr;
};

class PrintReport : public PracticeRun {};

TEST_F(PrintReport, FortySumsPrintToAPdfOfTwoPages)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    choose(LevelRow::Basic, 1);
    field("ClassField")->setText(QStringLiteral("5B"));
    QTest::keyClicks(field("NameField"), QStringLiteral("Ann Example"));
    QTest::mouseClick(button("StartButton"), Qt::LeftButton);
    for (int n = 1; n <= 40; ++n) {
        if (n == 3)
            QTest::mouseClick(button("HelpButton"), Qt::LeftButton);
        // Every fifth answer is wrong, so 8 of the 40 sums are wrong and 32 right, which is what
        // the RESULT line below expects.
        field("Answer1")->setText(n % 5 == 0 ? QStringLiteral("99/100") : rightAnswer());
        button("OKButton")->click();
        if (n < 40)
            button("ContinueButton")->click();
    }
    // 125 seconds prints as 0:2:5, and 125 / 40 = 3.125 prints as 3.1 s on the second page.
    Module1.TotalSec = 125;  // so that the time line is known
    QTest::mouseClick(button("PrintButton"), Qt::LeftButton);
    ASSERT_EQ(dialogs.printDialogs, 1);
    // A completed print sets flag2 to 1 and count to the number of rows printed; the cancelled and
    // failed prints below leave flag2 at 0.
    ASSERT_EQ(Module1.flag2, 1);
    EXPECT_EQ(Module1.count, 40);
    EXPECT_FALSE(button("PrintButton")->isEnabled());
    EXPECT_FALSE(shown("ContinueButton"));
    EXPECT_TRUE(shown("QuitButton"));
    EXPECT_EQ(text("RorWStaticText"), ScoreMessage());

    const QStringList pages = PdfPages(dialogs.pdfFile);
    // On failure the pages are printed, separated by dashes, so the split can be seen.
    ASSERT_EQ(pages.size(), 2) << pages.join(u"\n----\n").toStdString();
    const QString date = field("DateField")->text();
    const QString& first = pages[0];
    const QString& second = pages[1];
    EXPECT_TRUE(first.startsWith(QStringLiteral("Name: Ann Example"))) << first.toStdString();
    EXPECT_TRUE(first.contains(Folded(
        QStringLiteral("Drillwick   Type: Equivalent Fractions    Date: %1   Class: 5B").arg(date))));
    EXPECT_TRUE(first.contains(QStringLiteral("Reduce to lowest terms.")));
    EXPECT_TRUE(first.contains(QStringLiteral("1. ")));
    EXPECT_TRUE(first.contains(QStringLiteral("Answer: ")));
    EXPECT_TRUE(first.contains(QStringLiteral("Your answer: ")));
    EXPECT_TRUE(first.contains(Module1.Tik));
    // The wrong answers (every fifth) carry " X", and the help pressed at sum 3 carries " H".
    EXPECT_TRUE(first.contains(QStringLiteral(" X")));  // the crosses of the wrong answers
    EXPECT_TRUE(first.contains(QStringLiteral(" H")));
    // Later pages repeat the name and the type and date, without the class.
    EXPECT_TRUE(second.startsWith(QStringLiteral("Name: Ann Example"))) << second.toStdString();
    EXPECT_TRUE(second.contains(
        Folded(QStringLiteral("Drillwick   Type: Equivalent Fractions    Date: %1").arg(date))));
    EXPECT_FALSE(second.contains(QStringLiteral("Class:")));
    EXPECT_TRUE(second.contains(QStringLiteral("40.")));
    EXPECT_TRUE(second.contains(Folded(SheetResultLine())));
    EXPECT_TRUE(second.contains(QStringLiteral("RESULT: Sums done: 40; Sums correct: 32; Score: 79.8/100 Marks.")))
        << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Total time: 0:2:5. Average time per sum: 3.1 s.")))
        << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("= correct;")));
    EXPECT_TRUE(second.contains(Folded(SheetHelpNote)));

    // The menu prints the same sheet again; the button stays disabled.
    menuChoose("FilePrint");
    EXPECT_EQ(dialogs.printDialogs, 2);
    // Printing again from the menu must give exactly the same page texts.
    EXPECT_EQ(PdfPages(dialogs.pdfFile), pages);
    EXPECT_FALSE(button("PrintButton")->isEnabled());
}

TEST_F(PrintReport, CancelledDialogLeavesTheRunGoing)
{
    start();
    answer(QStringLiteral("99/100"));
    ASSERT_TRUE(shown("StaticText12"));
    // confirmPrint false makes the dialog decline, so nothing is printed and no PDF is written.
    dialogs.confirmPrint = false;
    QTest::mouseClick(button("PrintButton"), Qt::LeftButton);
    EXPECT_EQ(Module1.flag2, 0);
    EXPECT_TRUE(button("PrintButton")->isEnabled());
    EXPECT_TRUE(shown("ContinueButton"));
    EXPECT_TRUE(shown("QuitButton"));
    EXPECT_FALSE(shown("StaticText12"));  // the correct answer is cleared
    EXPECT_EQ(text("RorWStaticText"), "Your Score: 0/100 Marks.");
    EXPECT_FALSE(QFile::exists(dialogs.pdfFile));

    // From the menu the button ends disabled, and hovering points to the menu.
    menuChoose("FilePrint");
    EXPECT_FALSE(button("PrintButton")->isEnabled());
    // Enter and Leave are sent straight to the button, so no real pointer movement is needed.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(button("PrintButton"), &enter);
    EXPECT_EQ(text("RorWStaticText"), "Please print from the File Menu.");
    QApplication::sendEvent(button("PrintButton"), &leave);
    EXPECT_EQ(text("RorWStaticText"), "Your Score: 0/100 Marks.");
    QTest::mouseClick(button("ContinueButton"), Qt::LeftButton);
    // Continue still works after the cancelled print: the run moves on to sum 2.
    EXPECT_EQ(Module1.N, 2);
}

TEST_F(PrintReport, PrintIsRefusedWhileASumWaitsForItsAnswer)
{
    start();
    // The button is enabled by hand to mimic a stale press while the sum is still unanswered; the
    // print must be refused even so.
    button("PrintButton")->setEnabled(true);
    button("PrintButton")->click();  // a stale press: the sum is still open
    EXPECT_EQ(dialogs.printDialogs, 0);
    EXPECT_FALSE(menuEnabled("FilePrint"));
}

TEST_F(PrintReport, PageSetupIsKeptAsTextAndAppliedWhenPrinting)
{
    const QPageLayout a5Landscape(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Point);
    // choose runs on the printer inside the page-setup dialog, standing for what the user picks
    // there.
    dialogs.choose = [&](QPrinter& p) { p.setPageLayout(a5Landscape); };
    dialogs.confirmPageSetup = false;
    menuChoose("FilePageSetup");
    EXPECT_EQ(dialogs.pageSetupDialogs, 1);
    // A declined page setup leaves the stored setup empty; only the confirmed one below stores it.
    EXPECT_TRUE(Module1.PageSetup.isEmpty());
    dialogs.confirmPageSetup = true;
    menuChoose("FilePageSetup");
    ASSERT_FALSE(Module1.PageSetup.isEmpty());

    // With choose cleared, the print dialog changes nothing, so any A5 landscape layout it sees
    // can only come from the stored setup.
    dialogs.choose = nullptr;
    start();
    answer(rightAnswer());
    QTest::mouseClick(button("PrintButton"), Qt::LeftButton);
    ASSERT_EQ(dialogs.printDialogs, 1);
    EXPECT_EQ(dialogs.printerLayoutSeen.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(dialogs.printerLayoutSeen.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(dialogs.printerLayoutSeen.margins(QPageLayout::Point), QMarginsF(20, 20, 20, 20));
}

TEST_F(PrintReport, TheSheetIsLaidOutForThePaperChosenInTheDialog)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    start();
    for (int n = 1; n <= 12; ++n) {
        field("Answer1")->setText(rightAnswer());
        button("OKButton")->click();
        if (n < 12)
            button("ContinueButton")->click();
    }
    // A5 across holds about twelve rows a page; the default paper all of them.
    dialogs.choose = [](QPrinter& p) {
        // A5 across with 36-point margins holds fewer rows than the default paper, so the 12 rows
        // plus the summary run onto a second page.
        p.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(36, 36, 36, 36),
                                    QPageLayout::Point));
    };
    QTest::mouseClick(button("PrintButton"), Qt::LeftButton);
    const QStringList pages = PdfPages(dialogs.pdfFile);
    ASSERT_EQ(pages.size(), 2) << pages.join(u"\n----\n").toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("RESULT:")));
}

} // namespace

TEST_F(PrintReport, APrintThatFailsSaysWhyAndLeavesTheRunAsItWas)
{
    // The working file is kept so that the last press can print normally once the failures are
    // done.
    const QString goodFile = dialogs.pdfFile;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const char* const notWritten = "Report not printed - the file cannot be written. Please try again.";
    const struct {
        const char* why;
        QString file;
        const char* message;
        // The default means no size limit; only the last case limits a file, to 2000 bytes.
        rlim_t roomOnDisk = RLIM_INFINITY;  // bytes a file can grow to
    } failures[] = {
        {"a folder that does not exist", folder.filePath(QStringLiteral("no-such-folder/sheet.pdf")),
         "Report not printed - the folder for the file does not exist. Please try again."},
        {"a file that cannot be written (a folder of that name)", folder.path(), notWritten},
        {"a device with no room: the file opens but stays empty", QStringLiteral("/dev/full"), notWritten},
        {"a disk that fills up while writing: the file is cut off", folder.filePath(QStringLiteral("cut.pdf")),
         notWritten, 2000},
    };
    start();
    answer(QStringLiteral("99/100"));
    ASSERT_TRUE(shown("StaticText12"));
    // The colour before any error, to check later that it returns once a print succeeds.
    const QColor verdictColour = c<StaticText>("RorWStaticText")->textColor();
    for (const auto& f : failures) {
        SCOPED_TRACE(f.why);
        dialogs.pdfFile = f.file;
        {
            // The limit lives only for the press, so the assertions and the next cases run without
            // it.
            const FileSizeLimit limit(f.roomOnDisk);
            QTest::mouseClick(button("PrintButton"), Qt::LeftButton);
        }
        EXPECT_EQ(text("RorWStaticText"), QString::fromLatin1(f.message));
        EXPECT_EQ(c<StaticText>("RorWStaticText")->textColor(), QColor(0xFF, 0, 0));
        // As before the press: nothing marked printed, and every way on still there.
        EXPECT_EQ(Module1.flag2, 0);
        EXPECT_TRUE(button("PrintButton")->isEnabled());
        for (const char* still : {"PrintButton", "ContinueButton", "QuitButton", "StaticText12"})
            EXPECT_TRUE(shown(still)) << still;
        EXPECT_TRUE(menuEnabled("FilePrint"));
        EXPECT_TRUE(menuEnabled("Cont"));
    }
    // Put right, the next press prints and ends the run.
    dialogs.pdfFile = goodFile;
    QTest::mouseClick(button("PrintButton"), Qt::LeftButton);
    // Each failed press still opened the dialog: four failures plus the good print make five.
    EXPECT_EQ(dialogs.printDialogs, static_cast<int>(std::size(failures)) + 1);
    EXPECT_EQ(Module1.flag2, 1);
    EXPECT_TRUE(PrintedFileWhole(goodFile));
    EXPECT_EQ(text("RorWStaticText"), "Your Score: 0/100 Marks.");
    // The error's red goes with the error.
    EXPECT_EQ(c<StaticText>("RorWStaticText")->textColor(), verdictColour);
}

TEST_F(PrintReport, ThePrintJobIsNamedAfterThePupilTheClassAndTheDate)
{
    // The slash typed in the class appears as an underscore in the job name checked below.
    QTest::keyClicks(field("ClassField"), QStringLiteral("5/B"));
    start(LevelRow::Basic, 1, QStringLiteral("Ann"));
    answer(rightAnswer());
    QTest::mouseClick(button("PrintButton"), Qt::LeftButton);
    ASSERT_EQ(dialogs.printDialogs, 1);
    // Seen by the dialog, which proposes it as the name of a file.
    const QString date = QLocale().toString(Module1.da.date(), QStringLiteral("d MMM yyyy"));
    EXPECT_EQ(dialogs.docNameSeen, QStringLiteral("Drillwick - Ann - 5_B - ") + date);
}

TEST_F(PrintReport, PointingAtTheDisabledPrintReportPutsBackTheMessageBefore)
{
    const QString goodFile = dialogs.pdfFile;
    start();
    answer(QStringLiteral("99/100"));
    const QColor verdictColour = c<StaticText>("RorWStaticText")->textColor();
    // The first print fails and turns the line red; the second succeeds and keeps the verdict
    // colour taken above.
    const struct {
        const char* why;
        QString file;
        const char* message;
        QColor colour;
    } prints[] = {
        {"a print from the menu that failed", QStringLiteral("/dev/full"),
         "Report not printed - the file cannot be written. Please try again.", QColor(0xFF, 0, 0)},
        {"a print from the menu that went through", goodFile, "Your Score: 0/100 Marks.", verdictColour},
    };
    auto* line = c<StaticText>("RorWStaticText");
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    for (const auto& p : prints) {
        SCOPED_TRACE(p.why);
        dialogs.pdfFile = p.file;
        // A print from the menu disables the button whether it fails or succeeds.
        menuChoose("FilePrint");
        ASSERT_FALSE(button("PrintButton")->isEnabled());
        ASSERT_EQ(text("RorWStaticText"), QString::fromLatin1(p.message));
        QApplication::sendEvent(button("PrintButton"), &enter);
        EXPECT_EQ(text("RorWStaticText"), PrintFromMenuMessage);
        QApplication::sendEvent(button("PrintButton"), &leave);
        EXPECT_EQ(text("RorWStaticText"), QString::fromLatin1(p.message));
        EXPECT_EQ(line->textColor(), p.colour);
    }
    // A message that replaces the hint while the pointer is there stays when it leaves.
    QApplication::sendEvent(button("PrintButton"), &enter);
    dialogs.pdfFile = prints[0].file;
    menuChoose("FilePrint");
    QApplication::sendEvent(button("PrintButton"), &leave);
    EXPECT_EQ(text("RorWStaticText"), QString::fromLatin1(prints[0].message));
}
