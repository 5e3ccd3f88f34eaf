// File > Compare with file and Radio > Verify from the main window: the radio simulator on a
// pseudo-terminal answering byte by byte, data files written here, the boxes answered and the
// differences window looked at in place of the user. Neither command may change anything of the
// program's: records, image, band, option flags, file, modified mark or undo history.

#include "app/built_in_messages.h"
#include "codeplug/bulk_codec.h"
#include "editing/codeplug_compare.h"
#include "editing/record_snapshot.h"
#include "files/data_file.h"
#include "files/scratch_data.h"
#include "support/radio_rig.h"
#include "ui/main/frm_differences.h"
#include "ui/main/frm_progress.h"
#include "ui/main/record_history.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <fstream>

using krv::test::AtPercent;
using krv::test::Rig;
using krv::test::SimProcess;
using krv::test::Unpaced;

namespace {

// Upper limit in milliseconds for waiting on a transfer that runs behind the main window.
constexpr int kTransferLimitMs = 60000;

// What a differences window showed, taken in place of showing it.
struct Shown {
    int windows = 0;
    QString compared;
    QStringList lines;
    QString count; // empty when hidden
    QString same;  // empty when hidden
};

// The returned hook runs instead of showing the window and copies what it would show. isVisibleTo
// checks each label against its own window, so it works even though the window is never shown; a
// hidden label reads as an empty string.
krv::DifferencesWindowHook Capture(Shown& shown) {
    return [&shown](krv::FrmDifferences& window) {
        ++shown.windows;
        const auto text = [&window](const char* name) {
            auto* label = window.findChild<QLabel*>(name);
            return label->isVisibleTo(&window) ? label->text() : QString();
        };
        shown.compared = window.findChild<QLabel*>("lblCompared")->text();
        shown.lines = window.AllLines().split('\n', Qt::SkipEmptyParts);
        shown.count = text("lblCount");
        shown.same = text("lblSame");
    };
}

// Formats each difference with Text(), the same way the window words its lines, so expected and
// shown lines can be compared directly.
QStringList Lines(const std::vector<krv::FieldDifference>& differences) {
    QStringList lines;
    for (const krv::FieldDifference& difference : differences)
        lines << QString::fromStdString(difference.Text());
    return lines;
}

// Puts channel 3 into use on 462.5625 MHz, a channel that reaches the radio.
krv::ChannelRecord& AddChannel(krv::Codeplug& codeplug) {
    krv::ChannelRecord channel = krv::NewChannelRecord(3);
    channel.Valid = 1;
    channel.RxFrequency = krv::FixedText<9>("046256250");
    // Appends at index ChannelCount and raises the count. The returned reference points into the
    // codeplug's own table, so changing it later changes the program's data.
    krv::ChannelRecord& added = codeplug.channels.entries[codeplug.channels.ChannelCount++];
    added = channel;
    return added;
}

// Everything of the program's that neither command may change.
struct ProgramState {
    // Captures the state on construction. Expect compares every part later, including the
    // document's modified flag, the window's mark and title, and that rig.refills is still 0.
    explicit ProgramState(Rig& rig)
        : records(rig.codeplug, rig.app)
        , image(rig.codeplug.image.bytes)
        , band(rig.app.BandCode)
        , bandText(rig.app.bandText)
        , options(rig.app.OptionFlags)
        , file(rig.document.filePath)
        , untitled(rig.document.untitled)
        , modified(rig.files->DataModified())
        , title(rig.window.windowTitle()) {}

    void Expect(Rig& rig) const {
        QVERIFY(krv::RecordSnapshot(rig.codeplug, rig.app) == records);
        QVERIFY(rig.codeplug.image.bytes == image);
        QCOMPARE(rig.app.BandCode, band);
        QCOMPARE(rig.app.bandText, bandText);
        QVERIFY(rig.app.OptionFlags == options);
        QCOMPARE(rig.document.filePath, file);
        QCOMPARE(rig.document.untitled, untitled);
        QCOMPARE(rig.files->DataModified(), modified);
        QCOMPARE(rig.window.isWindowModified(), modified);
        QCOMPARE(rig.window.windowTitle(), title);
        QCOMPARE(rig.refills, 0);
    }

    krv::RecordSnapshot records;
    decltype(krv::CodeplugImage::bytes) image;
    std::int16_t band;
    std::string bandText;
    std::array<std::int16_t, 4> options;
    std::filesystem::path file;
    bool untitled;
    bool modified;
    QString title;
};

// The main window's undo history, kept around its commands as the program keeps it.
struct History {
    // Opens a history step on each CommandStarting and closes it with the caption on
    // CommandFinished. With history as the context object, the connections end when it is
    // destroyed. Tests then expect an empty Stack().
    explicit History(Rig& rig)
        : history(rig.codeplug, rig.app) {
        QObject::connect(&rig.window, &krv::frmMain::CommandStarting, &history,
                         [this](krv::MainCommand) { history.Begin(); });
        QObject::connect(
            &rig.window, &krv::frmMain::CommandFinished, &history,
            [this](krv::MainCommand, const QString& caption) { history.End(caption); });
    }
    krv::RecordHistory history;
};

// The Open box answers with `file`, counting how often it opened.
void OpenBoxChooses(Rig& rig, const std::filesystem::path& file, int* boxes = nullptr) {
    // The Open box returns file every time and counts its openings only when a counter is passed;
    // the Save box always returns nothing.
    rig.files->SetFileDialogs({
        .openFile = [file, boxes](QWidget*, const QString&,
                                  const QString&) -> std::optional<std::filesystem::path> {
            if (boxes)
                ++*boxes;
            return file;
        },
        .saveFile = [](QWidget*, const QString&, const QString&) { return std::nullopt; },
    });
}

void Trigger(Rig& rig, const char* entry) {
    auto* action = rig.window.menuBar()->findChild<QAction*>(entry);
    // The entry must exist and be enabled and visible. Otherwise QVERIFY fails the test and
    // returns before anything is triggered.
    QVERIFY(action && action->isEnabled() && action->isVisible());
    action->trigger();
}

// A memory as the program writes it, with the serial number SN0042 in the dealer block.
krv::test::Bytes RadioMemory() {
    // A separate Rig builds the memory so the test's own Rig is left untouched. SetCommData
    // encodes the records into the prepared image; if it fails, the run is aborted, since every
    // test depends on this memory.
    Rig radio;
    krv::InitCommData(radio.codeplug.image);
    if (!krv::SetCommData(radio.codeplug).Succeeded())
        qFatal("the radio's records do not encode");
    const std::string serial = "SN0042";
    // The six characters go at the start of the 12-byte range; the remaining six bytes keep what
    // the image already held.
    std::copy(serial.begin(), serial.end(), radio.codeplug.image.Range(0x0020, 12).begin());
    return {radio.codeplug.image.bytes.begin(), radio.codeplug.image.bytes.end()};
}

// The radio simulator holding RadioMemory(), handing its replies over byte by byte as a UART
// does, without the line's pace.
krv::test::SimLaunch Radio(std::vector<std::string> args = {}) {
    // The byte-by-byte delivery options are appended after the caller's own arguments.
    args.insert(args.end(), {"--delivery", "bytes"});
    return Unpaced(RadioMemory(), std::move(args));
}

} // namespace

class DifferencesTest : public QObject {
    Q_OBJECT

private slots:
    void verifyAfterWriteFindsExactlyTheWrittenData() {
        Rig rig;
        SimProcess sim(Radio());
        rig.Connect(sim);
        // Writes first so the radio holds exactly the program's data; text 2005 is the write's
        // closing message.
        rig.commands->Write();
        QCOMPARE(rig.asked.back(), rig.Text(2005));
        rig.asked.clear();
        Shown shown;
        rig.commands->SetDifferencesWindowHook(Capture(shown));

        Trigger(rig, "mnuProVerifyRadio");

        // The ordinary read's question; its success box gives way to the window.
        QCOMPARE(rig.asked, std::vector<QString>{QString::fromStdString(
                                krv::BuiltInMessages(krv::BuiltInMessage::ReadConfirmation, 1))});
        QCOMPARE(shown.windows, 1);
        QCOMPARE(shown.compared, QString("Program data → radio"));
        QCOMPARE(shown.same, QString("The radio holds exactly this data."));
        QVERIFY(shown.lines.isEmpty());
        QVERIFY(shown.count.isEmpty());
        // The status bar repeats the "same" wording. Busy() being false shows the verify has
        // released the connection.
        QCOMPARE(rig.window.StatusBarText(), QString("The radio holds exactly this data."));
        QVERIFY(!rig.commands->Busy());

        // The port serves the program's own connections again.
        rig.asked.clear();
        // A plain read right after the verify proves the port can be used again; text 2004 is the
        // read's closing message.
        rig.commands->Read();
        QCOMPARE(rig.asked.back(), rig.Text(2004));
    }

    // A channel changed after the write is the one line, the program's value first.
    void verifyListsTheChannelChangedSinceTheWrite() {
        Rig rig;
        SimProcess sim(Radio());
        rig.Connect(sim);
        krv::ChannelRecord& channel = AddChannel(rig.codeplug);
        rig.commands->Write();
        QCOMPARE(rig.asked.back(), rig.Text(2005));
        // Copies the data as written, before Power changes. Power flips between 0 and 2, so it
        // always differs from the written value.
        const auto written = std::make_unique<krv::Codeplug>(rig.codeplug);
        channel.Power = channel.Power == 0 ? 2 : 0;
        rig.window.UpdateModifiedMark();
        History history(rig);
        const ProgramState before(rig);
        Shown shown;
        rig.commands->SetDifferencesWindowHook(Capture(shown));

        Trigger(rig, "mnuProVerifyRadio");

        QCOMPARE(shown.windows, 1);
        // Compares program data against the written copy, in that order, so each line puts the
        // program's value first.
        const QStringList expected =
            Lines(krv::CompareCodeplugs(rig.codeplug, *written, rig.app.texts));
        QCOMPARE(expected.size(), 1);
        QVERIFY(expected[0].startsWith("CH 3 "));
        QCOMPARE(shown.lines, expected);
        QCOMPARE(shown.count, QString("Fields that differ: 1"));
        QVERIFY(shown.same.isEmpty());
        QCOMPARE(rig.window.StatusBarText(), QString("Fields that differ from the radio: 1"));
        before.Expect(rig);
        QCOMPARE(history.history.Stack().count(), 0);
    }

    // A radio of another band with other options, holding other dealer information: what it
    // reports about itself stays with the verify.
    void verifyOfAnotherRadioChangesNothingOfTheProgram() {
        Rig rig;
        SimProcess sim(Radio({"--band", "3", "--options", "0x20"}));
        rig.Connect(sim);
        rig.document.filePath = "kept/old.dat";
        rig.document.untitled = false;
        rig.window.SetDocument(rig.document);
        rig.Modify();
        rig.window.UpdateModifiedMark();
        History history(rig);
        const ProgramState before(rig);
        Shown shown;
        rig.commands->SetDifferencesWindowHook(Capture(shown));
        // Neither signal may fire and the DTMF menu must stay hidden. The serial number the radio
        // reports must not reach the program's embedded data.
        QSignalSpy optionFlags(rig.commands, &krv::RadioCommands::OptionFlagsChanged);
        QSignalSpy radioRead(rig.commands, &krv::RadioCommands::RadioRead);

        Trigger(rig, "mnuProVerifyRadio");

        QCOMPARE(shown.windows, 1);
        before.Expect(rig);
        QCOMPARE(history.history.Stack().count(), 0);
        QCOMPARE(optionFlags.count(), 0);
        QCOMPARE(radioRead.count(), 0);
        QVERIFY(!rig.window.menuBar()->findChild<QAction*>("MnuViewDTMF")->isVisible());
        QVERIFY(rig.codeplug.embedded.SerialNumber.Stripped() != "SN0042");
    }

    void verifyThatCannotReadReportsTheFailure_data() {
        QTest::addColumn<QStringList>("radio");
        QTest::addColumn<bool>("userStops");
        // In the first three rows the simulator stops answering at once, stops after 40, or hangs
        // up after 40. The last row uses a working radio and has the user stop.
        QTest::newRow("no radio answers") << QStringList{"--silent-after", "0"} << false;
        QTest::newRow("radio falls silent") << QStringList{"--silent-after", "40"} << false;
        QTest::newRow("line hangs up") << QStringList{"--close-after", "40"} << false;
        QTest::newRow("user stops") << QStringList{} << true;
    }
    void verifyThatCannotReadReportsTheFailure() {
        QFETCH(QStringList, radio);
        QFETCH(bool, userStops);
        Rig rig;
        std::vector<std::string> args;
        for (const QString& arg : radio)
            args.push_back(arg.toStdString());
        SimProcess sim(Radio(args));
        rig.Connect(sim);
        rig.Modify();
        rig.window.UpdateModifiedMark();
        History history(rig);
        const ProgramState before(rig);
        Shown shown;
        rig.commands->SetDifferencesWindowHook(Capture(shown));
        if (userStops) {
            rig.answers = {QMessageBox::Ok, QMessageBox::Yes}; // read, then stop
            // After the first question, the read's, is asked, the progress window is closed once
            // it reaches 10 percent. The second answer, Yes, confirms the stop.
            rig.onAsk = [&rig](const QString&) {
                if (rig.asked.size() == 1)
                    AtPercent(*rig.commands->ProgressWindow(), 10,
                              [](krv::FrmProgress& window) { window.close(); });
            };
        }

        Trigger(rig, "mnuProVerifyRadio");

        QCOMPARE(shown.windows, 0);
        // Every failure ends with text 2006, both as the last question and in the status bar, and
        // no differences window.
        QCOMPARE(rig.asked.back(), rig.Text(2006));
        QCOMPARE(rig.window.StatusBarText(), rig.Text(2006));
        before.Expect(rig);
        QCOMPARE(history.history.Stack().count(), 0);
        QVERIFY(!rig.commands->Busy());
    }

    void verifyWaitsForTheRunningConnection() {
        Rig rig;
        SimProcess sim(Radio());
        rig.Connect(sim);
        Shown shown;
        rig.commands->SetDifferencesWindowHook(Capture(shown));
        rig.commands->ReadRMGDataFromRadio(); // runs behind the main window
        QVERIFY(rig.commands->Busy());

        // While a connection is running, Verify does nothing: no question and no window. The
        // earlier read then finishes on its own, and its serial number reaches the program.
        rig.commands->Verify();

        QVERIFY(rig.asked.empty());
        QCOMPARE(shown.windows, 0);
        QTRY_COMPARE_WITH_TIMEOUT(rig.embeddedShown, 1, kTransferLimitMs);
        QCOMPARE(rig.codeplug.embedded.SerialNumber.Stripped(), std::string("SN0042"));
    }

    void verifyOfDataThatDoesNotEncodeReadsNothing() {
        Rig rig;
        SimProcess sim(Radio());
        rig.Connect(sim);
        // One channel more than the table holds makes the encoding fail, so verify stops before
        // the read's question. The unchanged count shows the data was not altered.
        rig.codeplug.channels.ChannelCount = krv::ChannelTable::kSize + 1;
        Shown shown;
        rig.commands->SetDifferencesWindowHook(Capture(shown));

        rig.commands->Verify();

        QCOMPARE(rig.messages.shown, std::vector<std::string>{"SetCommDataByFrequencyError"});
        QVERIFY(rig.asked.empty()); // not even the read's question
        QCOMPARE(shown.windows, 0);
        QCOMPARE(rig.codeplug.channels.ChannelCount, krv::ChannelTable::kSize + 1);
    }

    void compareWithFileListsTheChangedChannel() {
        Rig rig;
        AddChannel(rig.codeplug); // modified since the new data
        const std::filesystem::path file = rig.folder.filePath("other.dat").toStdString();
        {
            krv::ScratchData other(rig.Context());
            // Renames the scratch data's last channel and saves it. The block destroys the scratch
            // data before the comparison starts.
            other.codeplug.channels.entries[other.codeplug.channels.ChannelCount - 1].Name =
                krv::FixedText<7>("OTHER");
            QVERIFY(krv::SaveDataFile(other.Context(), file));
        }
        const auto expected = std::make_unique<krv::ScratchData>(rig.Context());
        // The file is read back into a new scratch set, so the expected lines reflect what the
        // file holds after saving and opening.
        QVERIFY(krv::OpenDataFile(expected->Context(), file));
        rig.window.UpdateModifiedMark();
        History history(rig);
        const ProgramState before(rig);
        // The program data is already modified, so the test also shows that the compare keeps the
        // mark.
        QVERIFY(before.modified);
        Shown shown;
        rig.files->SetDifferencesWindowHook(Capture(shown));
        int openBoxes = 0;
        OpenBoxChooses(rig, file, &openBoxes);

        Trigger(rig, "mnuFileCompare");

        QCOMPARE(openBoxes, 1);
        QCOMPARE(shown.windows, 1);
        QCOMPARE(shown.compared, QString("Program data → other.dat"));
        // The program's value first.
        const QStringList lines =
            Lines(krv::CompareCodeplugs(rig.codeplug, expected->codeplug, rig.app.texts));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].startsWith("CH 3 "));
        QVERIFY(lines[0].endsWith("OTHER"));
        QCOMPARE(shown.lines, lines);
        QCOMPARE(shown.count, QString("Fields that differ: 1"));
        before.Expect(rig);
        QCOMPARE(history.history.Stack().count(), 0);
    }

    void compareWithTheSameDataSaysSo() {
        Rig rig;
        const std::filesystem::path file = rig.folder.filePath("same.dat").toStdString();
        {
            krv::ScratchData copy(rig.Context());
            QVERIFY(krv::SaveDataFile(copy.Context(), file));
        }
        const ProgramState before(rig);
        Shown shown;
        rig.files->SetDifferencesWindowHook(Capture(shown));
        OpenBoxChooses(rig, file);

        // Calls the command directly rather than through the menu.
        rig.files->CompareWithFile();

        QCOMPARE(shown.windows, 1);
        QVERIFY(shown.lines.isEmpty());
        QCOMPARE(shown.same, QString("The file holds exactly this data."));
        before.Expect(rig);
    }

    void compareWithABadFileGivesOpensMessage_data() {
        QTest::addColumn<QByteArray>("contents");
        // Neither content opens as a data file: one is 100 zero bytes, the other a run of 'x'
        // bytes.
        QTest::newRow("truncated") << QByteArray(100, '\0');
        QTest::newRow("foreign") << QByteArray(8619, 'x');
    }
    void compareWithABadFileGivesOpensMessage() {
        QFETCH(QByteArray, contents);
        Rig rig;
        const std::filesystem::path file = rig.folder.filePath("bad.dat").toStdString();
        std::ofstream(file, std::ios::binary).write(contents.constData(), contents.size());
        krv::test::RecordingSink openSays;
        {
            krv::ScratchData scratch(rig.Context());
            // Opening the file directly first records what Open reports about it; the compare must
            // show exactly those messages and no window.
            QVERIFY(!krv::OpenDataFile({scratch.codeplug, scratch.app, scratch.document, openSays},
                                       file));
        }
        QCOMPARE(openSays.shown.size(), std::size_t{1});
        rig.Modify();
        const ProgramState before(rig);
        Shown shown;
        rig.files->SetDifferencesWindowHook(Capture(shown));
        OpenBoxChooses(rig, file);

        Trigger(rig, "mnuFileCompare");

        QCOMPARE(rig.messages.shown, openSays.shown);
        QCOMPARE(shown.windows, 0);
        before.Expect(rig);
    }

    void cancelledFileBoxComparesNothing() {
        Rig rig; // its Open box is cancelled
        Shown shown;
        rig.files->SetDifferencesWindowHook(Capture(shown));
        // A cancelled Open box must end the compare quietly, with no window and no message.
        rig.files->CompareWithFile();
        QCOMPARE(shown.windows, 0);
        QVERIFY(rig.messages.shown.empty());
    }

    // The window itself: lines, count, Copy, Escape, both languages.
    void windowCopiesEveryLineAndClosesWithEscape() {
        krv::test::ShippedApp shipped(1);
        const krv::Comparison comparison{
            krv::Comparison::With::File,
            "radio.dat",
            {{"CH 1 Name", "ONE", "TWO"}, {"CH 2 Power", "High", "Low"}}};
        krv::FrmDifferences window(shipped.app, comparison);
        QCOMPARE(window.windowTitle(), QString("Differences: Program data → radio.dat"));
        QCOMPARE(window.findChild<QListWidget*>("lstDifferences")->count(), 2);
        QCOMPARE(window.findChild<QLabel*>("lblCount")->text(), QString("Fields that differ: 2"));
        QTest::mouseClick(window.findChild<QPushButton*>("cmdCopy"), Qt::LeftButton);
        // Copy places every line on the clipboard, each followed by a newline, with the program's
        // value before the arrow.
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("CH 1 Name: ONE → TWO\nCH 2 Power: High → Low\n"));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        // Escape closes the window as rejected.
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void windowIsWordedInEitherLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Chinese") << 2;
    }
    void windowIsWordedInEitherLanguage() {
        QFETCH(int, language);
        krv::test::ShippedApp shipped(static_cast<std::int16_t>(language));
        // Checks four windows per language: a radio or a file comparison, each with and without
        // differences. The title must be non-empty and contain no '%'.
        for (const auto with : {krv::Comparison::With::Radio, krv::Comparison::With::File}) {
            for (const bool same : {true, false}) {
                krv::Comparison comparison{with, "radio.dat", {}};
                if (!same)
                    comparison.differences = {{"CH 1 Name", "ONE", "TWO"}};
                krv::FrmDifferences window(shipped.app, comparison);
                QVERIFY(!window.windowTitle().isEmpty() && !window.windowTitle().contains('%'));
                for (auto* label : window.findChildren<QLabel*>())
                    QVERIFY2(!label->isVisibleTo(&window) || !label->text().isEmpty(),
                             qPrintable(label->objectName()));
                for (auto* button : window.findChildren<QPushButton*>())
                    QVERIFY2(!button->text().isEmpty(), qPrintable(button->objectName()));
                // File comparisons name the file; radio comparisons show the arrow.
                QVERIFY(window.findChild<QLabel*>("lblCompared")
                            ->text()
                            .contains(with == krv::Comparison::With::File ? "radio.dat" : "→"));
            }
        }
    }
};

QTEST_MAIN(DifferencesTest)
#include "differences_test.moc"
