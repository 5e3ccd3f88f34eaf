// Read, Write and the embedded message read from the main window against the radio simulator on
// a pseudo-terminal, with the progress window, the password dialog and the boxes answered here.

#include "app/built_in_messages.h"
#include "app/ini_file.h"
#include "support/radio_rig.h"
#include "support/ui_fixture.h"
#include "ui/common/title_width.h"
#include "ui/common/twips.h"
#include "ui/main/frm_com_set.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_pass_word.h"
#include "ui/main/frm_progress.h"
#include "ui/main/radio_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using krv::test::AtPercent;
using krv::test::Rig;
using krv::test::ShippedApp;
using krv::test::SimProcess;
using krv::test::Unpaced;
using Button = QMessageBox::StandardButton;

namespace {

// The timeout for the QTRY waits on the message read; 60 seconds.
constexpr int kTransferLimitMs = 60000; // a stuck transfer fails the test instead of hanging it

// Language 1 gives the English texts and 2 the Chinese ones, as the progress window rows below
// show.
QString BuiltIn(krv::BuiltInMessage entry, std::int16_t language = 1) {
    return QString::fromStdString(krv::BuiltInMessages(entry, language));
}

// A radio memory as the program writes it, recognisable by the serial number in the dealer
// block at 0x0020.
krv::test::Bytes RadioMemory() {
    // A rig of its own, used only to encode the default records into an image. If encoding fails,
    // qFatal aborts the whole test run rather than one test.
    Rig radio;
    krv::LinkDataModel model(radio.Context());
    model.InitCommData();
    if (!model.SetCommData())
        qFatal("the radio's records do not encode");
    const std::string serial = "SN0042";
    // Writes the six characters of "SN0042" into the first bytes of the 12-byte range at 0x0020.
    // The remaining bytes keep whatever SetCommData put there.
    std::copy(serial.begin(), serial.end(), radio.codeplug.image.Range(0x0020, 12).begin());
    return {radio.codeplug.image.bytes.begin(), radio.codeplug.image.bytes.end()};
}

// A memory where every byte tells its address apart, without a password.
krv::test::Bytes PatternMemory() {
    // Each byte is i * 31 + 7 cut to 8 bits: address 0 gives 7, address 1 gives 38, and address 9
    // gives 286, which is stored as 30.
    krv::test::Bytes memory(krv::CodeplugImage::kSize);
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>(i * 31 + 7);
    // Runs after the pattern fill and overwrites addresses 0x4C through 0x4F. Swapping the two
    // steps would undo it.
    std::fill_n(memory.begin() + 0x4C, 4, 0xFF);
    return memory;
}

// Answers the password dialog once the link opens it over the progress window.
void AnswerPasswordDialog(std::function<void(krv::FrmPassWord&)> answer) {
    // Parented to qApp so it outlives this function. An interval of 0 fires on every pass of the
    // event loop, and that includes the modal loops the link runs while the dialog is open.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* dialog = qobject_cast<krv::FrmPassWord*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            // Stopped and scheduled for deletion before answer runs. A timeout during the answer's
            // own event processing therefore cannot answer a second time.
            answer(*dialog);
        }
    });
    poll->start(0);
}

// Clears the box first, then types with key clicks so the line edit sees real key events, then
// clicks OK.
void TypePassword(krv::FrmPassWord& dialog, const QString& text) {
    auto* box = dialog.findChild<QLineEdit*>("Text1");
    box->clear();
    QTest::keyClicks(box, text);
    QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
}

} // namespace

// Every test builds its own Rig and simulator. The rig records the questions asked and hands out
// the queued answers, and it counts grid refills, saves and embedded-information displays.
class RadioCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void readTakesOverTheRadioAndRefillsTheGrid() {
        Rig rig;
        // The extra simulator arguments make this radio report the option that the end of the test
        // expects: the DTMF entry is shown and the five-tone entry is not.
        SimProcess sim(Unpaced(RadioMemory(), {"--options", "0x20"}));
        rig.Connect(sim);
        rig.document.filePath = "kept/old.dat";
        rig.document.untitled = false;
        QStringList captions;
        QList<int> shown;
        // Called for each question. The first time the progress window exists, it captures the
        // three texts and records every progress bar value. The captions check keeps this to one
        // time.
        rig.onAsk = [&](const QString&) {
            krv::FrmProgress* window = rig.commands->ProgressWindow();
            if (!window || !captions.isEmpty())
                return;
            captions << window->windowTitle() << window->findChild<QLabel*>("Label1")->text()
                     << window->findChild<QLabel*>("Label2")->text();
            QObject::connect(window->findChild<QProgressBar*>("ProgressBar1"),
                             &QProgressBar::valueChanged, window, [&](int v) { shown << v; });
        };

        rig.commands->Read();

        // The read's confirmation comes first, then text 2004, which ends a finished read.
        QCOMPARE(rig.asked, (std::vector<QString>{BuiltIn(krv::BuiltInMessage::ReadConfirmation),
                                                  rig.Text(2004)}));
        QCOMPARE(captions, QStringList({"Read data from radio", "Completion percentage:", "0%"}));
        QVERIFY(!shown.isEmpty());
        // The percentage never goes back and ends at 100.
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));
        QCOMPARE(shown.last(), 100);
        QCOMPARE(rig.refills, 1);
        QCOMPARE(rig.codeplug.embedded.SerialNumber.Stripped(), std::string("SN0042"));
        // A read replaces the document: the old path gives way to an untitled "new.dat".
        QCOMPARE(rig.document.filePath, std::filesystem::path("new.dat"));
        QVERIFY(rig.document.untitled);
        // Read returns only after the link has ended, so the engine is idle and the progress
        // window is gone.
        QVERIFY(!rig.commands->Engine().Busy());
        QVERIFY(rig.commands->ProgressWindow() == nullptr);
        // The radio's DTMF option shows its menu entry.
        QVERIFY(rig.app.OptionFlags[krv::kDtmfFlag] != 0);
        QVERIFY(rig.window.menuBar()->findChild<QAction*>("MnuViewDTMF")->isVisible());
        QVERIFY(!rig.window.menuBar()->findChild<QAction*>("MnuView5Tone")->isVisible());
    }

    // The title's modified mark and the status bar follow what just happened: a read leaves
    // unmodified data and says what came from where, an edit marks it, a save clears the mark.
    void modifiedMarkAndStatusFollowTheCommands() {
        Rig rig;
        SimProcess sim(Unpaced(RadioMemory()));
        rig.Connect(sim);
        QCOMPARE(rig.window.StatusBarText(), rig.Text(2720)); // "Ready"
        rig.Modify();
        rig.window.UpdateModifiedMark();
        QVERIFY(rig.window.isWindowModified());
        // Queued answers are used in the order the questions come; this No goes to the question
        // about saving the modified data first.
        rig.answers = {QMessageBox::No}; // do not save first

        rig.commands->Read();

        QVERIFY(!rig.window.isWindowModified());
        const QString port = QString::fromStdString(rig.app.comDevice);
        QCOMPARE(
            rig.window.StatusBarText(),
            QString("Read %1 channels from %2").arg(rig.codeplug.channels.ChannelCount).arg(port));

        rig.Modify();
        rig.window.findChild<QAction*>("mnuFileSave")->trigger(); // the Save box answers
        QVERIFY(!rig.window.isWindowModified());
        QCOMPARE(rig.window.StatusBarText(), QString("Saved saved.dat"));
        // "[*]" is Qt's placeholder for the modified mark, kept at the end of the title.
        QVERIFY(rig.window.windowTitle().endsWith("saved.dat][*]"));

        // The mark is recomputed from the data only when UpdateModifiedMark runs, which is why it
        // is called right after the edit.
        rig.codeplug.settings.option.Option1705 = 8; // another edit after the save
        rig.window.UpdateModifiedMark();
        QVERIFY(rig.window.isWindowModified());
    }

    void writeSendsTheEncodedImage() {
        Rig rig;
        const krv::test::Bytes original = PatternMemory();
        SimProcess sim(Unpaced(original));
        rig.Connect(sim);
        rig.document.filePath = "kept/old.dat";

        rig.commands->Write();

        QCOMPARE(rig.asked, (std::vector<QString>{BuiltIn(krv::BuiltInMessage::WriteConfirmation),
                                                  rig.Text(2005)}));
        // A write leaves the grid and the document's path untouched.
        QCOMPARE(rig.refills, 0);
        QCOMPARE(rig.document.filePath, std::filesystem::path("kept/old.dat"));
        sim.Stop();
        const krv::test::Bytes memory = sim.ReadMemory();
        // Sizes are compared first, so the loop below cannot index past the original.
        QCOMPARE(memory.size(), original.size());
        for (int address = 0; address < static_cast<int>(memory.size()); ++address) {
            // Only 0x0100 through 0x23EF, less the gap 0x0150 to 0x016F, must hold the encoded
            // image. For example, 0x0150 keeps its pattern byte and 0x0170 holds the image byte.
            const bool written =
                address >= 0x0100 && address <= 0x23EF && !(address >= 0x0150 && address <= 0x016F);
            const std::uint8_t expected =
                written ? rig.codeplug.image.At(address) : original[address];
            // On failure the message gives the address in hex.
            QVERIFY2(memory[address] == expected, qPrintable(QString::number(address, 16)));
        }
    }

    // The Program menu's read-back entry: on at first, kept in mysetup.ini, and a write without
    // it sends no read requests after its blocks (the one before them asks for the password).
    void readBackAfterWritingCanBeTurnedOff() {
        Rig rig;
        auto* entry = rig.window.menuBar()->findChild<QAction*>("MnuProVerify");
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->text(), rig.Text(1044));
        QVERIFY(entry->isCheckable() && entry->isChecked());
        // Counts every "RX 52" in the simulator log, one for each read request the radio got.
        // Searching from at + 1 finds each occurrence once.
        const auto readRequests = [](const SimProcess& sim) {
            const std::string log = sim.ReadLog();
            int count = 0;
            for (std::size_t at = log.find("RX 52"); at != std::string::npos;
                 at = log.find("RX 52", at + 1))
                ++count;
            return count;
        };
        // Off first, then on. Each round uses a new simulator holding the pattern memory and
        // connects the rig to it again.
        for (const bool on : {false, true}) {
            entry->setChecked(on);
            // Checking the entry both changes the commands' setting and writes verifyWrite under
            // [language] in mysetup.ini straight away.
            QCOMPARE(rig.commands->VerifyEveryWrite(), on);
            krv::IniFile setup;
            QVERIFY(setup.Load(rig.MySetup()));
            QCOMPARE(setup.Value("language", "verifyWrite").value_or(""),
                     std::string(on ? "1" : "0"));
            SimProcess sim({{"--baud", "0"}, PatternMemory(), true});
            rig.Connect(sim);
            rig.commands->Write();
            QCOMPARE(rig.asked.back(), rig.Text(2005));
            sim.Stop();
            // With read-back on, 557 read requests follow the blocks, on top of the one request
            // before them.
            QCOMPARE(readRequests(sim), on ? 1 + 557 : 1);
        }
    }

    // Cancel, the close box and Escape ask first; a stop ends the link with the read's failure
    // text and the data as it was. The simulator answers byte by byte, as a slow line does.
    void stoppingTheTransferAsksFirst_data() {
        QTest::addColumn<int>("how"); // 0 Cancel button, 1 close box, 2 Escape
        QTest::addColumn<bool>("stop");
        QTest::newRow("Cancel button, stopped") << 0 << true;
        QTest::newRow("close box, stopped") << 1 << true;
        QTest::newRow("Escape, stopped") << 2 << true;
        // The carried-on case is tried with the Cancel button only.
        QTest::newRow("Cancel button, carried on") << 0 << false;
    }
    void stoppingTheTransferAsksFirst() {
        QFETCH(int, how);
        QFETCH(bool, stop);
        Rig rig;
        SimProcess sim(Unpaced(RadioMemory(), {"--delivery", "bytes"}));
        rig.Connect(sim);
        rig.document.filePath = "kept/old.dat";
        rig.document.untitled = false;
        // Ok answers the read's confirmation; the second answer goes to the stop question.
        rig.answers = {QMessageBox::Ok, stop ? QMessageBox::Yes : QMessageBox::No};
        rig.onAsk = [&](const QString& text) {
            if (text != BuiltIn(krv::BuiltInMessage::ReadConfirmation))
                return;
            // Registered at the confirmation, where the progress window already exists. The stop
            // is triggered once the bar reaches 10%.
            AtPercent(*rig.commands->ProgressWindow(), 10, [how](krv::FrmProgress& window) {
                if (how == 0)
                    QTest::mouseClick(window.findChild<QPushButton*>("CommandCancel"),
                                      Qt::LeftButton);
                else if (how == 1)
                    window.close();
                else
                    QTest::keyClick(&window, Qt::Key_Escape);
            });
        };

        rig.commands->Read();

        // Three questions: the confirmation, the stop question and the text that ends the read.
        QCOMPARE(rig.asked.size(), std::size_t{3});
        QVERIFY(rig.asked[1].startsWith("Stop reading the radio?"));
        QVERIFY(!rig.commands->Engine().Busy());
        if (!stop) {
            QCOMPARE(rig.asked[2], rig.Text(2004));
            QCOMPARE(rig.refills, 1);
            return;
        }
        QCOMPARE(rig.asked[2], rig.Text(2006));
        QCOMPARE(rig.refills, 0);
        // A stopped read leaves the data unmodified and the document's name and title as they
        // were.
        QVERIFY(!rig.files->DataModified());
        QCOMPARE(rig.window.StatusBarText(), rig.Text(2006));
        QCOMPARE(rig.codeplug.embedded.SerialNumber.Stripped(), std::string());
        QCOMPARE(rig.document.filePath, std::filesystem::path("kept/old.dat"));
        QVERIFY(!rig.document.untitled);

        // The port was given back: the next read runs from the start.
        rig.asked.clear();
        rig.onAsk = nullptr;
        // Without onAsk nothing stops this read, so it must run to the end and bring the serial
        // number.
        rig.commands->Read();
        QCOMPARE(rig.asked.back(), rig.Text(2004));
        QCOMPARE(rig.codeplug.embedded.SerialNumber.Stripped(), std::string("SN0042"));
    }

    void modifiedDataIsOfferedForSavingBeforeARead_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("saves");
        QTest::newRow("unmodified") << false << 0 << 0;
        QTest::newRow("Yes saves") << true << int(QMessageBox::Yes) << 1;
        QTest::newRow("No") << true << int(QMessageBox::No) << 0;
        QTest::newRow("Cancel ends the command") << true << int(QMessageBox::Cancel) << 0;
    }
    void modifiedDataIsOfferedForSavingBeforeARead() {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(int, saves);
        Rig rig;
        SimProcess sim(Unpaced(RadioMemory()));
        rig.Connect(sim);
        if (modified) {
            rig.Modify();
            // The answer to the save question is queued before the Cancel meant for the read's
            // confirmation. A Cancel here ends the command, so that second answer is never used.
            rig.answers.push_back(static_cast<Button>(answer));
        }
        rig.answers.push_back(QMessageBox::Cancel); // at the read's own confirmation

        rig.commands->Read();

        std::vector<QString> expected;
        if (modified)
            expected.push_back(
                QString::fromStdString(rig.app.texts.GetLanguageText("MSG", "9001")));
        if (answer != QMessageBox::Cancel)
            expected.push_back(BuiltIn(krv::BuiltInMessage::ReadConfirmation));
        QCOMPARE(rig.asked, expected);
        QCOMPARE(rig.saves, saves);
        QVERIFY(!rig.commands->Engine().Busy());
        QCOMPARE(rig.refills, saves); // only a Save As, which names the file in the caption
    }

    void aPortThatCannotBeOpenedStopsEveryCommand_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("read") << 0;
        QTest::newRow("write") << 1;
        QTest::newRow("message read") << 2;
    }
    void aPortThatCannotBeOpenedStopsEveryCommand() {
        QFETCH(int, command);
        Rig rig;
        // Points at a device path in the temporary folder that does not exist, so the port cannot
        // be opened.
        rig.app.comDevice = rig.folder.filePath("no-such-tty").toStdString();
        // Member pointers let one data column pick the command. Each must stop with text 2002
        // alone and show no embedded information.
        const std::array<void (krv::RadioCommands::*)(), 3> commands{
            &krv::RadioCommands::Read, &krv::RadioCommands::Write,
            &krv::RadioCommands::ReadRMGDataFromRadio};
        (rig.commands->*commands[static_cast<std::size_t>(command)])();
        QCOMPARE(rig.asked, std::vector<QString>{rig.Text(2002)});
        QVERIFY(!rig.commands->Engine().Busy());
        QCOMPARE(rig.embeddedShown, 0);
    }

    void dataThatDoesNotEncodeIsNotSent() {
        Rig rig;
        const krv::test::Bytes original = PatternMemory();
        SimProcess sim(Unpaced(original));
        rig.Connect(sim);
        // One channel more than the table holds, so encoding the data fails.
        rig.codeplug.channels.ChannelCount = krv::ChannelTable::kSize + 1;

        rig.commands->Write();

        QCOMPARE(rig.asked, std::vector<QString>{BuiltIn(krv::BuiltInMessage::WriteConfirmation)});
        // The encoding error is shown by its message name, and the radio's memory is still the
        // pattern afterwards.
        QCOMPARE(rig.messages.shown, std::vector<std::string>{"SetCommDataByFrequencyError"});
        QVERIFY(!rig.commands->Engine().Busy());
        sim.Stop();
        QVERIFY(sim.ReadMemory() == original);
    }

    void passwordDialogOpensForAProtectedRadio() {
        Rig rig;
        // The radio's password is "Ab1". The first answer, "ab1", differs only in case and is
        // refused, ending the read with text 2006.
        SimProcess sim(Unpaced(RadioMemory(), {"--password", "Ab1"}));
        rig.Connect(sim);

        // A wrong password ends the read; the next read offers it again. The dialog says why it
        // opened: first that the radio is protected, then that the password did not match.
        QString offered = "none";
        QString explained;
        // Gives an empty string when the label is missing or hidden.
        const auto explanation = [](krv::FrmPassWord& dialog) {
            const auto* label = dialog.findChild<QLabel*>("lblExplanation");
            return label && label->isVisible() ? label->text() : QString();
        };
        AnswerPasswordDialog([&](krv::FrmPassWord& dialog) {
            offered = dialog.findChild<QLineEdit*>("Text1")->text();
            explained = explanation(dialog);
            TypePassword(dialog, "ab1");
        });
        rig.commands->Read();
        QCOMPARE(offered, QString());
        QCOMPARE(explained, rig.Text(2732));
        QCOMPARE(rig.asked.back(), rig.Text(2006));
        // The refused password is still kept, and the next dialog offers it.
        QCOMPARE(rig.app.RadioPassword, std::string("ab1"));
        QCOMPARE(rig.refills, 0);

        AnswerPasswordDialog([&](krv::FrmPassWord& dialog) {
            offered = dialog.findChild<QLineEdit*>("Text1")->text();
            explained = explanation(dialog);
            TypePassword(dialog, "Ab1");
        });
        rig.commands->Read();
        QCOMPARE(offered, QString("ab1"));
        QCOMPARE(explained, rig.Text(2733));
        QCOMPARE(rig.asked.back(), rig.Text(2004));
        QCOMPARE(rig.app.RadioPassword, std::string("Ab1"));

        // Known now: the message read needs no dialog.
        rig.asked.clear();
        rig.commands->ReadRMGDataFromRadio();
        // ReadRMGDataFromRadio returns while the transfer is still running, so the display is
        // waited for with a timeout.
        QTRY_COMPARE_WITH_TIMEOUT(rig.embeddedShown, 1, kTransferLimitMs);
        QVERIFY(rig.asked.empty());
    }

    void embeddedReadShowsTheInformationWithoutQuestions() {
        Rig rig;
        SimProcess sim(Unpaced(RadioMemory()));
        rig.Connect(sim);
        rig.commands->ReadRMGDataFromRadio();
        // Returns at once with the link running and no progress window.
        QVERIFY(rig.commands->Engine().Busy());
        QVERIFY(rig.commands->ProgressWindow() == nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(rig.embeddedShown, 1, kTransferLimitMs);
        QVERIFY(rig.asked.empty());
        QCOMPARE(rig.codeplug.embedded.SerialNumber.Stripped(), std::string("SN0042"));
        QCOMPARE(rig.refills, 0);
        QVERIFY(!rig.commands->Engine().Busy());
    }

    void progressWindowShowsTheOperationAndPercentage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::newRow("read") << 1 << int(krv::LinkOperation::Read) << "Read data from radio"
                              << "Completion percentage:";
        QTest::newRow("write") << 1 << int(krv::LinkOperation::Write) << "Write data to radio"
                               << "Completion percentage:";
        QTest::newRow("Chinese read") << 2 << int(krv::LinkOperation::Read) << "从对讲机读取数据"
                                      << "完成进度:";
        QTest::newRow("Chinese write") << 2 << int(krv::LinkOperation::Write) << "向对讲机写入数据"
                                       << "完成进度:";
    }
    void progressWindowShowsTheOperationAndPercentage() {
        QFETCH(int, language);
        QFETCH(int, operation);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        ShippedApp shipped(static_cast<std::int16_t>(language));
        krv::FrmProgress window(shipped.app, static_cast<krv::LinkOperation>(operation));
        window.show();
        auto* label1 = window.findChild<QLabel*>("Label1");
        auto* label2 = window.findChild<QLabel*>("Label2");
        auto* bar = window.findChild<QProgressBar*>("ProgressBar1");
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(label1->text(), label);
        QCOMPARE(label2->text(), QString("0%"));
        QCOMPARE(bar->value(), 0);
        auto* cancel = window.findChild<QPushButton*>("CommandCancel");
        QVERIFY(cancel && cancel->isVisible());
        // The Cancel caption comes from language text 102 of the chosen language.
        QCOMPARE(cancel->text(), QString::fromStdString(shipped.app.texts.GetLanguageText(102)));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // "Completion percentage: 9%": a blank between caption and value.
        QCOMPARE(label2->geometry().left() - label1->geometry().right() - 1,
                 label1->fontMetrics().horizontalAdvance(' '));

        // Values outside 0 to 100 are clamped: 250 shows as 100 and -5 as 0. The label follows the
        // bar.
        const std::pair<int, int> values[] = {{42, 42}, {100, 100}, {250, 100}, {-5, 0}};
        for (const auto& [given, shown] : values) {
            window.SetProgressValue(given);
            QCOMPARE(bar->value(), shown);
            QCOMPARE(label2->text(), QString("%1%").arg(shown));
        }
        // Without a running link a close request does nothing; the link's end closes it.
        window.close();
        QVERIFY(window.isVisible());
        window.CloseByLink();
        QVERIFY(!window.isVisible());
    }

    // Pictures of the three dialogs in both languages, into $KRV_SCREENSHOT_DIR when it is set;
    // every label shows its whole text.
    void dialogsRenderInBothLanguages() {
        QTemporaryDir scratch;
        // Uses the folder named by the environment variable when set, or the scratch folder
        // otherwise; mkpath creates it if needed.
        const QString folder = qEnvironmentVariableIsSet("KRV_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KRV_SCREENSHOT_DIR")
                                   : scratch.path();
        QDir().mkpath(folder);
        // Each pass builds the three dialogs with a fresh app in language 1 or 2. The suffix is
        // added to the picture names.
        for (const auto& [language, suffix] : {std::pair{1, "en"}, std::pair{2, "zh"}}) {
            ShippedApp shipped(static_cast<std::int16_t>(language));
            shipped.app.ComPortNumber = 33;
            krv::FrmProgress progress(shipped.app, krv::LinkOperation::Read);
            progress.SetProgressValue(42);
            const std::string longPath =
                "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
            shipped.app.comDevice = longPath; // typed by the user
            // The last argument returns the devices the port box lists, two here. Settings go to
            // mysetup.ini in the scratch folder.
            krv::FrmComSet ports(shipped.app, scratch.filePath("mysetup.ini").toStdString(), [] {
                return std::vector<krv::SerialDeviceInfo>{
                    {"/dev/ttyS0", ""},
                    {"/dev/ttyUSB0", "USB2.0-Serial (QinHeng Electronics, 1a86:7523)"}};
            });
            krv::FrmPassWord password(shipped.app, "1234", nullptr,
                                      krv::PasswordExplanation(shipped.app, {}));
            const std::pair<QWidget*, const char*> windows[] = {
                {&progress, "progress"}, {&ports, "com_set"}, {&password, "password"}};
            for (const auto& [window, name] : windows) {
                window->show();
                QApplication::processEvents();
                // A label at least as wide as its size hint shows its whole text.
                for (const QLabel* label : window->findChildren<QLabel*>())
                    QVERIFY2(label->width() >= label->sizeHint().width(),
                             qPrintable(QString("%1 %2").arg(name, label->text())));
                // The title bar has room for the whole title.
                QVERIFY2(window->width() >= krv::TitleBarWidth(*window, window->windowTitle()),
                         name);
                if (window == &ports) { // a long device path shows whole in the field
                    const QLineEdit* edit = ports.findChild<QComboBox*>("Combo1")->lineEdit();
                    QCOMPARE(edit->text(), QString::fromStdString(longPath));
                    QVERIFY(edit->width() >= edit->fontMetrics().horizontalAdvance(
                                                 QString::fromStdString(longPath)));
                }
                const QString file = QDir(folder).filePath(QString("%1_%2.png").arg(name, suffix));
                // grab renders the window as it is on screen; save picks PNG from the file
                // extension.
                QVERIFY(window->grab().save(file));
                window->hide();
            }
        }
    }
};

// The moc include is needed because this Q_OBJECT class is defined in the .cpp file.
QTEST_MAIN(RadioCommandsTest)
#include "radio_commands_test.moc"
