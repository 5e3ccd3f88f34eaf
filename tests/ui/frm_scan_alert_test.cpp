// The scan and emergency alarm editors on the shipped texts: what opening shows and corrects,
// the enabling by mode, what OK stores and that Cancel stores nothing more, and what the alarm
// editor tells the printout.

#include "app/language_choice.h"
#include "codeplug/codeplug.h"
#include "frm_dialog_checks.h"
#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/editors/frm_alert.h"
#include "ui/editors/frm_scan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <initializer_list>
#include <memory>

namespace {

// Tests the scan settings editor FrmScan and the emergency alarm editor FrmAlert against a
// codeplug whose channel table is rebuilt from channel numbers 7, 2 and 15 before each test. Each
// test opens a dialog into dialog_, which destroys the one before, reads or changes its combo
// boxes by object name, then presses OK or Cancel and compares the scan or alert settings the
// dialog was given. The language is chosen once for the whole run, so a test that switches it must
// select English again before it ends. FrmAlert also reports a title and rows for the printout
// through ShownTitle and ShownRows.
krv::ChannelTable TableOf(std::initializer_list<int> numbers) {
    krv::ChannelTable table;
    for (int number : numbers) {
        krv::ChannelRecord channel = krv::NewChannelRecord(number);
        channel.Valid = 1;
        // Records keep the order given and ChannelCount counts them, so {7, 2, 15} leaves the
        // table unsorted and any ordering seen in the lists comes from the dialogs; the number
        // list must not be longer than entries.
        table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
    }
    return table;
}

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int k = 0; k < box.count(); ++k)
        items << box.itemText(k);
    return items;
}

} // namespace

class FrmScanAlertTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    krv::Codeplug codeplug_;
    std::unique_ptr<QDialog> dialog_;

    QString Text(int key) const { return QString::fromStdString(app_.texts.GetLanguageText(key)); }
    QComboBox& List(const char* name) const {
        auto* box = dialog_->findChild<QComboBox*>(name);
        // A misspelled or missing object name stops the run here instead of handing the caller a
        // null reference.
        if (!box)
            qFatal("no list %s", name);
        return *box;
    }
    void OpenScan() {
        dialog_ = std::make_unique<krv::FrmScan>(app_, codeplug_.settings.scan, codeplug_.channels);
    }
    void OpenAlert() { dialog_ = std::make_unique<krv::FrmAlert>(app_, codeplug_); }
    void Click(const char* button) {
        QTest::mouseClick(dialog_->findChild<QPushButton*>(button), Qt::LeftButton);
        // Every click in this file expects the button to close the dialog, so a button that leaves
        // it open fails here.
        QVERIFY(!dialog_->isVisible());
    }
    void Choose(const char* list, const QString& text) {
        QComboBox& box = List(list);
        const int index = box.findText(text);
        // Choosing by shown text keeps the test independent of where an item sits, and a text that
        // is not offered fails with that text in the message.
        QVERIFY2(index >= 0, qPrintable(text));
        box.setCurrentIndex(index);
    }

private slots:
    void initTestCase() { krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1); }

    void init() {
        // Only the codeplug is reset per test; app_ and its texts carry over from initTestCase.
        codeplug_ = krv::Codeplug{};
        codeplug_.channels = TableOf({7, 2, 15});
    }

    void scanPriorityListsHoldTheChannelsMinusOne() {
        codeplug_.settings.scan.ScanMode = 1;
        codeplug_.settings.scan.PriorityMode = 3;
        codeplug_.settings.scan.PriorityChannel1 = 12; // no such channel any more
        codeplug_.settings.scan.PriorityChannel2 = 15;
        OpenScan();
        // The lists show each channel number one lower and in ascending order, so 7, 2 and 15
        // become "1", "6" and "14". Priority channel 12 is not in the table, so the first item is
        // selected, while 15 is shown as "14".
        QCOMPARE(Items(List("cmbPriorityChannel1")), (QStringList{"1", "6", "14"}));
        QCOMPARE(List("cmbPriorityChannel1").currentText(), QString("1"));
        QCOMPARE(List("cmbPriorityChannel2").currentText(), QString("14"));
        Choose("cmbPriorityChannel2", "6");
        Click("CommandOK");
        // OK writes the choices back one higher: "1" stores 2 and the chosen "6" stores 7.
        QCOMPARE(codeplug_.settings.scan.PriorityChannel1, 2);
        QCOMPARE(codeplug_.settings.scan.PriorityChannel2, 7);
    }

    void scanWithoutChannelsStoresNone() {
        // Neither 201 nor 202 is offered, so both priority lists are empty and OK stores 0 in
        // both, replacing the 5 that was there.
        codeplug_.channels = TableOf({201, 202});
        codeplug_.settings.scan.PriorityChannel1 = 5;
        OpenScan();
        QCOMPARE(List("cmbPriorityChannel1").count(), 0);
        Click("CommandOK");
        QCOMPARE(codeplug_.settings.scan.PriorityChannel1, 0);
        QCOMPARE(codeplug_.settings.scan.PriorityChannel2, 0);
    }

    void scanNewDataShowsAndStoresItsDefaults() {
        OpenScan(); // new data: wait time 0, look-back 5, resume 0
        // Shown and stored values differ. After OK the wait time of new data comes back as 2,
        // look-back stays 5 and resume stays 0, and a stored wait time of 40 opens as "1000".
        QCOMPARE(List("cmbWaitTime").currentText(), QString("50"));
        QCOMPARE(List("cmbLookBackTimeA").currentText(), QString("1.0"));
        QCOMPARE(List("cmbRxResumeDelay").currentText(), QString("0.1"));
        Click("CommandOK");
        QCOMPARE(codeplug_.settings.scan.WaitTime, 2);
        QCOMPARE(codeplug_.settings.scan.LookBackTimeA, 5);
        QCOMPARE(codeplug_.settings.scan.RxResumeDelay, 0);

        codeplug_.settings.scan.WaitTime = 40;
        OpenScan();
        QCOMPARE(List("cmbWaitTime").currentText(), QString("1000"));
    }

    void scanOpeningCorrectsTheRevertChannelEvenWhenCancelled() {
        codeplug_.settings.scan.PriorityMode = 0;
        codeplug_.settings.scan.RevertChannel = 2;
        codeplug_.settings.scan.ScanEntryTone = 4;
        OpenScan();
        // With priority mode 0 the revert value 2 is not kept, and the list shows the entry for
        // language text 2432 instead.
        QCOMPARE(List("cmbRevertChannel").currentText(), Text(2432));
        Click("CommandCancel");
        // Opening writes its corrections into the settings at once, so even after Cancel
        // RevertChannel and ScanEntryTone read 0.
        QCOMPARE(codeplug_.settings.scan.RevertChannel, 0);
        QCOMPARE(codeplug_.settings.scan.ScanEntryTone, 0);
    }

    void scanRevertChoiceFollowsThePriorityMode() {
        codeplug_.settings.scan.ScanMode = 1;
        codeplug_.settings.scan.PriorityMode = 3;
        codeplug_.settings.scan.RevertChannel = 7;
        OpenScan();
        // Priority mode 3 offers eight revert choices, and the stored 7 is among them.
        QCOMPARE(List("cmbRevertChannel").count(), 8);
        List("cmbPriorityMode").setCurrentIndex(2); // still offers R7
        QCOMPARE(List("cmbRevertChannel").count(), 6);
        QCOMPARE(List("cmbRevertChannel").currentText(), Text(2403) + "2 + " + Text(2433));
        List("cmbPriorityMode").setCurrentIndex(1); // does not
        // Changing the priority mode rebuilds the revert list; when the new list no longer holds
        // the current choice, the selection falls back to the first entry.
        QCOMPARE(List("cmbRevertChannel").currentIndex(), 0);
        List("cmbRevertChannel").setCurrentIndex(5); // R6
        Click("CommandOK");
        QCOMPARE(codeplug_.settings.scan.PriorityMode, 1);
        // Index 5 of the list for priority mode 1 is stored as 6, one above the index.
        QCOMPARE(codeplug_.settings.scan.RevertChannel, 6);
    }

    void scanModeOffLeavesOnlyTheScanMode() {
        codeplug_.settings.scan.PriorityMode = 3;
        OpenScan();
        // With scan mode at its new-data value, only cmbScanMode is enabled, even though
        // PriorityMode is 3; the loop visits every combo box in the dialog, so none is left
        // unchecked.
        for (QComboBox* box : dialog_->findChildren<QComboBox*>())
            QVERIFY2(box->isEnabled() == (box->objectName() == "cmbScanMode"),
                     qPrintable(box->objectName()));
        QVERIFY(!dialog_->findChild<QCheckBox*>()->isEnabled());
        List("cmbScanMode").setCurrentIndex(1);
        QVERIFY(List("cmbPriorityChannel1").isEnabled());
        QVERIFY(List("cmbLookBackTimeA").isEnabled());
        // Priority mode index 2 disables the first priority channel but keeps the second one
        // enabled.
        List("cmbPriorityMode").setCurrentIndex(2);
        QVERIFY(!List("cmbPriorityChannel1").isEnabled());
        QVERIFY(List("cmbPriorityChannel2").isEnabled());
    }

    void alertNewDataShowsAndStoresItsDefaults() {
        OpenAlert();
        QCOMPARE(List("cmbEmergencyMode").currentIndex(), 0);
        QCOMPARE(List("cmbIdType").currentText(), Text(2436));
        QCOMPARE(List("cmbIdCode").count(), 0);
        for (const char* time : {"cmbAlarmTime", "cmbTxTime", "cmbRxTime"})
            QCOMPARE(List(time).currentText(), QString("1"));
        QCOMPARE(List("cmbEmergencyChannel").currentText(), QString("1"));
        QCOMPARE(List("cmbCycles").currentText(), Text(2636));
        QCOMPARE(List("cmbPreAlertTime").currentText(), QString("1"));
        QCOMPARE(List("cmbLoneWorkerTime").currentText(), QString("5"));
        // The pre-alert list is not shown in the dialog, yet OK still stores its value 1.
        QVERIFY(!List("cmbPreAlertTime").isVisibleTo(dialog_.get()));
        Click("CommandOK");
        const krv::AlertSettings& alert = codeplug_.settings.alert;
        QCOMPARE(alert.AlarmTime, 1);
        QCOMPARE(alert.EmergencyTxTime, 1);
        QCOMPARE(alert.EmergencyRxTime, 1);
        // The emergency channel list shows numbers one lower, as the scan lists do, so the shown
        // "1" is channel 2, the lowest in the table.
        QCOMPARE(alert.EmergencyChannel, 2);
        QCOMPARE(alert.EmergencyIdCode, 0);
        QCOMPARE(alert.LoneWorkerPreAlertTime, 1);
        QCOMPARE(alert.LoneWorkerTime, 5);
    }

    void alertDtmfIdentityCodesAreTheFilledMemoryCodes() {
        codeplug_.settings.dtmf.MemoryCodes[1].Length = 2;
        codeplug_.settings.dtmf.MemoryCodes[4].Length = 3;
        codeplug_.settings.alert.EmergencyMode = 1;
        codeplug_.settings.alert.EmergencyIdType = 1;
        codeplug_.settings.alert.EmergencyIdCode = 4;
        OpenAlert();
        // Only memory codes with a nonzero Length are listed, each named M plus its index plus
        // one, so indexes 1 and 4 give "M2" and "M5". The stored code 4 selects "M5", and choosing
        // "M2" stores 1.
        QCOMPARE(Items(List("cmbIdCode")), (QStringList{"M2", "M5"}));
        QCOMPARE(List("cmbIdCode").currentText(), QString("M5"));
        Choose("cmbIdCode", "M2");
        Click("CommandOK");
        QCOMPARE(codeplug_.settings.alert.EmergencyIdCode, 1);
    }

    void alertEmptyIdentityListsStoreZero() {
        codeplug_.settings.alert.EmergencyMode = 2;
        codeplug_.settings.alert.EmergencyIdType = 1;
        codeplug_.settings.alert.EmergencyIdCode = 3;
        OpenAlert();
        // No memory code is filled, so the list is empty and OK replaces the stored 3 with 0.
        QCOMPARE(List("cmbIdCode").count(), 0);
        Click("CommandOK");
        QCOMPARE(codeplug_.settings.alert.EmergencyIdCode, 0);

        codeplug_.settings.alert.EmergencyIdType = 2; // 5-Tone, no code in use
        codeplug_.settings.alert.EmergencyIdCode = 9;
        OpenAlert();
        // For identity type 2 the list holds only "0", so OK stores 0 in place of 9.
        QCOMPARE(Items(List("cmbIdCode")), QStringList{"0"});
        Click("CommandOK");
        QCOMPARE(codeplug_.settings.alert.EmergencyIdCode, 0);
    }

    void alertModeEnablesTheAlarmTimeOrTheIdentityAndTimes() {
        OpenAlert();
        // Emergency mode 0 enables the alarm time and disables the identity type, the identity
        // code and both time lists; mode index 3 reverses all five.
        QVERIFY(List("cmbAlarmTime").isEnabled());
        for (const char* name : {"cmbIdType", "cmbIdCode", "cmbTxTime", "cmbRxTime"})
            QVERIFY2(!List(name).isEnabled(), name);
        List("cmbEmergencyMode").setCurrentIndex(3);
        QVERIFY(!List("cmbAlarmTime").isEnabled());
        for (const char* name : {"cmbIdType", "cmbIdCode", "cmbTxTime", "cmbRxTime"})
            QVERIFY2(List(name).isEnabled(), name);
        List("cmbChannelSelect").setCurrentIndex(1);
        // Channel select index 1 disables the emergency channel list.
        QVERIFY(!List("cmbEmergencyChannel").isEnabled());
    }

    void alertWithoutChannelsStoresNoneAndCancelStoresNothing() {
        codeplug_.channels = TableOf({});
        codeplug_.settings.alert.EmergencyChannel = 9;
        OpenAlert();
        QCOMPARE(List("cmbEmergencyChannel").count(), 0);
        List("cmbCycles").setCurrentIndex(3);
        Click("CommandCancel");
        // Cancel drops the change to the cycles, and opening FrmAlert wrote nothing either: the
        // settings still equal a default AlertSettings with channel 9.
        krv::AlertSettings unchanged;
        unchanged.EmergencyChannel = 9;
        QCOMPARE(codeplug_.settings.alert, unchanged);
        OpenAlert();
        Click("CommandOK");
        // OK with an empty channel list stores 0 in place of 9.
        QCOMPARE(codeplug_.settings.alert.EmergencyChannel, 0);
    }

    void alertTellsThePrintoutWhatItShows() {
        codeplug_.settings.alert.EmergencyCycles = 3;
        krv::FrmAlert alert(app_, codeplug_);
        const std::vector<krv::ShownRow> rows = alert.ShownRows();
        QCOMPARE(alert.ShownTitle(), Text(2600));
        // Nine rows; the last row carries EmergencyCycles, so the 3 set above appears as the text
        // "3".
        QCOMPARE(rows.size(), std::size_t{9});
        QCOMPARE(rows.front().caption, Text(2602));
        QCOMPARE(rows.front().value, Text(2630));
        QCOMPARE(rows.back().caption, Text(2611));
        QCOMPARE(rows.back().value, QString("3"));
    }

    void captionsFitInBothLanguages() {
        // Languages form the outer loop so both dialogs are checked against each language's texts;
        // each dialog is shown first so its layout has real sizes before CheckCaptions gets 100
        // twips in this dialog's pixels.
        for (std::int16_t language : {1, 2}) {
            krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), language);
            for (int which = 0; which < 2; ++which) {
                which == 0 ? OpenScan() : OpenAlert();
                dialog_->show();
                krv::test::CheckCaptions(*dialog_, krv::TwipsToPixelsX(*dialog_, 100));
                dialog_->close();
            }
        }
        // Later tests share app_ and only initTestCase selects a language, so English is restored
        // here.
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1);
    }
};

QTEST_MAIN(FrmScanAlertTest)
#include "frm_scan_alert_test.moc"
