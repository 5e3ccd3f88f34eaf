// The port dialog on a scripted list of serial devices: what it selects, how it follows devices
// that come and go while it is open, and what OK keeps.

#include "app/language_choice.h"
#include "app/settings_files.h"
#include "support/ui_fixture.h"
#include "ui/main/frm_com_set.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

using krv::FrmComSet;

namespace {

QString Text(const krv::AppState& app, int key) {
    return QString::fromStdString(app.texts.GetLanguageText(key));
}

QStringList Entries(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

} // namespace

class FrmComSetTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    std::vector<std::string> devices_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::vector<QString> messages_;

    std::filesystem::path MySetup() const {
        return std::filesystem::path(folder_->path().toStdString()) / "language" / "mysetup.ini";
    }

    std::unique_ptr<FrmComSet> Open() {
        auto dialog = std::make_unique<FrmComSet>(app_, MySetup(), [this] { return devices_; });
        dialog->SetQuestionBox([this](QWidget*, const QString& text, auto, auto) {
            messages_.push_back(text);
            return QMessageBox::Ok;
        });
        return dialog;
    }

    static QComboBox& Combo1(FrmComSet& dialog) { return *dialog.findChild<QComboBox*>("Combo1"); }

    static void Pick(FrmComSet& dialog, int index) {
        Combo1(dialog).setCurrentIndex(index);
        emit Combo1(dialog).activated(index);
    }

private slots:
    void init() {
        app_ = {};
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1);
        folder_ = std::make_unique<QTemporaryDir>();
        messages_.clear();
        // COM4 and COM1 in this order.
        devices_ = {"/dev/ttyS3", "/dev/ttyS0"};
    }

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
        QCOMPARE(Entries(Combo1(*dialog)), QStringList({"COM4 (/dev/ttyS3)", "COM1 (/dev/ttyS0)"}));
        QCOMPARE(dialog->PortID(), chosen);
        QCOMPARE(Combo1(*dialog).currentText().left(4), QString("COM%1").arg(chosen));
    }

    void refreshFollowsDevicesThatComeAndGo() {
        app_.ComPortNumber = 1;
        auto dialog = Open();
        auto* timer = dialog->findChild<QTimer*>("ReShowComPortTimer");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);

        devices_.push_back("/dev/ttyUSB0"); // plugged in
        dialog->ReShowComPort();
        QCOMPARE(Combo1(*dialog).count(), 3);
        // The chosen port stays chosen.
        QCOMPARE(dialog->PortID(), 1);
        QCOMPARE(Combo1(*dialog).currentText(), QString("COM1 (/dev/ttyS0)"));

        devices_ = {"/dev/ttyUSB0", "/dev/ttyS3"}; // the chosen one removed
        dialog->ReShowComPort();
        QCOMPARE(dialog->PortID(), 33);
        QCOMPARE(Combo1(*dialog).currentText(), QString("COM33 (/dev/ttyUSB0)"));

        devices_.clear();
        dialog->ReShowComPort();
        QCOMPARE(Combo1(*dialog).count(), 0);
        QCOMPARE(dialog->PortID(), 0);
        QCOMPARE(Combo1(*dialog).currentText(), QString());

        dialog->reject();
        // Closing stops the refresh.
        QVERIFY(!timer->isActive());
    }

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
        QTest::newRow("listed port") << "" << 1 << "";
        QTest::newRow("port typed by name") << "COM40" << 40 << "";
        QTest::newRow("device with a port number") << "/dev/ttyUSB2" << 35 << "";
        QTest::newRow("pseudo-terminal") << "/dev/pts/3" << 7 << "/dev/pts/3";
    }
    void okStoresTheChoice() {
        QFETCH(QString, typed);
        QFETCH(int, port);
        QFETCH(QString, device);
        app_.ComPortNumber = 7;
        app_.comDevice = "/dev/old";
        krv::WriteMySetup(MySetup(), {.IsFirstRun = false, .comPort = 7, .comDevice = "/dev/old"});
        auto dialog = Open();
        QCOMPARE(Combo1(*dialog).currentText(), QString("/dev/old"));
        if (typed.isEmpty())
            Pick(*dialog, 1);
        else
            Combo1(*dialog).setEditText(typed);
        QTest::mouseClick(dialog->findChild<QPushButton*>("CommandOK"), Qt::LeftButton);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(int(app_.ComPortNumber), port);
        QCOMPARE(QString::fromStdString(app_.comDevice), device);
        const krv::MySetup stored = krv::ReadMySetup(MySetup());
        QCOMPARE(int(stored.comPort), port);
        QCOMPARE(QString::fromStdString(stored.comDevice), device);
        // The other keys are kept.
        QVERIFY(!stored.IsFirstRun);
        QVERIFY(messages_.empty());
    }

    void noPortOrABadNameStoresNothing() {
        app_.ComPortNumber = 4;
        devices_.clear();
        {
            auto dialog = Open();
            QCOMPARE(Combo1(*dialog).count(), 0);
            Combo1(*dialog).setEditText("COM300");
            dialog->accept();
            // The dialog stays open.
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            QCOMPARE(messages_, std::vector<QString>{Text(app_, 2002)});
            QCOMPARE(int(app_.ComPortNumber), 4);

            Combo1(*dialog).setEditText("");
            dialog->accept();
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        }
        QCOMPARE(int(app_.ComPortNumber), 0);
        QVERIFY(!std::filesystem::exists(MySetup()));

        app_.ComPortNumber = 4;
        devices_ = {"/dev/ttyS0"};
        auto dialog = Open();
        dialog->reject();
        // Cancel changes nothing.
        QCOMPARE(int(app_.ComPortNumber), 4);
        QVERIFY(!std::filesystem::exists(MySetup()));
    }
};

QTEST_MAIN(FrmComSetTest)
#include "frm_com_set_test.moc"
