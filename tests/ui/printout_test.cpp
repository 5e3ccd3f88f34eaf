// The printout: its pages, the selection window with its PDF path, and `krv660 print`. The PDFs
// are read back with pdftotext and pdffonts, as a reader's tools see them.

#include "app/atomic_file.h"
#include "codeplug/bulk_codec.h"
#include "files/data_file.h"
#include "print/dialog_sections.h"
#include "print/frm_print_list.h"
#include "print/page_painter.h"
#include "print/pdf_output.h"
#include "print/printout.h"
#include "radio-sim/model/radio_memory.h"
#include "support/ui_fixture.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace krv;

namespace {

// Collects messages instead of showing them, so SaveDataFile can report problems without opening a
// window.
class KeepMessages : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 60 seconds. A crash is reported as exit code -1, so it can never pass for the 0 or 1
// the tests expect.
Run RunProgram(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// "-layout" keeps each table row on one line, which the contact-book regular expression depends
// on; "-" sends the text to standard output.
QString PdfText(const QString& file) {
    return RunProgram("pdftotext", {"-layout", file, "-"}).out;
}

// Reads the count from pdfinfo's "Pages:" line. With no match, the empty capture converts to 0.
int PdfPages(const QString& file) {
    const QString info = RunProgram("pdfinfo", {file}).out;
    return QRegularExpression(R"(Pages:\s+(\d+))").match(info).captured(1).toInt();
}

// The texts of a page, in the order they were laid out.
QStringList TextsOf(const PrintedPage& page) {
    QStringList texts;
    for (const PageText& text : page.texts)
        texts << text.text;
    return texts;
}

// The program's shipped texts, a codeplug with channels and a contact book entry.
struct PrintFixture {
    // Loads the shipped texts for the default language file and fixes the model and band strings,
    // so header checks can compare literal text.
    PrintFixture() {
        app.texts.Load(paths.LanguageFilePath(app.LanguageFile));
        app.modelText = "KRV660";
        app.bandText = "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)";
    }
    // Channels are appended in the order given, without sorting, and ChannelCount grows by one
    // each time. The frequency "046255000" appears in the PDF as "462.55000 MHz".
    void AddChannels(std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            ChannelRecord channel = NewChannelRecord(number);
            channel.Valid = 1;
            channel.RxFrequency.Assign("046255000");
            channel.RxTone.Assign("FFFF");
            channel.TxTone.Assign("FFFF");
            codeplug.channels.entries[codeplug.channels.ChannelCount++] = channel;
        }
    }
    // A fixed timestamp makes the header's date line comparable as a literal string.
    PrintoutInput Input(PrintSelection selection) const {
        return {app, codeplug, "radio.dat", QDateTime(QDate(2026, 12, 13), QTime(9, 30)),
                selection};
    }
    // Writes radio.dat into the folder and returns its path, or an empty string if saving fails;
    // callers check isEmpty before running the program.
    QString SaveData(const QString& folder) {
        const std::filesystem::path file = (folder + "/radio.dat").toStdString();
        DataDocument document;
        DataContext context{codeplug, app, document, messages};
        if (!SaveDataFile(context, file))
            return {};
        return QString::fromStdString(file.string());
    }

    ProgramPaths paths = test::ShippedProgramFolder();
    AppState app;
    Codeplug codeplug;
    KeepMessages messages;
};

// PrintSelection is indexed by the section's enum value; every section not listed stays false.
PrintSelection Only(std::initializer_list<PrintSection> sections) {
    PrintSelection selection{};
    for (const PrintSection section : sections)
        selection[static_cast<std::size_t>(section)] = true;
    return selection;
}

// One A4 page geometry from the default layout, shared by every layout test.
const PageGeometry kA4 = GeometryOf(DefaultPrintLayout());

} // namespace

class PrintoutTest : public QObject {
    Q_OBJECT

private slots:
    void elevenChannelsFillThreePagesInAscendingOrder();
    void hiddenBoxesAndSectionsWithoutAnEditorPrintNothing();
    void everyDialogSectionPrintsWhatItsEditorShows();
    void everyPageCarriesTheHeader();
    void printingChangesNoRecord();
    void selectAllAndClearAllSetEveryBox();
    void okWithNothingTickedWarnsAndPrintsNothing();
    void okShowsThePagesInThePreviewAndItsCancelKeepsTheSelectionOpen();
    void savedPdfHoldsTheChosenSections();
    void aPdfThatCannotBeWrittenSaysSoAndKeepsTheOldFile();
    void commandLineWritesTheDemoCodeplug();
    void commandLineChineseEmbedsACjkFont();
    void commandLineRefusesUnknownSectionsAndLanguages();
};

void PrintoutTest::elevenChannelsFillThreePagesInAscendingOrder() {
    PrintFixture fixture;
    // The eleven headings come out ascending and five to a page (5, 5, 1). The numbers 201, 202
    // and 203 do not appear as numbers; PA, PB and VFO take their places after 40.
    fixture.AddChannels({203, 9, 1, 40, 2, 202, 5, 3, 201, 7, 4});
    const auto pages = LayOutPrintout(fixture.Input(Only({PrintSection::Channels})), kA4);
    QCOMPARE(pages.size(), std::size_t{3});
    const QRegularExpression heading("^Channel (\\d+|PA|PB|VFO)$");
    const QList<QStringList> expected = {
        {"1", "2", "3", "4", "5"}, {"7", "9", "40", "PA", "PB"}, {"VFO"}};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        QStringList channels;
        for (const QString& text : TextsOf(pages[p]))
            if (const auto match = heading.match(text); match.hasMatch())
                channels << match.captured(1);
        QCOMPARE(channels, expected[static_cast<qsizetype>(p)]);
        // The last text on each page is its footer, numbered from 1.
        QCOMPARE(TextsOf(pages[p]).last(), QString("- %1 -").arg(p + 1));
    }
    // The footer stands below everything else on the page.
    const auto& last = pages[0].texts;
    // The footer must sit more than 10 units below the top of every other text on the first page
    // and stay within the page height.
    const double footerTop = last.back().top;
    QVERIFY(std::all_of(last.begin(), last.end() - 1,
                        [footerTop](const PageText& t) { return t.top < footerTop - 10; }));
    QVERIFY(footerTop < kA4.height);

    // Without channels the section still prints its page.
    PrintFixture empty;
    // An empty channel list still gives the section one page.
    QCOMPARE(LayOutPrintout(empty.Input(Only({PrintSection::Channels})), kA4).size(),
             std::size_t{1});
}

void PrintoutTest::hiddenBoxesAndSectionsWithoutAnEditorPrintNothing() {
    PrintFixture fixture;
    fixture.AddChannels({1});
    // Selecting only the two hidden sections yields no pages at all.
    const PrintSelection hidden = Only({PrintSection::VhfChannels, PrintSection::RadioChannels});
    QVERIFY(LayOutPrintout(fixture.Input(hidden), kA4).empty());
    PrintSelection everything;
    everything.fill(true);
    // Ticking every flag gives the same page count as AllPrintedSections, so flags for sections
    // that have no editor add nothing.
    QCOMPARE(LayOutPrintout(fixture.Input(everything), kA4).size(),
             LayOutPrintout(fixture.Input(AllPrintedSections()), kA4).size());
}

void PrintoutTest::everyDialogSectionPrintsWhatItsEditorShows() {
    PrintFixture fixture;
    for (const PrintSection section :
         {PrintSection::Option, PrintSection::Dtmf, PrintSection::TwoTone, PrintSection::FiveTone,
          PrintSection::Embedded, PrintSection::Alarm}) {
        // The editor opens on a copy, so opening it cannot change the records the printout reads
        // from the fixture.
        Codeplug records = fixture.codeplug;
        const auto dialog = std::find_if(DialogSections().begin(), DialogSections().end(),
                                         [section](const auto& d) { return d.section == section; });
        QVERIFY2(dialog != DialogSections().end(), "a section without its editor");
        const std::unique_ptr<ShownRowsSource> editor = dialog->openHidden(fixture.app, records);
        const std::vector<PrintedPage> pages = LayOutPrintout(fixture.Input(Only({section})), kA4);
        QVERIFY(!pages.empty());
        QStringList printed;
        for (const PrintedPage& page : pages)
            for (const PageText& text : page.texts)
                printed << text.text;
        // Each value the editor shows is on the pages.
        QVERIFY(!editor->ShownRows().empty());
        for (const ShownRow& row : editor->ShownRows())
            QVERIFY2(row.value.isEmpty() || printed.contains(row.value),
                     qPrintable(row.caption + ": " + row.value));
    }
}

void PrintoutTest::everyPageCarriesTheHeader() {
    PrintFixture fixture;
    fixture.AddChannels({1, 2, 3, 4, 5, 6});
    const auto pages = LayOutPrintout(
        fixture.Input(Only({PrintSection::Channels, PrintSection::Option, PrintSection::Dtmf,
                            PrintSection::ContactBook, PrintSection::Embedded})),
        kA4);
    // Six channels give two channel pages at five per page, then one page each for function
    // settings, DTMF, the contact book and embedded information.
    QCOMPARE(pages.size(), std::size_t{6});
    const QStringList titles = {"Channel Infomation",
                                "Channel Infomation",
                                fixture.app.texts.GetLanguageText(1701).c_str(),
                                "DTMF",
                                "Communication Book",
                                "Embedded Message"};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const QStringList texts = TextsOf(pages[p]);
        // Every page starts with the title and then the timestamp, before the model, band and file
        // lines.
        QCOMPARE(texts.value(0), QString("KRV660 Radio Programming Information"));
        QCOMPARE(texts.value(1), QString("2026-12-13    09:30:00"));
        for (const char* shown :
             {"Model Type", "KRV660", "Frequency", "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)",
              "File Name", "radio.dat"})
            QVERIFY2(texts.contains(shown), shown);
        QVERIFY2(texts.contains(titles[static_cast<qsizetype>(p)]),
                 qPrintable(titles[static_cast<qsizetype>(p)]));
    }
}

void PrintoutTest::printingChangesNoRecord() {
    PrintFixture fixture;
    fixture.AddChannels({1});
    fixture.codeplug.settings.dtmf.SideTone = 7; // the editor opens it as 0
    const Codeplug before = fixture.codeplug;
    LayOutPrintout(fixture.Input(AllPrintedSections()), kA4);
    // Only the settings are compared; they must keep the 7 even though the editor the printout
    // uses would show it as 0.
    QVERIFY(fixture.codeplug.settings == before.settings);
}

void PrintoutTest::selectAllAndClearAllSetEveryBox() {
    PrintFixture fixture;
    FrmPrintList dialog(fixture.app, fixture.codeplug, "radio.dat");
    const auto boxes = dialog.findChildren<QCheckBox*>();
    // Ten boxes, two of them hidden; Select All still ticks the hidden ones, since the selection
    // must equal all-true.
    QCOMPARE(boxes.size(), 10);
    QCOMPARE(std::count_if(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->isHidden(); }),
             2);
    QTest::mouseClick(dialog.findChild<QPushButton*>("CommandSelectAll"), Qt::LeftButton);
    PrintSelection all;
    all.fill(true);
    QVERIFY(dialog.Selection() == all);
    QTest::mouseClick(dialog.findChild<QPushButton*>("CommandClearAll"), Qt::LeftButton);
    QVERIFY(dialog.Selection() == PrintSelection{});
    QCOMPARE(dialog.windowTitle(), QString("Print"));
}

void PrintoutTest::okWithNothingTickedWarnsAndPrintsNothing() {
    PrintFixture fixture;
    QTemporaryDir folder;
    FrmPrintList dialog(fixture.app, fixture.codeplug, "radio.dat");
    dialog.show();
    // OK and PDF each warn with the same text and leave the dialog open. A handler is armed before
    // each click, since each answers one modal; an unexpected window reports its class name
    // instead. QTRY_COMPARE retries until the modal has been answered.
    for (const char* button : {"CommandOK", "CommandPdf"}) {
        QString warning;
        test::AnswerNextModal([&warning](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            warning = box ? box->text() : modal.metaObject()->className();
            modal.close();
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
        QTRY_COMPARE(warning, QString("Please select printing items."));
        QVERIFY(dialog.isVisible());
    }
    // Saving straight to a PDF with nothing ticked is answered by the modal being closed, and no
    // file may appear.
    test::AnswerNextModal([](QWidget& modal) { modal.close(); });
    dialog.SaveAsPdf(folder.filePath("none.pdf"));
    QVERIFY(!QFile::exists(folder.filePath("none.pdf")));
}

void PrintoutTest::okShowsThePagesInThePreviewAndItsCancelKeepsTheSelectionOpen() {
    PrintFixture fixture;
    fixture.AddChannels({1, 2, 3, 4, 5, 6});
    FrmPrintList dialog(fixture.app, fixture.codeplug, "radio.dat");
    dialog.show();
    // Items 0 and 7 are the channels and the contact book, which the three preview pages bear out:
    // two channel pages and one book page.
    dialog.findChild<QCheckBox*>("chkPrintItem0")->setChecked(true);
    dialog.findChild<QCheckBox*>("chkPrintItem7")->setChecked(true);
    int previewPages = -1;
    test::AnswerNextModal([&previewPages](QWidget& modal) {
        if (auto* preview = modal.findChild<QPrintPreviewWidget*>())
            previewPages = preview->pageCount();
        // Rejecting the preview must bring back the selection dialog, still visible and not
        // accepted.
        qobject_cast<QDialog*>(&modal)->reject();
    });
    QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
    QTRY_COMPARE(previewPages, 3); // two channel pages and the contact book
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void PrintoutTest::savedPdfHoldsTheChosenSections() {
    PrintFixture fixture;
    fixture.AddChannels({12, 3});
    // Entry 120 is given a code and name so its position in the book's table can be checked.
    fixture.codeplug.contactBook[120].Code.Assign("54321");
    fixture.codeplug.contactBook[120].Name.Assign("FAR");
    QTemporaryDir folder;
    FrmPrintList dialog(fixture.app, fixture.codeplug, "/data/radio.dat");
    dialog.findChild<QCheckBox*>("chkPrintItem0")->setChecked(true);
    dialog.findChild<QCheckBox*>("chkPrintItem7")->setChecked(true);
    const QString file = folder.filePath("out.pdf");
    dialog.SaveAsPdf(file);
    // A successful save accepts the dialog. Two channels fit one page and the book fills a second,
    // giving two pages.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(PdfPages(file), 2);
    const QString text = PdfText(file);
    for (const char* shown : {"KRV660 Radio Programming Information", "Model Type", "radio.dat",
                              "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)", "Channel Infomation",
                              "Communication Book", "462.55000 MHz"})
        QVERIFY2(text.contains(shown), shown);
    // The channels given as 12 then 3 still print in ascending order.
    QVERIFY(text.indexOf("Channel 3") < text.indexOf("Channel 12"));
    // Entry 120 stands on the row of entry 20, in the third group.
    QVERIFY2(QRegularExpression(R"(\n\s*20\s+70\s+120\s+54321\s+FAR\s*\n)").match(text).hasMatch(),
             qPrintable(text));
    // The footer of the second page appears in the text.
    QVERIFY(QRegularExpression(R"(-\s*2\s*-)").match(text).hasMatch());
    // A section that was not ticked must not appear.
    QVERIFY(!text.contains("Function Settings"));
}

void PrintoutTest::aPdfThatCannotBeWrittenSaysSoAndKeepsTheOldFile() {
    PrintFixture fixture;
    QTemporaryDir folder;
    const QString file = folder.filePath("kept.pdf");
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old printout");
    old.close();
    // The hook fails only the rename step, so the new file never replaces the old one. It is
    // removed straight after the save, before any check can end the test early and leave it
    // installed.
    SetWriteStepHook([](WriteStep step, const std::filesystem::path&) {
        return step == WriteStep::Rename ? std::make_error_code(std::errc::io_error)
                                         : std::error_code();
    });
    FrmPrintList dialog(fixture.app, fixture.codeplug, "radio.dat");
    dialog.findChild<QCheckBox*>("chkPrintItem3")->setChecked(true);
    QString shown;
    test::AnswerNextModal([&shown](QWidget& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal))
            shown = box->text();
        modal.close();
    });
    dialog.SaveAsPdf(file);
    SetWriteStepHook({});
    // The message must name the target path; the dialog is not accepted and the old contents are
    // still there.
    QVERIFY2(shown.startsWith("The printout could not be written to " + file), qPrintable(shown));
    QVERIFY(dialog.result() != QDialog::Accepted);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old printout"));
}

void PrintoutTest::commandLineWritesTheDemoCodeplug() {
    PrintFixture fixture;
    // Fills the codeplug from the simulator's demo memory and saves it, so the program reads the
    // same records that the count check below inspects.
    GetCommData(sim::DemoMemory(), fixture.codeplug);
    QTemporaryDir folder;
    const QString data = fixture.SaveData(folder.path());
    QVERIFY(!data.isEmpty());
    const QString pdf = folder.filePath("demo.pdf");
    // KRV_BIN_DIR points at the built program; a clean run exits 0 and writes nothing to standard
    // error.
    const Run run = RunProgram(KRV_BIN_DIR "/krv660", {"print", data, "-o", pdf});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // The demo's seven channels on two pages, then function settings, DTMF and 2-Tone a page each,
    // 5-Tone with its code tables on three, contact book, embedded information and alarm one each.
    QCOMPARE(fixture.codeplug.channels.ChannelCount, std::int16_t{7});
    // Adding the pages listed above: 2 + 1 + 1 + 1 + 3 + 1 + 1 + 1 = 11.
    QCOMPARE(PdfPages(pdf), 11);
    const QString text = PdfText(pdf);
    QVERIFY(text.contains("radio.dat"));
    QVERIFY(QRegularExpression(R"(-\s*11\s*-)").match(text).hasMatch());

    // --sections takes a comma-separated list; book and embedded give one page each, and the same
    // PDF is overwritten.
    const Run some = RunProgram(KRV_BIN_DIR "/krv660",
                                {"print", data, "-o", pdf, "--sections", "book,embedded"});
    QCOMPARE(some.exitCode, 0);
    QCOMPARE(PdfPages(pdf), 2);
    QVERIFY(!PdfText(pdf).contains("Channel Infomation"));
}

void PrintoutTest::commandLineChineseEmbedsACjkFont() {
    PrintFixture fixture;
    fixture.AddChannels({1});
    QTemporaryDir folder;
    const QString data = fixture.SaveData(folder.path());
    const QString pdf = folder.filePath("zh.pdf");
    const Run run = RunProgram(KRV_BIN_DIR "/krv660", {"print", data, "-o", pdf, "--language",
                                                       "chinese", "--sections", "channels,option"});
    QCOMPARE(run.exitCode, 0);
    // The font serves 文 and the radical ⽂ with one glyph, which a PDF reader may name either
    // way; compatibility normalisation reads both as 文.
    const QString text = PdfText(pdf).normalized(QString::NormalizationForm_KC);
    // Header, label and section titles must come out in Chinese.
    for (const char* shown :
         {"KRV660 对讲机编程信息", "机型类型", "文件名", "信道信息", "功能设置"})
        QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    const QString fonts = RunProgram("pdffonts", {pdf}).out;
    // Checks the pdffonts row for a font whose name starts with CJK, of type CID TrueType, with
    // the Identity-H encoding, and embedded.
    QVERIFY2(
        QRegularExpression(R"(CJK\S*\s+CID TrueType\s+Identity-H\s+yes)").match(fonts).hasMatch(),
        qPrintable(fonts));
}

void PrintoutTest::commandLineRefusesUnknownSectionsAndLanguages() {
    PrintFixture fixture;
    QTemporaryDir folder;
    const QString data = fixture.SaveData(folder.path());
    const QString pdf = folder.filePath("never.pdf");
    // Unknown section names, an empty section list and an unknown language must each be refused.
    const QList<QStringList> wrong = {
        {"--sections", "channels,vhf"}, {"--sections", ""}, {"--language", "french"}};
    for (const QStringList& options : wrong) {
        const Run run =
            RunProgram(KRV_BIN_DIR "/krv660", QStringList{"print", data, "-o", pdf} + options);
        // Each refusal exits with 1, writes an error that starts with "krv660 print: " and creates
        // no PDF.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("krv660 print: "), qPrintable(run.err));
        QVERIFY(!QFile::exists(pdf));
    }
    // A data file that does not exist also exits with 1, and no PDF is written.
    const Run missing =
        RunProgram(KRV_BIN_DIR "/krv660", {"print", folder.filePath("missing.dat"), "-o", pdf});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(PrintoutTest)
#include "printout_test.moc"
