// The port dialog on a scripted list of serial devices: what it selects, how it follows devices
// that come and go while it is open, and what OK keeps.

#include "app/language_choice.h"
#include "app/settings_files.h"
#include "platform/posix/port_names.h"
#include "support/ui_fixture.h"
#include "ui/main/frm_com_set.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <map>

using krv::FrmComSet;

namespace {

// Looks the key up in whichever language was selected last, so expected captions and questions
// follow the language chosen in init or in the test row.
QString Text(const krv::AppState& app, int key) {
    return QString::fromStdString(app.texts.GetLanguageText(key));
}

// Copies every item's text in list order, so a failed QCOMPARE prints the whole list and any
// difference in order shows up.
QStringList Entries(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

} // namespace

// Drives a real FrmComSet with a scripted device list and a question box that records its
// messages, then checks the widgets, PortID, the app state and the stored mysetup.ini.
class FrmComSetTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    // Device paths the dialog sees on its next listing; tests plug devices in or out by assigning
    // this between calls, because Devices reads it each time.
    std::vector<std::string> devices_;
    std::map<std::string, std::string> descriptions_; // what USB adapters say they are
    // A fresh folder per test keeps each test's mysetup.ini apart, so checks that the file does
    // not exist hold.
    std::unique_ptr<QTemporaryDir> folder_;
    // Every question the dialog asked, in order, with the icon for the same question at the same
    // index in icons_.
    std::vector<QString> messages_;
    std::vector<QMessageBox::Icon> icons_;
    // The user's hand between the questions: takes the question, answers Ok or Cancel.
    std::function<QMessageBox::StandardButton(const QString&)> user_;

    // Builds the list handed to the dialog in the same order as devices_; a path with no entry in
    // descriptions_ gets an empty description.
    std::vector<krv::SerialDeviceInfo> Devices() const {
        std::vector<krv::SerialDeviceInfo> devices;
        for (const std::string& device : devices_) {
            const auto description = descriptions_.find(device);
            devices.push_back(
                {device, description == descriptions_.end() ? "" : description->second});
        }
        return devices;
    }

    // The settings file lives under a language subfolder of the temporary folder; tests both read
    // it back and check that it was never created.
    std::filesystem::path MySetup() const {
        return std::filesystem::path(folder_->path().toStdString()) / "language" / "mysetup.ini";
    }

    // The device lister captures this rather than a copy, so later changes to devices_ reach the
    // open dialog. The replaced question box never shows a window: it records the question and
    // answers with user_, or with Ok when no user_ is set.
    std::unique_ptr<FrmComSet> Open() {
        auto dialog = std::make_unique<FrmComSet>(app_, MySetup(), [this] { return Devices(); });
        dialog->SetQuestionBox([this](QWidget*, const QString& text, auto, auto icon) {
            messages_.push_back(text);
            icons_.push_back(icon);
            return user_ ? user_(text) : QMessageBox::Ok;
        });
        return dialog;
    }

    // Looks the list up by object name on each call, so it still finds the widget after the dialog
    // rebuilds its entries.
    static QComboBox& Combo1(FrmComSet& dialog) { return *dialog.findChild<QComboBox*>("Combo1"); }

    // setCurrentIndex alone does not emit activated, which Qt sends only for user interaction, so
    // the signal is emitted here to act like a user picking the entry.
    static void Pick(FrmComSet& dialog, int index) {
        Combo1(dialog).setCurrentIndex(index);
        emit Combo1(dialog).activated(index);
    }

private slots:
    // QtTest calls this before each test function, so each test starts in language 1 with no
    // stored port, no answers, no descriptions and the two serial devices.
    void init() {
        app_ = {};
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1);
        folder_ = std::make_unique<QTemporaryDir>();
        messages_.clear();
        icons_.clear();
        user_ = nullptr;
        descriptions_.clear();
        // COM4 and COM1 in this order.
        devices_ = {"/dev/ttyS3", "/dev/ttyS0"};
    }

    // A stored port of 9 is not in the list and 0 means none is stored; in both cases the first
    // entry, COM4, is expected.
    void loadsCaptionsAndChoosesTheStoredPortOrTheFirst_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("chosen");
        QTest::newRow("stored port listed") << 1 << 1 << 1;
        QTest::newRow("stored port gone") << 1 << 9 << 4;
        QTest::newRow("Chinese, no port stored") << 2 << 0 << 4;
    }
    void loadsCaptionsAndChoosesTheStoredPortOrTheFirst() {
        QFETCH(int, language);
        QFETCH(int, stored);
        QFETCH(int, chosen);
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(),
                            static_cast<std::int16_t>(language));
        app_.ComPortNumber = static_cast<std::int16_t>(stored);
        auto dialog = Open();
        QCOMPARE(dialog->windowTitle(), Text(app_, 1401));
        QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(), Text(app_, 1402));
        QCOMPARE(dialog->findChild<QPushButton*>("CommandOK")->text(), Text(app_, 101));
        QCOMPARE(dialog->findChild<QPushButton*>("CommandCancel")->text(), Text(app_, 102));
        // Entries follow the lister's order (ttyS3 before ttyS0), not the order of port numbers.
        QCOMPARE(Entries(Combo1(*dialog)), QStringList({"COM4 (/dev/ttyS3)", "COM1 (/dev/ttyS0)"}));
        QCOMPARE(dialog->PortID(), chosen);
        QCOMPARE(Combo1(*dialog).currentText().left(4), QString("COM%1").arg(chosen));
    }

    void refreshFollowsDevicesThatComeAndGo() {
        app_.ComPortNumber = 1;
        auto dialog = Open();
        // The refresh timer is found by object name and must already run once a second from the
        // moment the dialog opens.
        auto* timer = dialog->findChild<QTimer*>("ReShowComPortTimer");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);

        devices_.push_back("/dev/ttyUSB0"); // plugged in
        dialog->ReShowComPort();
        // After a device is plugged in, the list grows from two entries to three.
        QCOMPARE(Combo1(*dialog).count(), 3);
        // The chosen port stays chosen.
        QCOMPARE(dialog->PortID(), 1);
        QCOMPARE(Combo1(*dialog).currentText(), QString("COM1 (/dev/ttyS0)"));

        // When the chosen COM1 disappears, selection falls to the first listed entry, ttyUSB0 as
        // COM33.
        devices_ = {"/dev/ttyUSB0", "/dev/ttyS3"}; // the chosen one removed
        dialog->ReShowComPort();
        QCOMPARE(dialog->PortID(), 33);
        QCOMPARE(Combo1(*dialog).currentText(), QString("COM33 (/dev/ttyUSB0)"));

        // With no devices the list is empty and both PortID and the field text are cleared.
        devices_.clear();
        dialog->ReShowComPort();
        QCOMPARE(Combo1(*dialog).count(), 0);
        QCOMPARE(dialog->PortID(), 0);
        QCOMPARE(Combo1(*dialog).currentText(), QString());

        dialog->reject();
        // Closing stops the refresh.
        QVERIFY(!timer->isActive());
    }

    // Text typed into the field is not replaced when a refresh rebuilds the list underneath it.
    void typedDeviceSurvivesTheRefresh() {
        auto dialog = Open();
        Combo1(*dialog).setEditText("/dev/pts/7");
        devices_.push_back("/dev/ttyACM0");
        dialog->ReShowComPort();
        QCOMPARE(Combo1(*dialog).count(), 3);
        QCOMPARE(Combo1(*dialog).currentText(), QString("/dev/pts/7"));
    }

    void okStoresTheChoice_data() {
        QTest::addColumn<QString>("typed"); // empty: pick the second entry (COM1)
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("device");
        // In the listed-port and by-number rows the old device is dropped and only the port number
        // is kept.
        QTest::newRow("listed port") << "" << 1 << "";
        QTest::newRow("port typed by name") << "COM40" << 40 << "";
        QTest::newRow("device with a port number") << "/dev/ttyUSB2" << 35 << "";
        // A pseudo-terminal gets no port number, so the old port 7 stays and the path is stored as
        // the device.
        QTest::newRow("pseudo-terminal") << "/dev/pts/3" << 7 << "/dev/pts/3";
    }
    void okStoresTheChoice() {
        QFETCH(QString, typed);
        QFETCH(int, port);
        QFETCH(QString, device);
        app_.ComPortNumber = 7;
        app_.comDevice = "/dev/old";
        // Writing the file first lets the test check that OK rewrites the port keys while keeping
        // IsFirstRun false.
        krv::WriteMySetup(MySetup(), {.IsFirstRun = false, .comPort = 7, .comDevice = "/dev/old"});
        auto dialog = Open();
        // A stored device takes the field over the stored port number.
        QCOMPARE(Combo1(*dialog).currentText(), QString("/dev/old"));
        if (typed.isEmpty())
            Pick(*dialog, 1);
        else
            Combo1(*dialog).setEditText(typed);
        // Clicking the button, rather than calling accept, also checks that OK is wired to
        // acceptance.
        QTest::mouseClick(dialog->findChild<QPushButton*>("CommandOK"), Qt::LeftButton);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(int(app_.ComPortNumber), port);
        QCOMPARE(QString::fromStdString(app_.comDevice), device);
        const krv::MySetup stored = krv::ReadMySetup(MySetup());
        QCOMPARE(int(stored.comPort), port);
        QCOMPARE(QString::fromStdString(stored.comDevice), device);
        // The other keys are kept.
        QVERIFY(!stored.IsFirstRun);
        // A valid choice is accepted without asking anything.
        QVERIFY(messages_.empty());
    }

    void eachPortShowsWhatItsAdapterSays() {
        devices_ = {"/dev/ttyS0", "/dev/ttyUSB0"};
        // A port with a description shows it after a colon; ttyS0 has none and shows no suffix.
        descriptions_["/dev/ttyUSB0"] = "USB2.0-Serial (QinHeng Electronics, 1a86:7523)";
        app_.ComPortNumber = 33;
        auto dialog = Open();
        QCOMPARE(
            Entries(Combo1(*dialog)),
            QStringList({"COM1 (/dev/ttyS0)",
                         "COM33 (/dev/ttyUSB0): USB2.0-Serial (QinHeng Electronics, 1a86:7523)"}));
        QCOMPARE(dialog->PortID(), 33);
        dialog->accept();
        QCOMPARE(int(app_.ComPortNumber), 33);
        // Accepting a listed port stores its number and leaves the device empty.
        QCOMPARE(app_.comDevice, std::string());
    }

    // "Find My Cable": the user unplugs the cable at the first question and plugs it in at the
    // second; the dialog selects the port that appeared or says what went wrong.
    void findCable_data() {
        QTest::addColumn<QStringList>("unplugged"); // the devices after the first question
        QTest::addColumn<QStringList>("pluggedIn"); // after the second
        QTest::addColumn<QString>("chosen");        // the field's text afterwards
        QTest::addColumn<int>("port");              // PortID afterwards
        QTest::addColumn<int>("resultKey");         // the finder's last message
        QTest::addColumn<QStringList>("named");     // what that message names
        const QStringList twoOld{"/dev/ttyS3", "/dev/ttyS0"};
        // ttyUSB0 is present at the first question and ttyUSB1 at the second, so only ttyUSB1
        // counts as new.
        QTest::newRow("one new")
            << QStringList{"/dev/ttyS3", "/dev/ttyS0", "/dev/ttyUSB0"} // not yet unplugged
            << QStringList{"/dev/ttyS3", "/dev/ttyS0", "/dev/ttyUSB1"}
            << "COM34 (/dev/ttyUSB1): CP2102 USB to UART Bridge Controller" << 34 << 1406
            << QStringList{"COM34 (/dev/ttyUSB1): CP2102 USB to UART Bridge Controller"};
        QTest::newRow("none") << twoOld << twoOld << "COM1 (/dev/ttyS0)" << 1 << 1407
                              << QStringList{};
        QTest::newRow("one removed, none new") << twoOld << QStringList{"/dev/ttyS0"}
                                               << "COM1 (/dev/ttyS0)" << 1 << 1407 << QStringList{};
        // Two new devices cannot be told apart: the warning names both and the selection stays at
        // COM1.
        QTest::newRow("two new")
            << twoOld << QStringList{"/dev/ttyUSB1", "/dev/ttyS3", "/dev/ttyS0", "/dev/ttyACM0"}
            << "COM1 (/dev/ttyS0)" << 1 << 1408
            << QStringList{"COM34 (/dev/ttyUSB1): CP2102 USB to UART Bridge Controller",
                           "COM65 (/dev/ttyACM0)"};
        // ttyUSB40 has no COM number, so the field shows the path and PortID is 0.
        QTest::newRow("new device without a port number")
            << twoOld << QStringList{"/dev/ttyS3", "/dev/ttyS0", "/dev/ttyUSB40"} << "/dev/ttyUSB40"
            << 0 << 1406 << QStringList{"/dev/ttyUSB40"};
    }
    void findCable() {
        QFETCH(QStringList, unplugged);
        QFETCH(QStringList, pluggedIn);
        QFETCH(QString, chosen);
        QFETCH(int, port);
        QFETCH(int, resultKey);
        QFETCH(QStringList, named);
        // Only ttyUSB1 has a description, so the expected messages name it with that text.
        descriptions_["/dev/ttyUSB1"] = "CP2102 USB to UART Bridge Controller";
        app_.ComPortNumber = 1;
        auto dialog = Open();
        const auto devices = [](const QStringList& list) {
            std::vector<std::string> paths;
            for (const QString& path : list)
                paths.push_back(path.toStdString());
            return paths;
        };
        // Captures the row's lists by reference; the device list changes only when the matching
        // question is asked, just as a user would unplug or plug at that moment.
        user_ = [&](const QString& text) {
            if (text == Text(app_, 1404))
                devices_ = devices(unplugged);
            else if (text == Text(app_, 1405))
                devices_ = devices(pluggedIn);
            return QMessageBox::Ok;
        };
        QTest::mouseClick(dialog->findChild<QPushButton*>("CommandFindCable"), Qt::LeftButton);

        // The finder asks exactly two questions and then reports once.
        QCOMPARE(messages_.size(), std::size_t{3});
        QCOMPARE(messages_[0], Text(app_, 1404));
        QCOMPARE(messages_[1], Text(app_, 1405));
        const QString result = messages_[2];
        // Only the text before the first %1 placeholder is compared, because the rest of the
        // report is filled with port names.
        const QString lead = Text(app_, resultKey).section("%1", 0, 0);
        QVERIFY2(result.startsWith(lead), qPrintable(result));
        for (const QString& name : named)
            QVERIFY2(result.contains(name), qPrintable(result));
        // A single new port is reported as information; every other outcome is a warning.
        QCOMPARE(icons_[2], resultKey == 1406 ? QMessageBox::Information : QMessageBox::Warning);
        QCOMPARE(Combo1(*dialog).currentText(), chosen);
        QCOMPARE(dialog->PortID(), port);
        // The list shows the ports as they are now.
        QCOMPARE(Combo1(*dialog).count(),
                 static_cast<int>(std::ranges::count_if(pluggedIn, [](const QString& path) {
                     // Paths without a COM number, such as ttyUSB40, are not counted as list
                     // entries even though the field may show them.
                     return krv::ComNumberOfDevice(path.toStdString()) > 0;
                 })));
        // What was found is what OK keeps.
        dialog->accept();
        // A found numbered port is kept as the number; otherwise the path shown in the field is
        // kept as the device.
        if (port > 0)
            QCOMPARE(int(app_.ComPortNumber), port);
        else
            QCOMPARE(QString::fromStdString(app_.comDevice), chosen);
    }

    void findCableStopsWhenTheUserCancels() {
        app_.ComPortNumber = 4;
        auto dialog = Open();
        // One dialog is reused for both rounds, so a cancelled first round must leave nothing
        // behind that affects the second.
        for (const int cancelledAt : {1404, 1405}) {
            messages_.clear();
            user_ = [&](const QString& text) {
                if (text == Text(app_, 1404))
                    devices_ = {"/dev/ttyS3"};
                else
                    devices_ = {"/dev/ttyS3", "/dev/ttyUSB0"};
                // Cancel is given only to the question under test, so the run must stop at that
                // question with PortID still at 4.
                return text == Text(app_, cancelledAt) ? QMessageBox::Cancel : QMessageBox::Ok;
            };
            dialog->FindCable();
            QCOMPARE(messages_.back(), Text(app_, cancelledAt));
            QCOMPARE(dialog->PortID(), 4);
        }
    }

    void noPortOrABadNameStoresNothing() {
        app_.ComPortNumber = 4;
        devices_.clear();
        {
            auto dialog = Open();
            QCOMPARE(Combo1(*dialog).count(), 0);
            // COM300 is refused with the message for key 2002, and the dialog does not close.
            Combo1(*dialog).setEditText("COM300");
            dialog->accept();
            // The dialog stays open.
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            QCOMPARE(messages_, std::vector<QString>{Text(app_, 2002)});
            QCOMPARE(int(app_.ComPortNumber), 4);

            // An empty field is accepted and stores port 0 in the app state.
            Combo1(*dialog).setEditText("");
            dialog->accept();
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        }
        // Even this accepted choice writes no settings file.
        QCOMPARE(int(app_.ComPortNumber), 0);
        QVERIFY(!std::filesystem::exists(MySetup()));

        app_.ComPortNumber = 4;
        devices_ = {"/dev/ttyS0"};
        auto dialog = Open();
        // Cancel leaves the stored port and the settings file untouched.
        dialog->reject();
        // Cancel changes nothing.
        QCOMPARE(int(app_.ComPortNumber), 4);
        QVERIFY(!std::filesystem::exists(MySetup()));
    }
};

QTEST_MAIN(FrmComSetTest)
#include "frm_com_set_test.moc"
