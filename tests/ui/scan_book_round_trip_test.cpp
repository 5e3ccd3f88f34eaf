// Scan, emergency alarm and contact book settings edited in their editors, written to the radio
// simulator and read back into new data: each comes back as its editor stored it.

#include "files/new_data.h"
#include "support/radio_rig.h"
#include "support/ui_fixture.h"
#include "ui/common/cell_grid_model.h"
#include "ui/common/cell_grid_view.h"
#include "ui/editors/frm_alert.h"
#include "ui/editors/frm_commu_book.h"
#include "ui/editors/frm_scan.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using krv::test::Rig;
using krv::test::SimProcess;

namespace {

// Sets the index directly rather than by keys. The test stops with qFatal if the list is absent or
// has no entry at that position.
void Pick(QWidget& dialog, const char* list, int position) {
    auto* box = dialog.findChild<QComboBox*>(list);
    if (!box || position >= box->count())
        qFatal("no entry %d in %s", position, list);
    box->setCurrentIndex(position);
}

// Clicks the dialog's CommandOK button to accept what was entered.
void Ok(QWidget& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
}

// Later checks expect priority positions 1 and 2 to come back as channels 9 and 20 of those set up
// in the test, and revert position 7 as 7.
void EditScan(QWidget& dialog) {
    Pick(dialog, "cmbScanMode", 1);
    Pick(dialog, "cmbPriorityMode", 3);
    Pick(dialog, "cmbPriorityChannel1", 1);
    Pick(dialog, "cmbPriorityChannel2", 2);
    Pick(dialog, "cmbRevertChannel", 7);
    Pick(dialog, "cmbLookBackTimeA", 10);
    Pick(dialog, "cmbTxResumeDelay", 49);
    dialog.findChild<QCheckBox*>("chkScanEntryTone")->setChecked(true);
    Ok(dialog);
}

// Later checks expect id-code position 0 to come back as memory code 3 (the one given digits in
// setup), receive-time position 254 as 255, and channel position 2 as channel 20.
void EditAlert(QWidget& dialog) {
    Pick(dialog, "cmbEmergencyMode", 2);
    Pick(dialog, "cmbIdType", 1);
    Pick(dialog, "cmbIdCode", 0);
    Pick(dialog, "cmbTxTime", 29);
    Pick(dialog, "cmbRxTime", 254);
    Pick(dialog, "cmbEmergencyChannel", 2);
    Pick(dialog, "cmbCycles", 5);
    Ok(dialog);
}

// Scrolls first so the cell's visual rectangle is in view where the click lands. The test stops
// with qFatal if the opened editor is not a line edit.
void TypeInto(krv::CellGridView& grid, int row, int column, const char* keys) {
    const QModelIndex index = grid.Model().IndexOf({row, column});
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    auto* editor = qobject_cast<QLineEdit*>(grid.OpenEditor());
    if (!editor)
        qFatal("no editor open");
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, keys);
}

// Makes the dialog the active window so the key clicks reach the grid's editors. Row 2 gets only a
// code, which comes back with an empty name.
void EditBook(QWidget& dialog) {
    QApplication::setActiveWindow(&dialog);
    auto& grid = *dialog.findChild<krv::CellGridView*>("grdBook");
    TypeInto(grid, 0, 1, "900");
    TypeInto(grid, 0, 2, "ZED");
    TypeInto(grid, 1, 1, "12345");
    TypeInto(grid, 1, 2, "ANN 7");
    TypeInto(grid, 2, 1, "7");
    Ok(dialog);
}

// Gives each entry as "code/name" with both fields stripped, so an empty entry reads "/".
QStringList Book(const krv::ContactBook& book) {
    QStringList entries;
    for (const krv::ContactBookEntry& entry : book)
        entries << QString::fromStdString(entry.Code.Stripped() + "/" + entry.Name.Stripped());
    return entries;
}

} // namespace

class ScanBookRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    // Sets up channels and a memory code, edits three settings dialogs, then checks the stored
    // values. It then writes to the simulator, replaces the data with new data, and reads back, so
    // the result must equal what the editors stored.
    void editedSettingsComeBackFromTheRadio() {
        Rig rig;
        SimProcess sim({{"--baud", "0"}, std::nullopt, false});
        rig.Connect(sim);
        // Channels 3, 9 and 20 are the channels the scan and alarm editors can offer in their
        // lists.
        for (int number : {3, 9, 20}) {
            krv::ChannelRecord channel = krv::NewChannelRecord(number);
            channel.Valid = 1;
            channel.RxFrequency.Assign("046256250");
            channel.RxTone.Assign("FFFF");
            channel.TxTone.Assign("FFFF");
            rig.codeplug.channels
                .entries[static_cast<std::size_t>(rig.codeplug.channels.ChannelCount++)] = channel;
        }
        // Memory code 3 gets three digits, the code the alarm id-code list is expected to resolve
        // to.
        rig.codeplug.settings.dtmf.MemoryCodes[3].Digits.Assign("123");
        rig.codeplug.settings.dtmf.MemoryCodes[3].Length = 3;

        krv::test::AnswerNextModal([](QWidget& dialog) { EditScan(dialog); });
        QVERIFY(krv::OpenScanSettings(&rig.window, rig.app, rig.codeplug.settings.scan,
                                      rig.codeplug.channels));
        krv::test::AnswerNextModal([](QWidget& dialog) { EditAlert(dialog); });
        QVERIFY(krv::OpenAlertSettings(&rig.window, rig.app, rig.codeplug));
        krv::test::AnswerNextModal([](QWidget& dialog) { EditBook(dialog); });
        QVERIFY(krv::OpenContactBook(&rig.window, rig.app, rig.codeplug.contactBook,
                                     rig.document.contactBookPath, rig.messages));

        // Copies are taken before writing so the read-back can be compared with what the editors
        // stored.
        const krv::ScanSettings scan = rig.codeplug.settings.scan;
        QCOMPARE(scan.ScanMode, 1);
        QCOMPARE(scan.RevertChannel, 7);
        QCOMPARE(scan.PriorityChannel1, 9);
        QCOMPARE(scan.PriorityChannel2, 20);
        const krv::AlertSettings alert = rig.codeplug.settings.alert;
        QCOMPARE(alert.EmergencyIdCode, 3); // M4
        QCOMPARE(alert.EmergencyRxTime, 255);
        QCOMPARE(alert.EmergencyChannel, 20);
        const QStringList book = Book(rig.codeplug.contactBook);
        // Closing sorted the book by code, read as a hexadecimal number with blanks for the missing
        // digits.
        QCOMPARE(book.mid(0, 4), (QStringList{"12345/ANN 7", "7/", "900/ZED", "/"}));

        rig.commands->Write();
        QCOMPARE(rig.asked.back(), rig.Text(2005));
        krv::NewData(rig.Context(), rig.InitFolder());
        // New data must differ from the edited values, so the equality after Read can only come
        // from the radio.
        QVERIFY(rig.codeplug.settings.scan != scan);
        QVERIFY(Book(rig.codeplug.contactBook) != book);
        rig.commands->Read();
        QCOMPARE(rig.asked.back(), rig.Text(2004));

        QVERIFY(rig.codeplug.settings.scan == scan);
        QVERIFY(rig.codeplug.settings.alert == alert);
        QCOMPARE(Book(rig.codeplug.contactBook), book);
    }
};

QTEST_MAIN(ScanBookRoundTripTest)
#include "scan_book_round_trip_test.moc"
